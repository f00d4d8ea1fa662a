/*
 * Shows a picture file as a texture map whose settings live in two parameter blocks, one for the
 * file and filtering, one for the coordinates. A change in a block merely marks the map's validity
 * as gone; the next Update copies the parameters into plain members and loads the picture if need
 * be. EvalColor and EvalNormalPerturb work from those members, so Update has to run before them.
 * Both send a channel point through the UV generator, ask whether the picture covers it, and then
 * read the sampler.
 */
#include "host/bitmap/HostBitmapMap.h"

#include <algorithm>

#include "host/bitmap/BitmapLoad.h"
#include "host/bitmap/BitmapRollouts.h"
#include "host/core/AssetDirectory.h"
#include "host/core/InputError.h"
#include "host/core/Warnings.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ShadeContext.h"

namespace zelkan::host {
namespace {

class HostBitmapMapClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return true; }
  Animatable* Create(bool) override { return new HostBitmapMap; }
  const char* ClassName() override { return "Bitmap"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return BITMAP_TEXTURE_CLASS_ID; }
  const char* Category() override { return "2D Maps"; }
  const char* InternalName() override { return "BitmapTexture"; }
};

// The stored filtering number is cast to BitmapFiltering, so the radio ids must keep the order of
// that enum: 1008, labelled Summed Area, comes second for the value 1.
std::vector<ParamDef> bitmapParams() {
  using T = ParamType;
  // clang-format off
  return {
      {.id = kBitmapFileName,  .name = "fileName",  .type = T::String, .ui = EditBox(1001), .display = "Bitmap"},
      {.id = kBitmapFiltering, .name = "filtering", .type = T::Int, .def = 0, .range = {0, 2}, .ui = RadioButtons({1006, 1008, 1009}), .display = "Filtering"},
  };
  // clang-format on
}

// The defaults repeat the initial values of UvGenerator. The channel and the two tile switches are
// not animatable, the float parameters are.
std::vector<ParamDef> coordinateParams() {
  using T = ParamType;
  constexpr uint32_t A = PARAM_ANIMATABLE;
  constexpr float kBig = 1000000.0f;
  // clang-format off
  return {
      {.id = kCoordChannel, .name = "mapChannel", .type = T::Int,   .def = 1,    .range = {1, 99},       .ui = IntSpinner(1101, 1102),   .display = "Map Channel"},
      {.id = kCoordUOffset, .name = "uOffset",    .type = T::Float, .flags = A, .def = 0.0f, .range = {-kBig, kBig}, .ui = FloatSpinner(1103, 1104), .display = "U Offset"},
      {.id = kCoordVOffset, .name = "vOffset",    .type = T::Float, .flags = A, .def = 0.0f, .range = {-kBig, kBig}, .ui = FloatSpinner(1105, 1106), .display = "V Offset"},
      {.id = kCoordUTiling, .name = "uTiling",    .type = T::Float, .flags = A, .def = 1.0f, .range = {-kBig, kBig}, .ui = FloatSpinner(1107, 1108), .display = "U Tiling"},
      {.id = kCoordVTiling, .name = "vTiling",    .type = T::Float, .flags = A, .def = 1.0f, .range = {-kBig, kBig}, .ui = FloatSpinner(1109, 1110), .display = "V Tiling"},
      {.id = kCoordAngle,   .name = "wAngle",     .type = T::Float, .flags = A, .def = 0.0f, .range = {-kBig, kBig}, .ui = FloatSpinner(1111, 1112), .display = "W Angle"},
      {.id = kCoordUTile,   .name = "uTile",      .type = T::Bool,  .def = true, .ui = CheckBox(1113), .display = "U Tile"},
      {.id = kCoordVTile,   .name = "vTile",      .type = T::Bool,  .def = true, .ui = CheckBox(1114), .display = "V Tile"},
      {.id = kCoordBlur,    .name = "blur",       .type = T::Float, .flags = A, .def = 1.0f, .range = {0.01f, 100.0f}, .ui = FloatSpinner(1115, 1116), .display = "Blur"},
  };
  // clang-format on
}

// The statics are built once, on the first call. desc comes first because both block descriptions
// take its address, and the rollouts are registered before the descriptor is handed out, so a
// dialog made through it can find its layouts.
HostBitmapMapClassDesc& descriptor() {
  static HostBitmapMapClassDesc desc;
  static ParamBlockDesc2 bitmapBlock({.id = kBitmapBlock,
                                      .name = "bitmap",
                                      .ref = kBitmapBlock,
                                      .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                                      .dialog = kBitmapRollout,
                                      .title = "Bitmap Parameters"},
                                     &desc, bitmapParams());
  static ParamBlockDesc2 coordinatesBlock({.id = kCoordinatesBlock,
                                           .name = "coords",
                                           .ref = kCoordinatesBlock,
                                           .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                                           .dialog = kCoordinatesRollout,
                                           .title = "Coordinates"},
                                          &desc, coordinateParams());
  registerBitmapRollouts();
  return desc;
}

float meanOf(const Rgba& c) { return (c.r + c.g + c.b) * 0.33333334f; }

}  // namespace

ClassDesc2* GetHostBitmapMapDesc() { return &descriptor(); }

HostBitmapMap::HostBitmapMap() { descriptor().MakeAutoParamBlocks(this); }

ReferenceTarget* HostBitmapMap::GetReference(int i) {
  return i == 0 || i == 1 ? blocks_[i] : nullptr;
}

// The target is cast without a test, so a caller must pass a parameter block or null. Other
// indices are ignored.
void HostBitmapMap::SetReference(int i, ReferenceTarget* target) {
  if (i == 0 || i == 1) blocks_[i] = static_cast<IParamBlock2*>(target);
}

RefResult HostBitmapMap::NotifyRefChanged(const Interval&, ReferenceTarget*, PartID&,
                                          RefMessage message) {
  // Nothing is read here: several changes in a row cost one reread, at the next Update.
  if (message == REFMSG_CHANGE) validity_ = NEVER;
  return REF_SUCCEED;
}

IParamBlock2* HostBitmapMap::GetParamBlock(int i) {
  return i == 0 || i == 1 ? blocks_[i] : nullptr;
}

IParamBlock2* HostBitmapMap::GetParamBlockByID(BlockID id) {
  for (IParamBlock2* block : blocks_) {
    if (block != nullptr && block->ID() == id) return block;
  }
  return nullptr;
}

// The constructor gives the copy default blocks, which are then replaced by clones of this map's
// blocks. The picture is not shared: the copy starts without a sampler and with an empty loaded
// name, so it reads the file itself at its first Update.
ReferenceTarget* HostBitmapMap::Clone(RemapDir& remap) {
  auto* copy = new HostBitmapMap;
  copy->CopyBaseFrom(*this);
  for (int i = 0; i < 2; ++i) copy->ReplaceReference(i, remap.CloneRef(blocks_[i]));
  BaseClone(this, copy, remap);
  return copy;
}

// Writes the defaults from the block descriptions at time 0. The switch picks the value type to
// write; integers and booleans both take the last case.
void HostBitmapMap::Reset() {
  for (IParamBlock2* block : blocks_) {
    if (block == nullptr) continue;
    ParamBlockDesc2* desc = block->GetDesc();
    for (int i = 0; i < desc->Count(); ++i) {
      const ParamDef& def = desc->ParamAt(i);
      switch (def.type) {
        case ParamType::String:
          block->SetValue(def.id, 0, def.def.AsString());
          break;
        case ParamType::Float:
          block->SetValue(def.id, 0, def.def.AsFloat());
          break;
        default:
          block->SetValue(def.id, 0, def.def.AsInt());
      }
    }
  }
  validity_ = NEVER;
}

void HostBitmapMap::Update(TimeValue t, Interval& valid) {
  if (!validity_.InInterval(t)) {
    // Starts from the widest interval, which the GetValue calls below narrow to the span where the
    // values they read hold. An animated offset thus makes the map reread at other times, while
    // constant parameters leave it valid forever.
    validity_ = FOREVER;
    IParamBlock2* bitmap = blocks_[kBitmapBlock];
    IParamBlock2* coords = blocks_[kCoordinatesBlock];
    int filtering = 0;
    bitmap->GetValue(kBitmapFileName, t, fileName_, validity_);
    bitmap->GetValue(kBitmapFiltering, t, filtering, validity_);
    // Keeps the cast within the three named modes, whatever number the block holds.
    filtering_ = BitmapFiltering(std::clamp(filtering, 0, 2));
    UvGenerator g;
    coords->GetValue(kCoordChannel, t, g.channel, validity_);
    coords->GetValue(kCoordUOffset, t, g.uOffset, validity_);
    coords->GetValue(kCoordVOffset, t, g.vOffset, validity_);
    coords->GetValue(kCoordUTiling, t, g.uTiling, validity_);
    coords->GetValue(kCoordVTiling, t, g.vTiling, validity_);
    coords->GetValue(kCoordAngle, t, g.angleDegrees, validity_);
    coords->GetValue(kCoordUTile, t, g.uTile, validity_);
    coords->GetValue(kCoordVTile, t, g.vTile, validity_);
    coords->GetValue(kCoordBlur, t, g.blur, validity_);
    generator_ = g;
    // Compares with the name last tried, so a change of tiling or blur rereads the parameters but
    // not the file.
    if (fileName_ != loadedName_ || reloadRequested_) load();
  }
  // Done even when nothing was reread, as the caller's interval must shrink to this map's in
  // either case.
  valid &= validity_;
}

Interval HostBitmapMap::Validity(TimeValue t) {
  Interval valid = FOREVER;
  Update(t, valid);
  return valid;
}

void HostBitmapMap::load() {
  // Recorded before the attempt, so a file that fails is warned about once and not tried again
  // until its name changes or a reload is asked for.
  loadedName_ = fileName_;
  reloadRequested_ = false;
  // Drops the old picture before the new one is read, so that its share of the memory budget is
  // free for the replacement.
  sampler_.reset();
  failed_ = false;
  // With no name the map has neither a sampler nor a failure, which EvalColor tells apart from a
  // missing file.
  if (fileName_.empty()) return;
  const std::string warning = std::string("bitmap map '") + GetName() + "': ";
  try {
    const std::filesystem::path file = readableAsset(fileName_);
    sampler_ = loadBitmap(file);
    const std::string notice = cleanedValuesNotice(*sampler_);
    if (!notice.empty()) warn(warning + file.string() + ": " + notice);
  } catch (const InputError& e) {
    failed_ = true;
    warn(warning + e.what());
  }
}

// Both marks are needed: the cleared validity makes Update reread, and the request makes it load
// although the name is the same. The dependents are told last, when the new picture or the failure
// is already in place.
void HostBitmapMap::ReloadFile() {
  reloadRequested_ = true;
  validity_ = NEVER;
  Interval valid = FOREVER;
  Update(GetCOREInterface()->GetTime(), valid);
  NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
}

ParamDlg* HostBitmapMap::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) {
  return descriptor().CreateParamDlgs(hwMtlEdit, imp, this);
}

// Writes to the block alone; generator_ takes the new blur at the next Update that rereads the
// parameters.
void HostBitmapMap::SetCoordinateBlur(float blur, TimeValue t) {
  blocks_[kCoordinatesBlock]->SetValue(kCoordBlur, t, blur);
}

// A result is cached under this map for the shading context, including the colour for a failed
// file and the empty result outside an untiled picture. With maps switched off the cache is
// neither read nor filled.
AColor HostBitmapMap::EvalColor(ShadeContext& sc) {
  if (!sc.doMaps) return {0.0f, 0.0f, 0.0f, 0.0f};
  AColor result;
  if (sc.GetCache(this, result)) return result;
  if (failed_) {
    result = kMissingBitmapColor;
  } else if (sampler_ != nullptr) {
    const Point3 picture = generator_.pictureCoordinates(sc.UVW(generator_.channel));
    if (generator_.covers(picture)) {
      const Point3 footprint =
          sc.filterMaps ? generator_.pictureFootprint(sc.DUVW(generator_.channel)) : Point3();
      const Rgba c = sampler_->sample(picture.x, picture.y, footprint.x, footprint.y, filtering_);
      result = AColor(c.r, c.g, c.b, c.a);
    }
  }
  sc.PutCache(this, result);
  return result;
}

// Needs a sampler, which EvalNormalPerturb checks first. Beyond an untiled edge the height is 0,
// so a bright border there makes a step in the bump.
float HostBitmapMap::heightAt(const Point3& channelPoint) const {
  const Point3 picture = generator_.pictureCoordinates(channelPoint);
  if (!generator_.covers(picture)) return 0.0f;
  return meanOf(sampler_->sample(picture.x, picture.y, 0.0f, 0.0f, filtering_));
}

Point3 HostBitmapMap::EvalNormalPerturb(ShadeContext& sc) {
  if (!sc.doMaps || sampler_ == nullptr || failed_) return {};
  Point3 basis[2];
  if (sc.BumpBasisVectors(basis, 0, generator_.channel) == 0) return {};
  const Point3 uvw = sc.UVW(generator_.channel);
  // One texel expressed in channel units: for a width of 512 and a tiling of 2 the step is 1/1024,
  // which the tiling stretches back to 1/512 of the picture. The lower bound of 1e-6 prevents a
  // division by zero when the tiling is 0.
  const float stepU =
      1.0f / (float(sampler_->width()) * std::max(std::fabs(generator_.uTiling), 1e-6f));
  const float stepV =
      1.0f / (float(sampler_->height()) * std::max(std::fabs(generator_.vTiling), 1e-6f));
  // The two heights lie two steps apart, so half their difference is the slope per step: heights
  // of 0.8 and 0.2 give 0.3.
  const float slopeU =
      (heightAt(uvw + Point3(stepU, 0.0f, 0.0f)) - heightAt(uvw - Point3(stepU, 0.0f, 0.0f))) *
      0.5f;
  const float slopeV =
      (heightAt(uvw + Point3(0.0f, stepV, 0.0f)) - heightAt(uvw - Point3(0.0f, stepV, 0.0f))) *
      0.5f;
  return -(basis[0] * slopeU + basis[1] * slopeV);
}

}  // namespace zelkan::host
