/*
 * Sets up the global options and the subcommands, parses the arguments and runs the subcommand
 * chosen. Parsing fills the fields of the command objects and the context; only then are plug-ins
 * loaded, the host classes registered and the image writing options set, all before a command
 * runs. Usage errors are handled apart from failures of the work, so that each gets its own exit
 * status. The argc form adds the stop handlers and passes the process's streams on to the other.
 */
#include "host/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <sstream>

#include "host/bitmap/HostClasses.h"
#include "host/cli/BakeCommand.h"
#include "host/cli/CommandContext.h"
#include "host/cli/DescribeCommand.h"
#include "host/cli/EditCommand.h"
#include "host/cli/GalleryCommand.h"
#include "host/cli/KeysCommand.h"
#include "host/cli/MergeCommand.h"
#include "host/cli/RenderCommand.h"
#include "host/cli/SaveCommand.h"
#include "host/core/InputError.h"
#include "host/image/ImageWriteThreads.h"
#include "host/image/PngLevel.h"
#include "host/core/PrintableText.h"
#include "host/core/StopRequest.h"
#include "host/plugins/PluginLibrary.h"

namespace zelkan::host {
namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

// Each line of text shown escaped.
std::string printableLines(const std::string& text) {
  // Splitting at line breaks first keeps the layout of the message while the rest of each line is
  // escaped. A last line without a line break gains one.
  std::istringstream lines(text);
  std::string shown;
  for (std::string line; std::getline(lines, line);) shown += printableText(line) + "\n";
  return shown;
}

// The signal name may be null, in which case the message leaves out the words \"by\" and the name.
std::string interruptedMessage() {
  const char* signal = stopSignalName();
  return std::string("zelkan: interrupted") + (signal != nullptr ? " by " : "") +
         (signal != nullptr ? signal : "") + "; no file was left half-written\n";
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("Renders and bakes Zelkan texture maps from scene files.", "zelkan");
  // Exactly one subcommand must be given, so one of the run calls below takes effect.
  app.require_subcommand(1);
  CommandContext context{out, err};
  std::vector<std::string> plugins;
  app.add_option("--plugin", plugins, "Plug-in library to load (repeatable)");
  app.add_option("--threads", context.threads, "Threads to render with (0: every core)")
      ->check(CLI::Range(0, 1024));
  int pngLevel = kDefaultPngLevel;
  app.add_option("--png-level", pngLevel, "zlib level of PNG output (0: fastest, 9: smallest)")
      ->check(CLI::Range(0, 9))
      ->capture_default_str();
  app.add_flag("-q,--quiet", context.quiet, "No progress bar or chatter");
  // Lets global options follow the subcommand too, as in \"bake scene.json -o out.png --quiet\".
  // Subcommands take this setting over when they are created, so it must come before the addTo
  // calls.
  app.fallthrough();

  // The options are bound to fields of these objects, so they must stay in place until the parse
  // and the run are over.
  RenderCommand render;
  BakeCommand bake;
  GalleryCommand gallery;
  DescribeCommand describe;
  SaveCommand save;
  KeysCommand keys;
  EditCommand edit;
  MergeCommand merge;
  CLI::App *renderApp = nullptr, *bakeApp = nullptr, *galleryApp = nullptr, *describeApp = nullptr,
           *saveApp = nullptr, *keysApp = nullptr, *editApp = nullptr, *mergeApp = nullptr;
  render.addTo(app, renderApp);
  bake.addTo(app, bakeApp);
  gallery.addTo(app, galleryApp);
  describe.addTo(app, describeApp);
  save.addTo(app, saveApp);
  keys.addTo(app, keysApp);
  edit.addTo(app, editApp);
  merge.addTo(app, mergeApp);

  try {
    // CLI11 takes a vector of arguments last one first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // The messages quote arguments, which may hold anything.
    std::ostringstream message;
    // A request for help also arrives as a ParseError, but with status 0, and its text goes to
    // out. Any other status becomes kUsage, so the library's own codes do not reach the caller.
    const int status = app.exit(e, out, message);
    err << printableLines(message.str());
    return status == 0 ? 0 : kUsage;
  }

  try {
    // A loaded library's classes come first; the linked ones fill in the classes it lacks.
    for (const std::string& plugin : plugins) loadPlugin(plugin);
    registerHostClasses();
    setImageWriteThreads(context.threads);
    setPngLevel(pngLevel);
    if (renderApp->parsed()) render.run(context);
    if (bakeApp->parsed()) bake.run(context);
    if (galleryApp->parsed()) gallery.run(context);
    if (describeApp->parsed()) describe.run(context);
    if (saveApp->parsed()) save.run(context);
    if (keysApp->parsed()) keys.run(context);
    if (editApp->parsed()) edit.run(context);
    if (mergeApp->parsed()) merge.run(context);
  } catch (const InputError& e) {
    err << "zelkan: error: " << e.what() << "\n";
    return kFailure;
  } catch (const Interrupted&) {
    err << interruptedMessage();
    // The status is taken while the request still stands; clearing it afterwards lets a later call
    // in the same process start without a pending stop.
    const int status = stoppedExitStatus();
    clearStopRequest();
    return status;
  } catch (const std::exception& e) {
    err << "zelkan: error: " << printableText(e.what()) << "\n";
    return kFailure;
  }
  return 0;
}

int runCommandLine(int argc, char** argv) {
  // Only this form installs handlers, so a caller of the other overload keeps its own signal
  // handling.
  installStopHandlers();
  // Skips the program name, if there is one: with argc 3 the list holds argv[1] and argv[2], and
  // with argc 0 it is empty.
  std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  return runCommandLine(args, std::cout, std::cerr);
}

}  // namespace zelkan::host
