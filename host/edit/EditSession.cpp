/*
 * Keeps one open scene together with the rollouts of one map in it, and applies checked requests
 * to both. Most changes end in changed(), which updates the maps, records the scene for undo and
 * raises the version if the scene or the visible rollouts differ; a switch to another map or scene
 * goes through show(). Undo states are whole scenes as JSON text, and comparing such texts also
 * decides whether there is something to save. path_ leads to the shown map slot by slot from the
 * root, so code that alters the tree must leave it on an existing map. Nothing here locks: callers
 * must make one call at a time.
 */
#include "host/edit/EditSession.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/cli/CommandContext.h"
#include "host/core/AssetDirectory.h"
#include "host/core/FolderConfinement.h"
#include "host/core/InputError.h"
#include "host/edit/ControlActions.h"
#include "host/edit/EditError.h"
#include "host/edit/RolloutControls.h"
#include "host/image/ImageFiles.h"
#include "host/image/PngFile.h"
#include "host/render/SceneRender.h"
#include "host/scene/MapClasses.h"
#include "host/scene/MapTreeJson.h"
#include "host/scene/SampleObject.h"
#include "host/scene/SceneFile.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/MaterialEditor.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"

namespace zelkan::host::edit {
namespace {

constexpr const char* kNewSceneClass = "ZelkanNoise";
constexpr size_t kMaxListedFiles = 5000;

// Makes a map of the named class and returns it in a holder, so it has an owner before it is put
// into a scene or a slot.
std::unique_ptr<ReferenceHolder> newMap(const std::string& className) {
  ClassDesc2* cd = findMapClass(className);
  if (cd == nullptr) throw badRequest(unknownMapClassRule(className));
  Animatable* made = cd->Create(false);
  auto* map = dynamic_cast<Texmap*>(made);
  if (map == nullptr) {
    // An object of the wrong kind has no owner yet and must be deleted here.
    if (made != nullptr) made->DeleteThis();
    throw badRequest("class '" + className + "' makes no texture map");
  }
  return std::make_unique<ReferenceHolder>(map);
}

// The order of the tests matters: request[key] on a const object requires the key to exist, so
// contains() has to come first.
std::string textMember(const Json& request, const char* key) {
  if (!request.is_object() || !request.contains(key) || !request[key].is_string()) {
    throw badRequest(std::string("the request needs a text \"") + key + "\"");
  }
  const std::string text = request[key].get<std::string>();
  // JSON can carry a NUL as an escape, and a system call taking a C string would stop there, using
  // a shorter name than the one that was checked.
  if (text.find('\0') != std::string::npos) {
    throw badRequest(std::string("\"") + key + "\" holds a NUL byte");
  }
  return text;
}

// Counts the levels under map: 0 for null or a map without submaps, 2 for a map whose submap has a
// submap.
int depthBelow(Texmap* map) {
  int deepest = 0;
  for (int i = 0; map != nullptr && i < map->NumSubTexmaps(); ++i) {
    if (Texmap* sub = map->GetSubTexmap(i)) deepest = std::max(deepest, 1 + depthBelow(sub));
  }
  return deepest;
}

// The whole text must be the number: "256" passes, "256px" stops early at "p", and an empty text
// or " 256" does not parse. "0" and "-3" parse but fail the range.
int positiveSide(const std::string& text, const char* name) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kMaxPreviewSide) {
    throw badRequest(std::string("\"") + name + "\" must be a whole number from 1 to " +
                     std::to_string(kMaxPreviewSide));
  }
  return value;
}

Image imageOfPixels(const PixelBuffer& pixels, int width, int height) {
  // At least one pixel each way, because a PNG cannot have a side of zero.
  Image image(std::max(width, 1), std::max(height, 1));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A COLORREF keeps red in the lowest byte, then green, then blue: 0x0000FF80 gives red
      // 128/255, green 1 and blue 0. Alpha is set to opaque.
      const COLORREF c = pixels.at(x, y);
      image.at(x, y) = {float(c & 0xff) / 255.0f, float((c >> 8) & 0xff) / 255.0f,
                        float((c >> 16) & 0xff) / 255.0f, 1.0f};
    }
  }
  return image;
}

// Takes a text or a whole number, so "width": 256 and "width": "256" mean the same once asText()
// has run.
Json previewJsonMember(const Json& request, const char* key, const char* fallback) {
  if (!request.contains(key)) return fallback;
  if (!request[key].is_string() && !request[key].is_number_integer()) {
    throw badRequest(std::string("\"") + key + "\" has the wrong type");
  }
  return request[key];
}

// dump() would put quotes around a string, so strings are taken out directly; a number such as 256
// becomes "256".
std::string asText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// All arguments are text because the preview's query string and the body of a render request share
// these checks.
PreviewRequest previewRequestFrom(const std::string& view, const std::string& output,
                                  const std::string& width, const std::string& height) {
  PreviewRequest request;
  if (view != "object" && view != "flat") {
    throw badRequest("\"view\" is object or flat, not '" + view + "'");
  }
  request.flat = view == "flat";
  const std::optional<Aov> aov = aovFromName(output);
  if (!aov) throw badRequest("\"output\" is color, mono, bump or normal, not '" + output + "'");
  request.output = *aov;
  request.width = positiveSide(width, "width");
  request.height = positiveSide(height, "height");
  return request;
}

// canonical() throws when the root does not exist, so a session cannot start without its folder.
EditSession::EditSession(std::filesystem::path root, const std::filesystem::path& sceneFile,
                         const std::vector<SceneOverride>& overrides)
    : root_(std::filesystem::canonical(root)), editor_(std::make_unique<MaterialEditor>()) {
  // Comes before any scene or map is made, so the limit already holds when files are looked up for
  // them.
  confineAssetsTo(root_);
  if (sceneFile.empty()) {
    setAssetDirectory(root_);
    assetFolder_ = root_;
    scene_.setMap(newMap(kNewSceneClass));
  } else {
    // A relative sceneFile is taken from the working directory here, whereas names in requests are
    // handed to insideFolder() as they stand.
    const std::filesystem::path file = insideFolder(root_, std::filesystem::absolute(sceneFile));
    scene_ = loadScene(file, overrides);
    assetFolder_ = file.parent_path();
    file_ = std::filesystem::relative(file, root_).string();
  }
  history_ = std::make_unique<UndoHistory>(sceneJson(scene_).dump());
  // Scene JSON is never an empty text, so an empty savedState_ always counts as unsaved. That is
  // the case for a new scene, and for a loaded one that overrides have made different from its
  // file.
  savedState_ = file_.empty() || !overrides.empty() ? std::string() : history_->current();
  show();
}

// The rollouts are closed while the scene they show still exists; the members are destroyed only
// after this body.
EditSession::~EditSession() { editor_->Close(); }

// Resolves the names given to open, save, files and renderToFile. Files picked through a control
// are limited by fileFolders() instead.
std::filesystem::path EditSession::inside(const std::string& name) const {
  try {
    return insideFolder(root_, name);
  } catch (const InputError& e) {
    throw badRequest(e.what());
  }
}

FileFolders EditSession::fileFolders() const { return {root_, assetFolder_}; }

// Looked up afresh on each call, because an edit or undo can replace the map at the same path.
Texmap* EditSession::shownMap() const { return mapAtPath(scene_.map(), path_); }

// Sets the core's time before the update so that both agree. The validity interval is dropped,
// since each call updates the whole tree again.
void EditSession::updateTree() {
  const TimeValue t = scene_.render.time();
  GetCOREInterface()->SetTime(t);
  Interval valid = FOREVER;
  scene_.map()->Update(t, valid);
}

void EditSession::show() {
  // The host updates a map before it opens its rollouts, and again as it renders the sample
  // once they are open: controls such as the gradient's key editor show what the update gathered.
  updateTree();
  editor_->Edit(shownMap());
  updateTree();
  // The baseline changed() compares with. show() itself does not raise the version; that is left
  // to its callers.
  shownView_ = rolloutsJson(*editor_, shownMap()).dump();
}

void EditSession::changed(const std::string& gesture) {
  // The update has to precede both snapshots below, or they would describe the maps as they were
  // before this edit.
  updateTree();
  const bool sceneChanged = history_->record(sceneJson(scene_).dump(), gesture);
  // A message that changed neither the scene nor what the rollouts show (a mouse move over a
  // control) leaves the version, so the page does not fetch and render again for it.
  std::string view = rolloutsJson(*editor_, shownMap()).dump();
  if (sceneChanged || view != shownView_) ++version_;
  shownView_ = std::move(view);
}

Json EditSession::state() const {
  Json s = Json::object();
  s["version"] = version_;
  s["file"] = file_;
  // Compares contents rather than counting edits, so undoing back to the saved scene clears the
  // mark.
  s["dirty"] = history_->current() != savedState_;
  s["canUndo"] = history_->canUndo();
  s["canRedo"] = history_->canRedo();
  s["path"] = path_;
  Json breadcrumb = Json::array();
  // Runs one step past the path's length to include the root: path {2, 0} gives three entries, the
  // root, its submap 2 and that map's submap 0. The slot name is asked of the parent, one step
  // shorter, and stays empty for the root.
  for (size_t depth = 0; depth <= path_.size(); ++depth) {
    Texmap* map = mapAtPath(scene_.map(), MapPath(path_.begin(), path_.begin() + long(depth)));
    ClassDesc2* cd = classOf(*map);
    // A map without a class description falls back on its own class name.
    const std::string className = cd != nullptr ? classNameOf(*cd) : map->GetClassName();
    const std::string slot =
        depth == 0
            ? std::string()
            : mapAtPath(scene_.map(), MapPath(path_.begin(), path_.begin() + long(depth) - 1))
                  ->GetSubTexmapSlotName(path_[depth - 1]);
    breadcrumb.push_back({{"name", map->GetName()}, {"class", className}, {"slot", slot}});
  }
  s["breadcrumb"] = std::move(breadcrumb);
  s["tree"] = mapTreeJson(scene_.map());
  s["classes"] = mapClassNames();
  s["render"] = {{"object", scene_.render.object},
                 {"frame", scene_.render.frame},
                 {"width", scene_.render.width},
                 {"height", scene_.render.height}};
  s["objects"] = sampleObjectNames();
  s["outputs"] = aovNames();
  s["rollouts"] = rolloutsJson(*editor_, shownMap());
  return s;
}

// Runs changed() even when a choice is pending, because the action may already have altered
// something. The "menu" or "fileDialog" member then joins the version in the answer.
Json EditSession::actionAnswer(const Json& request, const PendingChoice& pending) {
  changed(request.contains("gesture") ? asText(request["gesture"]) : std::string());
  Json answer = {{"version", version_}};
  if (!pending.is_null()) answer.update(pending);
  return answer;
}

// The ref is resolved against the rollouts shown now, so it is only good for the map being edited.
Json EditSession::edit(const Json& request) {
  const std::string ref = textMember(request, "ref");
  HWND control = controlAt(*editor_, parseControlRef(ref));
  // Control code that asks the core interface for the time must get that of the scene.
  GetCOREInterface()->SetTime(scene_.render.time());
  const PendingChoice pending = performAction(*shownMap(), control, ref, request, fileFolders());
  return actionAnswer(request, pending);
}

Json EditSession::mouse(const Json& request) {
  const std::string ref = textMember(request, "ref");
  HWND control = controlAt(*editor_, parseControlRef(ref));
  // Checked before anything is sent, so a refused message changes nothing.
  if (!isPicture(*control)) {
    throw badRequest("mouse messages go to pictures drawn by their control", ref);
  }
  GetCOREInterface()->SetTime(scene_.render.time());
  const PendingChoice pending = performMouse(control, ref, request, fileFolders());
  return actionAnswer(request, pending);
}

std::string EditSession::controlPicture(const std::string& ref) {
  HWND control = controlAt(*editor_, parseControlRef(ref));
  if (!isPicture(*control)) {
    throw badRequest("this control draws no picture", ref);
  }
  // UpdateWindow paints before it returns, so the pixels read next are current.
  if (control->needsPaint()) UpdateWindow(control);
  return pngBytes(imageOfPixels(control->pixels(), control->width(), control->height()),
                  PngDepth::Eight);
}

void EditSession::setRolloutOpen(const Json& request) {
  if (!request.is_object() || !request.contains("index") || !request["index"].is_number_integer() ||
      !request.contains("open") || !request["open"].is_boolean()) {
    throw badRequest("the request needs \"index\" and \"open\"");
  }
  // Read as long long and tested for its range before the cast to size_t; a narrower type could
  // wrap a huge number into a valid index.
  const auto index = request["index"].get<long long>();
  const auto& rollouts = editor_->Rollouts();
  if (index < 0 || index >= (long long)rollouts.size()) {
    throw notFound("there is no rollout " + std::to_string(index));
  }
  HWND page = rollouts[size_t(index)].window;
  if (request["open"].get<bool>()) {
    editor_->OpenRollout(page);
  } else {
    editor_->CloseRollout(page);
  }
  // Opening or closing a rollout is not recorded for undo, so the version is raised here and not
  // through changed().
  ++version_;
}

void EditSession::navigate(const Json& request) {
  if (!request.is_object() || !request.contains("path"))
    throw badRequest("the request needs a \"path\"");
  const MapPath path = mapPathFrom(request["path"]);
  // Called only for its check: it throws when no map lies at the path, and path_ must not have
  // changed by then.
  mapAtPath(scene_.map(), path);
  path_ = path;
  show();
  ++version_;
}

// Builds the new map completely before touching the parent, so a bad class, source or depth leaves
// the tree as it was. The holder keeps the map until the parent has taken it.
void EditSession::changeSlot(const Json& request) {
  if (!request.is_object() || !request.contains("path") || !request.contains("slot") ||
      !request["slot"].is_number_integer()) {
    throw badRequest("the request needs \"path\" and \"slot\"");
  }
  const MapPath path = mapPathFrom(request["path"]);
  Texmap* parent = mapAtPath(scene_.map(), path);
  const auto slot = request["slot"].get<long long>();
  if (slot < 0 || slot >= parent->NumSubTexmaps()) {
    throw notFound("the map has no slot " + std::to_string(slot));
  }
  const std::string action = textMember(request, "action");
  // The level the new map would have, with the root at 0: path {0, 1} plus a slot gives 3.
  const int depth = int(path.size()) + 1;
  std::unique_ptr<ReferenceHolder> holder;
  if (action == "new") {
    if (depth > kMaxMapDepth) {
      throw badRequest("maps nest at most " + std::to_string(kMaxMapDepth) + " levels deep");
    }
    holder = newMap(textMember(request, "class"));
  } else if (action == "copy") {
    if (!request.contains("from")) throw badRequest("a copy needs \"from\"");
    Texmap* original = mapAtPath(scene_.map(), mapPathFrom(request["from"]));
    // The copy brings its submaps along: at depth 3, an original with two levels below it would
    // reach 5.
    if (depth + depthBelow(original) > kMaxMapDepth) {
      throw badRequest("the copy would nest maps deeper than " + std::to_string(kMaxMapDepth) +
                       " levels");
    }
    // The original is cloned, not linked, because it may lie above the slot, and linking it there
    // would close a cycle.
    holder = std::make_unique<ReferenceHolder>(CloneRefHierarchy(original));
  } else if (action != "clear") {
    throw badRequest("unknown slot action '" + action + "' (new, clear, copy)");
  }
  Texmap* map = holder != nullptr ? dynamic_cast<Texmap*>(holder->Get()) : nullptr;
  // Null is right for "clear", which has no holder; with a holder it means that the clone is no
  // texture map.
  if (holder != nullptr && map == nullptr) throw badRequest("that map cannot be copied");
  GetCOREInterface()->SetTime(scene_.render.time());
  parent->SetSubTexmap(int(slot), map);
  // SetSubTexmap reports nothing here, so reading the slot back is how a refusal is noticed.
  if (parent->GetSubTexmap(int(slot)) != map) throw badRequest("the slot refused that map");
  // The editor leaves a map that is no longer in the tree for the slot's parent.
  MapPath slotPath = path;
  slotPath.push_back(int(slot));
  // True when the shown map is the replaced one or lies below it: with slot path {1, 0}, a shown
  // path {1, 0, 2} falls back to {1}. The size test must come first, as std::equal reads that many
  // elements of path_.
  if (path_.size() >= slotPath.size() &&
      std::equal(slotPath.begin(), slotPath.end(), path_.begin())) {
    path_ = path;
    show();
  }
  changed();
}

void EditSession::setRenderSettings(const Json& request) {
  if (!request.is_object()) throw badRequest("the request must be an object");
  // Works on a copy, so a bad "frame" does not leave a new "object" half applied. Members the
  // request omits keep their values.
  RenderSettings settings = scene_.render;
  if (request.contains("object")) {
    const std::string object = textMember(request, "object");
    const auto& names = sampleObjectNames();
    if (std::find(names.begin(), names.end(), object) == names.end()) {
      throw badRequest("there is no sample object '" + object + "'");
    }
    settings.object = object;
  }
  if (request.contains("frame")) {
    if (!request["frame"].is_number()) throw badRequest("\"frame\" must be a number");
    const double frame = request["frame"].get<double>();
    if (!std::isfinite(frame) || std::fabs(frame) > 1.0e6) {
      throw badRequest("\"frame\" must be a finite number within -1000000 to 1000000");
    }
    settings.frame = frame;
  }
  scene_.render = settings;
  // Rebuilds the rollouts, whose values may depend on the frame.
  show();
  changed();
}

// Closes the rollouts before their maps are replaced, and drops the path and undo history, which
// belong to the old tree. An empty file name marks the scene as never saved.
void EditSession::replaceScene(Scene scene, std::string file) {
  editor_->Close();
  scene_ = std::move(scene);
  file_ = std::move(file);
  path_.clear();
  history_ = std::make_unique<UndoHistory>(sceneJson(scene_).dump());
  savedState_ = file_.empty() ? std::string() : history_->current();
  show();
  ++version_;
}

void EditSession::open(const Json& request) {
  const std::filesystem::path file = inside(textMember(request, "file"));
  // Loaded into a local, so a file that cannot be read leaves the current scene open.
  Scene scene;
  try {
    scene = loadScene(file);
  } catch (const InputError& e) {
    throw badRequest(e.what());
  }
  assetFolder_ = file.parent_path();
  replaceScene(std::move(scene), std::filesystem::relative(file, root_).string());
}

void EditSession::startNew(const Json& request) {
  Scene scene;
  // An unknown class throws here, before the asset folder or the open scene is touched.
  scene.setMap(newMap(textMember(request, "class")));
  setAssetDirectory(root_);
  assetFolder_ = root_;
  replaceScene(std::move(scene), {});
}

void EditSession::save(const Json& request) {
  const bool named = request.is_object() && request.contains("file");
  // Without "file" the scene goes back to its own file; with it, that file becomes the scene's own
  // once the save has succeeded.
  const std::string name = named ? textMember(request, "file") : file_;
  if (name.empty()) throw badRequest("a new scene needs a file name to be saved");
  const std::filesystem::path file = inside(name);
  // The comparison is case-sensitive: "a.JSON" is refused.
  if (file.extension() != ".json") throw badRequest(name + ": scene files end in .json");
  try {
    saveScene(scene_, file);
  } catch (const InputError& e) {
    throw badRequest(e.what());
  }
  file_ = std::filesystem::relative(file, root_).string();
  // The undo history survives a save, so undoing afterwards marks the scene as changed again.
  savedState_ = history_->current();
  ++version_;
}

void EditSession::restore(const std::string& state) {
  // Parsed before the rollouts close, so a failure leaves the present scene in place.
  Scene scene = parseScene(state, file_.empty() ? "(new scene)" : file_);
  editor_->Close();
  scene_ = std::move(scene);
  try {
    // The restored tree may lack the map that was shown, for example after undoing its creation;
    // the root is shown then.
    mapAtPath(scene_.map(), path_);
  } catch (const EditError&) {
    path_.clear();
  }
  show();
  ++version_;
}

// A null state means there is nothing to undo, and the version stays as it is.
void EditSession::undo() {
  if (const std::string* state = history_->undo()) restore(*state);
}

void EditSession::redo() {
  if (const std::string* state = history_->redo()) restore(*state);
}

Json EditSession::files(const std::string& folder) const {
  const std::filesystem::path directory = inside(folder.empty() ? "." : folder);
  // The error code keeps a directory that fails partway from throwing; the entries read so far are
  // still returned.
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error)) {
    throw badRequest(folder + ": is not a folder");
  }
  std::vector<std::pair<std::string, bool>> entries;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // Names starting with a dot were skipped above and do not count towards the limit.
    if (entries.size() == kMaxListedFiles) break;
    std::error_code kindError;
    // An entry whose kind cannot be read is listed as a file, since is_directory() returns false
    // on error.
    entries.emplace_back(name, it->is_directory(kindError));
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    // Folders come first, then names by byte value, so "B" stands before "a".
    return a.second != b.second ? a.second : a.first < b.first;
  });
  Json list = Json::array();
  for (const auto& [name, isDirectory] : entries) {
    list.push_back({{"name", name}, {"dir", isDirectory}});
  }
  const std::string relative = std::filesystem::relative(directory, root_).string();
  // The root is reported as an empty text, which this method accepts as the root again.
  return {{"dir", relative == "." ? std::string() : relative}, {"entries", std::move(list)}};
}

// Flat pictures are baked from the scene, others show the map on the sample object. Size and time
// go into local settings, so a preview never alters the scene.
Image EditSession::picture(const PreviewRequest& request, const std::atomic<bool>* cancel) {
  TileRenderOptions options;
  options.cancel = cancel;
  const TimeValue t = scene_.render.time();
  GetCOREInterface()->SetTime(t);
  if (request.flat) {
    BakeSettings bake;
    bake.width = request.width;
    bake.height = request.height;
    bake.filtering = scene_.render.filtering;
    bake.time = t;
    return bakeScene(scene_, bake, request.output, options);
  }
  RenderSettings settings = scene_.render;
  settings.width = request.width;
  settings.height = request.height;
  return renderMapTree(*scene_.map(), settings, t, request.output, options);
}

std::string EditSession::preview(const PreviewRequest& request, const std::atomic<bool>* cancel) {
  return pngBytes(picture(request, cancel), PngDepth::Eight);
}

// Omitted members fall back to the object view, color and the scene's own size.
void EditSession::renderToFile(const Json& request, const std::atomic<bool>* cancel) {
  const std::string name = textMember(request, "file");
  const std::filesystem::path file = inside(name);
  const auto member = [&](const char* key, const char* fallback) {
    return asText(previewJsonMember(request, key, fallback));
  };
  const PreviewRequest shown =
      previewRequestFrom(member("view", "object"), member("output", "color"),
                         member("width", std::to_string(scene_.render.width).c_str()),
                         member("height", std::to_string(scene_.render.height).c_str()));
  try {
    // Checked before rendering, so an unusable file name fails without the cost of a picture.
    checkOutputPath(file);
    const Image image = picture(shown, cancel);
    writeImage(image, file, PngDepth::Eight);
  } catch (const InputError& e) {
    throw badRequest(e.what());
  }
}

}  // namespace zelkan::host::edit
