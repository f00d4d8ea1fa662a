#pragma once

#include <string>
#include <vector>

#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace variontest {

// The pictures the test bitmap knows: the colour and bump it shows for each file.
struct Picture {
  const char* path;
  AColor color;
  Point3 bump;
};

inline constexpr Picture kPictures[] = {
    {"/maps/a.png", AColor(0.8f, 0.4f, 0.2f, 0.5f), Point3(1.0f, 0.0f, 0.0f)},
    {"/maps/b.png", AColor(0.1f, 0.9f, 0.3f, 1.0f), Point3(0.0f, 1.0f, 0.0f)},
    {"/maps/c.png", AColor(0.25f, 0.5f, 1.0f, 0.75f), Point3(0.0f, 0.0f, 1.0f)},
};

// What a file the test bitmap does not know shows.
inline constexpr AColor kUnknownColor(1.0f, 0.0f, 1.0f, 1.0f);

// A stand-in for the host's bitmap map under its class id (0x240, 0): a first block with the
// filtering (8) and file name (16) parameters, a colour and bump per file name read at update,
// and counts of the reload and blur requests it receives. Evaluation only reads, so render
// threads may share it.
class TestBitmap : public Texmap {
 public:
  TestBitmap();

  AColor EvalColor(ShadeContext&) override { return color_; }
  Point3 EvalNormalPerturb(ShadeContext&) override { return bump_; }
  void Update(TimeValue t, Interval& valid) override;
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  void ReloadFile() override { ++reloads; }
  void SetCoordinateBlur(float blur, TimeValue) override { blurs.push_back(blur); }

  Class_ID ClassID() override { return Class_ID(0x240, 0); }
  int NumRefs() override { return 1; }
  ReferenceTarget* GetReference(int i) override { return i == 0 ? block_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override;
  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int i) override { return i == 0 ? block_ : nullptr; }
  ReferenceTarget* Clone(RemapDir& remap) override;

  std::string FileName() const;
  int Filtering() const;

  int reloads = 0;
  std::vector<float> blurs;

 private:
  IParamBlock2* block_ = nullptr;
  AColor color_;
  Point3 bump_;
};

// The test bitmap's descriptor, registered with the class factory once.
ClassDesc2* TestBitmapDesc();
void RegisterTestBitmap();

// A sub-map of another class with a fixed colour and bump; it counts reload and blur requests
// too, to show that it gets none.
class FlatMap : public Texmap {
 public:
  FlatMap(const AColor& color, const Point3& bump) : color_(color), bump_(bump) {}

  AColor EvalColor(ShadeContext&) override { return color_; }
  Point3 EvalNormalPerturb(ShadeContext&) override { return bump_; }
  void Update(TimeValue, Interval&) override { ++updates; }
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  void ReloadFile() override { ++reloads; }
  void SetCoordinateBlur(float blur, TimeValue) override { blurs.push_back(blur); }
  Class_ID ClassID() override { return Class_ID(0xf1a7, 0x1); }
  ReferenceTarget* Clone(RemapDir& remap) override;

  int updates = 0;
  int reloads = 0;
  std::vector<float> blurs;

 private:
  AColor color_;
  Point3 bump_;
};

}  // namespace variontest
