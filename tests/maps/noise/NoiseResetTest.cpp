/*
 * Checks the state a noise map has when new and after Reset, which must be the same, and that the
 * material editor shows it. The kResetValues table serves both as the expected state and as the
 * source of the altered values that Reset has to undo. The rollout test keeps its own list of
 * expected control values, so a changed default has to be edited there as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/Controls.h"
#include "sdk/CurveControl.h"
#include "sdk/MaterialEditor.h"
#include "shading/CurveBlock.h"
#include "shading/ParamWrite.h"
#include "shading/XYZBlock.h"
#include "tests/maps/noise/FixedMap.h"
#include "tests/maps/noise/NoiseFixture.h"

namespace {

using namespace noisetest;

struct Value {
  ParamID id;
  const char* name;
  float value;
  // Picks the getter: GetInt for switches and list choices, GetFloat for the rest. The expected
  // value is held as a float either way, which is exact for these small whole numbers.
  bool integral = false;
};

// What reset writes into the main block; four differ from the block's own defaults.
const Value kResetValues[] = {
    {p_map1Enabled, "map1Enabled", 1, true},
    {p_map2Enabled, "map2Enabled", 1, true},
    {p_distortionStr, "distortionStr", 0.1f},
    {p_useDistortion, "useDistortion", 0, true},
    {p_UVWdistortion, "UVWdistortion", 0, true},
    {p_noiseFunction, "noise_function", 1, true},
    {p_fractalType, "fractalType", 0, true},
    {p_worleyDistance, "worleyDistance", 0, true},
    {p_thresholdLow, "thresholdLow", 0},
    {p_thresholdHigh, "thresholdHigh", 1},
    {p_worleySpread, "worleySpread", 3},
    {p_wF1, "wF1", 1},
    {p_wF2, "wF2", 0},
    {p_wF3, "wF3", 0},
    {p_wF4, "wF4", 0},
    {p_phase, "phase", 0},
    {p_size, "size", 25},
    {p_fractalGain, "fractalGain", 5},
    {p_fractalOffset, "fractalOffset", 0},
    {p_fractalH, "fractalH", 0.5f},
    {p_fractalLacunarity, "fractalLacunarity", 2},
    {p_levels, "levels", 3},
};

class NoiseResetTest : public NoiseFixture {
 protected:
  // Compares the blocks, slots, output and curve control with the reset state. Failed values do
  // not stop it, so one run reports them all by name, flag or slot number.
  void ExpectResetState() {
    for (const Value& v : kResetValues) {
      const float value =
          v.integral ? static_cast<float>(Main()->GetInt(v.id)) : Main()->GetFloat(v.id);
      EXPECT_EQ(value, v.value) << v.name;
    }
    EXPECT_EQ(Main()->GetColor(p_color1), Color(0, 0, 0));
    EXPECT_EQ(Main()->GetColor(p_color2), Color(1, 1, 1));
    for (int i = 0; i < kParamMapCount; ++i) {
      EXPECT_EQ(ParamMaps()->GetInt(ParamMapEnabledID(i)), 1) << "flag " << i;
    }
    EXPECT_EQ(Curve()->GetInt(curve_enable), 0);
    for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
      EXPECT_EQ(map->GetSubTexmap(slot), nullptr) << "slot " << slot;
    }
    EXPECT_EQ(Coords()->GetInt(xyz_map), 2);
    for (ParamID tile : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) EXPECT_EQ(Coords()->GetInt(tile), 0);
    EXPECT_EQ(Coords()->GetFloat(xyz_filtering), 1.0f);
    EXPECT_NE(map->Output(), nullptr);
    ASSERT_NE(map->CurveControl(), nullptr);
  }
};

TEST_F(NoiseResetTest, NewMapHoldsTheResetValues) { ExpectResetState(); }

TEST_F(NoiseResetTest, ResetUndoesEveryChange) {
  // Adding 1 asks for a value other than the reset one in each entry: size is written as 26, and a
  // switch that resets to 0 as 1.
  for (const Value& v : kResetValues) WriteParam(*Main(), v.id, 0, v.value + 1.0f);
  Main()->SetValue(p_color1, 0, Color(0.5f, 0.5f, 0.5f));
  for (int i = 0; i < kParamMapCount; ++i) ParamMaps()->SetValue(ParamMapEnabledID(i), 0, false);
  Curve()->SetValue(curve_enable, 0, true);
  Coords()->SetValue(xyz_map, 0, 3);
  for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
    map->SetSubTexmap(slot, new FixedMap(0.5f));
  }
  ICurve* curve = map->CurveControl()->GetControlCurve(0);
  // This is a copy of the curve's second point. Lowering it to 0.25 bends the curve only once
  // SetPoint writes it back.
  CurvePoint end = curve->GetPoint(0, 1);
  end.p.y = 0.25f;
  curve->SetPoint(0, 1, &end);
  // The checks that follow fetch the curve control again instead of using the earlier pointer, so
  // they hold whether Reset restores the old curve or puts in a new one.
  map->Reset();
  ExpectResetState();
  // A fresh identity curve.
  EXPECT_FLOAT_EQ(map->CurveControl()->GetControlCurve(0)->GetValue(0, 0.5f), 0.5f);
}

// What the user sees in the "Parameters" rollout of a new map.
TEST_F(NoiseResetTest, NewMapShowsItsValuesInTheRollout) {
  MaterialEditor editor;
  editor.Edit(map);
  HWND page = editor.FindRollout(kMainDialog);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetDlgItem(page, kNoiseTypeList)->selectedText(), "Perlin 3D");
  EXPECT_EQ(GetDlgItem(page, kFractalTypeList)->selectedText(), "None");
  EXPECT_EQ(GetDlgItem(page, kUVWList)->selectedText(), "Normal");
  EXPECT_EQ(GetDlgItem(page, kDistanceList)->selectedText(), "Linear");
  struct Spinner {
    int id;
    const char* label;
    float value;
  };
  // The labels only name the spinner in a failure message; they are not compared with the dialog's
  // text. The values repeat those of kResetValues.
  const Spinner spinners[] = {{1049, "Size:", 25},       {1507, "Low:", 0},
                              {1509, "High:", 1},        {1513, "Gain:", 5},
                              {1517, "Exponent:", 0.5f}, {1515, "Lacunarity:", 2},
                              {1058, "Levels:", 3},      {1511, "Offset:", 0}};
  for (const Spinner& s : spinners) {
    ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, s.id));
    ASSERT_NE(spinner, nullptr) << s.label;
    EXPECT_EQ(spinner->GetFVal(), s.value) << s.label;
    // Each spinner interface that was fetched is released before the next one, as are the swatches
    // below.
    ReleaseISpinner(spinner);
  }
  // Swatch 1047 shows the black first colour and 1048 the white second one.
  for (auto [id, color] : {std::pair{1047, Color(0, 0, 0)}, std::pair{1048, Color(1, 1, 1)}}) {
    IColorSwatch* swatch = GetIColorSwatch(GetDlgItem(page, id));
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->GetColor(), color);
    ReleaseIColorSwatch(swatch);
  }
}

}  // namespace
