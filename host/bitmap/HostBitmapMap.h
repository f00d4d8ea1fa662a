#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/bitmap/BitmapSampler.h"
#include "host/bitmap/UvGenerator.h"
#include "sdk/Texmap.h"

class ClassDesc2;
class IParamBlock2;

namespace zelkan::host {

// The host's bitmap map: a picture file shown through a standard UV generator.
inline constexpr Class_ID BITMAP_TEXTURE_CLASS_ID(0x240, 0);

// Blocks, each the owner's reference of the same number.
enum BitmapBlock : BlockID { kBitmapBlock = 0, kCoordinatesBlock = 1 };

// Parameters of the first block.
enum BitmapParam : ParamID { kBitmapFiltering = 8, kBitmapFileName = 16 };

// Parameters of the UV generator's block.
enum CoordinatesParam : ParamID {
  kCoordChannel = 0,
  kCoordUOffset = 1,
  kCoordVOffset = 2,
  kCoordUTiling = 3,
  kCoordVTiling = 4,
  kCoordAngle = 5,
  kCoordUTile = 6,
  kCoordVTile = 7,
  kCoordBlur = 8,
};

// What a map shows when its file is missing or unreadable: opaque magenta.
inline constexpr AColor kMissingBitmapColor(1.0f, 0.0f, 1.0f, 1.0f);

// Reads its file (PNG, JPEG or EXR; a relative name below the scene's directory) at Update
// when the name changed or a reload was asked for (see loadBitmap). A file that cannot be read,
// or whose picture would take more than is left of the bitmaps' memory budget, gives one
// warning naming it and the reason, and the map shows kMissingBitmapColor; with no file name
// it shows transparent black. The bump is the slope of the picture's mean of r, g and b, one
// texel either side, tilting the normal away from brighter texels.
class HostBitmapMap : public Texmap {
 public:
  HostBitmapMap();

  AColor EvalColor(ShadeContext& sc) override;
  Point3 EvalNormalPerturb(ShadeContext& sc) override;
  void Update(TimeValue t, Interval& valid) override;
  void Reset() override;
  Interval Validity(TimeValue t) override;
  // The rollouts of both blocks, laid out as in BitmapRollouts.
  ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;

  // Reads the file again now, even when its name did not change, and tells the dependents.
  void ReloadFile() override;
  // The UV generator's blur at t, as the multi-texture map sets it.
  void SetCoordinateBlur(float blur, TimeValue t) override;

  Class_ID ClassID() override { return BITMAP_TEXTURE_CLASS_ID; }
  std::string GetClassName() override { return "Bitmap"; }
  int NumRefs() override { return 2; }
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(const Interval& changeInt, ReferenceTarget* hTarget, PartID& partID,
                             RefMessage message) override;
  int NumParamBlocks() override { return 2; }
  IParamBlock2* GetParamBlock(int i) override;
  IParamBlock2* GetParamBlockByID(BlockID id) override;
  ReferenceTarget* Clone(RemapDir& remap) override;

 private:
  void load();
  float heightAt(const Point3& channelPoint) const;

  IParamBlock2* blocks_[2] = {nullptr, nullptr};
  Interval validity_ = NEVER;
  std::string fileName_, loadedName_;
  bool reloadRequested_ = false;
  bool failed_ = false;
  BitmapFiltering filtering_ = BitmapFiltering::Pyramidal;
  UvGenerator generator_;
  std::unique_ptr<BitmapSampler> sampler_;
};

// The descriptor registered with the class factory.
ClassDesc2* GetHostBitmapMapDesc();

}  // namespace zelkan::host
