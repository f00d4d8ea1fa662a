#pragma once

#include "shading/RolloutConventions.h"

class ZelkanGradient;

namespace gradientmap {
class IGradient;
}

// The "Parameters" rollout's procedure: binds the key editor control to the map's key list
// when the rollout starts (and to another map's when the rollout is handed over), releases
// it when the rollout goes, fills the six combo boxes from the string table and selects
// their current values, and writes the "Key parameters" edits into the selected key.
class ZelkanGradientDlgProc : public ZelkanDlgProc {
 public:
  explicit ZelkanGradientDlgProc(ZelkanGradient* map);
  ~ZelkanGradientDlgProc() override;

  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  void SetThing(ReferenceTarget* thing) override;

 private:
  void attach(HWND dialog);
  void release();
  // A "Key parameters" edit: true when msg from control was one.
  bool editKey(TimeValue t, UINT msg, int control);

  ZelkanGradient* gradient_;
  gradientmap::IGradient* editor_ = nullptr;
};
