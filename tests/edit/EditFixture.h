#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "host/bitmap/HostClasses.h"
#include "host/edit/EditServer.h"
#include "host/edit/EditSession.h"
#include "host/scene/JsonInput.h"

namespace edittest {

using zelkan::host::Json;

inline std::filesystem::path examplesDir() {
  return std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples";
}

// A folder of its own under the temporary directory, removed with everything in it.
class Folder {
 public:
  Folder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zelkan-edit-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    path_ = std::filesystem::canonical(path_);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A server on a free port of 127.0.0.1 for a copy of one example scene, and a client that asks
// it as the page would (token, Host and Origin as the page sends them).
class EditServerTest : public ::testing::Test {
 protected:
  // The example scene copied into the root folder, or a new scene for "".
  void start(const std::string& example) {
    zelkan::host::registerHostClasses();
    std::filesystem::path scene;
    if (!example.empty()) {
      scene = root / example;
      std::filesystem::copy_file(examplesDir() / example, scene);
    }
    session = std::make_unique<zelkan::host::edit::EditSession>(root.path(), scene);
    server = std::make_unique<zelkan::host::edit::EditServer>(*session, "127.0.0.1", 0);
    serving = std::thread([this] { server->run(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    client->set_read_timeout(60, 0);
  }
  void TearDown() override {
    if (server) server->stop();
    if (serving.joinable()) serving.join();
  }

  std::string hostHeader() const { return "127.0.0.1:" + std::to_string(server->port()); }
  httplib::Headers pageHeaders() const {
    return {{"Host", hostHeader()},
            {"Origin", "http://" + hostHeader()},
            {"X-Zelkan-Token", server->token()}};
  }
  httplib::Result get(const std::string& path) { return client->Get(path, pageHeaders()); }
  httplib::Result post(const std::string& path, const Json& body) {
    return client->Post(path, pageHeaders(), body.dump(), "application/json");
  }
  Json state() {
    auto res = get("/api/state");
    EXPECT_TRUE(res && res->status == 200);
    return res ? Json::parse(res->body) : Json();
  }
  // The ref of the control with this dialog id in the rollout of that title ("": any rollout).
  static std::string refOf(const Json& state, int id, const std::string& rollout = "Parameters") {
    for (const Json& page : state["rollouts"]) {
      if (!rollout.empty() && page["title"] != rollout) continue;
      for (const Json& control : page["controls"]) {
        if (control["id"] == id) return control["ref"];
      }
    }
    ADD_FAILURE() << "no control " << id << " in rollout " << rollout;
    return "";
  }
  // The dialog layouts the rollouts are made from.
  static Json rolloutDialogs(const Json& state) {
    Json dialogs = Json::array();
    for (const Json& page : state["rollouts"]) dialogs.push_back(page["dialog"]);
    return dialogs;
  }
  static Json controlOf(const Json& state, const std::string& ref) {
    for (const Json& rollout : state["rollouts"]) {
      for (const Json& control : rollout["controls"]) {
        if (control["ref"] == ref) return control;
      }
    }
    return Json();
  }

  Folder root;
  std::unique_ptr<zelkan::host::edit::EditSession> session;
  std::unique_ptr<zelkan::host::edit::EditServer> server;
  std::thread serving;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace edittest
