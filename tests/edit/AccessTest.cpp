/*
 * Checks who may use the edit server and what it does with requests it will not carry out. The
 * first tests call the token, cookie and rule functions directly; the later ones send HTTP
 * requests to a running server opened on an example scene. Those refusal tests read the server's
 * state again at the end, because an error status alone would not show that the scene was left as
 * it was.
 */
#include <gtest/gtest.h>

#include <set>

#include "host/edit/AccessGuard.h"
#include "host/scene/SceneFile.h"
#include "tests/edit/EditFixture.h"

namespace edittest {
namespace {

using zelkan::host::edit::accessRefusal;
using zelkan::host::edit::AccessRules;
using zelkan::host::edit::cookieValue;
using zelkan::host::edit::newAccessToken;
using zelkan::host::edit::RequestCredentials;
using zelkan::host::edit::sameSecret;

// Each hex digit carries 4 bits, so 32 digits make 128. A repeated token would leave the set
// smaller than 50.
TEST(AccessToken, Is128RandomBitsInHexAndNewEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string token = newAccessToken();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 50u);
}

TEST(AccessToken, ComparesWholeSecretsOnly) {
  EXPECT_TRUE(sameSecret("abcd", "abcd"));
  EXPECT_FALSE(sameSecret("abcd", "abce"));
  EXPECT_FALSE(sameSecret("abcd", "abc"));
  EXPECT_FALSE(sameSecret("", "abcd"));
  // The explicit length of 6 keeps the null and the "x" in the view. A comparison that stopped at
  // the null, as C string functions do, would find the two equal.
  EXPECT_FALSE(sameSecret(std::string_view("abcd\0x", 6), "abcd"));
  EXPECT_EQ(cookieValue("a=1; zelkan_token_80=t0k; b=2", "zelkan_token_80"), "t0k");
  // The name has to match from its first character; a cookie whose name merely ends in the wanted
  // one yields an empty value.
  EXPECT_EQ(cookieValue("xzelkan_token_80=t0k", "zelkan_token_80"), "");
  EXPECT_EQ(cookieValue("", "zelkan_token_80"), "");
}

TEST(AccessRulesTable, RefuseWhatDoesNotComeFromThePageWithItsToken) {
  // The allowed hosts include the port, which is why the row with port 8001 is refused although
  // its token is right.
  const AccessRules rules{"secret", {"127.0.0.1:8000", "localhost:8000"}, "zelkan_token_8000"};
  // The request fields are, in order: whether it is a change, Host, Origin, then the token from
  // the cookie, the header and the address. Reads pass with an empty Origin, while a change needs
  // one that matches in scheme, host and port.
  struct Case {
    const char* label;
    RequestCredentials request;
    bool allowed;
  } cases[] = {
      {"token in the cookie", {false, "127.0.0.1:8000", "", "secret", "", ""}, true},
      {"token in the header", {false, "localhost:8000", "", "", "secret", ""}, true},
      {"token in the address", {false, "127.0.0.1:8000", "", "", "", "secret"}, true},
      {"no token", {false, "127.0.0.1:8000", "", "", "", ""}, false},
      {"wrong token", {false, "127.0.0.1:8000", "", "secreT", "", ""}, false},
      {"a rebound name", {false, "evil.example:8000", "", "secret", "", ""}, false},
      {"another port", {false, "127.0.0.1:8001", "", "secret", "", ""}, false},
      {"no Host", {false, "", "", "secret", "", ""}, false},
      {"a change from the page",
       {true, "127.0.0.1:8000", "http://127.0.0.1:8000", "secret", "", ""},
       true},
      {"a change without Origin", {true, "127.0.0.1:8000", "", "secret", "", ""}, false},
      {"a change from another site",
       {true, "127.0.0.1:8000", "http://evil.example", "secret", "", ""},
       false},
      {"a change from a look-alike origin",
       {true, "127.0.0.1:8000", "http://127.0.0.1:8000.evil.example", "secret", "", ""},
       false},
      {"a change from https",
       {true, "127.0.0.1:8000", "https://127.0.0.1:8000", "secret", "", ""},
       false},
  };
  // An empty result means the request is allowed; otherwise it holds a refusal.
  for (const Case& c : cases) {
    EXPECT_EQ(!accessRefusal(rules, c.request).has_value(), c.allowed) << c.label;
  }
}

class ServerAccess : public EditServerTest {
 protected:
  void SetUp() override { start("noise_fbm.json"); }
};

// Requests the server must refuse, made as a hostile page or a rebinding name would make them;
// each is answered 403 with a reason, changes nothing, and the server goes on answering.
TEST_F(ServerAccess, RefusesRequestsWithoutTokenHostOrOriginAndGoesOnServing) {
  // Taken before the requests, so that the comparison at the end covers all of them.
  const int version = state()["version"];
  const std::string host = hostHeader();
  // The edit uses a current ref and is sent unchanged in each POST, so the rows differ only in
  // their headers.
  const std::string edit =
      Json{{"ref", refOf(state(), 1049)}, {"action", "spin"}, {"value", 9}}.dump();
  struct Case {
    const char* label;
    bool post;
    httplib::Headers headers;
  } cases[] = {
      {"state without a token", false, {{"Host", host}}},
      {"state with a wrong token", false, {{"Host", host}, {"X-Zelkan-Token", "0123"}}},
      {"page with a wrong cookie", false, {{"Host", host}, {"Cookie", "zelkan_token_1=x"}}},
      {"state for a rebound name",
       false,
       {{"Host", "evil.example"}, {"X-Zelkan-Token", server->token()}}},
      {"edit without Origin", true, {{"Host", host}, {"X-Zelkan-Token", server->token()}}},
      {"edit from another site",
       true,
       {{"Host", host}, {"Origin", "http://evil.example"}, {"X-Zelkan-Token", server->token()}}},
      {"edit without a token", true, {{"Host", host}, {"Origin", "http://" + host}}},
  };
  for (const Case& c : cases) {
    auto res = c.post ? client->Post("/api/edit", c.headers, edit, "application/json")
                      : client->Get("/api/state", c.headers);
    // Stops the test when no response arrived at all, since the lines below dereference it.
    ASSERT_TRUE(res) << c.label;
    EXPECT_EQ(res->status, 403) << c.label;
    EXPECT_TRUE(Json::parse(res->body).contains("error")) << c.label;
    // Without this header a browser keeps the response from scripts of another origin.
    EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin")) << c.label;
  }
  EXPECT_EQ(state()["version"], version);
  // The value sent was 9, so a size still at 0.45 shows that the edit never reached the scene.
  EXPECT_FLOAT_EQ(
      zelkan::host::sceneJson(session->scene())["map"]["blocks"]["params"]["size"].get<float>(),
      0.45f);
}

// Browsers share cookies between the ports of one host, so the port in the name keeps two servers
// on the same machine from overwriting each other's token.
TEST_F(ServerAccess, TheAddressTokenBecomesAnHttpOnlyCookieForThisPort) {
  auto page = client->Get("/?token=" + server->token(), {{"Host", hostHeader()}});
  ASSERT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  const std::string cookie = page->get_header_value("Set-Cookie");
  const std::string name = "zelkan_token_" + std::to_string(server->port());
  // Compares the whole header, so a change in the order or spelling of the attributes fails here
  // too. HttpOnly hides the cookie from page scripts, and SameSite=Strict keeps the browser from
  // sending it with requests from other sites.
  EXPECT_EQ(cookie, name + "=" + server->token() + "; HttpOnly; SameSite=Strict; Path=/");
  // The second request carries the token in the cookie alone, as the page's later requests can.
  auto withCookie =
      client->Get("/api/state", {{"Host", hostHeader()}, {"Cookie", name + "=" + server->token()}});
  EXPECT_EQ(withCookie->status, 200);
  EXPECT_FALSE(withCookie->has_header("Access-Control-Allow-Origin"));
}

// Malformed and oversized requests get 400 (413 for the size) with a JSON reason, and the server
// still answers afterwards.
TEST_F(ServerAccess, MalformedRequestsAreRefusedNamingTheRule) {
  // The brackets balance, so this is valid JSON at 100 levels and only the depth limit of 64 can
  // refuse it.
  std::string deep(100, '[');
  deep += std::string(100, ']');
  // The bodies are sent with the page's own headers, so access is granted and the status comes
  // from the content. The oversized body is 9 MiB of spaces, one more than the limit.
  struct Case {
    const char* label;
    std::string path, body;
    int status;
    const char* reason;
  } cases[] = {
      {"not JSON", "/api/edit", "{\"ref\": ", 400, "the request is not valid JSON"},
      {"nested too deep", "/api/edit", deep, 400, "the request nests deeper than 64 levels"},
      {"too large", "/api/edit", std::string(9u << 20, ' '), 413,
       "the request is larger than 8 MiB"},
      {"a path that is no array", "/api/navigate", "{\"path\": 3}", 400,
       "a map path is an array of slot numbers"},
      {"an unknown slot action", "/api/slot", "{\"path\": [], \"slot\": 0, \"action\": \"move\"}",
       400, "unknown slot action 'move' (new, clear, copy)"},
      {"no such rollout", "/api/rollout", "{\"index\": 40, \"open\": false}", 404,
       "there is no rollout 40"},
      {"a frame beyond the range", "/api/render-settings", "{\"frame\": 1e300}", 400,
       "\"frame\" must be a finite number within -1000000 to 1000000"},
      {"an unknown object", "/api/render-settings", "{\"object\": \"teapot\"}", 400,
       "there is no sample object 'teapot'"},
  };
  for (const Case& c : cases) {
    auto res = client->Post(c.path, pageHeaders(), c.body, "application/json");
    ASSERT_TRUE(res) << c.label;
    EXPECT_EQ(res->status, c.status) << c.label;
    const Json body = Json::parse(res->body);
    // A result of 0 from rfind with start 0 means the message begins with the reason; more text
    // may follow it.
    EXPECT_EQ(body["error"].get<std::string>().rfind(c.reason, 0), 0u)
        << c.label << ": " << body["error"];
  }
  EXPECT_EQ(state()["tree"]["class"], "ZelkanNoise");
}

// Files outside the root folder, directly or through a link, are refused with the reason.
TEST_F(ServerAccess, FilesOutsideTheRootAreRefused) {
  Folder outside;
  std::filesystem::copy_file(examplesDir() / "noise_fbm.json", outside / "away.json");
  // Both links have names inside the root but lead out of it, so a check of the path's text alone
  // would accept them.
  std::filesystem::create_symlink(outside / "away.json", root / "link.json");
  std::filesystem::create_directory_symlink(outside.path(), root / "linked-folder");
  struct Case {
    const char* label;
    std::string path;
    Json body;
  } cases[] = {
      {"open above the root", "/api/open", {{"file", "../away.json"}}},
      {"open by an absolute path", "/api/open", {{"file", (outside / "away.json").string()}}},
      {"open through a link", "/api/open", {{"file", "link.json"}}},
      {"save through a linked folder", "/api/save", {{"file", "linked-folder/x.json"}}},
      {"save outside", "/api/save", {{"file", (outside / "x.json").string()}}},
      {"render outside", "/api/render", {{"file", (outside / "x.png").string()}}},
      {"a picked file outside",
       "/api/edit",
       {{"ref", "0.0"}, {"action", "click"}, {"value", {{"files", {"../away.json"}}}}}},
  };
  for (const Case& c : cases) {
    auto res = post(c.path, c.body);
    ASSERT_TRUE(res) << c.label;
    EXPECT_EQ(res->status, 400) << c.label;
    // The phrase is looked for anywhere in the message, which tells this refusal from other errors
    // with status 400, such as a missing file.
    EXPECT_NE(Json::parse(res->body)["error"].get<std::string>().find("lies outside the folder"),
              std::string::npos)
        << c.label << ": " << res->body;
  }
  EXPECT_EQ(get("/api/files?dir=..")->status, 400);
  // The save through the linked folder and the save by absolute path both aim at this file, so one
  // check covers the two.
  EXPECT_FALSE(std::filesystem::exists(outside / "x.json"));
  EXPECT_FALSE(std::filesystem::exists(outside / "x.png"));
  // None of the refused opens replaced the scene that was loaded at the start.
  EXPECT_EQ(state()["file"], "noise_fbm.json");
}

}  // namespace
}  // namespace edittest
