#include "maps/varion/VarionCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "maps/varion/FileAnswer.h"
#include "maps/varion/HostBitmaps.h"
#include "maps/varion/Varion.h"
#include "maps/varion/VarionParams.h"
#include "sdk/FileDialog.h"
#include "sdk/ParamBlock2.h"
#include "sdk/WindowMessages.h"

using namespace varionmap;

namespace {

// Characters of the dialog's answer: room for many names chosen at once.
constexpr size_t kAnswerSize = 260000;

// One description and pattern, ended by an empty string.
constexpr char kFilter[] = "All files\0*.*\0";

std::optional<FileAnswer> askForFiles(HWND owner) {
  std::vector<char> answer(kAnswerSize, '\0');
  OPENFILENAMEA dialog;
  dialog.lStructSize = sizeof(OPENFILENAMEA);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kFilter;
  dialog.lpstrFile = answer.data();
  dialog.nMaxFile = static_cast<DWORD>(answer.size());
  dialog.lpstrTitle = "Open file(s)";
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST |
                 OFN_HIDEREADONLY;
  dialog.FlagsEx = OFN_EX_NOPLACESBAR;
  if (!GetOpenFileNameA(&dialog)) return std::nullopt;
  return SplitFileAnswer(answer, dialog.nFileOffset);
}

}  // namespace

void Varion::OpenFiles(HWND owner) {
  IParamBlock2* block = Block();
  if (!block) return;
  const std::optional<FileAnswer> files = askForFiles(owner);
  if (!files) return;
  const TimeValue t = GetCOREInterface()->GetTime();
  block->Resize(p_submaps, 0);
  for (const std::string& name : files->names) {
    // A path that does not fit is refused rather than cut into another file's name.
    const std::optional<std::string> path = JoinFilePath(files->directory, name);
    if (!path) continue;
    Texmap* bitmap = NewHostBitmap(name, *path, t);
    if (bitmap && !block->Append(p_submaps, bitmap)) bitmap->DeleteMe();
  }
  // The new bitmaps start with their own filtering and blur: hand them this map's.
  pushed_ = false;
  Interval valid = FOREVER;
  Update(t, valid);
}

void Varion::ReloadFiles() {
  for (size_t i = 0; i < mapList_.size(); ++i) {
    if (IsHostBitmap(mapList_[i])) mapList_[i]->ReloadFile();
  }
  Interval valid = FOREVER;
  Update(GetCOREInterface()->GetTime(), valid);
}

namespace varionmap {

void OpenMakerPage(HWND owner) {
  ShellExecuteA(owner, "open", kMakerPage, nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace varionmap
