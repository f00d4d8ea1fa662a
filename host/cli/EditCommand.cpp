/*
 * Runs the live editor: it opens a session on a folder and a scene, serves it from a second thread
 * and waits on the calling thread for a stop request. run does not return normally; it ends by
 * throwing, either InputError for bad options or Interrupted once stopped.
 */
#include "host/cli/EditCommand.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "host/core/InputError.h"
#include "host/core/StopRequest.h"
#include "host/core/Warnings.h"
#include "host/edit/EditServer.h"
#include "host/edit/EditSession.h"

namespace zelkan::host {

void EditCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("edit", "Edit a scene's maps in a browser page with a live preview.");
  sub->add_option("scene", scene, "Scene file (JSON); a new noise map without one");
  sub->add_option("--port", port, "Port to listen on (0: a free one)")->check(CLI::Range(0, 65535));
  sub->add_option("--root", root,
                  "Folder the editor may read and write (default: the scene's folder)");
  sub->add_option("--bind", bind, "Address to listen on (default 127.0.0.1, this machine only)")
      ->check(CLI::ValidIPV4);
  sceneOverrides.addTo(*sub);
}

void EditCommand::run(const CommandContext& context) const {
  const std::vector<SceneOverride> overrides = sceneOverrides.overrides();
  if (scene.empty() && !overrides.empty()) {
    throw InputError("", "--set", "changes a scene file's values; name the scene to edit");
  }
  // An explicit --root wins, then the scene's folder, then the current one. The scene path is made
  // absolute first, because the parent of a bare \"a.json\" would be empty.
  std::filesystem::path folder = root;
  if (folder.empty()) {
    folder = scene.empty() ? std::filesystem::current_path()
                           : std::filesystem::absolute(scene).parent_path();
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw InputError(folder.string(), "--root", "is not a folder");
  }
  edit::EditSession session(folder, scene, overrides);
  if (bind != "127.0.0.1") {
    warn("the editor listens on " + bind +
         ", where other machines may reach it; it still asks every request for its token");
  }
  edit::EditServer server(session, bind, port);
  // std::endl flushes, so a program reading the address through a pipe gets it at once.
  context.out << server.pageAddress() << std::endl;
  if (!context.quiet) context.err << "zelkan: editing; Ctrl-C stops the editor" << std::endl;
  // The thread uses server by reference, so it must be joined before server is destroyed. The loop
  // below looks for a stop request every 100 ms, which bounds how late a signal is noticed.
  std::thread serving([&server] { server.run(); });
  while (!stopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // stop comes before join, which waits until run has returned.
  server.stop();
  serving.join();
  // Stopped by a signal, as any command is: the exit status tells which.
  throw Interrupted();
}

}  // namespace zelkan::host
