#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/BitArray.h"
#include "sdk/Interval.h"
#include "sdk/KeyTrack.h"
#include "sdk/Point2.h"
#include "sdk/Reference.h"
#include "sdk/WinTypes.h"

class ClassDesc2;
class ICurveCtl;
namespace curvecontrol {
class CurveWindowLink;
}

// The host's curve control: curves over an X range, drawn and edited in a window of a
// rollout, and read by x. Created through the class factory with REF_TARGET_CLASS_ID and
// CURVE_CONTROL_CLASS_ID; a reference target that is cloned and saved with its owner.
inline constexpr Class_ID CURVE_CONTROL_CLASS_ID(0x14585773, 0x483a7dcf);

// The interface a resource maker registered with a curve control answers for
// GetInterface, giving the control its ResourceMakerCallback.
inline constexpr uint32_t RESOURCE_MAKER_CALLBACK_INTERFACE_ID = 0x2474334A;

// Point flags. A smooth point keeps its in handle opposite its out handle; a corner point
// takes both as given (zero handles make straight segments).
inline constexpr uint32_t CURVEP_CORNER = 0x1;
inline constexpr uint32_t CURVEP_BEZIER = 0x2;
inline constexpr uint32_t CURVEP_SELECTED = 0x4;

struct CurvePoint {
  Point2 p;
  // Handles relative to p: in towards the previous point, out towards the next.
  Point2 in;
  Point2 out;
  uint32_t flags = CURVEP_CORNER;
};

// Where a point and its handles are: what the keys of a moving point hold.
struct CurvePointPlace {
  Point2 p;
  Point2 in;
  Point2 out;

  bool operator==(const CurvePointPlace&) const = default;
};

template <>
struct KeyComponents<CurvePointPlace> {
  static constexpr int kCount = 6;
  static double get(const CurvePointPlace& v, int k) {
    const Point2& part = k < 2 ? v.p : (k < 4 ? v.in : v.out);
    return part[k % 2];
  }
  static void set(CurvePointPlace& v, int k, double x) {
    Point2& part = k < 2 ? v.p : (k < 4 ? v.in : v.out);
    part[k % 2] = static_cast<float>(x);
  }
};

using CurvePointKey = TrackKey<CurvePointPlace>;

// Told by the curve control when it resets a curve or makes a new one, and asked for its
// button images and tool tips. The defaults leave everything to the control.
class ResourceMakerCallback {
 public:
  virtual ~ResourceMakerCallback() = default;
  // True when the callback supplied the buttons' images.
  virtual bool SetCustomImageList() { return false; }
  // True when the callback supplied the tool tip of button.
  virtual bool GetToolTip(int /*button*/, std::string& /*tip*/) { return false; }
  virtual void ResetCallback(int /*curve*/, ICurveCtl* /*control*/) {}
  virtual void NewCurveCreatedCallback(int /*curve*/, ICurveCtl* /*control*/) {}
  virtual void* GetInterface(uint32_t /*id*/) { return nullptr; }
};

// One curve of a control: points sorted by x, joined by cubic segments shaped by the handles.
// A point holds still, or moves over time by keys of its place (p and handles; its flags stay):
// at any time the curve joins the points where they are then, in the order of their x.
// Reading (GetPoint, GetValue) changes nothing the other readers see, so render threads may
// read while nobody edits.
class ICurve {
 public:
  int GetNumPts() const { return static_cast<int>(points_.size()); }
  // Lays count points evenly over the control's X range as corner points following the
  // shape at the host's current time, holding still; at least two.
  void SetNumPts(int count);
  // Point i at t; valid is narrowed to the span over which its place holds.
  CurvePoint GetPoint(TimeValue t, int i, Interval* valid = nullptr) const;
  // Moves point i at t as the host's animate mode says (see Animating): with it on, the
  // point gets (or changes) its key at t, and a point that held still also a key at the start
  // of the animation range where it was; with it off, a point that holds still is moved and
  // the keys of a moving one shift by the move. With checkRange its x stays between its
  // neighbours' at t (the end points within the X range); y is never limited. With notify the
  // control tells its dependents.
  void SetPoint(TimeValue t, int i, const CurvePoint* point, BOOL checkRange = TRUE,
                BOOL notify = TRUE);
  // Replaces every point by points (at least two), in the order given, each holding still;
  // their handles are taken as SetPoint takes them. With notify the control tells its
  // dependents.
  void SetPoints(const std::vector<CurvePoint>& points, BOOL notify = TRUE);
  // The keys of point i: none while it holds still.
  std::vector<CurvePointKey> GetPointKeys(int i) const;
  // Gives point i these keys; false, and nothing changes, unless there is at least one and
  // their times rise strictly.
  bool SetPointKeys(int i, const std::vector<CurvePointKey>& keys, BOOL notify = TRUE);
  // Whether any point moves.
  bool IsAnimated() const { return animated_; }
  // Inserts a corner point at x on the curve as it is at the host's current time, holding
  // still; answers its index.
  int Insert(float x);
  // Removes point i unless only two are left.
  void Delete(int i);
  // The CURVEP_SELECTED flag of point i. Selecting changes neither the curve nor its values, so
  // the dependents are not told; the control redraws.
  bool IsSelected(int i) const;
  void SetSelected(int i, bool selected);

  // The curve's y at x at time t; beyond the end points the end values hold. Values are not
  // limited to the Y range. valid is narrowed to the span over which every point holds
  // (forever while none moves). The lookup table is a sampled copy of a curve whose points
  // hold still, rebuilt at every edit; a curve whose points move is always evaluated exactly.
  float GetValue(TimeValue t, float x, Interval& valid, BOOL useLookupTable = FALSE) const;
  float GetValue(TimeValue t, float x) const;

  void SetPenProperty(COLORREF color, int width = 0, int style = PS_SOLID);
  void GetPenProperty(COLORREF& color, int& width, int& style) const;
  void SetDisabledPenProperty(COLORREF color, int width = 0, int style = PS_SOLID);
  void GetDisabledPenProperty(COLORREF& color, int& width, int& style) const;

 private:
  friend class ICurveCtl;
  explicit ICurve(ICurveCtl* control);

  // The points at t sorted by x, narrowing valid to the span over which they hold.
  const std::vector<CurvePoint>& pointsAt(TimeValue t, Interval& valid) const;
  void pointsChanged(bool notify);

  struct Pen {
    COLORREF color = RGB(0, 0, 0);
    int width = 0;
    int style = PS_SOLID;
  };
  struct StoredPoint {
    KeyTrack<CurvePointPlace> place;
    uint32_t flags = CURVEP_CORNER;
  };

  ICurveCtl* control_;
  std::vector<StoredPoint> points_;
  // The points as they hold still (while none moves), and the curve's number for this state
  // of its points, new at every edit.
  std::vector<CurvePoint> still_;
  bool animated_ = false;
  uint64_t serial_ = 0;
  std::vector<float> lookup_;
  Pen pen_;
  Pen disabledPen_ = {RGB(128, 128, 128), 0, PS_SOLID};
};

// Control flags (SetCCFlags) are kept as given; they choose buttons and decorations.
//
// While drawing is on, the control draws itself into its parent window: a grid over the X and
// Y ranges, the shown curves with their pens (the disabled pens while the control is inactive
// or the window greyed), each point as a small square (filled yellow when selected) and the
// handles of selected bezier points. The window then answers className() "CurveControl" and
// takes the user's mouse, while the control is active and the window not greyed:
// - a left press on a point selects it alone, or with Ctrl adds it to the selection (pressing
//   a point already selected keeps the selection); dragging then moves the selected points
//   together, their x no further than the nearest unselected point or the X range, their y
//   within the Y range (a point already beyond it is not pushed further out);
// - a left press on a handle of a selected bezier point drags that handle; the other handle of
//   a smooth point turns to stay opposite;
// - a left press elsewhere clears the selection, unless Ctrl is held;
// - a double click on a shown curve away from its points inserts a point there and selects
//   it (holding the button then drags it);
// - a right click on a point deletes it; the end points stay.
// Every edit tells the dependents as SetPoint, Insert and Delete do.
class ICurveCtl : public ReferenceTarget {
 public:
  ICurveCtl();
  ~ICurveCtl() override;

  Class_ID ClassID() override { return CURVE_CONTROL_CLASS_ID; }
  SClass_ID SuperClassID() override { return REF_TARGET_CLASS_ID; }
  std::string GetClassName() override { return "CurveControl"; }

  void SetTitle(const char* title) { title_ = title != nullptr ? title : ""; }
  const std::string& GetTitle() const { return title_; }
  void SetCCFlags(uint32_t flags) { flags_ = flags; }
  uint32_t GetCCFlags() const { return flags_; }

  // With rescale the points keep their place relative to the range.
  void SetXRange(float minimum, float maximum, BOOL rescale = TRUE);
  Point2 GetXRange() const { return {xMin_, xMax_}; }
  void SetYRange(float minimum, float maximum);
  Point2 GetYRange() const { return {yMin_, yMax_}; }

  // New curves run straight from (x min, y min) to (x max, y max); the resource maker's
  // callback hears of each. undo is accepted for the host's undo system, which this model has
  // not.
  void SetNumCurves(int count, BOOL undo = FALSE);
  int GetNumCurves() const { return static_cast<int>(curves_.size()); }
  ICurve* GetControlCurve(int i);
  const ICurve* GetControlCurve(int i) const;

  // Takes the resource maker (freed with DeleteThis when replaced or when the control goes).
  void RegisterResourceMaker(ReferenceMaker* maker);
  ReferenceMaker* GetResourceMaker() const { return resourceMaker_; }
  // What the user's reset button does: each curve back to two points, then the callback.
  void ResetCurves();

  // The window the control draws itself into: a plain window (a window of another class or
  // with control state of its own is not taken). A window holds one curve control; another
  // control given the same window takes it over, and this one's GetHWND answers nullptr.
  // The window and the control may go in either order: a window destroyed first is let go
  // (GetHWND answers nullptr), a control destroyed first leaves the window plain again.
  void SetCustomParentWnd(HWND parent);
  HWND GetHWND() const { return parent_; }
  // Curves shown: bit i for curve i.
  void SetDisplayMode(const BitArray& mode);
  const BitArray& GetDisplayMode() const { return displayMode_; }
  // Whether the control draws into its window and takes its mouse messages.
  void EnableDraw(BOOL on);
  bool IsDrawing() const { return drawing_; }
  // An active control takes the user's input.
  void SetActive(BOOL active);
  bool IsActive() const { return active_; }
  // The view, in pixels per unit of x and y and pixels of scroll (sdk/CurveControlView.h).
  void SetZoomValues(float x, float y);
  Point2 GetZoomValues() const { return zoom_; }
  void SetScrollValues(int x, int y);
  IPoint2 GetScrollValues() const { return scroll_; }
  // Fits the view to the ranges: zoom so the X and Y ranges fill the window, scroll 0.
  void ZoomExtents();
  // Asks the window to redraw.
  void Redraw();

  // A copy with the same curves, ranges, title, flags and view; it has no resource maker.
  ReferenceTarget* Clone(RemapDir& remap) override;

  // A point moved: the dependents hear REFMSG_CHANGE.
  void NotifyCurveChanged();

 private:
  friend class curvecontrol::CurveWindowLink;

  ResourceMakerCallback* callback() const;
  // The window went before the control.
  void windowGone() { parent_ = nullptr; }
  // Hands the window back plain.
  void letWindowGo();
  // The window's messages reach the control while it draws.
  void routeWindow();

  std::string title_;
  uint32_t flags_ = 0;
  float xMin_ = 0.0f, xMax_ = 1.0f;
  float yMin_ = 0.0f, yMax_ = 1.0f;
  // Curves stay where they are as others are added, so callers may keep their pointers.
  std::vector<std::unique_ptr<ICurve>> curves_;
  ReferenceMaker* resourceMaker_ = nullptr;
  HWND parent_ = nullptr;
  BitArray displayMode_;
  bool drawing_ = false;
  bool active_ = false;
  Point2 zoom_ = {1.0f, 1.0f};
  IPoint2 scroll_;
};

// The descriptor that lets the class factory make curve controls.
ClassDesc2* GetCurveControlDesc();
