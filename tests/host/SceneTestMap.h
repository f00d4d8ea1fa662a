/*
 * Provides a small texture map for host tests to load scenes into. Register puts its descriptor
 * into the class factory, Create makes a map, and the constructor gives it three blocks and a
 * curve control as references 0 to 3. Update copies size, tint and child from the main block, and
 * EvalColor works from those copies, so a colour fits a time only after Update for that time. The
 * tables in Descriptor carry the ranges and flags that scene loading is tested against.
 */
#pragma once

#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/CurveControl.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

// A map class with a parameter of every kind a scene file sets (the main block's numbers,
// colours, points and their lists animatable), two blocks sharing one name
// and a curve control of two curves over x 0..1, registered with the class factory. Its colour is
// its child's when it has one, else tint * size / 100, opaque.
class SceneTestMap : public Texmap {
 public:
  enum : ParamID {
    kSize = 1,
    kCount,
    kEnabled,
    kTint,
    kFill,
    kOffset,
    kLabel,
    kChild,
    kWeights,
    kKind,
    kTarget,
    kPalette,
    kLayers,
  };
  static constexpr ParamID kGain = 1;
  static constexpr ParamID kBias = 1;  // in the third block, which shares the name "extra"
  static constexpr Class_ID kClassId{0x7e57, 0x5ce7e};

  SceneTestMap();
  static ClassDesc2* Descriptor();
  // Registers the class once; answers its descriptor.
  static ClassDesc2* Register();

  // Uses what the last Update stored. With the defaults, size 25 and tint (1, 0.5, 0), the result
  // is (0.25, 0.125, 0); before an Update size_ is 0 and the colour black.
  AColor EvalColor(ShadeContext& sc) override {
    if (child_ != nullptr) return child_->EvalColor(sc);
    const Color c = tint_ * (size_ / 100.0f);
    return AColor(c, 1.0f);
  }
  Point3 EvalNormalPerturb(ShadeContext&) override { return {}; }
  // Reads the main block alone; the other blocks and the curves have no part in the colour. The
  // child is updated here because EvalColor hands over to it.
  void Update(TimeValue t, Interval& valid) override {
    blocks_[0]->GetValue(kSize, t, size_, valid);
    blocks_[0]->GetValue(kTint, t, tint_, valid);
    blocks_[0]->GetValue(kChild, t, child_, valid);
    if (child_ != nullptr) child_->Update(t, valid);
  }
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }

  Class_ID ClassID() override { return kClassId; }
  int NumRefs() override { return 4; }
  ReferenceTarget* GetReference(int i) override {
    if (i == 3) return curve_;
    return i >= 0 && i < 3 ? blocks_[i] : nullptr;
  }
  // Casts without checking, so the index must fit the target: 0 to 2 for blocks, as in the ref
  // fields in Descriptor, and 3 for the curve control. Other indexes are ignored.
  void SetReference(int i, ReferenceTarget* target) override {
    if (i >= 0 && i < 3) blocks_[i] = static_cast<IParamBlock2*>(target);
    if (i == 3) curve_ = static_cast<ICurveCtl*>(target);
  }
  ICurveCtl* Curve() const { return curve_; }
  int NumParamBlocks() override { return 3; }
  IParamBlock2* GetParamBlock(int i) override { return i >= 0 && i < 3 ? blocks_[i] : nullptr; }
  // A plain index works because each block's ID equals its reference number; keep the two equal
  // when adding a block.
  IParamBlock2* GetParamBlockByID(BlockID id) override {
    return id >= 0 && id < 3 ? blocks_[id] : nullptr;
  }

 private:
  IParamBlock2* blocks_[3] = {nullptr, nullptr, nullptr};
  ICurveCtl* curve_ = nullptr;
  float size_ = 0.0f;
  Color tint_;
  Texmap* child_ = nullptr;
};

class SceneTestMapClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return true; }
  Animatable* Create(bool) override { return new SceneTestMap; }
  const char* ClassName() override { return "SceneTestMap"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return SceneTestMap::kClassId; }
  const char* Category() override { return "Test"; }
  const char* InternalName() override { return "sceneTest"; }
};

// The descriptors are function statics, built on the first call and then shared. desc comes first
// because each block table takes its address.
inline ClassDesc2* SceneTestMap::Descriptor() {
  using T = ParamType;
  constexpr uint32_t A = PARAM_ANIMATABLE;
  static SceneTestMapClassDesc desc;
  // clang-format off
  static ParamBlockDesc2 main({.id = 0, .name = "main", .ref = 0, .flags = BLOCK_AUTO_CONSTRUCT}, &desc, {
      {.id = kSize,    .name = "size",    .type = T::Float, .flags = A, .def = 25.0f, .range = {0, 100}},
      {.id = kCount,   .name = "count",   .type = T::Int,   .flags = A, .def = 3, .range = {1, 10}},
      {.id = kEnabled, .name = "enabled", .type = T::Bool,  .flags = A, .def = true},
      {.id = kTint,    .name = "tint",    .type = T::Color, .flags = A, .def = Color(1.0f, 0.5f, 0.0f)},
      {.id = kFill,    .name = "fill",    .type = T::ColorAlpha, .flags = A, .def = AColor(0.0f, 0.0f, 1.0f, 1.0f)},
      {.id = kOffset,  .name = "offset",  .type = T::Point3, .flags = A},
      {.id = kLabel,   .name = "label",   .type = T::String, .def = "none"},
      {.id = kChild,   .name = "child",   .type = T::Map},
      {.id = kWeights, .name = "weights", .type = T::FloatList, .flags = A | PARAM_VARIABLE_SIZE, .listSize = 2, .def = 0.5f},
      {.id = kKind,    .name = "kind",    .type = T::Int, .flags = A, .def = 0, .range = {0, 2}, .ui = ComboBox(1001)},
      {.id = kTarget,  .name = "target",  .type = T::Node},
      {.id = kPalette, .name = "palette", .type = T::ColorAlphaList, .flags = A, .listSize = 2},
      {.id = kLayers,  .name = "layers",  .type = T::MapList, .flags = PARAM_VARIABLE_SIZE},
  });
  static ParamBlockDesc2 extra({.id = 1, .name = "extra", .ref = 1, .flags = BLOCK_AUTO_CONSTRUCT}, &desc, {
      {.id = kGain, .name = "gain", .type = T::Float, .def = 0.0f, .range = {-1, 1}},
  });
  // Same name as block 1 but its own ID and reference, so the name alone can't tell the two apart.
  static ParamBlockDesc2 moreExtra({.id = 2, .name = "extra", .ref = 2, .flags = BLOCK_AUTO_CONSTRUCT}, &desc, {
      {.id = kBias, .name = "bias", .type = T::Float, .def = 0.0f},
  });
  // clang-format on
  return &desc;
}

// The blocks come from the tables flagged BLOCK_AUTO_CONSTRUCT. The curve control has no such
// table, so it is made by hand and attached as reference 3.
inline SceneTestMap::SceneTestMap() {
  Descriptor()->MakeAutoParamBlocks(this);
  auto* curve = new ICurveCtl;
  curve->SetNumCurves(2);
  ReplaceReference(3, curve);
}

inline ClassDesc2* SceneTestMap::Register() {
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  if (factory.Find(TEXMAP_CLASS_ID, kClassId) == nullptr) factory.Register(Descriptor());
  return Descriptor();
}
