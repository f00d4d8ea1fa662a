#pragma once

#include "sdk/Color.h"
#include "sdk/Interval.h"
#include "sdk/Point3.h"
#include "sdk/Texmap.h"

class ClassDesc2;
class IParamBlock2;

// Class id of the host's texture output.
inline constexpr Class_ID TEXTURE_OUTPUT_CLASS_ID(0x00000c20, 0x0000000);

// Parameter ids of the texture output's block.
enum TextureOutputParam : ParamID {
  kOutputAmount = 0,
  kOutputRGBLevel = 1,
  kOutputRGBOffset = 2,
  kOutputInvert = 3,
  kOutputClamp = 4,
  kOutputAlphaFromRGB = 5,
  kOutputBumpAmount = 6,
};

// The output stage of a texture map: adjusts what the map computed before it leaves the map.
// At its defaults (amount 1, level 1, offset 0, bump amount 1, switches off) it changes
// nothing. A colour goes through, in this order:
//   invert            rgb = 1 - rgb
//   alpha from RGB    a = (r + g + b) / 3 of that colour
//   output amount     rgb *= amount
//   RGB level, offset rgb = rgb * level + offset
//   clamp             every channel, alpha included, limited to 0..1
// A single value goes the same way; a bump vector is scaled by the bump amount and turned
// around when inverted. The filters read the values cached by the last Update (or Reset).
class TextureOutput : public MtlBase {
 public:
  TextureOutput();

  // Inline, channel by channel in registers: every shaded sample is filtered.
  AColor Filter(const AColor& c) const;
  float Filter(float f) const;
  Point3 Filter(const Point3& bump) const;

  void Update(TimeValue t, Interval& valid) override;
  // Every parameter back to its default at the host's current time.
  void Reset() override;
  Interval Validity(TimeValue t) override;
  ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;

  Class_ID ClassID() override { return TEXTURE_OUTPUT_CLASS_ID; }
  SClass_ID SuperClassID() override { return TEXOUTPUT_CLASS_ID; }
  std::string GetClassName() override { return "Texture Output"; }

  int NumRefs() override { return 1; }
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(const Interval& changeInt, ReferenceTarget* hTarget, PartID& partID,
                             RefMessage message) override;
  int NumSubs() override { return 1; }
  Animatable* SubAnim(int i) override;
  std::string SubAnimName(int i) override;
  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int i) override;
  IParamBlock2* GetParamBlockByID(BlockID id) override;
  ReferenceTarget* Clone(RemapDir& remap) override;

  IParamBlock2* Block() const { return pblock_; }

 private:
  struct Settings {
    float amount = 1.0f;
    float rgbLevel = 1.0f;
    float rgbOffset = 0.0f;
    bool invert = false;
    bool clamp = false;
    bool alphaFromRGB = false;
    float bumpAmount = 1.0f;
  };

  IParamBlock2* pblock_ = nullptr;
  Settings settings_;
  Interval validity_ = NEVER;
};

inline AColor TextureOutput::Filter(const AColor& c) const {
  const Settings& s = settings_;
  float r = c.r, g = c.g, b = c.b, a = c.a;
  if (s.invert) {
    r = 1.0f - r;
    g = 1.0f - g;
    b = 1.0f - b;
  }
  if (s.alphaFromRGB) a = (r + g + b) / 3.0f;
  r = r * s.amount * s.rgbLevel + s.rgbOffset;
  g = g * s.amount * s.rgbLevel + s.rgbOffset;
  b = b * s.amount * s.rgbLevel + s.rgbOffset;
  AColor out(r, g, b, a);
  if (s.clamp) out.ClampMinMax();
  return out;
}

inline float TextureOutput::Filter(float f) const {
  const Settings& s = settings_;
  if (s.invert) f = 1.0f - f;
  const float out = f * s.amount * s.rgbLevel + s.rgbOffset;
  if (s.clamp) return out > 0.0f ? (out < 1.0f ? out : 1.0f) : 0.0f;
  return out;
}

inline Point3 TextureOutput::Filter(const Point3& bump) const {
  const Point3 scaled = bump * settings_.bumpAmount;
  return settings_.invert ? -scaled : scaled;
}

// A new texture output at its defaults.
TextureOutput* GetNewDefaultTextureOutput();

// The descriptor of the texture output class (registered with the core's class factory).
ClassDesc2* GetTextureOutputDesc();
