#pragma once

#include <span>

#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"

class ZelkanTexmap;

// What the main rollouts of the maps do alike: lock buttons captioned "L", combo and list boxes
// filled from the string table when the dialog starts, and their selections taken from the
// block whenever it starts or is shown.

// A combo or list box, the parameter it shows, and the string ids of its items in order.
struct ComboRow {
  int control;
  ParamID param;
  std::span<const int> items;
};

struct RolloutLayout {
  std::span<const int> lockButtons;
  std::span<const ComboRow> combos;
};

void SetLockCaptions(HWND dialog, std::span<const int> buttons);
// Items come from the string table of the module that owns desc.
void FillCombos(HWND dialog, const ParamBlockDesc2& desc, std::span<const ComboRow> combos);
void SelectCombos(HWND dialog, IParamBlock2& block, TimeValue t, std::span<const ComboRow> combos);

// The main-rollout procedure of the conventions above, for layout. SetThing binds another map
// and refreshes its control states. A map with more to do derives from it.
class ZelkanDlgProc : public ParamMap2UserDlgProc {
 public:
  ZelkanDlgProc(ZelkanTexmap* map, const RolloutLayout& layout) : map_(map), layout_(layout) {}

  // WM_INITDIALOG and WM_SHOWWINDOW are handled (TRUE); every other message is left to the
  // parameter map (FALSE).
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  void SetThing(ReferenceTarget* thing) override;
  void DeleteThis() override { delete this; }

 protected:
  ZelkanTexmap* Map() const { return map_; }
  void Bind(ReferenceTarget* thing);

 private:
  ZelkanTexmap* map_;
  RolloutLayout layout_;
};
