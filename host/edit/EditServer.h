#pragma once

#include <memory>
#include <string>

namespace zelkan::host::edit {

class EditSession;

// The editor's web server: the page's files and the JSON API of docs/editor.md over one
// session. Requests are served on a pool of threads; the session is used under one lock, and an
// edit cancels the previews rendering when it arrives, so the page never waits for a stale one.
class EditServer {
 public:
  // Binds address (a numeric IPv4 address) and port (0: a free one); throws std::runtime_error
  // when it cannot.
  EditServer(EditSession& session, const std::string& address, int port);
  ~EditServer();
  EditServer(const EditServer&) = delete;
  EditServer& operator=(const EditServer&) = delete;

  int port() const;
  const std::string& token() const;
  // What the user opens: http://ADDRESS:PORT/?token=TOKEN.
  std::string pageAddress() const;

  // Serves until stop() is called (from any thread).
  void run();
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zelkan::host::edit
