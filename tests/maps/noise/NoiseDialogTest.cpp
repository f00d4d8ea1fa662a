/*
 * Drives the noise map's main rollout through a material editor, as a user would, and checks list
 * contents, selected entries and which controls are enabled. A choice made in a list writes the
 * parameter at once. The tests then update the map, as the host does when it renders the sample
 * again, before they look at the enabled states. Opening the editor or switching it to another map
 * must bring the rollout into line without that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "tests/maps/noise/NoiseFixture.h"

namespace {

using namespace noisetest;

// The controls that the noise function, the fractal type and the distortion switch grey.
struct Group {
  // Appears in failure messages alone; the control ids decide what is checked.
  const char* label;
  std::vector<int> controls;
};
const Group kPhase{"Phase:", {1055, 1056}};
const Group kWorley{"F1: to F4:, Spread:, Distance:",
                    {1065, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1059, 1060, 1004}};
const Group kLevels{"Levels:", {1057, 1058}};
const Group kLacunarityExponent{"Lacunarity:, Exponent:", {1514, 1515, 1516, 1517}};
const Group kOffset{"Offset:", {1510, 1511}};
const Group kGain{"Gain:", {1512, 1513}};
const Group kDistortion{"Strength:, distortion maps", {1063, 1064, 1053, 1036}};

class NoiseDialogTest : public NoiseFixture {
 protected:
  // Puts the fixture's map into the editor and returns its main rollout. The tests use the page as
  // a window handle, so some assert first that it is not null.
  HWND Open() {
    editor.Edit(map);
    return editor.FindRollout(kMainDialog);
  }
  // The host renders the sample again after a change, updating the map.
  void Rerender() { Update(GetCOREInterface()->GetTime()); }
  static void ExpectEnabled(HWND page, const Group& group, bool enabled) {
    for (int id : group.controls) {
      // The window call answers with an integer whose nonzero values all mean enabled, so it is
      // reduced to a bool before the comparison.
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, id)) != 0, enabled)
          << group.label << " control " << id;
    }
  }

  MaterialEditor editor;
};

TEST_F(NoiseDialogTest, ListsAreFilledFromTheStringTable) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetDlgItem(page, kUVWList)->items(),
            (std::vector<std::string>{"Normal", "Radial", "Spherical"}));
  EXPECT_EQ(GetDlgItem(page, kNoiseTypeList)->items(),
            (std::vector<std::string>{"Perlin 2D", "Perlin 3D", "Perlin 4D", "Simplex 2D",
                                      "Simplex 3D", "Simplex 4D", "Worley (Voronoi)"}));
  EXPECT_EQ(GetDlgItem(page, kDistanceList)->items(),
            (std::vector<std::string>{"Linear", "Square", "Manhattan", "Chebychev", "Minkovsky 0.5",
                                      "Minkovsky 4"}));
  EXPECT_EQ(
      GetDlgItem(page, kFractalTypeList)->items(),
      (std::vector<std::string>{"None", "Fractal", "Turbulence", "fBm", "fBm Turbulence",
                                "Hetero Terrain", "Hybrid Multi Fractal", "Ridged Multi Fractal"}));
}

TEST_F(NoiseDialogTest, ChoicesEnableExactlyTheirControls) {
  struct Case {
    const char* noiseType;
    // The index is both the list position the user picks and the value expected in the parameter;
    // the name beside it is the text the list must then show.
    int noiseIndex;
    const char* fractalType;
    int fractalIndex;
    // The states expected after both choices. Phase goes with the 4D functions, levels with any
    // fractal type but "None", and gain here with "Ridged Multi Fractal" alone.
    bool phase, worley, levels, lacunarityExponent, offset, gain;
  };
  const Case cases[] = {
      {"Worley (Voronoi)", 6, "None", 0, false, true, false, false, false, false},
      {"Simplex 4D", 5, "None", 0, true, false, false, false, false, false},
      {"Perlin 4D", 2, "Fractal", 1, true, false, true, false, false, false},
      {"Perlin 3D", 1, "fBm", 3, false, false, true, true, false, false},
      {"Simplex 2D", 3, "Hetero Terrain", 5, false, false, true, true, true, false},
      {"Worley (Voronoi)", 6, "Ridged Multi Fractal", 7, false, true, true, true, true, true},
  };
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  // The page stays open across the cases, so each one must also undo the last: the first enables
  // the Worley controls and the second has to grey them again.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.noiseType) + ", " + c.fractalType);
    ASSERT_TRUE(UserSelectItem(GetDlgItem(page, kNoiseTypeList), c.noiseIndex));
    ASSERT_TRUE(UserSelectItem(GetDlgItem(page, kFractalTypeList), c.fractalIndex));
    EXPECT_EQ(Main()->GetInt(p_noiseFunction), c.noiseIndex);
    EXPECT_EQ(Main()->GetInt(p_fractalType), c.fractalIndex);
    Rerender();
    EXPECT_EQ(GetDlgItem(page, kNoiseTypeList)->selectedText(), c.noiseType);
    ExpectEnabled(page, kPhase, c.phase);
    ExpectEnabled(page, kWorley, c.worley);
    ExpectEnabled(page, kLevels, c.levels);
    ExpectEnabled(page, kLacunarityExponent, c.lacunarityExponent);
    ExpectEnabled(page, kOffset, c.offset);
    ExpectEnabled(page, kGain, c.gain);
    // No case switches distortion on, so its controls must stay grey whatever noise or fractal
    // type is chosen.
    ExpectEnabled(page, kDistortion, false);
  }
}

TEST_F(NoiseDialogTest, UseDistortionEnablesItsControls) {
  HWND page = Open();
  ExpectEnabled(page, kDistortion, false);
  ASSERT_TRUE(UserClick(GetDlgItem(page, 1643)));
  EXPECT_EQ(Main()->GetInt(p_useDistortion), 1);
  Rerender();
  ExpectEnabled(page, kDistortion, true);
}

TEST_F(NoiseDialogTest, RolloutsStartWithTheStatesOfTheMap) {
  // Written before the rollout exists, so the states must come from the map's values when the page
  // is set up, with no user action or update.
  Main()->SetValue(p_noiseFunction, 0, 6);
  Main()->SetValue(p_fractalType, 0, 7);
  HWND page = Open();
  ExpectEnabled(page, kWorley, true);
  ExpectEnabled(page, kPhase, false);
  ExpectEnabled(page, kGain, true);
  EXPECT_EQ(GetDlgItem(page, kFractalTypeList)->selectedText(), "Ridged Multi Fractal");
}

TEST_F(NoiseDialogTest, AnotherMapShowsItsOwnValuesAndStates) {
  HWND page = Open();
  auto* other = dynamic_cast<ZelkanNoise*>(GetZelkanNoiseDesc()->Create(false));
  ReferenceHolder otherHolder(other);
  // Both values differ from those of the first map, so a page that kept its old selection would
  // show up in the checks below.
  other->Block(kMainBlock)->SetValue(p_noiseFunction, 0, 6);
  other->Block(kMainBlock)->SetValue(p_UVWdistortion, 0, 2);
  editor.Edit(other);
  // The editor keeps the same window for the second map, which means its contents have to be
  // refreshed in place.
  ASSERT_EQ(editor.FindRollout(kMainDialog), page);
  EXPECT_EQ(GetDlgItem(page, kNoiseTypeList)->selectedText(), "Worley (Voronoi)");
  EXPECT_EQ(GetDlgItem(page, kUVWList)->selectedText(), "Spherical");
  ExpectEnabled(page, kWorley, true);
  ExpectEnabled(page, kPhase, false);
}

TEST_F(NoiseDialogTest, ShowingTheRolloutSelectsTheCurrentValuesAgain) {
  HWND page = Open();
  // Index 4 is the fifth entry of the distance list, "Minkovsky 0.5".
  Main()->SetValue(p_worleyDistance, 0, 4);
  editor.CloseRollout(page);
  editor.OpenRollout(page);
  EXPECT_EQ(GetDlgItem(page, kDistanceList)->selectedText(), "Minkovsky 0.5");
  // Six entries, as at first: showing the rollout again must not append the strings a second time.
  EXPECT_EQ(GetDlgItem(page, kDistanceList)->items().size(), 6u);
}

}  // namespace
