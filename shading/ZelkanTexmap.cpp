/*
 * Runs a texture map from tables: the rows in tables_ say which references, slots, colours,
 * toggles and parameter blocks it has, and the code here handles references, updates, cloning and
 * rollouts by walking those rows. SetReference keeps typed pointers beside the raw reference list.
 * Update copies parameter values into plain members and records in ivalid_ how long they hold, so
 * shading can read the members instead of the blocks. Changes set ivalid_ to NEVER, which makes
 * the next Update read everything again.
 */
#include "shading/ZelkanTexmap.h"

#include <unordered_map>

#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"
#include "sdk/ShadeContext.h"
#include "sdk/StringTable.h"
#include "shading/CurveBlock.h"
#include "shading/ParamWrite.h"
#include "shading/ResponseCurve.h"
#include "shading/ZelkanCurveDlgProc.h"
#include "shading/ZelkanXYZDlgProc.h"

namespace {

// The output rollout of the last rollouts made for each class: the editor hands it to any map
// of that class it edits next.
ParamDlg*& rememberedOutputDlg(ClassDesc2* cd) {
  static std::unordered_map<ClassDesc2*, ParamDlg*> dialogs;
  // The lookup inserts null for a class not seen before, so SetDlgThing finds no dialog until
  // CreateParamDlg has stored one.
  return dialogs[cd];
}

}  // namespace

ZelkanTexmap::ZelkanTexmap(const MapTables& tables)
    : tables_(tables),
      refs_(tables.refs.size(), nullptr),
      subMaps_(tables.slots.size(), nullptr),
      colors_(tables.colors.size()),
      paramMapOn_(tables.paramMaps.size(), 1) {
  // The vectors have to be sized by now, because the blocks made here arrive through SetReference,
  // which stores into them.
  tables_.classDesc->MakeAutoParamBlocks(this);
}

Class_ID ZelkanTexmap::ClassID() { return tables_.classDesc->ClassID(); }

std::string ZelkanTexmap::GetClassName() { return tables_.classDesc->ClassName(); }

std::string ZelkanTexmap::Text(const DisplayName& name) const {
  // A name is either literal text or a string id, which is looked up in the module of the class
  // descriptor.
  if (name.IsLiteral()) return name.Literal();
  char buffer[ModuleStrings::kBufferSize];
  LoadModuleString(tables_.classDesc->HInstance(), static_cast<UINT>(name.StringID()), buffer,
                   ModuleStrings::kBufferSize);
  return buffer;
}

// --- References and sub-animatables ------------------------------------------------------

int ZelkanTexmap::refOfKind(RefKind kind) const {
  // The first row of the kind wins. The result is -1 when the map has none, which Reset tests
  // before it uses the index.
  for (size_t i = 0; i < tables_.refs.size(); ++i) {
    if (tables_.refs[i].kind == kind) return static_cast<int>(i);
  }
  return -1;
}

ReferenceTarget* ZelkanTexmap::GetReference(int i) {
  return i >= 0 && i < NumRefs() ? refs_[static_cast<size_t>(i)] : nullptr;
}

// Updates the raw list and the typed pointer together, so the two stay in step. A null target, or
// one of another type, leaves the typed pointer null.
void ZelkanTexmap::SetReference(int i, ReferenceTarget* target) {
  if (i < 0 || i >= NumRefs()) return;
  refs_[static_cast<size_t>(i)] = target;
  const RefRow& row = tables_.refs[static_cast<size_t>(i)];
  switch (row.kind) {
    case RefKind::Output:
      output_ = dynamic_cast<TextureOutput*>(target);
      break;
    case RefKind::Curve:
      curve_ = dynamic_cast<ICurveCtl*>(target);
      break;
    case RefKind::SubMap:
      // The key of a sub-map row is its slot index, which need not equal the reference index i.
      if (row.key >= 0 && row.key < NumSubTexmaps()) {
        subMaps_[static_cast<size_t>(row.key)] = dynamic_cast<Texmap*>(target);
      }
      break;
    // Blocks have no typed pointer; Block() searches for them in refs_ on each call.
    case RefKind::Block:
      break;
  }
}

std::string ZelkanTexmap::SubAnimName(int i) {
  if (i < 0 || i >= NumRefs()) return {};
  const RefRow& row = tables_.refs[static_cast<size_t>(i)];
  return row.kind == RefKind::SubMap ? GetSubTexmapTVName(row.key) : Text(row.name);
}

// The key of a block row is its block id. The result is null both for an id without a row and for
// a reference that is still empty, so callers can pass an optional id from the tables and test
// only the result.
IParamBlock2* ZelkanTexmap::Block(BlockID id) const {
  for (size_t i = 0; i < tables_.refs.size(); ++i) {
    if (tables_.refs[i].kind == RefKind::Block && tables_.refs[i].key == id) {
      return dynamic_cast<IParamBlock2*>(refs_[i]);
    }
  }
  return nullptr;
}

IParamBlock2* ZelkanTexmap::GetParamBlock(int i) {
  if (i < 0 || i >= NumParamBlocks()) return nullptr;
  return Block(tables_.blockOrder[static_cast<size_t>(i)]);
}

IParamBlock2* ZelkanTexmap::GetParamBlockByID(BlockID id) {
  for (BlockID candidate : tables_.blockOrder) {
    IParamBlock2* block = Block(candidate);
    // This compares the id the block itself reports, not the key of its table row.
    if (block && block->ID() == id) return block;
  }
  return nullptr;
}

// --- Sub-map slots -------------------------------------------------------------------------

void ZelkanTexmap::SetSubTexmap(int i, Texmap* map) {
  if (i < 0 || i >= NumSubTexmaps()) return;
  const SlotRow& slot = tables_.slots[static_cast<size_t>(i)];
  // The replacement comes back through SetReference, which also updates subMaps_.
  ReplaceReference(slot.ref, map);
  // The rollout shows the slot through a parameter of this block, so that control has to be told
  // to redraw.
  if (IParamBlock2* block = Block(slot.block)) block->GetDesc()->InvalidateUI(slot.param);
  ivalid_ = NEVER;
}

std::string ZelkanTexmap::GetSubTexmapSlotName(int i) {
  if (i < 0 || i >= NumSubTexmaps()) return {};
  return Text(tables_.slots[static_cast<size_t>(i)].name);
}

// --- Reset, update, validity ---------------------------------------------------------------

void ZelkanTexmap::renewCurve() {
  const int ref = refOfKind(RefKind::Curve);
  // The old control goes first. If no new one can be created, the map is left without a curve and
  // curve_ stays null.
  DeleteReference(ref);
  ICurveCtl* control = CreateCurveControl();
  if (!control) return;
  ReplaceReference(ref, control);
  control->RegisterResourceMaker(new ZelkanRefMaker(this));
  setupCurve(control);
}

void ZelkanTexmap::Reset() {
  const TimeValue t = GetCOREInterface()->GetTime();
  // An existing output object is reset in place and keeps its identity; a new one is made only
  // when the reference is empty.
  if (const int ref = refOfKind(RefKind::Output); ref >= 0) {
    if (output_) {
      output_->Reset();
    } else {
      ReplaceReference(ref, GetNewDefaultTextureOutput());
    }
  }
  if (refOfKind(RefKind::Curve) >= 0) {
    renewCurve();
    if (IParamBlock2* block = Block(tables_.curveBlock)) block->SetValue(curve_enable, t, false);
  }
  // Emptying the references also clears subMaps_. The toggles further down are switched on
  // although their slots are now empty, so a map assigned later takes effect at once.
  for (const SlotRow& slot : tables_.slots) DeleteReference(slot.ref);
  if (IParamBlock2* main = Block(tables_.mainBlock)) {
    for (const ResetValue& value : tables_.reset) WriteParam(*main, value.id, t, value.value);
  }
  if (IParamBlock2* maps = Block(tables_.paramMapBlock)) {
    for (const ParamMapRow& row : tables_.paramMaps) maps->SetValue(row.enabled, t, true);
  }
  ResetParams(t);
  if (IParamBlock2* coords = Block(tables_.coordBlock)) {
    const CoordDefaults& d = tables_.coordDefaults;
    xyz_.Reset(coords, ivalid_, d.mapType, d.tileX, d.tileY, d.tileZ);
  }
  // Set last, so the next Update rereads the values written above whatever the calls before left
  // in ivalid_.
  ivalid_ = NEVER;
}

void ZelkanTexmap::readFrame(TimeValue t, Interval& valid) {
  // Used without a null test: Update returns early when the main block is absent, and any other
  // caller must check likewise.
  IParamBlock2* main = Block(tables_.mainBlock);
  for (size_t i = 0; i < tables_.colors.size(); ++i) {
    const ColorSlotRow& row = tables_.colors[i];
    Color c;
    main->GetValue(row.color, t, c, valid);
    // Components are limited to 0..1 here, once per update, so shading can use the stored colours
    // as they are.
    c.ClampMinMax();
    colors_[i].color = AColor(c, 1.0f);
    main->GetValue(row.enabled, t, colors_[i].on, valid);
  }
  if (const DistortionRow* d = tables_.distortion) {
    main->GetValue(d->strength, t, distortionStr_, valid);
    main->GetValue(d->use, t, distortionOn_, valid);
  }
  if (IParamBlock2* maps = Block(tables_.paramMapBlock)) {
    for (size_t i = 0; i < tables_.paramMaps.size(); ++i) {
      bool on = true;
      maps->GetValue(tables_.paramMaps[i].enabled, t, on, valid);
      paramMapOn_[i] = on ? 1 : 0;
    }
  }
  curveOn_ = false;
  if (IParamBlock2* curve = Block(tables_.curveBlock)) {
    curve->GetValue(curve_enable, t, curveOn_, valid);
  }
  // Becomes true when at least one map in the counted range is both switched on and present. The
  // range includes both ends: 2 to 4 looks at rows 2, 3 and 4. Indices outside the table are
  // skipped, and a last index below the first counts nothing.
  useParamMaps_ = false;
  for (int i = tables_.countedParamMapFirst; i <= tables_.countedParamMapLast; ++i) {
    if (i < 0 || i >= static_cast<int>(tables_.paramMaps.size())) continue;
    const size_t k = static_cast<size_t>(i);
    if (paramMapOn_[k] && SubMap(tables_.paramMaps[k].slot)) useParamMaps_ = true;
  }
}

void ZelkanTexmap::Update(TimeValue t, Interval& valid) {
  // Without the main block nothing can be read, so the cached values and the caller's interval
  // stay untouched.
  if (!Block(tables_.mainBlock)) return;
  if (!ivalid_.InInterval(t)) {
    // Starts as wide as possible and is narrowed by the reads below. If a colour holds for times 0
    // to 10 and a sub-map for 5 to 20, ivalid_ ends as 5 to 10, and an Update at time 7 then
    // reuses the members while one at 12 reads again.
    ivalid_ = FOREVER;
    if (output_) output_->Update(t, ivalid_);
    for (Texmap* map : subMaps_) {
      if (map) map->Update(t, ivalid_);
    }
    readFrame(t, ivalid_);
    ReadParams(t, ivalid_);
    EnableControls();
    if (IParamBlock2* coords = Block(tables_.coordBlock)) xyz_.Update(coords, t, ivalid_);
  }
  // Outside the condition, because the caller's interval must be narrowed even when the cached
  // values were reused.
  valid &= ivalid_;
}

Interval ZelkanTexmap::Validity(TimeValue t) {
  Interval scratch = FOREVER;
  Update(t, scratch);
  // The scratch interval only satisfies the signature; the answer is what Update left in ivalid_.
  return ivalid_;
}

uint32_t ZelkanTexmap::LocalRequirements(int) {
  return tables_.coordBlock != kNoBlock ? xyz_.LocalRequirements() : 0;
}

void ZelkanTexmap::LocalMappingsRequired(int, BitArray& mapreq, BitArray&) {
  if (tables_.coordBlock != kNoBlock) xyz_.LocalMappingsRequired(mapreq);
}

// --- Changes and cloning -------------------------------------------------------------------

RefResult ZelkanTexmap::NotifyRefChanged(const Interval&, ReferenceTarget* hTarget, PartID&,
                                         RefMessage message) {
  if (message != REFMSG_CHANGE) return REF_SUCCEED;
  // A change in any reference invalidates the values, whether or not it is one of the blocks
  // searched below.
  ivalid_ = NEVER;
  for (BlockID id : tables_.uiBlocks) {
    IParamBlock2* block = Block(id);
    if (!block || block != hTarget) continue;
    const ParamID changed = block->LastNotifyParamID();
    block->GetDesc()->InvalidateUI(changed);
    // An id of -1 means that no single parameter was named; the viewport texture is then kept.
    if (changed != -1) texture_.Discard();
    break;
  }
  return REF_SUCCEED;
}

ReferenceTarget* ZelkanTexmap::Clone(RemapDir& remap) {
  auto* copy = dynamic_cast<ZelkanTexmap*>(tables_.classDesc->Create(false));
  // The descriptor may create something that is not a ZelkanTexmap, in which case there is nothing
  // to copy into.
  if (!copy) return nullptr;
  copy->CopyBaseFrom(*this);
  for (int ref : tables_.cloneOrder) copy->ReplaceReference(ref, remap.CloneRef(GetReference(ref)));
  // A copied curve control comes without a resource maker: lead it to the copy's callback.
  if (copy->curve_ && copy->curve_ != curve_ && !copy->curve_->GetResourceMaker()) {
    copy->curve_->RegisterResourceMaker(new ZelkanRefMaker(copy));
  }
  copy->ivalid_ = NEVER;
  // Each slot of the copy is emptied before it is filled, so a slot that is empty here ends empty
  // there too.
  for (size_t i = 0; i < tables_.slots.size(); ++i) {
    const int ref = tables_.slots[i].ref;
    copy->DeleteReference(ref);
    if (subMaps_[i]) copy->ReplaceReference(ref, remap.CloneRef(subMaps_[i]));
  }
  // Until its first Update the copy would otherwise hold the constructor's colours and toggles;
  // that Update then rereads both from the cloned blocks.
  copy->colors_ = colors_;
  copy->paramMapOn_ = paramMapOn_;
  BaseClone(this, copy, remap);
  return copy;
}

// --- Rollouts and viewport texture ---------------------------------------------------------

IParamMap2* ZelkanTexmap::OpenRollout(BlockID id) const {
  IParamBlock2* block = Block(id);
  return block ? GetOpenParamMap(block) : nullptr;
}

ParamDlg* ZelkanTexmap::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) {
  ClassDesc2* cd = tables_.classDesc;
  ParamDlg* dlg = cd->CreateParamDlgs(hwMtlEdit, imp, this);
  if (output_) {
    ParamDlg* outputDlg = output_->CreateParamDlg(hwMtlEdit, imp);
    // Remembered per class so that SetDlgThing can recognise this dialog when the editor moves on
    // to another map.
    rememberedOutputDlg(cd) = outputDlg;
    if (auto* master = dynamic_cast<IAutoMParamDlg*>(dlg)) {
      master->AddDlg(outputDlg);
    } else if (outputDlg) {
      // With no master dialog to take it over, the output rollout would have no owner. It is
      // deleted here, and the remembered pointer is cleared so that SetDlgThing cannot match a
      // dialog that is gone.
      outputDlg->DeleteThis();
      rememberedOutputDlg(cd) = nullptr;
    }
  }
  if (IParamBlock2* main = Block(tables_.mainBlock)) {
    // A null procedure means the main rollout needs none of its own, so nothing is installed.
    if (ParamMap2UserDlgProc* proc = NewMainDlgProc()) cd->SetUserDlgProc(main->GetDesc(), proc);
  }
  if (IParamBlock2* curve = Block(tables_.curveBlock)) {
    cd->SetUserDlgProc(curve->GetDesc(), new ZelkanCurveDlgProc(this));
  }
  if (IParamBlock2* coords = Block(tables_.coordBlock)) {
    cd->SetUserDlgProc(coords->GetDesc(), new ZelkanXYZDlgProc(this));
    // Without editor parameters to ask for the time, the current scene time is used.
    UpdateRollout(coords, imp ? imp->GetTime() : GetCOREInterface()->GetTime());
  }
  EnableControls();
  return dlg;
}

bool ZelkanTexmap::SetDlgThing(ParamDlg* dlg) {
  ParamDlg* outputDlg = rememberedOutputDlg(tables_.classDesc);
  // A null dialog has to be refused first: a class with no remembered dialog also yields null, and
  // the two would compare equal.
  if (!dlg || dlg != outputDlg) return false;
  // This rollout edits the output object, so it is bound to output_ and not to the map.
  outputDlg->SetThing(output_);
  return true;
}

void ZelkanTexmap::ActivateTexDisplay(bool onoff) {
  // Switching on needs no work here, because GetActiveTexHandle asks for the texture when it is
  // wanted.
  if (!onoff) texture_.Discard();
}

uintptr_t ZelkanTexmap::GetActiveTexHandle(TimeValue t, TexHandleMaker& maker) {
  return texture_.Get(*this, t, maker);
}

// --- Evaluation ----------------------------------------------------------------------------

AColor ZelkanTexmap::EvalColor(ShadeContext& sc) {
  return EvalFrame(sc, [this](ShadeContext& s, AColor& c) { return Shade(s, c); });
}

Point3 ZelkanTexmap::EvalNormalPerturb(ShadeContext& sc) {
  if (!sc.doMaps) return Point3(0.0f, 0.0f, 0.0f);
  if (gbufID != 0) sc.SetGBufferID(gbufID);
  Point3 n;
  // False means there is no bump at this point; zero is returned without passing through Filter.
  if (!ShadeBump(sc, n)) return Point3(0.0f, 0.0f, 0.0f);
  return Filter(n);
}

AColor ZelkanTexmap::mixWithMaps(ShadeContext& sc, int a, int b, float t) const {
  const AColor ca = SlotColor(sc, a);
  const AColor cb = SlotColor(sc, b);
  // The weight is not clamped: 0 gives slot a, 1 gives slot b, and 0.25 gives three quarters of a
  // plus one quarter of b. Alpha is mixed the same way, and both slots are evaluated even at the
  // ends.
  return ca * (1.0f - t) + cb * t;
}

void ZelkanTexmap::SlotMonoBump(ShadeContext& sc, int i, float& mono, Point3& bump) const {
  const size_t k = static_cast<size_t>(i);
  if (Texmap* map = SubMap(tables_.colors[k].slot)) {
    mono = map->EvalMono(sc);
    bump = map->EvalNormalPerturb(sc);
    return;
  }
  const AColor& c = colors_[k].color;
  // The mean of the channels, so (0.2, 0.4, 0.9) gives 0.5. A plain colour has no slope, hence the
  // zero bump.
  mono = (c.r + c.g + c.b) * 0.33333334f;
  bump = Point3(0.0f, 0.0f, 0.0f);
}

void ZelkanTexmap::distort(ShadeContext& sc, Point3& p) const {
  const DistortionRow* d = tables_.distortion;
  if (!d) return;
  Texmap* map = SubMap(d->map);
  if (!map) return;
  const Point3 v = map->EvalNormalPerturb(sc);
  Texmap* strengthMap = SubMap(d->strengthMap);
  const float w = strengthMap ? strengthMap->EvalMono(sc) : 1.0f;
  // The distortion map's bump vector is the direction of the shift. With a strength of 2, a
  // strength map value of 0.5 and a vector of (0.1, 0, 0), p.x grows by 0.1. Without a strength
  // map the weight is 1.
  p += v * (distortionStr_ * w);
}

float ZelkanTexmap::curveValue(ShadeContext& sc, float v) const {
  // The caller must make sure that the map has a curve, because curve_ is dereferenced here.
  return CurveValue(*curve_, sc.CurTime(), v);
}
