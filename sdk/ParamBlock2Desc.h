#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/Animatable.h"
#include "sdk/Color.h"
#include "sdk/Point3.h"

class ClassDesc2;

// The kinds of value a parameter holds.
enum class ParamType {
  Float,
  Int,
  Bool,
  Color,       // Color
  ColorAlpha,  // AColor
  Point3,
  Map,        // Texmap*
  RefTarget,  // ReferenceTarget*
  String,
  Node,            // INode*
  MapList,         // list of Texmap*
  ColorAlphaList,  // list of AColor
  FloatList,       // list of float
};

bool IsListType(ParamType type);
// Types whose values are references (of the block, or of its owner for an owner's reference).
bool IsReferenceType(ParamType type);

// Parameter flags.
inline constexpr uint32_t PARAM_ANIMATABLE = 0x1;     // may carry keys
inline constexpr uint32_t PARAM_TRANSIENT = 0x2;      // not saved with the scene
inline constexpr uint32_t PARAM_VARIABLE_SIZE = 0x4;  // a list whose length may change
inline constexpr uint32_t PARAM_SUBANIM = 0x8;        // each list entry is a sub-animatable
inline constexpr uint32_t PARAM_HIDDEN = 0x10;        // not listed to scripts or the track view

// Block flags.
inline constexpr uint32_t BLOCK_AUTO_CONSTRUCT = 0x1;  // made with every new instance
inline constexpr uint32_t BLOCK_AUTO_UI = 0x2;         // its rollout is made from the table

enum class RolloutState { Open, Closed };

// A display text: a string-table id of the owning module, or literal text.
class DisplayName {
 public:
  constexpr DisplayName() = default;
  constexpr DisplayName(int stringId) : stringId_(stringId) {}
  constexpr DisplayName(const char* text) : text_(text) {}

  constexpr bool IsLiteral() const { return text_ != nullptr; }
  constexpr int StringID() const { return stringId_; }
  constexpr const char* Literal() const { return text_; }

 private:
  int stringId_ = 0;
  const char* text_ = nullptr;
};

// A parameter's default as written in a table: a number, a colour, a point or a text; the
// block converts it to the parameter's type (a Color default of a ColorAlpha parameter gets
// alpha 1).
class ParamDefault {
 public:
  using Value = std::variant<std::monostate, int, float, Color, AColor, Point3, std::string>;

  ParamDefault() = default;
  ParamDefault(int v) : value_(v) {}
  ParamDefault(bool v) : value_(v ? 1 : 0) {}
  ParamDefault(float v) : value_(v) {}
  ParamDefault(double v) : value_(static_cast<float>(v)) {}
  ParamDefault(const Color& v) : value_(v) {}
  ParamDefault(const AColor& v) : value_(v) {}
  ParamDefault(const Point3& v) : value_(v) {}
  ParamDefault(const char* v) : value_(std::string(v)) {}

  float AsFloat() const;
  int AsInt() const;
  Color AsColor() const;
  AColor AsAColor() const;
  Point3 AsPoint3() const;
  std::string AsString() const;

 private:
  Value value_;
};

// The range the user interface offers (and a scene loader checks); values are stored as
// given whatever the range.
struct ParamRange {
  float low = 0.0f;
  float high = 0.0f;
  bool present = false;

  constexpr ParamRange() = default;
  constexpr ParamRange(float lo, float hi) : low(lo), high(hi), present(true) {}
};

// The kind of control that shows a parameter in its rollout.
enum class ControlKind {
  None,
  FloatSpinner,        // edit field and spinner
  IntSpinner,          // edit field and spinner
  PositiveIntSpinner,  // edit field and spinner, values of 1 and above
  ColorSwatch,
  MapButton,
  NodePickButton,
  CheckBox,
  CheckButton,
  ComboBox,
  ListBox,
  RadioButtons,  // one control per value, in value order
  EditBox,
};

// Spinner scale that lets the spinner choose its step from the value.
inline constexpr float kAutoScale = 0.0f;

struct ParamUI {
  ControlKind kind = ControlKind::None;
  std::vector<int> controls = {};  // dialog control ids: edit then spinner, or one per button
  float scale = kAutoScale;        // spinner step
};

inline ParamUI FloatSpinner(int edit, int spinner, float scale = kAutoScale) {
  return {ControlKind::FloatSpinner, {edit, spinner}, scale};
}
inline ParamUI IntSpinner(int edit, int spinner, float scale = kAutoScale) {
  return {ControlKind::IntSpinner, {edit, spinner}, scale};
}
inline ParamUI PositiveIntSpinner(int edit, int spinner, float scale = kAutoScale) {
  return {ControlKind::PositiveIntSpinner, {edit, spinner}, scale};
}
inline ParamUI ColorSwatch(int id) { return {ControlKind::ColorSwatch, {id}}; }
inline ParamUI MapButton(int id) { return {ControlKind::MapButton, {id}}; }
inline ParamUI NodePickButton(int id) { return {ControlKind::NodePickButton, {id}}; }
inline ParamUI CheckBox(int id) { return {ControlKind::CheckBox, {id}}; }
inline ParamUI CheckButton(int id) { return {ControlKind::CheckButton, {id}}; }
inline ParamUI ComboBox(int id) { return {ControlKind::ComboBox, {id}}; }
inline ParamUI ListBox(int id) { return {ControlKind::ListBox, {id}}; }
inline ParamUI RadioButtons(std::vector<int> ids) {
  return {ControlKind::RadioButtons, std::move(ids)};
}
inline ParamUI EditBox(int id) { return {ControlKind::EditBox, {id}}; }

// One row of a block table. Written with designated initializers in this order (tables are
// kept out of clang-format so that each row stays one parameter), e.g.
//   {.id = 26, .name = "size", .type = ParamType::Float, .flags = PARAM_ANIMATABLE,
//    .def = 25, .range = {0, 1000000}, .ui = FloatSpinner(1050, 1049), .display = "Noise Size"}
//   {.id = 22, .name = "map1", .type = ParamType::Map, .ownerRef = 2, .subMap = 0,
//    .ui = MapButton(1051), .display = 12}
struct ParamDef {
  ParamID id = -1;
  const char* name = "";
  ParamType type = ParamType::Float;
  uint32_t flags = 0;
  // Map and RefTarget parameters: the owner's reference that holds the value, or -1 when the
  // block holds it itself.
  int ownerRef = -1;
  // Map parameters: the sub-map slot the owner shows the map in, or -1.
  int subMap = -1;
  // Lists: the number of entries a new block starts with.
  int listSize = 0;
  ParamDefault def = {};
  ParamRange range = {};
  ParamUI ui = {};
  DisplayName display = {};

  bool HasFlag(uint32_t flag) const { return (flags & flag) != 0; }
  bool HeldByOwner() const { return ownerRef >= 0 && IsReferenceType(type) && !IsListType(type); }
};

// A whole number picked from the entries of a combo or list box or from a group of radio
// buttons.
bool IsListChoice(const ParamDef& def);
// Switches (bools) and list choices: values without steps between them, so their keys hold.
bool KeysAlwaysStep(const ParamDef& def);

// The head of a block table.
struct ParamBlockHeader {
  BlockID id = 0;
  const char* name = "";
  int ref = 0;  // the owner's reference that holds the block
  uint32_t flags = 0;
  int dialog = 0;          // rollout dialog resource id
  DisplayName title = {};  // rollout title
  RolloutState rollout = RolloutState::Open;
};

// The description of one parameter block of a class: its header and one row per parameter,
// in declaration order. Built once per class at library load, after its class descriptor
// (and so destroyed before it); it registers itself with the descriptor and leaves it again
// when destroyed. Two rows with one id are refused (std::invalid_argument).
class ParamBlockDesc2 {
 public:
  ParamBlockDesc2(const ParamBlockHeader& header, ClassDesc2* owner, std::vector<ParamDef> params);
  virtual ~ParamBlockDesc2();
  ParamBlockDesc2(const ParamBlockDesc2&) = delete;
  ParamBlockDesc2& operator=(const ParamBlockDesc2&) = delete;

  BlockID ID() const { return header_.id; }
  const char* InternalName() const { return header_.name; }
  ClassDesc2* ClassDescriptor() const { return owner_; }
  int OwnerRefIndex() const { return header_.ref; }
  uint32_t Flags() const { return header_.flags; }
  bool HasFlag(uint32_t flag) const { return (header_.flags & flag) != 0; }
  int DialogID() const { return header_.dialog; }
  const DisplayName& Title() const { return header_.title; }
  RolloutState Rollout() const { return header_.rollout; }

  int Count() const { return static_cast<int>(params_.size()); }
  const ParamDef& ParamAt(int index) const { return params_[static_cast<size_t>(index)]; }
  // Position of parameter id in declaration order, or -1.
  int IndexOf(ParamID id) const;
  const ParamDef* FindParam(ParamID id) const;
  const ParamDef* FindParam(std::string_view name) const;

  // The text of name: a literal as written, a string id looked up in the string table of the
  // owner's module (empty when it has none).
  std::string Text(const DisplayName& name) const;

  // Asks the descriptor's user interface to refresh the control of parameter id.
  void InvalidateUI(ParamID id, int tabIndex = -1);

 private:
  ParamBlockHeader header_;
  ClassDesc2* owner_;
  std::vector<ParamDef> params_;
};
