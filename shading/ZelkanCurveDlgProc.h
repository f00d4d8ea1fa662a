#pragma once

#include "sdk/ParamMap2.h"

class ZelkanTexmap;

// The "Curve parameters" rollout's procedure: embeds the map's curve control in frame 1008
// whenever the rollout starts or is shown (and whenever the control sits elsewhere), and lets
// it go when the rollout is destroyed. The same procedure serves every map with a curve.
class ZelkanCurveDlgProc : public ParamMap2UserDlgProc {
 public:
  explicit ZelkanCurveDlgProc(ZelkanTexmap* map) : map_(map) {}

  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  // Lets the current map's control go, then binds thing.
  void SetThing(ReferenceTarget* thing) override;
  void DeleteThis() override { delete this; }

 private:
  ZelkanTexmap* map_;
};

using ZelkanCurveDlgProcNOISE = ZelkanCurveDlgProc;
using ZelkanCurveDlgProcGRADIENT = ZelkanCurveDlgProc;
