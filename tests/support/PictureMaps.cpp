/*
 * Implements the test bitmap and the flat map, with the descriptor that gives the bitmap its
 * parameter block. A file name set in the block reaches the evaluated colour and bump only through
 * Update, which looks it up in the picture table.
 */
#include "tests/support/PictureMaps.h"

#include "sdk/CoreInterface.h"

namespace variontest {
namespace {

constexpr ParamID kFiltering = 8;
constexpr ParamID kFileName = 16;

class Desc : public ClassDesc2 {
 public:
  bool IsPublic() override { return false; }
  Animatable* Create(bool) override { return new TestBitmap; }
  const char* ClassName() override { return "Test bitmap"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  // Must stay equal to what TestBitmap::ClassID returns.
  Class_ID ClassID() override { return Class_ID(0x240, 0); }
  const char* Category() override { return ""; }
};

// Both statics are built on first use, the descriptor first because the block description takes
// its address.
Desc& desc() {
  static Desc d;
  static ParamBlockDesc2 block({.id = 0, .name = "bitmap", .ref = 0, .flags = BLOCK_AUTO_CONSTRUCT},
                               &d,
                               {
                                   {.id = kFiltering, .name = "filtering", .type = ParamType::Int},
                                   {.id = kFileName, .name = "fileName", .type = ParamType::String},
                               });
  return d;
}

}  // namespace

ClassDesc2* TestBitmapDesc() { return &desc(); }

void RegisterTestBitmap() {
  // The static's initialiser runs once, so repeated calls register the class a single time.
  static const bool registered = GetCOREInterface()->GetClassFactory().Register(&desc());
  (void)registered;
}

TestBitmap::TestBitmap() { desc().MakeAutoParamBlocks(this); }

void TestBitmap::SetReference(int i, ReferenceTarget* target) {
  // Any target that is not a parameter block, null included, clears block_; other indices are
  // ignored.
  if (i == 0) block_ = dynamic_cast<IParamBlock2*>(target);
}

void TestBitmap::Update(TimeValue t, Interval& valid) {
  std::string path;
  block_->GetValue(kFileName, t, path, valid);
  // Resetting first keeps an earlier picture from lingering: going from /maps/a.png to an unlisted
  // path gives kUnknownColor and a zero bump.
  color_ = kUnknownColor;
  bump_ = Point3(0.0f, 0.0f, 0.0f);
  for (const Picture& picture : kPictures) {
    if (path == picture.path) {
      color_ = picture.color;
      bump_ = picture.bump;
    }
  }
}

ReferenceTarget* TestBitmap::Clone(RemapDir& remap) {
  auto* copy = new TestBitmap;
  copy->CopyBaseFrom(*this);
  // Replaces the block the constructor made with the clone of this one. The colour and bump are
  // not copied, so the clone needs its own Update before it shows the picture.
  copy->ReplaceReference(0, remap.CloneRef(block_));
  BaseClone(this, copy, remap);
  return copy;
}

std::string TestBitmap::FileName() const { return block_->GetStr(kFileName); }

int TestBitmap::Filtering() const { return block_->GetInt(kFiltering); }

ReferenceTarget* FlatMap::Clone(RemapDir& remap) {
  // The copy's counters start at zero.
  auto* copy = new FlatMap(color_, bump_);
  copy->CopyBaseFrom(*this);
  BaseClone(this, copy, remap);
  return copy;
}

}  // namespace variontest
