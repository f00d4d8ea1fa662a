#pragma once

#include <string>

#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/GradientSettings.h"
#include "sdk/CoreInterface.h"
#include "shading/ZelkanTexmap.h"

// The gradient texture map: a position from one of nine sources (UVW shape, normal,
// distance, light, another map, random, particle age, speed or size), distorted, mapped
// through the range and its loop and the curve, looked up in the keys.
//
// The keys live in three lists of the main block; update rebuilds the key list from them.
// Beyond the frame's eight references and three slots, each key's map is a reference
// (8 + key number) and a slot (3 + key number), held by the "submaps" list.
namespace gradientmap {
class IGradient;
}

class ZelkanGradient : public ZelkanTexmap, public gradientmap::GradientMap, public RenderListener {
 public:
  ZelkanGradient();
  ~ZelkanGradient() override;

  Point3 EvalNormalPerturb(ShadeContext& sc) override;
  // While the rollout is open, first shows the selected key in the "Key parameters" group.
  void Update(TimeValue t, Interval& valid) override;

  // Key edits of the editor control; each empties the validity and updates at the current
  // time (a refused removal of an end key does neither).
  void addKey(float position) override;
  void moveKey(int number, float position) override;
  void removeKey(int number) override;
  void keySelected() override;
  void resetKeys() override;

  // Empties the validity and updates at t, after an edit of the keys.
  void UpdateAfterEdit(TimeValue t);

  void EnableControls() override;
  // The key editor binding of the open rollout, or null; kept by the rollout's procedure.
  gradientmap::IGradient* Editor() const { return editor_; }
  void SetEditor(gradientmap::IGradient* editor) { editor_ = editor; }

  void RenderBegin(TimeValue t, uint32_t flags) override;
  void RenderEnd(TimeValue t) override;

  int NumRefs() override;
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  std::string SubAnimName(int i) override;
  int NumSubTexmaps() override;
  Texmap* GetSubTexmap(int i) override;
  void SetSubTexmap(int i, Texmap* map) override;
  std::string GetSubTexmapSlotName(int i) override;
  ReferenceTarget* Clone(RemapDir& remap) override;

  const gradientmap::GradientKeys& Keys() const { return keys_; }
  gradientmap::GradientKeys& Keys() { return keys_; }
  const gradientmap::GradientSettings& Settings() const { return settings_; }

 protected:
  void ReadParams(TimeValue t, Interval& valid) override;
  void ResetParams(TimeValue t) override;
  bool Shade(ShadeContext& sc, AColor& c) override;
  bool ShadeBump(ShadeContext& sc, Point3& n) override;
  ParamMap2UserDlgProc* NewMainDlgProc() override;

 private:
  // The map of key number in the "submaps" list, or null.
  Texmap* listedKeyMap(int number) const;
  // Stores map as key number's map, in the list (at the current time) and the key list.
  void storeKeyMap(int number, Texmap* map);
  // Copies the selected key into the three "Key parameters" values while the rollout is open.
  void mirrorSelectedKey(TimeValue t);

  gradientmap::GradientKeys keys_;
  gradientmap::GradientSettings settings_;
  gradientmap::IGradient* editor_ = nullptr;
};
