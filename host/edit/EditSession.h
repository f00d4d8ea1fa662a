#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/edit/ControlActions.h"
#include "host/edit/MapPaths.h"
#include "host/edit/UndoHistory.h"
#include "host/image/Image.h"
#include "host/render/Aov.h"
#include "host/scene/JsonInput.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneOverride.h"

class MaterialEditor;

namespace zelkan::host::edit {

// What a preview shows: the scene on its object or the flat texture, which output, how large.
struct PreviewRequest {
  bool flat = false;
  Aov output = Aov::Color;
  int width = 256, height = 256;
};

inline constexpr int kMaxPreviewSide = 2048;

// The one scene an editor serves, with the material editor showing one map of its tree, the
// undo history and a version that rises with every change the page must show. Not thread-safe:
// the server calls it under one lock, as a host's main thread runs its user interface.
class EditSession {
 public:
  // Starts on the scene file (inside root) or, when none is given, a new noise map.
  // overrides (--set) change the scene as loaded, which then differs from its file until saved.
  EditSession(std::filesystem::path root, const std::filesystem::path& sceneFile,
              const std::vector<SceneOverride>& overrides = {});
  ~EditSession();
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  const std::filesystem::path& root() const { return root_; }
  uint64_t version() const { return version_; }
  const Scene& scene() const { return scene_; }

  Json state() const;

  // The requests of docs/editor.md; each throws EditError for what it refuses and changes
  // nothing then.
  Json edit(const Json& request);
  Json mouse(const Json& request);
  std::string controlPicture(const std::string& ref);
  void setRolloutOpen(const Json& request);
  void navigate(const Json& request);
  void changeSlot(const Json& request);
  void setRenderSettings(const Json& request);
  void open(const Json& request);
  void startNew(const Json& request);
  void save(const Json& request);
  void undo();
  void redo();
  Json files(const std::string& folder) const;
  void renderToFile(const Json& request, const std::atomic<bool>* cancel);

  // The preview's PNG bytes; throws RenderCancelled when cancel is raised meanwhile.
  std::string preview(const PreviewRequest& request, const std::atomic<bool>* cancel);

 private:
  std::filesystem::path inside(const std::string& name) const;
  Image picture(const PreviewRequest& request, const std::atomic<bool>* cancel);
  Texmap* shownMap() const;
  FileFolders fileFolders() const;
  // Brings the maps up to date at the scene's time (the host re-renders its sample after every
  // change), records the scene for undo and tells the page.
  void changed(const std::string& gesture = {});
  // After a control action: the change recorded (one undo step per gesture) and the answer, with
  // the choice the action still asks of the user.
  Json actionAnswer(const Json& request, const PendingChoice& pending);
  void updateTree();
  void show();
  void replaceScene(Scene scene, std::string file);
  void restore(const std::string& state);

  std::filesystem::path root_;
  std::string file_;
  // Where the scene's relative file names are looked up: the folder it was opened from.
  std::filesystem::path assetFolder_;
  Scene scene_;
  std::unique_ptr<MaterialEditor> editor_;
  MapPath path_;
  std::unique_ptr<UndoHistory> history_;
  std::string savedState_;
  // What the rollouts showed after the last change, to tell whether a message changed anything.
  std::string shownView_;
  uint64_t version_ = 1;
};

// Reads the preview parameters of a request's query; throws a 400 EditError for a bad one.
PreviewRequest previewRequestFrom(const std::string& view, const std::string& output,
                                  const std::string& width, const std::string& height);

}  // namespace zelkan::host::edit
