/*
 * Derives dialog 101 from dialog 114 by copying its controls and renumbering two of them, so a
 * change to the table of 114 reaches both dialogs.
 */
#include "resources/VarionLibraryDialog.h"

#include <vector>

#include "resources/VarionDialog.h"

namespace {

// Dialog 114's seed edit and spinner, and where the standalone library's rollout puts them.
struct MovedControl {
  int from, to;
};
constexpr MovedControl kSeedControls[] = {{1015, 1508}, {1017, 1509}};

std::vector<DialogControl> libraryControls() {
  std::vector<DialogControl> controls(kVarionParamsDialog.controls.begin(),
                                      kVarionParamsDialog.controls.end());
  for (DialogControl& control : controls) {
    for (const MovedControl& moved : kSeedControls) {
      // There is no break after a match, so a new id must not equal the old id of a later pair, or
      // the control would be renumbered twice.
      if (control.id == moved.from) control.id = moved.to;
    }
  }
  return controls;
}

}  // namespace

const DialogLayout& VarionLibraryParamsDialog() {
  // Static, and built before the layout, so the vector outlives the layout made from it. Copying
  // waits for the first call because kVarionParamsDialog is a global of another source file.
  static const std::vector<DialogControl> controls = libraryControls();
  static const DialogLayout layout{101, kVarionParamsDialog.width, kVarionParamsDialog.height,
                                   controls};
  return layout;
}
