/*
 * Declares the mapping parameter block: mapping type and channel, offset, size, angle and tiling
 * for each axis, a second set of offsets, sizes and angles, the random seed with its switches, a
 * lock and the filtering. The rows are built afresh for each descriptor from the defaults its map
 * passes in, then handed with the block's header to the general block descriptor. Only the mapping
 * type and the three tile modes get their defaults from the map; the other defaults, the ranges
 * and the control ids are fixed here, so changing one affects every map that uses this descriptor.
 */
#include "shading/XYZBlock.h"

#include <vector>

#include "resources/MappingStrings.h"

namespace {

// Each row carries this flag, the switches and combo boxes included, so the whole block is
// declared animatable. The short name keeps the table's columns narrow.
constexpr uint32_t A = PARAM_ANIMATABLE;
// The upper bound of the offsets, sizes, angles and filtering. The lower bound differs by row:
// -kBig for the first offsets and angles, 0.0001 for the first sizes, and 0 for the second set and
// the filtering.
constexpr float kBig = 1000000.0f;

// Rows in declaration order. Angles are stored in degrees. The table's own default for
// "xyz_filtering" is 0; the mapping reset writes 1.
std::vector<ParamDef> mappingParams(int mapType, int tileX, int tileY, int tileZ) {
  using T = ParamType;
  // The first sizes start at 1 and their range stops short of 0, while the second sizes start at 0
  // and may stay there. Control ids do not follow row order, and a spinner's two ids need not be
  // neighbours: the seed uses 1015 and 1017. Take them from the row instead of computing them. The
  // seed and the three random switches have names that differ from their enumerators and take
  // their display text from the string table; the other rows show their own name. Of the random
  // switches, only the one by object starts on.
  return {
      // clang-format off
      {.id = xyz_map,        .name = "xyz_map",        .type = T::Int,    .flags = A,  .def = mapType,  .range = {},               .ui = ComboBox(1018),            .display = "xyz_map"},
      {.id = xyz_chan,       .name = "xyz_chan",       .type = T::Int,    .flags = A,  .def = 1,        .range = {0, 100},         .ui = IntSpinner(1510, 1511),    .display = "xyz_chan"},
      {.id = xyz_offset_x,   .name = "xyz_offset_x",   .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {-kBig, kBig},    .ui = FloatSpinner(1072, 1073),  .display = "xyz_offset_x"},
      {.id = xyz_offset_y,   .name = "xyz_offset_y",   .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {-kBig, kBig},    .ui = FloatSpinner(1053, 1054),  .display = "xyz_offset_y"},
      {.id = xyz_offset_z,   .name = "xyz_offset_z",   .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {-kBig, kBig},    .ui = FloatSpinner(1063, 1064),  .display = "xyz_offset_z"},
      {.id = xyz_size_x,     .name = "xyz_size_x",     .type = T::Float,  .flags = A,  .def = 1.0f,     .range = {0.0001f, kBig},  .ui = FloatSpinner(1055, 1056),  .display = "xyz_size_x"},
      {.id = xyz_size_y,     .name = "xyz_size_y",     .type = T::Float,  .flags = A,  .def = 1.0f,     .range = {0.0001f, kBig},  .ui = FloatSpinner(1059, 1060),  .display = "xyz_size_y"},
      {.id = xyz_size_z,     .name = "xyz_size_z",     .type = T::Float,  .flags = A,  .def = 1.0f,     .range = {0.0001f, kBig},  .ui = FloatSpinner(1067, 1068),  .display = "xyz_size_z"},
      {.id = xyz_angle_x,    .name = "xyz_angle_x",    .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {-kBig, kBig},    .ui = FloatSpinner(1057, 1058),  .display = "xyz_angle_x"},
      {.id = xyz_angle_y,    .name = "xyz_angle_y",    .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {-kBig, kBig},    .ui = FloatSpinner(1061, 1062),  .display = "xyz_angle_y"},
      {.id = xyz_angle_z,    .name = "xyz_angle_z",    .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {-kBig, kBig},    .ui = FloatSpinner(1069, 1070),  .display = "xyz_angle_z"},
      {.id = xyz_tile_x,     .name = "xyz_tile_x",     .type = T::Int,    .flags = A,  .def = tileX,    .range = {},               .ui = ComboBox(1065),            .display = "xyz_tile_x"},
      {.id = xyz_tile_y,     .name = "xyz_tile_y",     .type = T::Int,    .flags = A,  .def = tileY,    .range = {},               .ui = ComboBox(1066),            .display = "xyz_tile_y"},
      {.id = xyz_tile_z,     .name = "xyz_tile_z",     .type = T::Int,    .flags = A,  .def = tileZ,    .range = {},               .ui = ComboBox(1071),            .display = "xyz_tile_z"},
      {.id = xyz_seed,       .name = "seed",           .type = T::Int,    .flags = A,  .def = 12345,    .range = {1, 99999},       .ui = IntSpinner(1015, 1017),    .display = kStrRandomSeed},
      {.id = xyz_randByMat,  .name = "randByMat",      .type = T::Bool,   .flags = A,  .def = false,    .range = {},               .ui = CheckBox(1093),            .display = kStrRandomByMaterial},
      {.id = xyz_randByObj,  .name = "randByObj",      .type = T::Bool,   .flags = A,  .def = true,     .range = {},               .ui = CheckBox(1033),            .display = kStrRandomByObject},
      {.id = xyz_randByPar,  .name = "randByPar",      .type = T::Bool,   .flags = A,  .def = false,    .range = {},               .ui = CheckBox(1034),            .display = kStrRandomByParticle},
      {.id = xyz_offset_x2,  .name = "xyz_offset_x2",  .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1094, 1095),  .display = "xyz_offset_x2"},
      {.id = xyz_offset_y2,  .name = "xyz_offset_y2",  .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1101, 1102),  .display = "xyz_offset_y2"},
      {.id = xyz_offset_z2,  .name = "xyz_offset_z2",  .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1108, 1109),  .display = "xyz_offset_z2"},
      {.id = xyz_size_x2,    .name = "xyz_size_x2",    .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1096, 1097),  .display = "xyz_size_x2"},
      {.id = xyz_size_y2,    .name = "xyz_size_y2",    .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1103, 1104),  .display = "xyz_size_y2"},
      {.id = xyz_size_z2,    .name = "xyz_size_z2",    .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1110, 1111),  .display = "xyz_size_z2"},
      {.id = xyz_angle_x2,   .name = "xyz_angle_x2",   .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1098, 1099),  .display = "xyz_angle_x2"},
      {.id = xyz_angle_y2,   .name = "xyz_angle_y2",   .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1105, 1106),  .display = "xyz_angle_y2"},
      {.id = xyz_angle_z2,   .name = "xyz_angle_z2",   .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1112, 1113),  .display = "xyz_angle_z2"},
      {.id = xyz_lock,       .name = "xyz_lock",       .type = T::Bool,   .flags = A,  .def = true,     .range = {},               .ui = CheckButton(1115),         .display = "xyz_lock"},
      {.id = xyz_filtering,  .name = "xyz_filtering",  .type = T::Float,  .flags = A,  .def = 0.0f,     .range = {0, kBig},        .ui = FloatSpinner(1074, 1075),  .display = "xyz_filtering"},
      // clang-format on
  };
}

}  // namespace

// The tile arguments are defaults, not limits: tiles 1, 0, 2 start xyz_tile_x at 1, xyz_tile_y at
// 0 and xyz_tile_z at 2, and each stays editable through its combo box. The id and reference index
// come from the caller, so maps can place the block where their own reference order needs it,
// while the name, dialog and title stay the same. The caller also chooses whether the rollout
// starts open or closed.
XYZ_Desc::XYZ_Desc(ClassDesc2* owner, int refIndex, BlockID id, int mapType, int tileX, int tileY,
                   int tileZ, RolloutState rollout)
    : ParamBlockDesc2({.id = id,
                       .name = "Mapping",
                       .ref = refIndex,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kMappingDialog,
                       .title = kStrMapping,
                       .rollout = rollout},
                      owner, mappingParams(mapType, tileX, tileY, tileZ)) {}
