/*
 * Serves one editing session over HTTP and tells waiting pages when its version changes. A request
 * first meets the pre-routing handler, which sets headers and checks access, and then its route,
 * whose work runs in guarded() so that exceptions become JSON errors. POST routes go through
 * change(): cancel the renders, lock the session, do the work, publish the version. Previews use
 * the same session lock and start again when a cancelled render's version still stands. The
 * constructor must bind the port before it fills in the access rules, because the host list and
 * the cookie name contain the port number.
 */
#include "host/edit/EditServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <vector>

#include "host/core/InputError.h"
#include "host/edit/AccessGuard.h"
#include "host/edit/EditError.h"
#include "host/edit/EditSession.h"
#include "host/edit/WebFiles.h"
#include "host/render/TileRenderer.h"
#include "host/scene/JsonInput.h"

namespace zelkan::host::edit {
namespace {

// 8u << 20 is 8388608 bytes. The 413 answer shifts it back by 20 to print 8, so keep this a whole
// number of MiB.
constexpr size_t kMaxRequestBytes = 8u << 20;
constexpr int kMaxRequestNesting = 64;
// Bounds how long one /api/wait request occupies a server thread; after that it is answered with
// the unchanged version.
constexpr auto kLongestWait = std::chrono::seconds(20);
// A preview an edit cancelled is started again for the same version at most this often.
constexpr int kPreviewAttempts = 4;

// Compares only the end of the name: "app.js" matches ".js", while "data.json" ends in "son" there
// and goes on to ".json". An unlisted ending becomes a plain byte stream, which a browser told not
// to sniff will not run as a script.
std::string contentTypeOf(std::string_view name) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".json", "application/json"}};
  for (const auto& [extension, type] : kTypes) {
    const std::string_view ext(extension);
    if (name.size() >= ext.size() && name.substr(name.size() - ext.size()) == ext) return type;
  }
  return "application/octet-stream";
}

// The name must match exactly, case included; null makes the caller answer 404.
const WebFile* findWebFile(std::string_view name) {
  for (const WebFile& file : webFiles()) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

void answerJson(httplib::Response& res, const Json& body, int status = 200) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

// The "ref" member is present only when the error concerns a control.
void answerError(httplib::Response& res, int status, const std::string& message,
                 const std::string& ref = {}) {
  Json body = {{"error", message}};
  if (!ref.empty()) body["ref"] = ref;
  answerJson(res, body, status);
}

// The request's body as JSON, nested no deeper than the API needs.
Json requestJson(const httplib::Request& req) {
  // No body counts as an empty object, so undo and redo can be posted without one.
  if (req.body.empty()) return Json::object();
  const Json::parser_callback_t limitNesting = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost bracket opens at depth 0, so 64 nested levels pass and the 65th, at depth 64,
    // is refused while parsing. The EditError thrown here is no Json::exception and passes the
    // catch below unchanged.
    if (opens && depth >= kMaxRequestNesting) {
      throw badRequest("the request nests deeper than " + std::to_string(kMaxRequestNesting) +
                       " levels");
    }
    return true;
  };
  try {
    return Json::parse(req.body, limitNesting);
  } catch (const Json::exception& e) {
    // Without this translation guarded() would see a plain std::exception and answer a syntax
    // error with 500 instead of 400.
    throw badRequest(std::string("the request is not valid JSON: ") + e.what());
  }
}

}  // namespace

// What the server's threads share. No code here holds two of the three mutexes at once, so there
// is no lock order to keep; code that nests them would have to set one.
struct EditServer::State {
  EditSession& session;
  std::string address;
  int port = 0;
  AccessRules rules;
  httplib::Server server;

  // The session and everything it shows is used by one request at a time.
  std::mutex sessionMutex;

  // The cancel flags of the previews now rendering or waiting to render.
  std::mutex previewsMutex;
  // Each pointer leads to a local variable of a running renderPreview(), which takes it out before
  // it returns. Use the pointers only under previewsMutex.
  std::vector<std::atomic<bool>*> previews;

  // The session's version as last published, for the page's long polls.
  std::mutex versionMutex;
  std::condition_variable versionChanged;
  uint64_t publishedVersion = 0;
  // Set by stop() so that waiting polls return at once.
  bool stopping = false;

  explicit State(EditSession& s) : session(s) {}

  void cancelPreviews() {
    const std::lock_guard lock(previewsMutex);
    for (std::atomic<bool>* cancel : previews) cancel->store(true);
  }

  void publish() {
    {
      // The change is made under the lock so that a poll cannot miss it between testing its
      // condition and going to sleep.
      const std::lock_guard lock(versionMutex);
      publishedVersion = session.version();
    }
    versionChanged.notify_all();
  }

  // Every method but GET and HEAD counts as changing state. A missing header or query parameter
  // arrives as an empty string.
  RequestCredentials credentials(const httplib::Request& req) const {
    RequestCredentials c;
    c.changesState = req.method != "GET" && req.method != "HEAD";
    c.host = req.get_header_value("Host");
    c.origin = req.get_header_value("Origin");
    c.cookieToken = cookieValue(req.get_header_value("Cookie"), rules.cookieName);
    c.headerToken = req.get_header_value("X-Zelkan-Token");
    c.queryToken = req.get_param_value("token");
    return c;
  }

  // Runs one request's work, answering every refusal as JSON so no request can stop the server.
  template <typename Work>
  void guarded(httplib::Response& res, Work&& work) {
    // The std::exception handler must stay last: EditError and std::bad_alloc derive from it and
    // would otherwise lose their own status.
    try {
      work();
    } catch (const EditError& e) {
      answerError(res, e.status(), e.what(), e.ref());
    } catch (const InputError& e) {
      answerError(res, 400, e.what());
    } catch (const RenderCancelled&) {
      answerError(res, 409, "an edit superseded this picture");
    } catch (const std::bad_alloc&) {
      answerError(res, 503, "out of memory");
    } catch (const std::exception& e) {
      answerError(res, 500, e.what());
    }
  }

  // A request that changes the session: previews in flight are cancelled first, so it waits for
  // at most one tile of theirs.
  void change(const std::string& pattern, Json (*work)(EditSession&, const Json&)) {
    // work is a plain function pointer, so the lambdas given to change() cannot capture anything;
    // the session and the request come as arguments.
    server.Post(pattern, [this, work](const httplib::Request& req, httplib::Response& res) {
      guarded(res, [&] {
        // Parsed before the previews are cancelled, so a malformed body disturbs no render.
        const Json request = requestJson(req);
        // Must come before the lock: a preview holds sessionMutex while it renders, and locking
        // first would mean waiting for the whole picture.
        cancelPreviews();
        Json answer;
        {
          const std::lock_guard lock(sessionMutex);
          answer = work(session, request);
          // A null answer means the work has nothing of its own to report, so the caller gets just
          // the version.
          if (answer.is_null()) answer = {{"version", session.version()}};
        }
        publish();
        answerJson(res, answer);
      });
    });
  }

  // Renders one picture of the given version, or throws RenderCancelled when the session has moved
  // on. The flag is registered before the session lock is requested, so an edit can also cancel a
  // preview that is still waiting.
  std::string renderPreview(const PreviewRequest& request, uint64_t version) {
    std::atomic<bool> cancel{false};
    {
      const std::lock_guard lock(previewsMutex);
      previews.push_back(&cancel);
    }
    // Takes the flag out of the list on return and on every throw. Otherwise cancelPreviews()
    // would write to a variable that no longer exists.
    struct Unregister {
      State& state;
      std::atomic<bool>* flag;
      ~Unregister() {
        const std::lock_guard lock(state.previewsMutex);
        std::erase(state.previews, flag);
      }
    } unregister{*this, &cancel};
    // Attempts count from 1, so the fourth cancellation is passed on and answered with 409. The
    // session lock lasts for one pass only, which gives the waiting edit its chance to run.
    for (int attempt = 1;; ++attempt) {
      // Cleared before the lock is taken. Clearing it afterwards could wipe out the signal of an
      // edit already waiting for the session, which would then wait for the full render.
      cancel.store(false);
      const std::lock_guard lock(sessionMutex);
      if (session.version() != version) throw RenderCancelled();
      try {
        return session.preview(request, &cancel);
      } catch (const RenderCancelled&) {
        // The edit that cancelled it may have changed nothing: try again once it has run.
        if (attempt == kPreviewAttempts) throw;
      }
    }
  }

  void routes();
};

void EditServer::State::routes() {
  server.set_payload_max_length(kMaxRequestBytes);
  // A page keeps one connection busy: closing it every few requests only costs reconnections
  // (and a browser reusing a connection the server just closed sees a failed request).
  server.set_keep_alive_max_count(1000);
  server.set_keep_alive_timeout(30);
  // Runs ahead of every route, so refusals carry these headers too. Returning Handled ends the
  // request, and no route sees it.
  server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    // Inline scripts and styles are blocked as well; only images may also come from blob: and
    // data: addresses.
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; img-src 'self' blob: data:; frame-ancestors 'none'");
    const RequestCredentials c = credentials(req);
    if (const std::optional<std::string> refusal = accessRefusal(rules, c)) {
      answerError(res, 403, *refusal);
      return httplib::Server::HandlerResponse::Handled;
    }
    // Opening the address with ?token= hands the browser the token as a cookie, and later requests
    // bring it back where credentials() looks for it. HttpOnly hides it from page scripts;
    // SameSite=Strict keeps it off requests started by other sites.
    if (sameSecret(c.queryToken, rules.token)) {
      res.set_header("Set-Cookie",
                     rules.cookieName + "=" + rules.token + "; HttpOnly; SameSite=Strict; Path=/");
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // The library also calls this for error answers the handlers wrote themselves; those keep
    // their body.
    if (!res.body.empty()) return;
    const std::string reason =
        res.status == 413
            ? "the request is larger than " + std::to_string(kMaxRequestBytes >> 20) + " MiB"
            : "the request cannot be served (HTTP " + std::to_string(res.status) + ")";
    res.set_content(Json{{"error", reason}}.dump(), "application/json");
  });
  // Catches what escapes guarded(), for instance dump() throwing on an error message that is not
  // valid UTF-8. The fixed text cannot fail in that way.
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        answerError(res, 500, "the request failed");
      });

  // The handlers outlive routes(), so they capture this lambda by value.
  const auto serveFile = [](std::string_view name, httplib::Response& res) {
    const WebFile* file = findWebFile(name);
    if (file == nullptr) {
      answerError(res, 404, "no such page file");
      return;
    }
    res.set_content(std::string(file->bytes), contentTypeOf(name));
  };
  server.Get("/", [serveFile](const httplib::Request&, httplib::Response& res) {
    serveFile("index.html", res);
  });
  // Matches one path segment with a single dot: "/app.js" fits, while "/app.min.js" and
  // "/api/control.png" do not.
  server.Get(R"(/([A-Za-z0-9_-]+\.[a-z]+))",
             [serveFile](const httplib::Request& req, httplib::Response& res) {
               serveFile(req.matches[1].str(), res);
             });

  server.Get("/api/state", [this](const httplib::Request&, httplib::Response& res) {
    guarded(res, [&] {
      const std::lock_guard lock(sessionMutex);
      answerJson(res, session.state());
    });
  });
  server.Get("/api/wait", [this](const httplib::Request& req, httplib::Response& res) {
    guarded(res, [&] {
      const std::string seen = req.get_param_value("version");
      std::unique_lock lock(versionMutex);
      // The condition is tested before sleeping, so a poll with version=7 returns at once when 8
      // is already published. The comparison is between texts, so a poll without a version is
      // answered immediately too.
      versionChanged.wait_for(lock, kLongestWait,
                              [&] { return stopping || std::to_string(publishedVersion) != seen; });
      answerJson(res, {{"version", publishedVersion}});
    });
  });
  server.Get("/api/control.png", [this](const httplib::Request& req, httplib::Response& res) {
    guarded(res, [&] {
      // Even this GET needs the session lock, since controlPicture() may repaint the control.
      const std::lock_guard lock(sessionMutex);
      res.set_content(session.controlPicture(req.get_param_value("ref")), "image/png");
    });
  });
  server.Get("/api/preview.png", [this](const httplib::Request& req, httplib::Response& res) {
    guarded(res, [&] {
      const auto param = [&](const char* key, const char* fallback) {
        return req.has_param(key) ? req.get_param_value(key) : std::string(fallback);
      };
      const PreviewRequest request =
          previewRequestFrom(param("view", "object"), param("output", "color"),
                             param("width", "256"), param("height", "256"));
      uint64_t version = 0;
      {
        const std::lock_guard lock(sessionMutex);
        version = session.version();
      }
      // A page asking for an outdated version gets its 409 here, without queueing for a render. A
      // request without a version takes the current one.
      if (req.has_param("version") && req.get_param_value("version") != std::to_string(version)) {
        throw RenderCancelled();
      }
      res.set_content(renderPreview(request, version), "image/png");
    });
  });
  server.Get("/api/files", [this](const httplib::Request& req, httplib::Response& res) {
    guarded(res, [&] {
      const std::lock_guard lock(sessionMutex);
      answerJson(res, session.files(req.get_param_value("dir")));
    });
  });

  change("/api/edit", [](EditSession& s, const Json& r) { return s.edit(r); });
  change("/api/mouse", [](EditSession& s, const Json& r) { return s.mouse(r); });
  // This route and the ones below return null, so change() answers with the version; edit and
  // mouse return their own answer, which may hold a pending choice.
  change("/api/rollout", [](EditSession& s, const Json& r) {
    s.setRolloutOpen(r);
    return Json();
  });
  change("/api/navigate", [](EditSession& s, const Json& r) {
    s.navigate(r);
    return Json();
  });
  change("/api/slot", [](EditSession& s, const Json& r) {
    s.changeSlot(r);
    return Json();
  });
  change("/api/render-settings", [](EditSession& s, const Json& r) {
    s.setRenderSettings(r);
    return Json();
  });
  change("/api/open", [](EditSession& s, const Json& r) {
    s.open(r);
    return Json();
  });
  change("/api/new", [](EditSession& s, const Json& r) {
    s.startNew(r);
    return Json();
  });
  change("/api/save", [](EditSession& s, const Json& r) {
    s.save(r);
    return Json();
  });
  change("/api/undo", [](EditSession& s, const Json&) {
    s.undo();
    return Json();
  });
  change("/api/redo", [](EditSession& s, const Json&) {
    s.redo();
    return Json();
  });
  change("/api/render", [](EditSession& s, const Json& r) {
    // With no cancel flag, cancelPreviews() cannot stop a render to a file; edits that arrive
    // meanwhile wait until it is written.
    s.renderToFile(r, nullptr);
    return Json();
  });
}

EditServer::EditServer(EditSession& session, const std::string& address, int port)
    : state_(std::make_unique<State>(session)) {
  State& s = *state_;
  s.address = address;
  s.port = port == 0 ? s.server.bind_to_any_port(address) : port;
  // Turns a failed bind into -1, so the one test below covers both ways of binding.
  if (port != 0 && !s.server.bind_to_port(address, port)) s.port = -1;
  if (s.port <= 0) {
    throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
  }
  s.rules.token = newAccessToken();
  // Uses the port actually bound; the argument may be 0.
  const std::string portText = std::to_string(s.port);
  s.rules.hosts = {"127.0.0.1:" + portText, "localhost:" + portText};
  if (address != "127.0.0.1") s.rules.hosts.push_back(address + ":" + portText);
  // Cookies are shared by every port of a host: each editor keeps its own.
  s.rules.cookieName = "zelkan_token_" + portText;
  // Starts at the session's own version, so a page that has already seen it waits instead of being
  // answered at once.
  s.publishedVersion = session.version();
  s.routes();
}

EditServer::~EditServer() { stop(); }

int EditServer::port() const { return state_->port; }

const std::string& EditServer::token() const { return state_->rules.token; }

std::string EditServer::pageAddress() const {
  const std::string host = state_->address == "0.0.0.0" ? "127.0.0.1" : state_->address;
  return "http://" + host + ":" + std::to_string(state_->port) + "/?token=" + state_->rules.token;
}

void EditServer::run() { state_->server.listen_after_bind(); }

// The polls are released before the server is stopped, because shutting down waits for the worker
// threads and a sleeping poll could hold one for up to 20 seconds.
void EditServer::stop() {
  {
    const std::lock_guard lock(state_->versionMutex);
    state_->stopping = true;
  }
  state_->versionChanged.notify_all();
  state_->server.stop();
}

}  // namespace zelkan::host::edit
