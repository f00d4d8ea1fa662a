/*
 * Picks one map of a list at random for each shaded point's key and varies its colour. Update
 * copies the block's list and values into members, hands filtering and blur to the bitmaps and
 * updates the entries; evaluation then works from those members alone. A change message or a new
 * block sets the validity to NEVER, so that the next Update reads everything again. Colour and
 * bump seed the generator with the same key, which keeps their choice of entry in step.
 */
#include "maps/varion/Varion.h"

#include "maps/varion/HostBitmaps.h"
#include "maps/varion/VarionClassDesc.h"
#include "maps/varion/VarionDlgProc.h"
#include "maps/varion/VarionParams.h"
#include "resources/FrameStrings.h"
#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"
#include "sdk/Random.h"
#include "sdk/ShadeContext.h"
#include "sdk/StringTable.h"
#include "shading/MapTables.h"
#include "shading/ParamWrite.h"

using namespace varionmap;

namespace {

// Reset starts without random variation, unlike the block's defaults.
const ResetValue kResetValues[] = {
    {p_all_gamma, 1.0f}, {p_all_hue, 0.0f},       {p_all_sat, 100.0f},  {p_rnd_gamma, 0.0f},
    {p_rnd_hue, 0.0f},   {p_rnd_sat, 0.0f},       {p_occ_gamma, 50.0f}, {p_occ_hue, 50.0f},
    {p_occ_sat, 50.0f},  {p_rnd_by, kByMaterial}, {p_seed, 12345},      {p_blur, 1.0f},
    {p_filtering, 0},
};

// Where update copies each float parameter.
struct FloatCopy {
  ParamID id;
  float VarionAdjustments::*field;
};

// Values are copied raw; readParams converts the three occ percentages after this table has been
// applied.
constexpr FloatCopy kFloatCopies[] = {
    {p_all_gamma, &VarionAdjustments::allGamma}, {p_all_hue, &VarionAdjustments::allHue},
    {p_all_sat, &VarionAdjustments::allSat},     {p_rnd_gamma, &VarionAdjustments::rndGamma},
    {p_rnd_hue, &VarionAdjustments::rndHue},     {p_rnd_sat, &VarionAdjustments::rndSat},
    {p_occ_gamma, &VarionAdjustments::occGamma}, {p_occ_hue, &VarionAdjustments::occHue},
    {p_occ_sat, &VarionAdjustments::occSat},
};

constexpr double kDrawScale = 1.0 / 32767.0;

float unitDraw() { return static_cast<float>(zelkan::rand() * kDrawScale); }

}  // namespace

Varion::Varion() : Varion(GetVarionDesc()) {}

Varion::Varion(ClassDesc2* desc) : desc_(desc) {
  desc_->MakeAutoParamBlocks(this);
  // The blocks are made before Reset, which writes its starting values only when a block is
  // present.
  GetCOREInterface()->RegisterRenderListener(this);
  Reset();
}

Varion::~Varion() { GetCOREInterface()->UnregisterRenderListener(this); }

Class_ID Varion::ClassID() { return desc_->ClassID(); }

std::string Varion::GetClassName() {
  const char* name = desc_->ClassName();
  return name ? name : "";
}

// --- References, sub-animatables, sub-maps -----------------------------------------------

Texmap* Varion::GetSubTexmap(int i) {
  return i >= 0 && i < NumSubTexmaps() ? mapList_[static_cast<size_t>(i)] : nullptr;
}

ReferenceTarget* Varion::GetReference(int i) {
  if (i == kRefBlock) return block_;
  // Reference 1 is entry 0. An index below the first entry turns negative here and GetSubTexmap
  // answers null.
  Texmap* entry = GetSubTexmap(i - kRefFirstEntry);
  return entry && !entry->GetName().empty() ? entry : nullptr;
}

void Varion::SetReference(int i, ReferenceTarget* target) {
  if (i != kRefBlock) return;
  block_ = dynamic_cast<IParamBlock2*>(target);
  // The entries belong to the block they came from; the new one's are read at the next update.
  mapList_.assign(mapList_.size(), nullptr);
  ivalid_ = NEVER;
}

Animatable* Varion::SubAnim(int i) { return i == 0 ? block_ : nullptr; }

std::string Varion::SubAnimName(int i) {
  if (i != 0) return {};
  char buffer[ModuleStrings::kBufferSize];
  LoadModuleString(desc_->HInstance(), kStrParameters, buffer, ModuleStrings::kBufferSize);
  return buffer;
}

IParamBlock2* Varion::GetParamBlock(int i) { return i == 0 ? block_ : nullptr; }

IParamBlock2* Varion::GetParamBlockByID(BlockID id) {
  return block_ && block_->ID() == id ? block_ : nullptr;
}

RefResult Varion::NotifyRefChanged(const Interval&, ReferenceTarget* hTarget, PartID&,
                                   RefMessage message) {
  if (message != REFMSG_CHANGE) return REF_SUCCEED;
  // Any change message, from the block or from an entry, forces a full read at the next update.
  ivalid_ = NEVER;
  if (block_ && hTarget == block_) {
    const ParamID changed = block_->LastNotifyParamID();
    // The copy must not outlive entries the block lets go.
    if (changed == p_submaps) readMapList(GetCOREInterface()->GetTime());
    block_->GetDesc()->InvalidateUI(changed);
    // With -1 no single parameter is named: the rollout is refreshed but the viewport texture is
    // kept.
    if (changed != -1) texture_.Discard();
  }
  return REF_SUCCEED;
}

ReferenceTarget* Varion::Clone(RemapDir& remap) {
  auto* copy = dynamic_cast<Varion*>(desc_->Create(false));
  if (!copy) return nullptr;
  copy->CopyBaseFrom(*this);
  copy->ReplaceReference(kRefBlock, remap.CloneRef(block_));
  // Null entries keep NumRefs equal to the source's until the first update; evaluation has to cope
  // with them.
  copy->mapList_.assign(mapList_.size(), nullptr);
  copy->ivalid_ = NEVER;
  BaseClone(this, copy, remap);
  return copy;
}

// --- Reset, update, validity -------------------------------------------------------------

void Varion::Reset() {
  const TimeValue t = GetCOREInterface()->GetTime();
  if (block_) {
    block_->Resize(p_submaps, 0);
    for (const ResetValue& value : kResetValues) WriteParam(*block_, value.id, t, value.value);
  }
  mapList_.clear();
  ivalid_ = NEVER;
}

void Varion::readMapList(TimeValue t) {
  mapList_.clear();
  const int count = block_->Count(p_submaps);
  for (int i = 0; i < count; ++i) {
    // Empty slots are dropped, so positions can differ from the block's: slots A, none, B become
    // entries 0 and 1. Later loops over a freshly read list may rely on non-null entries.
    if (Texmap* entry = block_->GetTexmap(p_submaps, t, i)) mapList_.push_back(entry);
  }
}

void Varion::readParams(TimeValue t, Interval& valid) {
  for (const FloatCopy& copy : kFloatCopies)
    block_->GetValue(copy.id, t, adjust_.*copy.field, valid);
  block_->GetValue(p_rnd_by, t, key_.randomizeBy, valid);
  block_->GetValue(p_seed, t, key_.seed, valid);
  // Gamma is stored inverted, unlike the other two: 30 percent becomes 0.7 here, while hue and
  // saturation become 0.3.
  adjust_.occGamma = 1.0f - adjust_.occGamma * 0.01f;
  adjust_.occHue *= 0.01f;
  adjust_.occSat *= 0.01f;
  block_->GetValue(p_filtering, t, filtering_, valid);
  block_->GetValue(p_blur, t, blur_, valid);
}

void Varion::pushFiltering(TimeValue t) {
  if (pushed_ && filtering_ == lastFiltering_ && blur_ == lastBlur_) return;
  // Recorded before the writes, so that an update set off by one of them finds the pair already
  // pushed and returns.
  pushed_ = true;
  lastFiltering_ = filtering_;
  lastBlur_ = blur_;
  // By index: a bitmap's change reaches this map through the block and renews the list.
  for (size_t i = 0; i < mapList_.size(); ++i) {
    if (IsHostBitmap(mapList_[i])) SetBitmapFiltering(*mapList_[i], filtering_, blur_, t);
  }
}

void Varion::Update(TimeValue t, Interval& valid) {
  if (!block_) return;
  if (!ivalid_.InInterval(t)) {
    // Starts unlimited and is narrowed by each parameter and entry to the span in which all of
    // them hold.
    Interval fresh = FOREVER;
    // The order matters: pushFiltering needs both the list and the values just read, and the
    // entries are updated after receiving their new settings.
    readMapList(t);
    readParams(t, fresh);
    pushFiltering(t);
    for (size_t i = 0; i < mapList_.size(); ++i) mapList_[i]->Update(t, fresh);
    // Set last: the pushes above tell this map of changes it made itself.
    ivalid_ = fresh;
  }
  valid &= ivalid_;
}

Interval Varion::Validity(TimeValue t) {
  // The caller's interval is not involved here; the update only makes ivalid_ current for t.
  // Without a block it stays as it was.
  Interval scratch = FOREVER;
  Update(t, scratch);
  return ivalid_;
}

// --- Rollout, viewport texture, render notifications -------------------------------------

ParamDlg* Varion::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) {
  ParamDlg* dlg = desc_->CreateParamDlgs(hwMtlEdit, imp, this);
  if (block_) desc_->SetUserDlgProc(block_->GetDesc(), new VarionDlgProc(this));
  return dlg;
}

void Varion::ActivateTexDisplay(bool onoff) {
  if (!onoff) texture_.Discard();
}

uintptr_t Varion::GetActiveTexHandle(TimeValue t, TexHandleMaker& maker) {
  return texture_.Get(*this, t, maker);
}

void Varion::RenderBegin(TimeValue, uint32_t flags) {
  // Other flags leave the preview mode on. Relaxed order is enough because the flag publishes no
  // other data.
  if (flags == 0) previewMode_.store(false, std::memory_order_relaxed);
}

void Varion::RenderEnd(TimeValue) { previewMode_.store(true, std::memory_order_relaxed); }

// --- Evaluation --------------------------------------------------------------------------

Texmap* Varion::pick(int r1) const {
  // Entries are empty between a clone and its first update.
  if (mapList_.empty()) return nullptr;
  // Draw 7 with three entries picks entry 1. The empty check above also prevents a division by
  // zero.
  return mapList_[static_cast<size_t>(r1) % mapList_.size()];
}

AColor Varion::EvalColor(ShadeContext& sc) {
  AColor cached;
  if (sc.GetCache(this, cached)) return cached;
  if (gbufID != 0) sc.SetGBufferID(gbufID);
  // A local copy, because several threads may evaluate at once and key_ is shared between them.
  VarionRandomKey key = key_;
  key.previewMode = previewMode_.load(std::memory_order_relaxed);
  seedVarion(sc, key);
  // All four draws are taken before the entry is evaluated, since an entry of this same class
  // would reseed the generator. Separate statements fix their order, which function arguments
  // would not.
  const int r1 = zelkan::rand();
  const float u2 = unitDraw();
  const float u3 = unitDraw();
  const float u4 = unitDraw();
  AColor c(0.0f, 0.0f, 0.0f, 0.0f);
  if (Texmap* entry = pick(r1)) c = entry->EvalColor(sc);
  // Runs even when no entry was found, so black passes through the adjustment too.
  c = adjustColor(c, adjust_, u2, u3, u4);
  sc.PutCache(this, c);
  return c;
}

Point3 Varion::EvalNormalPerturb(ShadeContext& sc) {
  Point3 cached;
  if (sc.GetCache(this, cached)) return cached;
  if (gbufID != 0) sc.SetGBufferID(gbufID);
  VarionRandomKey key = key_;
  key.previewMode = previewMode_.load(std::memory_order_relaxed);
  seedVarion(sc, key);
  Point3 n(0.0f, 0.0f, 0.0f);
  // The first draw after the same seeding as in EvalColor, hence the same entry. The variation
  // draws are not needed for a bump.
  if (Texmap* entry = pick(zelkan::rand())) n = entry->EvalNormalPerturb(sc);
  sc.PutCache(this, n);
  return n;
}
