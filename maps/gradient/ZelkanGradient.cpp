/*
 * Implements the gradient texture map on top of the shared ZelkanTexmap frame. The keys exist
 * twice: as parallel lists in the main parameter block, which hold the stored values and map
 * references, and as the sorted copy keys_, which shading reads. Update first mirrors the selected
 * key into the key parameters; ReadParams then rebuilds keys_ and settings_, the state that Shade
 * and ShadeBump work from. A key edit changes the lists, empties the validity and updates at once.
 * References and slots past the fixed ones stand for key numbers, so their count follows keys_.
 */
#include "maps/gradient/ZelkanGradient.h"

#include <variant>

#include "maps/gradient/GradientControlStates.h"
#include "maps/gradient/GradientEval.h"
#include "maps/gradient/GradientParams.h"
#include "maps/gradient/GradientTables.h"
#include "maps/gradient/KeyLists.h"
#include "maps/gradient/ZelkanGradientDlgProc.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"
#include "sdk/ShadeContext.h"
#include "shading/CurveBlock.h"
#include "shading/CurveCallback.h"

using namespace gradientmap;

namespace {

// References a clone takes as clones, in this order; the main block brings the key lists
// and their maps with it.
constexpr int kCloneOrder[] = {kRefMapTex, kRefDisTex, kRefMain,      kRefCoords,
                               kRefOutput, kRefCurve,  kRefCurveBlock};

TimeValue now() { return GetCOREInterface()->GetTime(); }

}  // namespace

ZelkanGradient::ZelkanGradient() : ZelkanTexmap(GradientMapTables()), keys_(this) {
  Mapping().uvBasis = true;
  // Clones register too, since Clone uses this constructor. The destructor has to undo it, or the
  // host would notify a dead object.
  GetCOREInterface()->RegisterRenderListener(this);
  // Called here and not left to the base constructor, where virtual calls would not yet reach this
  // class's overrides.
  Reset();
}

ZelkanGradient::~ZelkanGradient() { GetCOREInterface()->UnregisterRenderListener(this); }

// --- Update, reset, evaluation ---------------------------------------------------------------

void ZelkanGradient::mirrorSelectedKey(TimeValue t) {
  IParamBlock2* main = Block(kMainBlock);
  IParamMap2* rollout = OpenRollout(kMainBlock);
  // The key parameters only serve the rollout's display, so without an open one they keep their
  // old values.
  if (!main || !rollout || !keys_.hasSelection()) return;
  const int key = keys_.selected;
  // A selection the stored lists no longer hold (they shrank since the last rebuild) shows nothing.
  if (key >= main->Count(p_colors) || key >= main->Count(p_positions)) return;
  // The list colour has an alpha that the key colour parameter does not hold; the conversion drops
  // it.
  const Color color(main->GetAColor(p_colors, t, key));
  const float position = main->GetFloat(p_positions, t, key);
  // Only changed values are written: each write empties the validity again.
  if (main->GetColor(p_keyCol, t) != color) main->SetValue(p_keyCol, t, color);
  if (main->GetInt(p_keyNum, t) != key) main->SetValue(p_keyNum, t, key);
  if (main->GetFloat(p_keyPos, t) != position) main->SetValue(p_keyPos, t, position);
  // The fields are repainted even when no value had to be written.
  for (ParamID id : {p_keyCol, p_keyNum, p_keyPos}) rollout->Invalidate(id);
}

void ZelkanGradient::Update(TimeValue t, Interval& valid) {
  // Before the frame reads anything, so that the writes leave the new validity alone.
  mirrorSelectedKey(t);
  ZelkanTexmap::Update(t, valid);
}

void ZelkanGradient::ReadParams(TimeValue t, Interval& valid) {
  IParamBlock2* main = Block(kMainBlock);
  bool curveOn = false;
  if (IParamBlock2* curve = Block(kCurveBlock)) curve->GetValue(curve_enable, t, curveOn, valid);
  rebuildKeys(keys_, *main, t, valid);
  for (const SettingsRead& read : SettingsReads()) {
    // The visit unpacks the member pointer, and its type selects the matching GetValue: a float
    // field reads a float, the node field a node.
    std::visit([&](auto field) { main->GetValue(read.id, t, settings_.*field, valid); },
               read.field);
  }
  // The parameters keep what the user entered; the evaluation uses an empty range instead.
  if (settings_.rangeMin > settings_.rangeMax) settings_.rangeMax = settings_.rangeMin;
  settings_.mapTex = SubMap(kSlotMapTex);
  settings_.disTex = SubMap(kSlotDisTex);
  settings_.curve = curveOn ? CurveControl() : nullptr;
}

void ZelkanGradient::ResetParams(TimeValue) {
  settings_.node = nullptr;
  // Drops the old map pointers at once; the two default entries keep keys_ usable until the next
  // rebuild.
  clearKeys(keys_);
  if (IParamBlock2* main = Block(kMainBlock)) resetKeyLists(*main);
}

bool ZelkanGradient::Shade(ShadeContext& sc, AColor& c) {
  return gradientColor(sc, settings_, keys_, Mapping(), c);
}

bool ZelkanGradient::ShadeBump(ShadeContext& sc, Point3& n) {
  return gradientPerturb(sc, settings_, keys_, Mapping(), n);
}

Point3 ZelkanGradient::EvalNormalPerturb(ShadeContext& sc) {
  // The types driven by a scalar source give no bump through this call.
  if (!sc.doMaps || settings_.type != kTypeUVW) return Point3(0.0f, 0.0f, 0.0f);
  Point3 n;
  if (sc.GetCache(this, n)) return n;
  if (gbufID != 0) sc.SetGBufferID(gbufID);
  // A failure gives zero and is not cached. A success is filtered before it is stored, so a later
  // cache hit can return it as it is.
  if (!ShadeBump(sc, n)) return Point3(0.0f, 0.0f, 0.0f);
  n = Filter(n);
  sc.PutCache(this, n);
  return n;
}

void ZelkanGradient::EnableControls() {
  IParamBlock2* main = Block(kMainBlock);
  IParamMap2* rollout = OpenRollout(kMainBlock);
  if (main && rollout) EnableGradientControls(*rollout, *main, now(), keys_.selected);
}

ParamMap2UserDlgProc* ZelkanGradient::NewMainDlgProc() { return new ZelkanGradientDlgProc(this); }

// With flags 0 the Random type changes from the bare material number to the full key of
// gradientRandomKey, until RenderEnd switches it back.
void ZelkanGradient::RenderBegin(TimeValue, uint32_t flags) { noteRenderBegin(settings_, flags); }

void ZelkanGradient::RenderEnd(TimeValue) { noteRenderEnd(settings_); }

// --- Key edits -------------------------------------------------------------------------------

void ZelkanGradient::UpdateAfterEdit(TimeValue t) {
  // Emptied first, so that the update does not rely on a validity worked out before the edit. The
  // interval below is only an output to discard.
  EmptyValidity();
  Interval valid = FOREVER;
  Update(t, valid);
}

void ZelkanGradient::addKey(float position) {
  // The new key takes its colour from keys_ as it stands before the edit, so this must come ahead
  // of the rebuild.
  if (IParamBlock2* main = Block(kMainBlock)) addKeyToLists(*main, keys_, position);
  UpdateAfterEdit(now());
}

void ZelkanGradient::moveKey(int number, float position) {
  if (IParamBlock2* main = Block(kMainBlock)) moveKeyInLists(*main, number, position, now());
  UpdateAfterEdit(now());
}

void ZelkanGradient::removeKey(int number) {
  IParamBlock2* main = Block(kMainBlock);
  // Keys 0 and 1 are refused, and then nothing is updated. The selection is left alone: with keys
  // 0 to 3 and key 3 selected, removing key 3 leaves a number that names no key after the rebuild,
  // while removing key 2 with 2 selected makes it name the former key 3.
  if (main && !removeKeyFromLists(*main, number)) return;
  UpdateAfterEdit(now());
}

// Selecting leaves the key lists as they are, so no rebuild is requested; only the rollout
// follows.
void ZelkanGradient::keySelected() {
  // The "Key parameters" group shows the new selection, or greys without one.
  mirrorSelectedKey(now());
  EnableControls();
  // mirrorSelectedKey does not cover the key's map button, and returns early without a selection,
  // so the button is repainted here.
  if (IParamMap2* rollout = OpenRollout(kMainBlock)) rollout->Invalidate(p_keyTex);
}

void ZelkanGradient::resetKeys() {
  if (IParamBlock2* main = Block(kMainBlock)) resetKeyLists(*main);
  UpdateAfterEdit(now());
}

// --- References and slots --------------------------------------------------------------------

Texmap* ZelkanGradient::listedKeyMap(int number) const {
  IParamBlock2* main = Block(kMainBlock);
  // keys_ can hold default entries that the stored list lacks, so the list's own length is checked
  // as well.
  if (!main || number < 0 || number >= main->Count(p_submaps)) return nullptr;
  return main->GetTexmap(p_submaps, 0, number);
}

void ZelkanGradient::storeKeyMap(int number, Texmap* map) {
  // Both copies are written: keys_ so that shading sees the map before the next rebuild, and the
  // block because it holds the reference.
  setKeyMap(keys_, number, map);
  IParamBlock2* main = Block(kMainBlock);
  if (main && number >= 0 && number < main->Count(p_submaps)) {
    main->SetValue(p_submaps, now(), map, number);
  }
}

// With two keys this is 10, and keys 0 and 1 sit at references 8 and 9. The count changes when a
// rebuild changes the number of keys.
int ZelkanGradient::NumRefs() { return kRefKeyMaps + keys_.count(); }

ReferenceTarget* ZelkanGradient::GetReference(int i) {
  // This reference is an alias: with key 2 selected, references 6 and 10 give the same map.
  if (i == kRefSelectedKeyMap) return keys_.hasSelection() ? listedKeyMap(keys_.selected) : nullptr;
  if (i >= kRefKeyMaps) return i < NumRefs() ? listedKeyMap(i - kRefKeyMaps) : nullptr;
  return ZelkanTexmap::GetReference(i);
}

void ZelkanGradient::SetReference(int i, ReferenceTarget* target) {
  if (i == kRefSelectedKeyMap) {
    // A target that is not a texture map casts to null and so clears the key's map.
    if (keys_.hasSelection()) storeKeyMap(keys_.selected, dynamic_cast<Texmap*>(target));
    return;
  }
  if (i >= kRefKeyMaps) {
    if (i < NumRefs()) storeKeyMap(i - kRefKeyMaps, dynamic_cast<Texmap*>(target));
    return;
  }
  ZelkanTexmap::SetReference(i, target);
  // A new main block brings other lists: forget the maps of the old one until the rebuild.
  if (i == kRefMain) clearKeys(keys_);
}

std::string ZelkanGradient::SubAnimName(int i) {
  if (i >= kRefKeyMaps) {
    // Reference 10 leads to slot 3 + 10 - 8 = 5, the slot of key 2.
    return i < NumRefs() ? GetSubTexmapTVName(kSlotKeyMaps + i - kRefKeyMaps) : std::string();
  }
  return ZelkanTexmap::SubAnimName(i);
}

int ZelkanGradient::NumSubTexmaps() { return kSlotKeyMaps + keys_.count(); }

Texmap* ZelkanGradient::GetSubTexmap(int i) {
  if (i == kSlotSelectedKeyMap || i >= kSlotKeyMaps) {
    // Slots and references run in step, 5 apart: slot 1 is reference 6, slot 3 is reference 8.
    return dynamic_cast<Texmap*>(GetReference(i + kRefMapTex));
  }
  return ZelkanTexmap::GetSubTexmap(i);
}

void ZelkanGradient::SetSubTexmap(int i, Texmap* map) {
  if (i != kSlotSelectedKeyMap && i < kSlotKeyMaps) {
    ZelkanTexmap::SetSubTexmap(i, map);
    return;
  }
  if (i >= NumSubTexmaps()) return;
  // The list holds the reference; the map only passes it on.
  SetReference(i + kRefMapTex, map);
  if (i == kSlotSelectedKeyMap) {
    if (IParamBlock2* main = Block(kMainBlock)) main->GetDesc()->InvalidateUI(p_keyTex);
  }
  EmptyValidity();
}

std::string ZelkanGradient::GetSubTexmapSlotName(int i) {
  if (i >= kSlotKeyMaps) {
    // The name carries the key number, not its place along the gradient: slot 5 is "Key #2"
    // wherever that key sits.
    return i < NumSubTexmaps() ? "Key #" + std::to_string(i - kSlotKeyMaps) : std::string();
  }
  return ZelkanTexmap::GetSubTexmapSlotName(i);
}

ReferenceTarget* ZelkanGradient::Clone(RemapDir& remap) {
  // The constructor gives the copy its own default keys and settings; those of this map are not
  // copied here but come from the cloned blocks when the copy updates.
  auto* copy = new ZelkanGradient;
  copy->CopyBaseFrom(*this);
  // The selected-key alias and the key map references are left out of the order, because cloning
  // them again would duplicate maps the main block already brought.
  for (int ref : kCloneOrder) copy->ReplaceReference(ref, remap.CloneRef(GetReference(ref)));
  // A copied curve control comes without a resource maker: lead it to the copy's callback.
  ICurveCtl* curve = copy->CurveControl();
  // A curve still shared with this map, or one that already has a maker, keeps what it has;
  // otherwise the original's curve would call back into the copy.
  if (curve && curve != CurveControl() && !curve->GetResourceMaker()) {
    curve->RegisterResourceMaker(new ZelkanRefMaker(copy));
  }
  // The references were just replaced, so no validity from the construction may survive.
  copy->EmptyValidity();
  BaseClone(this, copy, remap);
  return copy;
}
