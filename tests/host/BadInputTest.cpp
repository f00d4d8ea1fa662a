/*
 * Runs the command line on one wrong input at a time and checks how it refuses it. The small text
 * builders splice a fragment into an otherwise sound scene, and the fixture writes the resulting
 * files, along with directories, a FIFO and a picture, into a scratch directory before each row
 * runs. A row of the table then gives the arguments, the exit status and a piece of the expected
 * message, with "@" replaced by the scratch path in both. The single test body lists the directory
 * before and after the run, so every row also proves that nothing was added or removed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "SceneTestMap.h"
#include "ScratchDirectory.h"
#include "host/image/PngFile.h"

// Every kind of wrong input to the command line and its scene files: the command fails with its
// message, naming the file, the JSON path or option and the rule, and leaves the directory as it
// found it, with no output and no temporary.
namespace {

// A scene that loads: whatever fails in a row using it is the command line's doing.
constexpr const char* kPlaneScene = R"({
  "render": {"size": [5, 5], "object": "plane",
             "camera": {"position": [0, 0, 3], "target": [0, 0, 0], "up": [0, 1, 0], "fov": 90}},
  "map": {"class": "Bitmap", "blocks": {"bitmap": {"fileName": "texels.png", "filtering": 2}}}
})";

// A noise map scene whose params block holds the given members.
std::string noiseWith(const std::string& params) {
  // The raw string leaves four objects open (the scene, map, blocks and params), and the four
  // braces at the end close them. The fragment is therefore bare members without braces of its
  // own, such as "size": "big", and it can hold several separated by commas.
  return R"({"render": {"size": [8, 8]}, "map": {"class": "ZelkanNoise", "blocks": {"params": {)" +
         params + "}}}}";
}

// A noise map scene whose render section holds the given members.
std::string renderWith(const std::string& render) {
  // Only the render object is open where the fragment goes, and the text after it closes that
  // object before the map begins. The map has a class and no blocks, so a failure can be traced to
  // the render member given.
  return R"({"render": {)" + render + R"(}, "map": {"class": "ZelkanNoise"}})";
}

// text n times, joined by separator.
std::string repeated(const std::string& text, int n, const std::string& separator = ",") {
  // With n of 0 the loop does not run and the result is the empty string, which makes an empty
  // list in the builders below.
  std::string joined;
  // The separator goes in front of each copy but the first, so none trails at the end, where JSON
  // would refuse it. With "0,1,1", 3 and "/" the result is 0,1,1/0,1,1/0,1,1.
  for (int i = 0; i < n; ++i) joined += (i == 0 ? "" : separator) + text;
  return joined;
}

// A gradient map scene whose key list holds n entries of the given text.
std::string gradientWith(const std::string& list, const std::string& entry, int n) {
  // The list argument becomes the member's name and the entry is pasted as JSON text, so a text
  // entry would need its own quotes. With "positions", "0" and 3 the params block holds
  // "positions": [0,0,0].
  return R"({"map": {"class": "ZelkanGradient", "blocks": {"params": {")" + list + R"(": [)" +
         repeated(entry, n) + "]}}}}";
}

// A tile map scene with a custom pattern text.
std::string tileWith(const std::string& pattern) {
  // The pattern lands inside a JSON string whose quotes are written here, so a quote or backslash
  // in it would have to arrive already escaped. Rows of the pattern are parted by "/" and numbers
  // by ",", neither of which needs that.
  return R"({"map": {"class": "ZelkanTile", "blocks": {"params": {"style": 0, "pattern": ")" +
         pattern + R"("}}}})";
}

// A noise map scene whose curve has the given points.
std::string curveWith(const std::string& points) {
  // The outer bracket is the list of curves and the inner one the points of a curve, so the points
  // given form the first and only curve. That is why the paths expected for these scenes begin
  // with curves[0].
  return R"({"map": {"class": "ZelkanNoise", "curves": [[)" + points + "]]}}";
}

// One row of the table: a command and the refusal it must meet. It is a plain aggregate, so the
// rows fill it in the order of its fields, and its pointers refer to string literals, which
// outlive the tests.
struct BadRun {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores, as GoogleTest demands of parameter names.
  const char* name;
  std::vector<std::string> args;  // "@" stands for the scratch directory
  // The rows use two values. 2 goes with arguments refused as such: a choice outside its set, a
  // count of samples or threads, options that exclude each other, a missing subcommand. 1 goes
  // with the rest, which includes some options too: a malformed --size, --region, --tile, --frames
  // or --time expects 1.
  int status;
  // A substring and not the whole of the output, so a row may leave out what varies, such as the
  // list of known classes or the amount of free disk space.
  const char* expected;  // in stderr; "@" stands for the scratch directory here too
};

// The fixture that gives each row the same set of files. GoogleTest builds a new object and calls
// SetUp for every row, so all the files are written each time, though a row uses just one or two.
// A new bad scene needs a file here and a row in the table that names it.
class BadCommandLine : public testing::TestWithParam<BadRun> {
 protected:
  void SetUp() override {
    // SetUp runs again for each row, so a process that runs several rows makes this call several
    // times, and it has to bear the repetition.
    SceneTestMap::Register();
    // The picture that plane.json names, without a directory, as texels.png. The merge rows use it
    // as well, as a readable PNG that is not a part file.
    zelkan::host::writePng(zelkan::host::Image(2, 2), dir / "texels.png",
                           zelkan::host::PngDepth::Eight);
    // The scene for rows whose fault lies in the options or the output path. Its 5 x 5 size
    // matters to the region rows: 2,0,4,5 starts at column 2 and is 4 wide, so it would end at 6,
    // past the 5 columns there are.
    dir.writeFile("plane.json", kPlaneScene);
    // Stops after a comma with two objects still open, so the parser meets the end of the text
    // where it wants another member.
    dir.writeFile("broken.json", R"({"map": {"class": "Bitmap", )");
    dir.writeFile("empty.json", "");
    // NaN is no JSON token, so this fails while the text is parsed, before the frame is looked at
    // as a value.
    dir.writeFile("nan.json", R"({"render": {"frame": NaN}, "map": {"class": "Bitmap"}})");
    // Close enough to ZelkanNoise for the message to suggest it. The frame range row uses this
    // file too, to see a scene's own fault reported when --frames is given.
    dir.writeFile("unknown.json", R"({"map": {"class": "Nosie"}})");
    // Resembles no class enough for a suggestion, so the message lists the known ones instead of a
    // nearest one.
    dir.writeFile("unrelated.json", R"({"map": {"class": "Marble"}})");
    // One letter short of ZelkanWood. The row's text ends without the closing bracket, which
    // leaves room for further names after the nearest.
    dir.writeFile("misspelt.json", R"({"map": {"class": "ZelkanWod"}})");
    // The type is right and the value is not: 0 lies just under the lowest blur of 0.01, so this
    // reaches the range check and not the type check.
    dir.writeFile("range.json",
                  R"({"map": {"class": "Bitmap", "blocks": {"coords": {"blur": 0}}}})");
    // A string where the parameter takes a number; the message must name both the type wanted and
    // the type found.
    dir.writeFile("text-number.json", noiseWith(R"("size": "big")"));
    // An empty object in place of the list, which must be refused for its type and not pass as a
    // list without entries.
    dir.writeFile("object-list.json", R"({"map": {"class": "ZelkanGradient",
                                          "blocks": {"params": {"positions": {}}}}})");
    // Two entries here and four in the next file stand on either side of the three a colour takes,
    // so neither a missing channel nor an added alpha is let through.
    dir.writeFile("short-colour.json", noiseWith(R"("color1": [1, 0])"));
    dir.writeFile("long-colour.json", noiseWith(R"("color1": [1, 0, 0, 1])"));
    // A map parameter holds a nested map object, so a bare number is refused at the parameter
    // itself.
    dir.writeFile("number-map.json", noiseWith(R"("map1": 3)"));
    // The number 1 is not taken as true: a flag has to be a JSON boolean.
    dir.writeFile("number-flag.json", noiseWith(R"("map1Enabled": 1)"));
    // List parameters accept the text of an entry as well as its index. This text is a
    // misspelling, so the message offers the nearest entry, Turbulence.
    dir.writeFile("entry-text.json", noiseWith(R"("fractalType": "Turbulance")"));
    // The list has eight entries, None and seven layerings, numbered 0 to 7. 8 is therefore the
    // first index past the end, the value a check with the wrong comparison would let through.
    dir.writeFile("entry-index.json", noiseWith(R"("fractalType": 8)"));
    // The other end of the same list: -1 is the first index below it.
    dir.writeFile("entry-negative.json", noiseWith(R"("fractalType": -1)"));
    // Well-formed as JSON, but a double ends near 1.8e308, so the number overflows while it is
    // parsed. The message must still give the JSON path, though the document is not complete at
    // that point.
    dir.writeFile("infinite.json", noiseWith(R"("size": 1e999)"));
    // The same overflow inside an array. The path must count entries from 0, so the second entry
    // of the colour is color1[1].
    dir.writeFile("infinite-colour.json", noiseWith(R"("color1": [1, 1e999, 0])"));
    // A negative overflow, and in the render section, so the path is shown to be right outside the
    // map as well.
    dir.writeFile("infinite-frame.json", renderWith(R"("frame": -1e999)"));
    // One side is valid and the other is 0. The message shows the pair as '0x48', the form the
    // command line uses, although the scene gives an array.
    dir.writeFile("size-zero.json", renderWith(R"("size": [0, 48])"));
    // A size may also be text in the WxH form. The leading minus has to be read as a sign, so that
    // the message speaks of the minimum of 1 and not of a malformed size.
    dir.writeFile("size-negative.json", renderWith(R"("size": "-8x8")"));
    // These sides make 10,000,000,000 pixels, more than a 32-bit count can hold (4,294,967,295),
    // so a product taken in 32 bits would wrap round to a smaller number.
    dir.writeFile("size-huge.json", renderWith(R"("size": [100000, 100000])"));
    // Only the first entry has a fraction, so the path must end in size[0]. Rounding or truncating
    // 4.5 would hide the mistake from the user.
    dir.writeFile("size-fraction.json", renderWith(R"("size": [4.5, 4])"));
    // The value would be a valid size; it is the member's name that is wrong, and the message
    // suggests size.
    dir.writeFile("render-member.json", renderWith(R"("sizes": [4, 4])"));
    // The samples of a scene run from 1 to 1024, and 0 is the value just below. The same 0 given
    // to --samples is refused with another message and with status 2 instead of 1.
    dir.writeFile("samples-zero.json", renderWith(R"("samples": 0)"));
    // Above the upper limit of 1024, and small enough to be an ordinary integer, so it is the
    // range that refuses it.
    dir.writeFile("samples-many.json", renderWith(R"("samples": 2000)"));
    // Within the range but not whole, so the message is about the kind of number and not about the
    // limits.
    dir.writeFile("samples-fraction.json", renderWith(R"("samples": 2.5)"));
    // A string, as the member requires, but not one of the shadings; lit is one letter away and is
    // the suggestion expected.
    dir.writeFile("shade-unknown.json", renderWith(R"("shade": "lt")"));
    // An unknown name inside a known block. Ignoring it would render with the default size and
    // leave the misspelling unnoticed.
    dir.writeFile("unknown-parameter.json", noiseWith(R"("sise": 3)"));
    // Written out in full because noiseWith opens a block named params, and here it is the name of
    // the block that is wrong.
    dir.writeFile("unknown-block.json",
                  R"({"map": {"class": "ZelkanNoise", "blocks": {"parms": {}}}})");
    // The gradient itself is a map and counts too: 1 + 1000 submaps make 1001, one over the limit
    // of 1000. The submap that breaks it is the last, at index 999, which is the path the row
    // expects.
    dir.writeFile("many-maps.json", gradientWith("submaps", R"({"class": "ZelkanNoise"})", 1000));
    // Keys are counted for their own list, without the map that holds them, so it takes 1001
    // entries here to go one over, where 1000 submaps were enough above.
    dir.writeFile("many-keys.json", gradientWith("positions", "0", 1001));
    // The entries are null and hold no map, so the row meets the limit on entries of the list and
    // not the limit on maps in the tree.
    dir.writeFile("many-pictures.json",
                  R"({"map": {"class": "Pellion", "blocks": {"params": {"submaps": [)" +
                      repeated("null", 1001) + "]}}}}");
    // Joining with "/" gives 1001 rows of one width each, so the count of rows is one over while
    // the widths in any row stay far below their own limit.
    dir.writeFile("many-rows.json", tileWith(repeated("0,1,1", 1001, "/")));
    // The mirror of the file before: one row with 1001 widths. The leading "0,1," is not counted
    // among the widths, as the expected message shows with its 1001 in pattern row 1.
    dir.writeFile("wide-row.json", tileWith("0,1," + repeated("1", 1001)));
    // 3e38 still fits a float, whose largest value is near 3.4e38, so no overflow check would stop
    // it and the range of -1000 to 1000 has to. It is the second number of the second point, hence
    // curves[0][1][1].
    dir.writeFile("huge-curve.json", curveWith("[0, 0], [1, 3e38]"));
    // Points come in two forms, a plain pair and an object with handles. Here the point and the
    // first number of its handle are in range, so the path must lead to the second number alone,
    // in[1].
    dir.writeFile("huge-handle.json", curveWith(R"([0, 0], {"p": [1, 1], "in": [-0.1, -1e6]})"));
    // Opening a FIFO to read blocks until someone opens it to write, and nobody does here, so the
    // command has to look at the kind of file before it opens it. The assertion is fatal:
    // GoogleTest then skips the test body, which would otherwise report a missing file.
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    // Serves two kinds of row: as a plugin that exists but cannot be loaded, and as a plain file
    // standing where an output path needs a directory, as in @/notes.txt/o.png.
    dir.writeFile("notes.txt", "not a library");
    // The raw string keeps the backslashes, so the file holds JSON escapes and the control bytes
    // appear only once the text is parsed. Printed as they are, ESC ] 0 ; up to BEL would set the
    // title of many terminals.
    dir.writeFile("title-class.json", R"({"map": {"class": "\u001b]0;title\u0007"}})");
    // Here the control byte is in a key, which turns up twice in the message: in the path, written
    // with brackets and quotes because it is no plain name, and in the text after it. Both must be
    // escaped. Printed raw, ESC [ 2 J clears the screen.
    dir.writeFile("clear-member.json", R"({"map": {"class": "ZelkanNoise", "\u001b[2J": 1}})");
    // The two values differ, so keeping either one would render a map that the rest of the file
    // contradicts.
    dir.writeFile("twice-class.json",
                  R"({"map": {"class": "ZelkanNoise", "class": "ZelkanWood"}})");
    // The repeated key is not next to its first use: phase stands between them, so a check that
    // compares neighbours alone would miss it.
    dir.writeFile("twice-parameter.json", noiseWith(R"("size": 2, "phase": 1, "size": 3)"));
    // ZelkanNoise has 11 characters, so the NUL is character 12, counted from 1. Cut off there,
    // the name would be that of a real class and the scene would load.
    dir.writeFile("nul-class.json", R"({"map": {"class": "ZelkanNoise\u0000x"}})");
    // The name a.png has 5 characters and the NUL is the sixth. A system call would open a.png and
    // drop the rest, so the file used would not be the one the scene spells out.
    dir.writeFile("nul-file.json", R"({"map": {"class": "Bitmap",
                                         "blocks": {"bitmap": {"fileName": "a.png\u0000/etc/passwd"}}}})");
    // A directory with the name of a scene file: the path exists, so the message must say what it
    // is and not that it is missing.
    std::filesystem::create_directory(dir / "folder.json");
    // Has an accepted extension, so the output path is refused for being a directory and not for
    // its ending.
    std::filesystem::create_directory(dir / "taken.png");
    // The second of the files that frames 1..3 of seq.png are written to. Frame 1 could be
    // written, so a command that checked each frame just before rendering it would leave
    // seq.0001.png behind and fail the comparison of names.
    std::filesystem::create_directory(dir / "seq.0002.png");
    // Holds a sound example, so that the gallery row can fail for its output directory and for
    // nothing else.
    std::filesystem::create_directory(dir / "good-examples");
    // Small, at 4 x 4 pixels, so that rendering it would cost little if the command ever got that
    // far.
    dir.writeFile("good-examples/a-good.json", renderWith(R"("size": [4, 4])"));
  }
  // Belongs to one fixture object and so to one row: what a failing row might leave behind cannot
  // reach the listing of the next.
  ScratchDirectory dir;
};

// The body shared by all rows. The checks are EXPECT and not ASSERT, so a row that gives the wrong
// status still reports its message and any file it left.
TEST_P(BadCommandLine, FailsWithItsMessageAndWritesNothing) {
  // Taken after SetUp has made its files, so they belong to the expected state and whatever the
  // command adds stands out.
  const std::set<std::string> before = dir.names();
  // The scratch path is known only while the test runs, whereas the table is built beforehand, so
  // "@" is replaced here, in every argument.
  const RunResult r = run(inDirectory(GetParam().args, dir.path()));
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  // inDirectory works on a list, so the expected text goes in as a list of one and comes out as
  // its first entry. Using the same replacement as for the arguments keeps the two paths alike.
  const std::string expected = inDirectory({GetParam().expected}, dir.path())[0];
  EXPECT_NE(r.err.find(expected), std::string::npos) << expected << "\nin: " << r.err;
  // The parameter is unsigned because a plain char may be signed: a byte such as 0xc3 of a UTF-8
  // name would then be negative, fall below 0x20 and count as a control character. Newlines are
  // allowed, since messages end in them, but a tab is not.
  const auto isControl = [](unsigned char c) { return (c < 0x20 && c != '\n') || c == 0x7f; };
  // Applies to every row and to the whole of the error output, so a control byte anywhere in it
  // fails the row, even when the expected text was found.
  EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end(), isControl)) << r.err;
  // Compares the sets of names, so a temporary left beside the output, or a file that vanished,
  // fails the row as much as a finished picture does.
  EXPECT_EQ(dir.names(), before);
}

// Rows about a limit mostly stand one step past it, so that a comparison off by one shows: 1025
// samples against 1024, band 3 of 3 where the last is 2, 5 bands for 4 rows, a bake 2097153 wide
// against 2097152. The disk space row asks for 2,000,000 x 1,000,000,000 pixels, and 32.1 PB for
// those is some 16 bytes a pixel. The function at the end names each test after its row, so a
// failure reads as the case and not as an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(
        // Scene files that cannot be read as JSON.
        BadRun{"MissingScene",
               {"render", "@/absent.json", "-o", "@/o.png"},
               1,
               "absent.json: no such file"},
        BadRun{
            "SceneIsADirectory", {"render", "@/folder.json", "-o", "@/o.png"}, 1, "is a directory"},
        BadRun{"EmptyScene",
               {"render", "@/empty.json", "-o", "@/o.png"},
               1,
               "empty.json: invalid JSON: parse error at line 1, column 1: syntax error while "
               "parsing value - unexpected end of input"},
        BadRun{"InvalidJson",
               {"render", "@/broken.json", "-o", "@/o.png"},
               1,
               "broken.json: invalid JSON"},
        BadRun{"NanInScene", {"render", "@/nan.json", "-o", "@/o.png"}, 1, "invalid JSON"},
        // JSON has no infinity: a number beyond a double is refused where it stands.
        BadRun{"InfiniteParameter",
               {"render", "@/infinite.json", "-o", "@/o.png"},
               1,
               "infinite.json: invalid JSON: number overflow parsing '1e999' at "
               "$.map.blocks.params.size"},
        BadRun{"InfiniteColourEntry",
               {"bake", "@/infinite-colour.json", "-o", "@/o.exr"},
               1,
               "number overflow parsing '1e999' at $.map.blocks.params.color1[1]"},
        BadRun{"InfiniteFrame",
               {"render", "@/infinite-frame.json", "-o", "@/o.png"},
               1,
               "number overflow parsing '-1e999' at $.render.frame"},
        // Map classes, blocks and parameters that do not exist.
        BadRun{"UnknownClass",
               {"bake", "@/unknown.json", "-o", "@/o.png"},
               1,
               "unknown.json: $.map.class: unknown map class 'Nosie' (nearest: ZelkanNoise)"},
        BadRun{"UnrelatedClass",
               {"bake", "@/unrelated.json", "-o", "@/o.png"},
               1,
               "unrelated.json: $.map.class: unknown map class 'Marble' (known: "},
        BadRun{"MisspeltClass",
               {"bake", "@/misspelt.json", "-o", "@/o.png"},
               1,
               "misspelt.json: $.map.class: unknown map class 'ZelkanWod' (nearest: ZelkanWood"},
        BadRun{"UnknownBlock",
               {"render", "@/unknown-block.json", "-o", "@/o.png"},
               1,
               "unknown-block.json: $.map.blocks.parms: unknown block 'parms' of class "
               "'ZelkanNoise' (nearest: params)"},
        BadRun{"UnknownParameter",
               {"render", "@/unknown-parameter.json", "-o", "@/o.png"},
               1,
               "unknown-parameter.json: $.map.blocks.params.sise: unknown parameter 'sise' of "
               "block 'params' (nearest: size"},
        BadRun{"UnknownRenderMember",
               {"render", "@/render-member.json", "-o", "@/o.png"},
               1,
               "render-member.json: $.render.sizes: unknown member 'sizes' (nearest: size)"},
        // Text that would drive the terminal is shown escaped, wherever it comes from.
        BadRun{"ControlBytesInAClass",
               {"render", "@/title-class.json", "-o", "@/o.png"},
               1,
               R"(title-class.json: $.map.class: unknown map class '\u001b]0;title\u0007')"},
        BadRun{"ControlBytesInAMember",
               {"render", "@/clear-member.json", "-o", "@/o.png"},
               1,
               R"(clear-member.json: $.map["\u001b[2J"]: unknown member '\u001b[2J')"},
        BadRun{"ControlBytesInAFileName",
               {"render", "@/\x1b[31mred.json", "-o", "@/o.png"},
               1,
               R"(\u001b[31mred.json: no such file)"},
        BadRun{"InvalidUtf8InAFileName",
               {"render", "@/\xff\xfe.json", "-o", "@/o.png"},
               1,
               R"(\xff\xfe.json: no such file)"},
        BadRun{"ControlBytesInAChoice",
               {"render", "@/plane.json", "-o", "@/o.png", "--aov", "\x1b[2J"},
               2,
               R"(--aov: \u001b[2J not in)"},
        // A key given twice, where the parser would let the last one win.
        BadRun{"KeyGivenTwice",
               {"render", "@/twice-class.json", "-o", "@/o.png"},
               1,
               "twice-class.json: $.map.class: appears a second time in its object; give each key "
               "once"},
        BadRun{"ParameterGivenTwice",
               {"bake", "@/twice-parameter.json", "-o", "@/o.png"},
               1,
               "twice-parameter.json: $.map.blocks.params.size: appears a second time"},
        // A NUL would cut a name short where the system or a library reads it.
        BadRun{"NulInAClass",
               {"render", "@/nul-class.json", "-o", "@/o.png"},
               1,
               R"(nul-class.json: $.map.class: holds a NUL (\u0000) at character 12, which would )"
               "cut it short there"},
        BadRun{
            "NulInAFileName",
            {"render", "@/nul-file.json", "-o", "@/o.png"},
            1,
            R"(nul-file.json: $.map.blocks.bitmap.fileName: holds a NUL (\u0000) at character 6)"},
        // Values of the wrong type.
        BadRun{"TextForANumber",
               {"render", "@/text-number.json", "-o", "@/o.png"},
               1,
               "text-number.json: $.map.blocks.params.size: must be a number, not a string"},
        BadRun{"ObjectForAList",
               {"bake", "@/object-list.json", "-o", "@/o.png"},
               1,
               "object-list.json: $.map.blocks.params.positions: 'positions' is a list: give an "
               "array"},
        BadRun{"ColourOfTwoEntries",
               {"render", "@/short-colour.json", "-o", "@/o.png"},
               1,
               "short-colour.json: $.map.blocks.params.color1: must be a colour [r, g, b]"},
        BadRun{"ColourOfFourEntries",
               {"render", "@/long-colour.json", "-o", "@/o.png"},
               1,
               "long-colour.json: $.map.blocks.params.color1: must be a colour [r, g, b]"},
        BadRun{"NumberForAMap",
               {"render", "@/number-map.json", "-o", "@/o.png"},
               1,
               "number-map.json: $.map.blocks.params.map1: must be an object, not a number"},
        BadRun{"NumberForAFlag",
               {"render", "@/number-flag.json", "-o", "@/o.png"},
               1,
               "number-flag.json: $.map.blocks.params.map1Enabled: must be true or false, not a "
               "number"},
        // List choices: the entries are none, then the seven fractal layerings.
        BadRun{"UnknownEntryText",
               {"render", "@/entry-text.json", "-o", "@/o.png"},
               1,
               "entry-text.json: $.map.blocks.params.fractalType: unknown entry 'Turbulance' of "
               "'fractalType' (nearest: Turbulence)"},
        BadRun{"EntryIndexPastTheList",
               {"render", "@/entry-index.json", "-o", "@/o.png"},
               1,
               "entry-index.json: $.map.blocks.params.fractalType: 8 is not an entry of "
               "'fractalType' (entries: 0 None, 1 Fractal, "},
        BadRun{"NegativeEntryIndex",
               {"bake", "@/entry-negative.json", "-o", "@/o.png"},
               1,
               "entry-negative.json: $.map.blocks.params.fractalType: -1 is not an entry of "
               "'fractalType'"},
        // Values out of range, in the scene and on the command line.
        BadRun{"OutOfRange",
               {"bake", "@/range.json", "-o", "@/o.png"},
               1,
               "$.map.blocks.coords.blur: 0 is outside the range 0.01 to 100 of 'blur'"},
        BadRun{"SceneSizeZero",
               {"render", "@/size-zero.json", "-o", "@/o.png"},
               1,
               "size-zero.json: $.render.size: '0x48': width and height must be at least 1"},
        BadRun{"SceneSizeNegative",
               {"render", "@/size-negative.json", "-o", "@/o.png"},
               1,
               "size-negative.json: $.render.size: '-8x8': width and height must be at least 1"},
        BadRun{"SceneSizeHuge",
               {"render", "@/size-huge.json", "-o", "@/o.png"},
               1,
               "size-huge.json: $.render.size: '100000x100000' is too large"},
        BadRun{"SceneSizeFraction",
               {"render", "@/size-fraction.json", "-o", "@/o.png"},
               1,
               "size-fraction.json: $.render.size[0]: must be a whole number, not 4.5"},
        BadRun{"ZeroSize",
               {"render", "@/plane.json", "-o", "@/o.png", "--size", "0x10"},
               1,
               "at least 1"},
        BadRun{"NegativeSize",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "-8"},
               1,
               "at least 1"},
        BadRun{"ZeroBakeSize",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "0"},
               1,
               "--size: '0': width and height must be at least 1"},
        BadRun{"HugeSize",
               {"render", "@/plane.json", "-o", "@/o.png", "--size", "100000x100000"},
               1,
               "too large"},
        BadRun{"HugeBakeSize",
               {"bake", "@/plane.json", "-o", "@/o.exr", "--size", "1073741824"},
               1,
               "--size: '1073741824' is too large: EXR holds at most 1073741823 pixels a side"},
        BadRun{"HugePngBakeSize",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "1x2147483648"},
               1,
               "--size: '1x2147483648' is too large: PNG holds at most 2147483647 pixels a side"},
        BadRun{"BakeWiderThanABand",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "2097153x1"},
               1,
               "--size: '2097153x1' is too wide: a bake is at most 2097152 pixels wide"},
        BadRun{"BakeLargerThanTheFreeDiskSpace",
               {"bake", "@/plane.json", "-o", "@/o.exr", "--size", "2000000x1000000000"},
               1,
               "@/o.exr: may take up to 32.1 PB (the picture uncompressed), more than the "},
        BadRun{"MalformedSize",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "wide"},
               1,
               "not a size"},
        // Parts of a picture: a region inside it, a band of it.
        BadRun{"RegionOfThreeNumbers",
               {"bake", "@/plane.json", "-o", "@/o.exr", "--region", "1,2,3"},
               1,
               "--region: '1,2,3' is not a region X,Y,W,H of four whole numbers"},
        BadRun{"RegionOutsideThePicture",
               {"render", "@/plane.json", "-o", "@/o.png", "--region", "2,0,4,5"},
               1,
               "--region: '2,0,4,5' reaches outside the 5x5 picture"},
        BadRun{"EmptyRegion",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "8", "--region", "0,0,0,4"},
               1,
               "--region: '0,0,0,4' is empty: W and H must be at least 1"},
        BadRun{"NegativeRegion",
               {"bake", "@/plane.json", "-o", "@/o.png", "--region", "-1,0,2,2"},
               1,
               "--region: '-1,0,2,2' starts outside the picture"},
        BadRun{"TileOfNoBands",
               {"bake", "@/plane.json", "-o", "@/o.exr", "--tile", "0/0"},
               1,
               "--tile: '0/0' has no bands: N must be at least 1"},
        BadRun{"TilePastTheLastBand",
               {"render", "@/plane.json", "-o", "@/o.exr", "--tile", "3/3"},
               1,
               "--tile: '3/3' is not a band: K counts from 0 to N - 1 (2)"},
        BadRun{"MoreBandsThanRows",
               {"bake", "@/plane.json", "-o", "@/o.exr", "--size", "4", "--tile", "0/5"},
               1,
               "--tile: '0/5' has more bands than the 4x4 picture has rows (4)"},
        BadRun{"MalformedTile",
               {"bake", "@/plane.json", "-o", "@/o.exr", "--tile", "nan/3"},
               1,
               "--tile: 'nan/3' is not a band K/N of two whole numbers"},
        BadRun{"RegionAndTile",
               {"bake", "@/plane.json", "-o", "@/o.exr", "--tile", "0/2", "--region", "0,0,1,1"},
               2,
               "excludes"},
        // Samples per pixel, shading and outputs, on the command line and in a scene.
        BadRun{"NoSamples",
               {"render", "@/plane.json", "-o", "@/o.png", "--samples", "0"},
               2,
               "--samples: '0' is not a whole number of samples per pixel from 1 to 1024"},
        BadRun{"NegativeSamples",
               {"render", "@/plane.json", "-o", "@/o.png", "--samples", "-4"},
               2,
               "--samples: '-4' is not a whole number"},
        BadRun{"TooManySamples",
               {"render", "@/plane.json", "-o", "@/o.png", "--samples", "1025"},
               2,
               "--samples: '1025' is not a whole number"},
        BadRun{"HugeSamples",
               {"bake", "@/plane.json", "-o", "@/o.png", "--samples", "99999999999"},
               2,
               "--samples: '99999999999' is not a whole number"},
        BadRun{"FractionOfSamples",
               {"bake", "@/plane.json", "-o", "@/o.png", "--samples", "2.5"},
               2,
               "--samples: '2.5' is not a whole number"},
        BadRun{"UnknownShade",
               {"render", "@/plane.json", "-o", "@/o.png", "--shade", "shiny"},
               2,
               "--shade: shiny not in {flat,lit}"},
        BadRun{"UnknownOutput",
               {"render", "@/plane.json", "-o", "@/o.png", "--aov", "color,depth"},
               2,
               "--aov: depth not in {color,mono,bump,normal}"},
        BadRun{"OutputTwice",
               {"bake", "@/plane.json", "-o", "@/o.png", "--aov", "color,normal,color"},
               1,
               "--aov: color is named twice; name each output once"},
        BadRun{"SceneWithoutSamples",
               {"render", "@/samples-zero.json", "-o", "@/o.png"},
               1,
               "$.render.samples: 0 is outside the range 1 to 1024"},
        BadRun{"SceneWithTooManySamples",
               {"render", "@/samples-many.json", "-o", "@/o.png"},
               1,
               "$.render.samples: 2000 is outside the range 1 to 1024"},
        BadRun{"SceneWithAFractionOfSamples",
               {"render", "@/samples-fraction.json", "-o", "@/o.png"},
               1,
               "$.render.samples: must be a whole number, not 2.5"},
        BadRun{"SceneWithAnUnknownShade",
               {"render", "@/shade-unknown.json", "-o", "@/o.png"},
               1,
               "$.render.shade: unknown shading 'lt' (nearest: lit"},
        BadRun{"MergeWithoutParts", {"merge", "-o", "@/o.exr"}, 2, "parts is required"},
        BadRun{"MergeToAnUnknownExtension",
               {"merge", "-o", "@/o.tif", "@/texels.png"},
               1,
               "@/o.tif: the output must end in .png, .exr, .jpg or .jpeg"},
        BadRun{"MergeAPictureThatIsNoPart",
               {"merge", "-o", "@/o.png", "@/texels.png"},
               1,
               "@/texels.png: not a part file: it records no place and fingerprint"},
        // NaN and infinity where the command line takes numbers.
        BadRun{
            "NanTime", {"render", "@/plane.json", "-o", "@/o.png", "--time", "nan"}, 1, "finite"},
        BadRun{"InfiniteTime",
               {"render", "@/plane.json", "-o", "@/o.png", "--time", "inf"},
               1,
               "--time: the frame must be a finite number"},
        BadRun{"BakeNanTime",
               {"bake", "@/plane.json", "-o", "@/o.png", "--time", "nan"},
               1,
               "--time: the frame must be a finite number"},
        BadRun{"BakeInfiniteTime",
               {"bake", "@/plane.json", "-o", "@/o.png", "--time", "-inf"},
               1,
               "--time: the frame must be a finite number"},
        BadRun{"InfiniteSize",
               {"render", "@/plane.json", "-o", "@/o.png", "--size", "infxinf"},
               1,
               "--size: 'infxinf' is not a size of the form WxH"},
        BadRun{"NanBakeSize",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "nan"},
               1,
               "--size: 'nan' is not a size of the form WxH or N"},
        BadRun{"InfiniteFrames",
               {"render", "@/plane.json", "-o", "@/o.png", "--frames", "0..inf"},
               1,
               "--frames: '0..inf' is not a range A..B"},
        BadRun{"NanThreads",
               {"--threads", "nan", "render", "@/plane.json", "-o", "@/o.png"},
               2,
               "--threads"},
        BadRun{"NanDepth",
               {"render", "@/plane.json", "-o", "@/o.png", "--depth", "nan"},
               2,
               "--depth: nan not in {8,16,half,float}"},
        BadRun{"UnsupportedDepth",
               {"bake", "@/plane.json", "-o", "@/o.png", "--depth", "12"},
               2,
               "--depth: 12 not in {8,16,half,float}"},
        // Frame ranges: every frame's file is refused together, before any is written.
        BadRun{"ReversedFrames",
               {"render", "@/plane.json", "-o", "@/o.png", "--frames", "5..1"},
               1,
               "must not exceed"},
        BadRun{
            "BadFramesBeforeSaving",
            {"render", "@/plane.json", "-o", "@/o.png", "--save", "@/saved.json", "--frames", "3"},
            1,
            "not a range"},
        BadRun{"TooManyFrames",
               {"render", "@/plane.json", "-o", "@/seq.png", "--frames", "0..100000"},
               1,
               "--frames: '0..100000': at most 100000 frames"},
        BadRun{"FramesBeyondTheLimit",
               {"render", "@/plane.json", "-o", "@/seq.png", "--frames", "999999..1000001"},
               1,
               "frames lie within -1000000 to 1000000"},
        BadRun{"OneFrameFileIsADirectory",
               {"render", "@/plane.json", "-o", "@/seq.png", "--frames", "1..3"},
               1,
               "@/seq.0002.png: is a directory"},
        BadRun{"FramesBelowAFile",
               {"render", "@/plane.json", "-o", "@/notes.txt/seq.png", "--frames", "1..3"},
               1,
               "its directory @/notes.txt is not a directory"},
        BadRun{"FramesInAReadOnlyPlace",
               {"render", "@/plane.json", "-o", "/proc/zelkan-seq.png", "--frames", "1..3"},
               1,
               "/proc/zelkan-seq.0001.png: cannot create a file in its directory"},
        BadRun{"FramesOfABadScene",
               {"render", "@/unknown.json", "-o", "@/bad.png", "--frames", "1..3"},
               1,
               "unknown map class 'Nosie'"},
        // Output paths that cannot be written.
        BadRun{"UnknownExtension",
               {"render", "@/plane.json", "-o", "@/o.tif"},
               1,
               ".png, .exr, .jpg or .jpeg"},
        BadRun{"MissingOutputDirectory",
               {"render", "@/plane.json", "-o", "@/none/o.png"},
               1,
               "does not exist"},
        BadRun{"OutputIsADirectory",
               {"render", "@/plane.json", "-o", "@/taken.png"},
               1,
               "taken.png: is a directory"},
        BadRun{"OutputBelowAFile",
               {"render", "@/plane.json", "-o", "@/notes.txt/o.png"},
               1,
               "@/notes.txt/o.png: its directory @/notes.txt is not a directory"},
        BadRun{"BakeBelowAFile",
               {"bake", "@/plane.json", "-o", "@/notes.txt/o.exr"},
               1,
               "@/notes.txt/o.exr: its directory @/notes.txt is not a directory"},
        BadRun{"OutputInAReadOnlyPlace",
               {"render", "@/plane.json", "-o", "/proc/zelkan-o.png"},
               1,
               "/proc/zelkan-o.png: cannot create a file in its directory"},
        BadRun{"BakeInAReadOnlyPlace",
               {"bake", "@/plane.json", "-o", "/proc/zelkan-o.exr"},
               1,
               "/proc/zelkan-o.exr: cannot create a file in its directory"},
        // render --save writes the scene only once the render has succeeded.
        BadRun{"SaveAfterAFailedRender",
               {"render", "@/plane.json", "-o", "/proc/zelkan-o.png", "--save", "@/saved.json"},
               1,
               "/proc/zelkan-o.png: cannot create a file in its directory"},
        BadRun{"SaveIntoAMissingDirectory",
               {"render", "@/plane.json", "-o", "@/o.png", "--save", "@/none/saved.json"},
               1,
               "@/none/saved.json: its directory @/none does not exist"},
        BadRun{"SaveBelowAFile",
               {"save", "@/plane.json", "-o", "@/notes.txt/saved.json"},
               1,
               "@/notes.txt/saved.json: cannot create a file in its directory: Not a directory"},
        BadRun{"SaveInAReadOnlyPlace",
               {"save", "@/plane.json", "-o", "/proc/zelkan-saved.json"},
               1,
               "/proc/zelkan-saved.json: cannot create a file in its directory"},
        BadRun{"GalleryBelowAFile",
               {"gallery", "--out", "@/notes.txt/pictures", "--examples", "@/good-examples"},
               1,
               "@/notes.txt/pictures: cannot be made a directory"},
        // Options and subcommands.
        BadRun{"NegativeThreads",
               {"--threads", "-1", "render", "@/plane.json", "-o", "@/o.png"},
               2,
               "--threads"},
        BadRun{"UnknownAov",
               {"render", "@/plane.json", "-o", "@/o.png", "--aov", "depth"},
               2,
               "--aov"},
        // Work beyond what any real scene asks for.
        BadRun{"TooManyMaps",
               {"render", "@/many-maps.json", "-o", "@/o.png"},
               1,
               "many-maps.json: $.map.blocks.params.submaps[999]: map 1001 of the tree is more "
               "than the 1000 a scene may hold"},
        BadRun{"TooManyGradientKeys",
               {"render", "@/many-keys.json", "-o", "@/o.png"},
               1,
               "many-keys.json: $.map.blocks.params.positions: 1001 gradient keys are more than "
               "the 1000 a scene may hold"},
        BadRun{"TooManyPictures",
               {"render", "@/many-pictures.json", "-o", "@/o.png"},
               1,
               "many-pictures.json: $.map.blocks.params.submaps: 1001 multi-texture entries are "
               "more than the 1000 a scene may hold"},
        BadRun{"TooManyPatternRows",
               {"bake", "@/many-rows.json", "-o", "@/o.png"},
               1,
               "many-rows.json: $.map.blocks.params.pattern: 1001 pattern rows are more than the "
               "1000 a scene may hold"},
        BadRun{"TooManyPatternWidths",
               {"bake", "@/wide-row.json", "-o", "@/o.png"},
               1,
               "wide-row.json: $.map.blocks.params.pattern: 1001 widths in pattern row 1 are more "
               "than the 1000 a scene may hold"},
        BadRun{"CurveValueBeyondItsRange",
               {"bake", "@/huge-curve.json", "-o", "@/o.png"},
               1,
               "huge-curve.json: $.map.curves[0][1][1]: 3e+38 is outside the range -1000 to 1000"},
        BadRun{"CurveHandleBeyondItsRange",
               {"bake", "@/huge-handle.json", "-o", "@/o.png"},
               1,
               "huge-handle.json: $.map.curves[0][1].in[1]: -1e+06 is outside the range -1000 to "
               "1000"},
        // A FIFO would keep the program waiting for a writer.
        BadRun{"SceneIsAFifo",
               {"render", "@/fifo.json", "-o", "@/o.png"},
               1,
               "fifo.json: is a FIFO (named pipe), not a scene file"},
        // Options and subcommands.
        BadRun{"NoSubcommand", {}, 2, "subcommand"},
        BadRun{"DescribeUnknown", {"describe", "Nosie"}, 1, "unknown map class 'Nosie'"},
        BadRun{"MissingPlugin", {"--plugin", "@/absent.so", "describe"}, 1, "no such library file"},
        BadRun{"PluginNotALibrary", {"--plugin", "@/notes.txt", "describe"}, 1, "cannot load"},
        BadRun{"PluginWithoutExports",
               {"--plugin", "/lib/x86_64-linux-gnu/libz.so.1", "describe"},
               1,
               "does not export LibNumberClasses"}),
    [](const testing::TestParamInfo<BadRun>& info) { return info.param.name; });

}  // namespace
