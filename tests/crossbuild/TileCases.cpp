#include <string>

#include "maps/tile/TileIds.h"
#include "maps/tile/pattern/TileParams.h"
#include "tests/crossbuild/MappingCases.h"
#include "tests/crossbuild/SampleCases.h"
#include "tests/plugin/ClassTable.h"

using namespace tilemap;

namespace {

ParamSetting param(ParamID id, ParamValue value) { return {kMainBlock, id, std::move(value)}; }

// Styles of the style list: 0 is the custom pattern, 1 herringbone, the rest preset bonds.
struct Bond {
  const char* name;
  int style;
};
constexpr Bond kBonds[] = {{"herringbone", kStyleHerringbone},
                           {"stack", 2},
                           {"stretcher", 3},
                           {"flemish-stretcher", 4},
                           {"common", 5},
                           {"flemish", 6},
                           {"monk", 7},
                           {"flemish-garden-wall", 8},
                           {"english", 9},
                           {"english-cross", 10},
                           {"double-english-cross", 11}};

}  // namespace

std::vector<SampleCase> TileSampleCases() {
  std::vector<SampleCase> cases;
  for (const Bond& bond : kBonds) {
    cases.push_back({bond.name, {param(p_style, bond.style), param(p_size, 2.0f)}});
  }
  cases.push_back({"custom-pattern",
                   {param(p_style, 0), param(p_pattern, std::string("0,1,.5/.25,2,1,.75")),
                    param(p_size, 1.5f)}});
  // Negative offsets shift by the row number; a period of three widths; a half-height course.
  struct Custom {
    const char* name;
    const char* text;
  };
  for (const Custom& custom : {Custom{"negative-offsets", "-.25, 1, 1, .5, 1.5 / -.25, .5, 2"},
                               Custom{"three-widths", "1, 1, 1, 2, 3, .5 / -.3, .7, 1, 1"},
                               Custom{"default-text", "0,1,1/.5,.5,1"}}) {
    cases.push_back(
        {std::string("custom-") + custom.name,
         {param(p_style, 0), param(p_pattern, std::string(custom.text)), param(p_size, 0.75f)}});
  }
  cases.push_back({"joint-variation",
                   {param(p_style, 5), param(p_tileWidth2, 0.3f), param(p_tileheight2, 0.2f),
                    param(p_edgeWidth2, 0.5f), param(p_edgeheight2, 0.5f), param(p_lock, 0)}});
  // Joints moved by up to half the neighbouring tile, so that points land in the neighbours.
  cases.push_back({"joint-variation-full",
                   {param(p_style, 0), param(p_tileWidth2, 100.0f), param(p_tileheight2, 100.0f),
                    param(p_size, 0.5f)}});
  for (int soften : {kSoftenNone, kSoftenLinear, kSoftenSmooth}) {
    cases.push_back({"soften" + std::to_string(soften),
                     {param(p_soften, soften), param(p_softenRad, 0.25f), param(p_round, 0),
                      param(p_edgeWidth, 0.3f), param(p_edgeheight, 0.2f), param(p_lockEdge, 0)}});
  }
  // Rotation and auto-scale act on the per-tile coordinates, which a new map has switched off.
  for (int rotation : {kRotationNone, kRotation180, kRotationRandom}) {
    cases.push_back({"rotation" + std::to_string(rotation),
                     {param(p_mapUV, 1), param(p_rotUV, rotation), param(p_randRot, 30.0f),
                      param(p_flipX, 0), param(p_map1, SubMap{kGradientRow.className})}});
  }
  for (int scale : {kAutoScaleNone, kAutoScaleUV, kAutoScaleFitKeepAspect}) {
    cases.push_back({"auto-scale" + std::to_string(scale),
                     {param(p_mapUV, 1), param(p_auto, scale), param(p_randX, 0.3f),
                      param(p_randY, 0.2f), param(p_randSX, 0.4f), param(p_randSY, 0.1f),
                      param(p_map1, SubMap{kNoiseRow.className})}});
  }
  // Herringbone's turned tiles take the per-tile coordinates a quarter turn; its gaps vary.
  cases.push_back({"herringbone-tile-uvw",
                   {param(p_style, kStyleHerringbone), param(p_mapUV, 1),
                    param(p_auto, kAutoScaleFit), param(p_rotUV, kRotationRandom),
                    param(p_randX, 0.25f), param(p_map1, SubMap{kNoiseRow.className})}});
  cases.push_back({"herringbone-gap-variation",
                   {param(p_style, kStyleHerringbone), param(p_edgeWidth, 0.3f),
                    param(p_edgeWidth2, 80.0f), param(p_edgeheight2, 20.0f), param(p_size, 0.5f)}});
  // Bevelled tiles: round corners with every soften profile fading into colour 3's map, which
  // alone reads the per-tile coordinates.
  for (int soften : {kSoftenNone, kSoftenLinear, kSoftenRound, kSoftenSmooth}) {
    cases.push_back({"bevel" + std::to_string(soften),
                     {param(p_soften, soften), param(p_softenRad, 0.3f), param(p_round, 1),
                      param(p_roundRad, 0.25f), param(p_lockEdge, 0), param(p_mapUV, 1),
                      param(p_map3, SubMap{kGradientRow.className}), param(p_size, 0.5f)}});
  }
  // Random shifts of the per-tile coordinates, each axis alone, and a tile colour map switched
  // off beside one that reads the tile.
  struct Shift {
    const char* name;
    float x;
  };
  for (const Shift& shift : {Shift{"v", 0.0f}, Shift{"uv", 0.4f}}) {
    cases.push_back(
        {std::string("random-shift-") + shift.name,
         {param(p_mapUV, 1), param(p_auto, kAutoScaleNormalized), param(p_randX, shift.x),
          param(p_randY, 0.4f - shift.x), param(p_map1, SubMap{kNoiseRow.className}),
          param(p_map2, SubMap{kWoodRow.className}), param(p_map2Enabled, 0)}});
  }
  cases.push_back({"plain-uvw", {param(p_mapUV, 0), param(p_center, 0), param(p_randZ, 0)}});
  cases.push_back(
      {"distorted",
       {param(p_useDistortion, 1), param(p_distortionStr, 0.4f),
        param(p_map4, SubMap{kNoiseRow.className}), param(p_map5, SubMap{kWoodRow.className})}});
  // The radius maps, both on, and one of them switched off.
  cases.push_back({"radius-maps",
                   {param(p_softenRad, 0.3f),
                    param(p_roundRad, 0.2f),
                    {kParamMapBlock, p_bmap1, SubMap{kNoiseRow.className}},
                    {kParamMapBlock, p_bmap2, SubMap{kGradientRow.className}}}});
  cases.push_back({"radius-maps-tile-uvw",
                   {param(p_softenRad, 0.3f),
                    param(p_mapUV, 1),
                    param(p_map1, SubMap{kNoiseRow.className}),
                    {kParamMapBlock, p_bmap1, SubMap{kGradientRow.className}}}});
  cases.push_back({"radius-map-off",
                   {param(p_softenRad, 0.3f),
                    {kParamMapBlock, p_bmap1, SubMap{kNoiseRow.className}},
                    {kParamMapBlock, p_bmap1Enabled, 0}}});
  AddMappingVariants(cases, "mapping-", {param(p_size, 0.25f)});
  return cases;
}
