/*
 * Describes the texture output class and its parameter block, and keeps the settings its filters
 * use in step with that block. Update reads the block into settings_ and records in validity_ how
 * long those values hold; a change message only marks them stale, and the next Update reads them
 * again. The filters themselves do not look at the block, so an Update or Reset has to come before
 * evaluation whenever parameters or time have changed.
 */
#include "sdk/TextureOutput.h"

#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"

namespace {

constexpr BlockID kOutputBlockID = 0;

class TextureOutputClassDesc : public ClassDesc2 {
 public:
  // Keeps the class out of the lists a user picks from; maps obtain one through
  // GetNewDefaultTextureOutput.
  bool IsPublic() override { return false; }
  Animatable* Create(bool) override { return new TextureOutput; }
  const char* ClassName() override { return "Texture Output"; }
  SClass_ID SuperClassID() override { return TEXOUTPUT_CLASS_ID; }
  Class_ID ClassID() override { return TEXTURE_OUTPUT_CLASS_ID; }
  const char* Category() override { return ""; }
  const char* InternalName() override { return "TextureOutput"; }
};

// One row per parameter, as the table of the output rollout reads.
std::vector<ParamDef> outputParams() {
  // clang-format off
  return {
      {.id = kOutputAmount, .name = "outputAmount", .type = ParamType::Float,
       .flags = PARAM_ANIMATABLE, .def = 1, .range = {0, 1000000},
       .ui = FloatSpinner(9101, 9102), .display = "Output Amount"},
      {.id = kOutputRGBLevel, .name = "rgbLevel", .type = ParamType::Float,
       .flags = PARAM_ANIMATABLE, .def = 1, .range = {-1000000, 1000000},
       .ui = FloatSpinner(9103, 9104), .display = "RGB Level"},
      {.id = kOutputRGBOffset, .name = "rgbOffset", .type = ParamType::Float,
       .flags = PARAM_ANIMATABLE, .def = 0, .range = {-1000000, 1000000},
       .ui = FloatSpinner(9105, 9106), .display = "RGB Offset"},
      {.id = kOutputInvert, .name = "invert", .type = ParamType::Bool,
       .def = false, .ui = CheckBox(9107), .display = "Invert"},
      {.id = kOutputClamp, .name = "clamp", .type = ParamType::Bool,
       .def = false, .ui = CheckBox(9108), .display = "Clamp"},
      {.id = kOutputAlphaFromRGB, .name = "alphaFromRGB", .type = ParamType::Bool,
       .def = false, .ui = CheckBox(9109), .display = "Alpha from RGB Intensity"},
      {.id = kOutputBumpAmount, .name = "bumpAmount", .type = ParamType::Float,
       .flags = PARAM_ANIMATABLE, .def = 1, .range = {-1000000, 1000000},
       .ui = FloatSpinner(9110, 9111), .display = "Bump Amount"},
  };
  // clang-format on
}

}  // namespace

// Both statics are built on the first call and shared afterwards. desc comes first because the
// block description is constructed with its address.
ClassDesc2* GetTextureOutputDesc() {
  static TextureOutputClassDesc desc;
  static ParamBlockDesc2 block({.id = kOutputBlockID,
                                .name = "parameters",
                                .ref = 0,
                                .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                                .dialog = 9100,
                                .title = "Output",
                                .rollout = RolloutState::Closed},
                               &desc, outputParams());
  return &desc;
}

TextureOutput* GetNewDefaultTextureOutput() { return new TextureOutput; }

// The block is made from the description, so fetching the descriptor here also ensures that the
// description exists.
TextureOutput::TextureOutput() { GetTextureOutputDesc()->MakeAutoParamBlocks(this); }

void TextureOutput::Update(TimeValue t, Interval& valid) {
  if (!pblock_) return;
  // Parameters are read only when t falls outside the cached interval: with validity_ at 0..100, a
  // call at 50 reads nothing and a call at 120 reads all seven.
  if (!validity_.InInterval(t)) {
    // Starts as wide as possible, since each GetValue below can only narrow it to the span over
    // which its parameter holds.
    validity_ = FOREVER;
    Settings s;
    pblock_->GetValue(kOutputAmount, t, s.amount, validity_);
    pblock_->GetValue(kOutputRGBLevel, t, s.rgbLevel, validity_);
    pblock_->GetValue(kOutputRGBOffset, t, s.rgbOffset, validity_);
    pblock_->GetValue(kOutputInvert, t, s.invert, validity_);
    pblock_->GetValue(kOutputClamp, t, s.clamp, validity_);
    pblock_->GetValue(kOutputAlphaFromRGB, t, s.alphaFromRGB, validity_);
    pblock_->GetValue(kOutputBumpAmount, t, s.bumpAmount, validity_);
    // Replaced in one step after the reads, so settings_ holds values of a single time.
    settings_ = s;
  }
  // The caller's interval is intersected, not overwritten, because it may already be narrowed by
  // other parts of the map.
  valid &= validity_;
}

// Walks the block description instead of naming parameters, so a new Float or Bool row is reset
// without a change here. Types other than Bool are written as floats; a row of another type would
// need its own branch.
void TextureOutput::Reset() {
  if (!pblock_) return;
  const TimeValue t = GetCOREInterface()->GetTime();
  ParamBlockDesc2* desc = pblock_->GetDesc();
  for (int i = 0; i < desc->Count(); ++i) {
    const ParamDef& def = desc->ParamAt(i);
    if (def.type == ParamType::Bool) {
      pblock_->SetValue(def.id, t, def.def.AsInt() != 0);
    } else {
      pblock_->SetValue(def.id, t, def.def.AsFloat());
    }
  }
  // Forces the Update below to read the block even if the old interval contained t, so the filters
  // work with the defaults as soon as this returns.
  validity_ = NEVER;
  Interval scratch = FOREVER;
  Update(t, scratch);
}

// Refreshes the cached settings as a side effect, so afterwards the filters use the values for t.
// Without a block Update does nothing and the stored interval is returned as it stands.
Interval TextureOutput::Validity(TimeValue t) {
  Interval scratch = FOREVER;
  Update(t, scratch);
  return validity_;
}

ParamDlg* TextureOutput::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) {
  return GetTextureOutputDesc()->CreateParamDlgs(hwMtlEdit, imp, this);
}

ReferenceTarget* TextureOutput::GetReference(int i) { return i == 0 ? pblock_ : nullptr; }

void TextureOutput::SetReference(int i, ReferenceTarget* target) {
  // A target that is not a parameter block leaves pblock_ null, which the methods here that use
  // the block check for.
  if (i == 0) pblock_ = dynamic_cast<IParamBlock2*>(target);
}

RefResult TextureOutput::NotifyRefChanged(const Interval&, ReferenceTarget*, PartID&,
                                          RefMessage message) {
  // Only marks the cache stale; settings_ keeps its old values until the next Update, so a burst
  // of changes costs one read.
  if (message == REFMSG_CHANGE) validity_ = NEVER;
  return REF_SUCCEED;
}

Animatable* TextureOutput::SubAnim(int i) { return i == 0 ? pblock_ : nullptr; }

std::string TextureOutput::SubAnimName(int i) { return i == 0 ? "Parameters" : std::string(); }

IParamBlock2* TextureOutput::GetParamBlock(int i) { return i == 0 ? pblock_ : nullptr; }

IParamBlock2* TextureOutput::GetParamBlockByID(BlockID id) {
  return pblock_ && pblock_->ID() == id ? pblock_ : nullptr;
}

ReferenceTarget* TextureOutput::Clone(RemapDir& remap) {
  auto* copy = new TextureOutput;
  copy->CopyBaseFrom(*this);
  // Swaps the block the constructor made for the clone of this object's block.
  copy->ReplaceReference(0, remap.CloneRef(pblock_));
  // Gives the copy usable filter values at once, while NEVER makes its first Update read its own
  // block.
  copy->settings_ = settings_;
  copy->validity_ = NEVER;
  BaseClone(this, copy, remap);
  return copy;
}
