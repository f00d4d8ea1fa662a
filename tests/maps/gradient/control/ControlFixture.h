#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "maps/gradient/GradientParams.h"
#include "resources/GradientDialog.h"
#include "sdk/MaterialEditor.h"
#include "sdk/Menu.h"
#include "sdk/UserActions.h"
#include "sdk/Window.h"
#include "tests/maps/gradient/map/GradientMapFixture.h"

namespace controltest {

using namespace gradienttest;

// Where the control of rollout 109 draws, worked out by hand from its 213 x 40 dialog units
// (319 x 65 pixels): positions 0 to 1 run over columns 5 to 313 (308 columns); the band
// fills rows 2 to 49, the ticks rows 50 to 52, the markers (9 columns wide, centred on
// their key's column) rows 53 to 62.
inline constexpr int kWidth = 319;
inline constexpr int kHeight = 65;
inline constexpr int kBandRow = 25;
inline constexpr int kTickRow = 51;
inline constexpr int kMarkerRow = 58;

inline constexpr COLORREF kBackground = RGB(212, 208, 200);
inline constexpr COLORREF kFrame = RGB(0, 0, 0);
inline constexpr COLORREF kSelectedFrame = RGB(255, 255, 0);

inline const AColor kRed(1.0f, 0.0f, 0.0f, 1.0f);
inline const AColor kGreen(0.0f, 1.0f, 0.0f, 1.0f);
inline const AColor kBlue(0.0f, 0.0f, 1.0f, 1.0f);

// Installs a menu chooser for the life of the object.
class ChooserScope {
 public:
  explicit ChooserScope(MenuChooser chooser) : previous_(InstallMenuChooser(std::move(chooser))) {}
  ~ChooserScope() { InstallMenuChooser(std::move(previous_)); }
  ChooserScope(const ChooserScope&) = delete;
  ChooserScope& operator=(const ChooserScope&) = delete;

 private:
  MenuChooser previous_;
};

// A gradient map whose rollout is open in the material editor, going from red at 0 to blue
// at 1, with its key editor control.
class GradientControlTest : public GradientMapTest {
 protected:
  GradientControlTest() {
    Main()->SetValue(p_colors, 0, kRed, 0);
    Main()->SetValue(p_colors, 0, kBlue, 1);
    editor.Edit(map);
    page = editor.FindRollout(kGradientDialog);
    control = GetDlgItem(page, kGradientEditorControl);
    Rerender();
  }

  void Rerender() { Update(GetCOREInterface()->GetTime()); }

  // What the control shows now, after the repaints it asked for.
  COLORREF Pixel(int x, int y) {
    UpdateWindow(control);
    return control->pixels().at(x, y);
  }

  // A left press, with Alt held down while the control takes it when alt says so.
  void Press(int x, int y, bool alt = false) {
    ASSERT_TRUE(UserMouse(control, WM_LBUTTONDOWN, x, y, MK_LBUTTON, alt));
  }
  void Release(int x, int y) { ASSERT_TRUE(UserMouse(control, WM_LBUTTONUP, x, y, 0)); }
  void Click(int x, int y, bool alt = false) {
    Press(x, y, alt);
    Release(x, y);
  }
  void AltClick(int x, int y) { Click(x, y, true); }
  void Drag(int fromX, int toX) {
    Press(fromX, kMarkerRow);
    ASSERT_TRUE(UserMouse(control, WM_MOUSEMOVE, toX, kMarkerRow, MK_LBUTTON));
    Release(toX, kMarkerRow);
  }
  void RightClick(int x, int y) {
    ASSERT_TRUE(UserMouse(control, WM_RBUTTONDOWN, x, y, MK_RBUTTON));
    ASSERT_TRUE(UserMouse(control, WM_RBUTTONUP, x, y, 0));
  }
  // Selects a key the way the rollout does, by typing its number.
  void TypeNumber(int number) {
    ASSERT_TRUE(UserTypeText(GetDlgItem(page, 1048), std::to_string(number)));
  }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(page, id)) != 0; }
  int Selected() const { return map->Keys().selected; }

  MaterialEditor editor;
  HWND page = nullptr;
  HWND control = nullptr;
};

}  // namespace controltest
