/*
 * Opens a map of each instantiated class in the material editor and compares what the editor shows
 * with the tables in that class's MapRow. The fixture base creates the map, Open hands it to the
 * editor, and the tests then read or drive its rollouts by dialog id and control id. Open has to
 * come first, since the rollouts looked up afterwards are those of the map being edited.
 */
#include <gtest/gtest.h>

#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamMap2.h"
#include "sdk/UserActions.h"
#include "sdk/Window.h"
#include "tests/maps/classes/MapClassTest.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace mapclasses;

// The two aliases below share this fixture but give their tests suite names of their own, so each
// suite can be instantiated for a different choice of rows.
class DialogTest : public MapClassTest {
 protected:
  HWND Open() {
    editor.Edit(map);
    return editor.FindRollout(row.mainDialog);
  }
  // The page of dialog, opened.
  HWND Page(int dialog) {
    HWND page = editor.FindRollout(dialog);
    if (page && !editor.IsOpen(page)) editor.OpenRollout(page);
    return page;
  }
  // Derived members are destroyed before base members, so the editor ends while the base's holder
  // still holds the map.
  MaterialEditor editor;
};

using DialogButtonsTest = DialogTest;
using DialogValuesTest = DialogTest;

TEST_P(DialogTest, EditorShowsEveryRolloutOfTheMap) {
  ASSERT_NE(Open(), nullptr);
  if (row.rolloutsInOrder) {
    // Fatal on a mismatch, because the loop below indexes Rollouts() with i and would run past its
    // end if the editor had fewer.
    ASSERT_EQ(editor.Rollouts().size(), row.rollouts.size());
  }
  for (size_t i = 0; i < row.rollouts.size(); ++i) {
    const Rollout& expected = row.rollouts[i];
    SCOPED_TRACE(expected.dialog);
    HWND page = editor.FindRollout(expected.dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(editor.IsOpen(page), expected.open);
    if (expected.title) {
      EXPECT_EQ(editor.FindRollout(expected.title), page);
    }
    if (row.rolloutsInOrder) {
      EXPECT_EQ(editor.Rollouts()[i].dialogId, expected.dialog);
      if (expected.title) {
        EXPECT_EQ(editor.Rollouts()[i].title, expected.title);
      }
      EXPECT_EQ(editor.Rollouts()[i].open, expected.open);
    }
  }
  auto* dialog = dynamic_cast<IAutoMParamDlg*>(editor.CurrentDialog());
  ASSERT_NE(dialog, nullptr);
  // A class with an output reference has one sub-dialog, which must show the object held there. A
  // class without one has none, and SetDlgThing must return false for the dialog and for null.
  if (row.outputRef >= 0) {
    ASSERT_EQ(dialog->NumDlgs(), 1);
    EXPECT_EQ(dialog->GetDlg(0)->GetThing(), map->GetReference(row.outputRef));
  } else {
    EXPECT_EQ(dialog->NumDlgs(), 0);
    EXPECT_FALSE(map->SetDlgThing(dialog));
    EXPECT_FALSE(map->SetDlgThing(nullptr));
  }
}

// The main rollout's user procedure is the class's own, or there is none; it answers the
// messages it handles.
TEST_P(DialogTest, MainRolloutHasItsProcedure) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  IParamMap2* rollout = GetOpenParamMap(Block(row.mainBlock));
  ASSERT_NE(rollout, nullptr);
  ParamMap2UserDlgProc* procedure = rollout->GetUserDlgProc();
  // A null isMainProcedure is checked too: it demands that the rollout has no procedure.
  if (!row.isMainProcedure) {
    EXPECT_EQ(procedure, nullptr);
    return;
  }
  ASSERT_NE(procedure, nullptr);
  EXPECT_TRUE(row.isMainProcedure(procedure));
  for (const Answer& a : row.procedureAnswers) {
    EXPECT_EQ(procedure->DlgProc(0, rollout, page, a.message, a.wParam, 0), a.answer)
        << "message " << a.message << " " << a.wParam;
  }
}

// Dropping a map on a button puts it in the button's slot; a click on a switch sets it.
TEST_P(DialogButtonsTest, ButtonsTakeTheirMapsAndSwitches) {
  ASSERT_NE(Open(), nullptr);
  for (const Drop& drop : row.drops) {
    SCOPED_TRACE(drop.button);
    HWND page = Page(drop.dialog);
    ASSERT_NE(page, nullptr);
    auto* sub = new FixedSubMap(0.5f);
    // Holds the sub-map independently of the slot, so the pointer compared below does not rely on
    // the drop having worked.
    ReferenceHolder subHolder(sub);
    ASSERT_TRUE(UserDropMap(GetDlgItem(page, drop.button), sub));
    EXPECT_EQ(map->GetSubTexmap(drop.slot), sub);
  }
  for (const Click& click : row.clicks) {
    SCOPED_TRACE(click.button);
    // With button -1 nothing is clicked and only the value is read. Clicks add up on one map, so
    // an entry sees the effects of those before it.
    if (click.button >= 0) {
      HWND page = Page(click.dialog);
      ASSERT_NE(page, nullptr);
      ASSERT_TRUE(UserClick(GetDlgItem(page, click.button)));
    }
    EXPECT_EQ(Block(click.block)->GetInt(click.id), click.value);
  }
}

// What the user sees in the rollouts of a new map.
TEST_P(DialogValuesTest, NewMapShowsItsValuesInTheRollouts) {
  ASSERT_NE(Open(), nullptr);
  for (const Shown& s : row.shown) {
    SCOPED_TRACE(std::string(s.label) + " " + std::to_string(s.control));
    HWND page = editor.FindRollout(s.dialog);
    ASSERT_NE(page, nullptr);
    HWND control = GetDlgItem(page, s.control);
    ASSERT_NE(control, nullptr);
    switch (s.kind) {
      case Shows::Selection:
        EXPECT_EQ(control->selectedText(), s.value.AsString());
        break;
      case Shows::Text:
        EXPECT_EQ(control->text(), s.value.AsString());
        break;
      case Shows::Check:
        EXPECT_EQ(SendMessage(control, BM_GETCHECK, 0, 0), s.value.AsInt());
        break;
      case Shows::FloatSpinner:
      case Shows::IntSpinner: {
        ISpinnerControl* spinner = GetISpinner(control);
        ASSERT_NE(spinner, nullptr);
        // The comparisons are EXPECT, not ASSERT, because a failing ASSERT would return before the
        // spinner is released below.
        if (s.kind == Shows::FloatSpinner) {
          EXPECT_EQ(spinner->GetFVal(), s.value.AsFloat());
        } else {
          EXPECT_EQ(spinner->GetIVal(), s.value.AsInt());
        }
        ReleaseISpinner(spinner);
        break;
      }
      case Shows::Swatch: {
        IColorSwatch* swatch = GetIColorSwatch(control);
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->GetColor(), s.value.AsColor());
        ReleaseIColorSwatch(swatch);
        break;
      }
    }
  }
}

INSTANTIATE_FOR_EVERY_MAP_CLASS(DialogTest);
INSTANTIATE_FOR_MAP_CLASSES_WHERE(DialogButtonsTest, [](const MapRow& r) {
  return !r.drops.empty() || !r.clicks.empty();
});
INSTANTIATE_FOR_MAP_CLASSES_WHERE(DialogValuesTest,
                                  [](const MapRow& r) { return !r.shown.empty(); });

}  // namespace
