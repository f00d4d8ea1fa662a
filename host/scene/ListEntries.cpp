/*
 * Reads the texts a list-choice parameter shows in its class's rollouts and matches a given text
 * against them. The first listEntryTexts call for a class makes a map of it, opens it in a
 * material editor and gathers the lists of its blocks in one go; later calls only look them up in
 * a static table. The table has no lock of its own. shortEntryText and matchEntry are plain string
 * work on such a list.
 */
#include "host/scene/ListEntries.h"

#include <algorithm>
#include <map>
#include <utility>

#include "sdk/ClassDesc.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamBlock2Desc.h"
#include "sdk/ParamMap2.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"
#include "sdk/Window.h"

namespace zelkan::host {
namespace {

using EntryKey = std::pair<BlockID, ParamID>;
using ClassEntries = std::map<EntryKey, std::vector<std::string>>;

Window* findControl(Window* window, int id) {
  if (window == nullptr) return nullptr;
  if (Window* direct = window->child(id)) return direct;
  for (const auto& child : window->children()) {
    if (Window* found = findControl(child.get(), id)) return found;
  }
  return nullptr;
}

std::vector<std::string> entriesShown(HWND rollout, const ParamDef& def) {
  std::vector<std::string> entries;
  if (def.ui.kind == ControlKind::RadioButtons) {
    for (int id : def.ui.controls) {
      Window* button = findControl(rollout, id);
      // One missing button drops the whole list, since the texts after it would move down: with
      // the second of three gone, the third would be taken for index 1.
      if (button == nullptr) return {};
      entries.push_back(button->text());
    }
    return entries;
  }
  Window* list = def.ui.controls.empty() ? nullptr : findControl(rollout, def.ui.controls[0]);
  return list != nullptr ? list->items() : entries;
}

ClassEntries gatherEntries(ClassDesc2& cd) {
  ClassEntries entries;
  Animatable* made = cd.Create(false);
  auto* map = dynamic_cast<Texmap*>(made);
  if (map == nullptr) {
    // No holder owns the object yet, so one that is not a Texmap is deleted by hand.
    if (made != nullptr) made->DeleteThis();
    return entries;
  }
  // Declared before the editor, so the map's reference is released only after the editor is
  // destroyed.
  const ReferenceHolder holder(map);
  Interval valid = FOREVER;
  map->Update(0, valid);
  InstallParamMapUI();
  MaterialEditor editor;
  editor.Edit(map);
  for (int b = 0; b < cd.NumParamBlockDescs(); ++b) {
    const ParamBlockDesc2& desc = *cd.GetParamBlockDesc(b);
    HWND rollout = desc.DialogID() != 0 ? editor.FindRollout(desc.DialogID()) : nullptr;
    if (rollout == nullptr) continue;
    for (int p = 0; p < desc.Count(); ++p) {
      const ParamDef& def = desc.ParamAt(p);
      if (!isListChoice(def)) continue;
      std::vector<std::string> shown = entriesShown(rollout, def);
      // An entry without text (its string missing) cannot be named: the list is not known.
      const bool named = std::none_of(shown.begin(), shown.end(),
                                      [](const std::string& text) { return text.empty(); });
      if (named) entries[{desc.ID(), def.id}] = std::move(shown);
    }
  }
  editor.Close();
  return entries;
}

}  // namespace

bool isListChoice(const ParamDef& def) { return IsListChoice(def); }

// The returned reference stays valid: std::map does not move its elements and nothing is erased
// here. A class that yields no lists is stored too, so it is not opened again.
const std::vector<std::string>& listEntryTexts(const ParamBlockDesc2& block, const ParamDef& def) {
  static std::map<ClassDesc2*, ClassEntries> known;
  static const std::vector<std::string> none;
  ClassDesc2* cd = block.ClassDescriptor();
  if (cd == nullptr) return none;
  auto found = known.find(cd);
  if (found == known.end()) found = known.emplace(cd, gatherEntries(*cd)).first;
  const auto entry = found->second.find({block.ID(), def.id});
  return entry != found->second.end() ? entry->second : none;
}

std::string shortEntryText(const std::string& entry) {
  const size_t open = entry.find(" (");
  // The first " (" counts, so "A (b) (c)" gives "A". An entry that starts with it has no short
  // text.
  if (open == std::string::npos || open == 0 || entry.back() != ')') return "";
  return entry.substr(0, open);
}

EntryMatch matchEntry(const std::vector<std::string>& entries, const std::string& text) {
  const auto whole = std::find(entries.begin(), entries.end(), text);
  if (whole != entries.end()) return {size_t(whole - entries.begin()), {}};
  EntryMatch match;
  // shortEntryText gives "" for an entry without brackets, so an empty text would match each of
  // those.
  if (text.empty()) return match;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (shortEntryText(entries[i]) == text) match.candidates.push_back(i);
  }
  if (match.candidates.size() == 1) return {match.candidates.front(), {}};
  if (match.candidates.size() < 2) match.candidates.clear();
  return match;
}

}  // namespace zelkan::host
