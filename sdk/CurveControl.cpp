/*
 * Keeps a set of curves over shared X and Y ranges, together with the view state that says which
 * of them show and at what zoom and scroll. Changes to the ranges or the number of curves are
 * carried into the curves directly, while view setters only store their value and ask for a
 * redraw. A registered resource maker is owned here and is looked up for its callback whenever a
 * curve is made or reset. NotifyCurveChanged is the route by which dependents and the window both
 * learn of an edit.
 */
#include "sdk/CurveControl.h"

#include <utility>

#include "sdk/ClassDesc.h"
#include "sdk/Window.h"

namespace {

class CurveControlClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return false; }
  Animatable* Create(bool) override { return new ICurveCtl(); }
  const char* ClassName() override { return "CurveControl"; }
  SClass_ID SuperClassID() override { return REF_TARGET_CLASS_ID; }
  Class_ID ClassID() override { return CURVE_CONTROL_CLASS_ID; }
  const char* Category() override { return ""; }
};

}  // namespace

ICurveCtl::ICurveCtl() = default;

ICurveCtl::~ICurveCtl() {
  letWindowGo();
  if (resourceMaker_ != nullptr) resourceMaker_->DeleteThis();
}

void ICurveCtl::SetXRange(float minimum, float maximum, BOOL rescale) {
  const float oldWidth = xMax_ - xMin_;
  // A zero old width would divide by zero, so the points then stay put. Going from 0..1 to 0..10
  // gives factor 10: x 0.5 becomes 5, and a handle x of -0.1 becomes -1, scaled without an offset
  // because handles are relative to their point. This must run before xMin_ is overwritten.
  if (rescale != FALSE && oldWidth != 0.0f) {
    const float factor = (maximum - minimum) / oldWidth;
    const auto rescaled = [&](CurvePointPlace place) {
      place.p.x = minimum + (place.p.x - xMin_) * factor;
      place.in.x *= factor;
      place.out.x *= factor;
      return place;
    };
    for (const auto& curve : curves_) {
      for (auto& point : curve->points_) point.place.TransformValues(rescaled);
    }
  }
  xMin_ = minimum;
  xMax_ = maximum;
  for (const auto& curve : curves_) curve->pointsChanged(false);
}

void ICurveCtl::SetYRange(float minimum, float maximum) {
  yMin_ = minimum;
  yMax_ = maximum;
}

void ICurveCtl::SetNumCurves(int count, BOOL) {
  const int before = GetNumCurves();
  if (count < 0) count = 0;
  if (count < before) curves_.erase(curves_.begin() + count, curves_.end());
  for (int i = before; i < count; ++i) {
    curves_.push_back(std::unique_ptr<ICurve>(new ICurve(this)));
    curves_.back()->SetNumPts(2);
  }
  displayMode_.SetSize(count, true);
  // Callbacks wait until all the new curves exist, so one hearing of curve 1 while growing from 1
  // to 3 can already reach curve 2. When the count shrinks this loop does not run.
  for (int i = before; i < count; ++i) {
    displayMode_.Set(i);
    if (ResourceMakerCallback* cb = callback()) cb->NewCurveCreatedCallback(i, this);
  }
}

ICurve* ICurveCtl::GetControlCurve(int i) {
  return const_cast<ICurve*>(std::as_const(*this).GetControlCurve(i));
}

const ICurve* ICurveCtl::GetControlCurve(int i) const {
  return i >= 0 && i < GetNumCurves() ? curves_[static_cast<size_t>(i)].get() : nullptr;
}

void ICurveCtl::RegisterResourceMaker(ReferenceMaker* maker) {
  // Registering the same maker again must stop here, or the next line would free the one being
  // kept.
  if (maker == resourceMaker_) return;
  if (resourceMaker_ != nullptr) resourceMaker_->DeleteThis();
  resourceMaker_ = maker;
}

ResourceMakerCallback* ICurveCtl::callback() const {
  if (resourceMaker_ == nullptr) return nullptr;
  return static_cast<ResourceMakerCallback*>(
      resourceMaker_->GetInterface(RESOURCE_MAKER_CALLBACK_INTERFACE_ID));
}

void ICurveCtl::ResetCurves() {
  for (int i = 0; i < GetNumCurves(); ++i) {
    ICurve& curve = *curves_[static_cast<size_t>(i)];
    // Without clearing first, SetNumPts would lay the two points along the old shape.
    curve.points_.clear();
    curve.SetNumPts(2);
    if (ResourceMakerCallback* cb = callback()) cb->ResetCallback(i, this);
  }
  NotifyCurveChanged();
}

void ICurveCtl::SetDisplayMode(const BitArray& mode) {
  displayMode_ = mode;
  Redraw();
}

void ICurveCtl::SetActive(BOOL active) {
  active_ = active != FALSE;
  Redraw();
}

void ICurveCtl::SetZoomValues(float x, float y) {
  zoom_ = {x, y};
  Redraw();
}

void ICurveCtl::SetScrollValues(int x, int y) {
  scroll_ = {x, y};
  Redraw();
}

void ICurveCtl::ZoomExtents() {
  RECT area;
  if (GetClientRect(parent_, &area) == FALSE) return;
  const float width = xMax_ - xMin_;
  const float height = yMax_ - yMin_;
  // An empty range keeps the old zoom, though the scroll is still reset. A 200 by 100 client area
  // over X 0..10 and Y 0..1 gives zoom 20 and 100.
  if (width > 0.0f && height > 0.0f) {
    zoom_ = {static_cast<float>(area.right) / width, static_cast<float>(area.bottom) / height};
  }
  scroll_ = {0, 0};
  Redraw();
}

void ICurveCtl::Redraw() {
  if (drawing_) InvalidateRect(parent_, nullptr, TRUE);
}

void ICurveCtl::NotifyCurveChanged() {
  NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  Redraw();
}

ReferenceTarget* ICurveCtl::Clone(RemapDir& remap) {
  auto* copy = new ICurveCtl();
  copy->title_ = title_;
  copy->flags_ = flags_;
  copy->xMin_ = xMin_;
  copy->xMax_ = xMax_;
  copy->yMin_ = yMin_;
  copy->yMax_ = yMax_;
  for (const auto& curve : curves_) {
    copy->curves_.push_back(std::unique_ptr<ICurve>(new ICurve(*curve)));
    // The copied curve still points at the original control until this line redirects it.
    copy->curves_.back()->control_ = copy;
  }
  copy->displayMode_ = displayMode_;
  copy->zoom_ = zoom_;
  copy->scroll_ = scroll_;
  BaseClone(this, copy, remap);
  return copy;
}

ClassDesc2* GetCurveControlDesc() {
  static CurveControlClassDesc desc;
  return &desc;
}
