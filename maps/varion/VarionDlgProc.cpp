/*
 * Routes clicks in the rollout to the current Varion, or to the web page opener, which needs no
 * map.
 */
#include "maps/varion/VarionDlgProc.h"

#include "maps/varion/Varion.h"
#include "maps/varion/VarionCommands.h"
#include "maps/varion/VarionParams.h"
#include "sdk/WindowMessages.h"

using namespace varionmap;

INT_PTR VarionDlgProc::DlgProc(TimeValue, IParamMap2*, HWND hWnd, UINT msg, WPARAM wParam, LPARAM) {
  if (msg != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case kOpenFilesButton:
      if (map_) map_->OpenFiles(hWnd);
      break;
    case kReloadFilesButton:
      if (map_) map_->ReloadFiles();
      break;
    case kBanner:
      OpenMakerPage(hWnd);
      break;
    default:
      break;
  }
  return TRUE;
}

void VarionDlgProc::SetThing(ReferenceTarget* thing) {
  // A null thing, or one that is not a Varion, leaves map_ as it was.
  if (auto* map = dynamic_cast<Varion*>(thing)) map_ = map;
}
