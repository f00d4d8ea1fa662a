#pragma once

#include "sdk/ParamMap2.h"

class Varion;

// The "Parameters" rollout's procedure: the three commands of its buttons and banner. It
// answers every command message as handled and leaves all other messages to the parameter map.
class VarionDlgProc : public ParamMap2UserDlgProc {
 public:
  explicit VarionDlgProc(Varion* map) : map_(map) {}

  // "Open files" runs the open-file command with the rollout as owner, "Reload files" the
  // reload command, the banner opens the maker's web page.
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  void SetThing(ReferenceTarget* thing) override;
  void DeleteThis() override { delete this; }

 private:
  Varion* map_;
};
