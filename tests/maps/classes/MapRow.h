#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sdk/ClassDesc.h"
#include "sdk/DialogLayout.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"
#include "sdk/StringTable.h"
#include "sdk/Texmap.h"
#include "tests/plugin/ClassTable.h"
#include "tests/support/BlockRows.h"
#include "tests/support/TestShadeContext.h"

// One map class as the tests that every map class shares see it: its descriptor and library,
// its tables, and the scenes those tests build. A map class gets the shared tests by adding a
// row (tests/maps/classes/MapRows.cpp). What a row does not write down goes unchecked: a null
// text, an id of -1, an empty table, a null function.
namespace mapclasses {

// A parameter and the value it holds: a number (whole numbers for ints and switches), a colour,
// a text, or for a list its number of entries.
struct ParamValue {
  BlockID block;
  ParamID id;
  const char* name;
  ParamDefault value;
};

// A whole-number parameter of a new block and its value.
struct IntValue {
  ParamID id;
  int value;
};

// A parameter whose value the owner holds in its reference ownerRef.
struct HeldParam {
  ParamID id;
  int ownerRef;
};

// One parameter block of the class, as the descriptor holds it.
struct BlockTable {
  BlockID id;
  int ownerRef;
  RolloutState rollout;
  const char* internalName = nullptr;
  int dialog = -1;
  const char* title = nullptr;
  bool automatic = false;  // auto-constructed, with an automatic rollout
  // Every row in declaration order; a block with rows has its rollout layout checked.
  std::span<const BlockRow> rows = {};
  std::vector<IntValue> newBlockValues = {};
  std::vector<HeldParam> held = {};
  // The layout the rollout is built from and its size in dialog units.
  const DialogLayout* layout = nullptr;
  int width = -1;
  int height = -1;
};

using StringTable = std::span<const StringResource> (*)();

// The class's string table and the tables it is joined with in one module.
struct Strings {
  StringTable own;
  std::vector<StringTable> joined;
  // Whether its ids are its own; otherwise an id it shares stands for the same text.
  bool idsOfItsOwn = false;
  // Ids whose texts are fixed (lists are filled from them), and whether that is the whole table.
  std::vector<StringResource> fixed = {};
  bool fixedIsWholeTable = false;
};

// The captions of a rollout's controls of one kind: in layout order, or found among them.
struct RolloutCaptions {
  int dialog;
  DialogControlKind kind;
  std::vector<std::string_view> captions;
  bool inOrder;
};

struct NamedRef {
  int ref;
  const char* name;
};

struct BlockRef {
  int ref;
  BlockID block;
};

// A block parameter that holds what reference ref holds.
struct HeldTarget {
  BlockID block;
  ParamID id;
  int ref;
};

// A sub-map slot: its name, the reference that holds its map and the parameter showing it.
struct Slot {
  int slot;
  const char* name;
  int ref;
  BlockID block = -1;
  ParamID param = -1;
};

// A change of a block and whether it renews the viewport texture; without a parameter (id -1)
// the block only sends its change message.
struct BlockChange {
  BlockID block;
  ParamID id;
  ParamDefault value;
  bool renews;
};

// The button in rollout dialog that shows the map of slot.
struct SlotButton {
  int slot;
  int dialog;
  int button;
};

// A parameter reset leaves as it is: its value in a new map and one set before a reset.
struct KeptValue {
  ParamValue newMap;
  ParamDefault set;
};

struct Rollout {
  int dialog;
  const char* title;
  bool open;
};

// What a rollout procedure answers to a message.
struct Answer {
  UINT message;
  WPARAM wParam;
  INT_PTR answer;
};

// A map dropped on a button of rollout dialog fills slot.
struct Drop {
  int dialog;
  int button;
  int slot;
};

// After a click on button of rollout dialog (none: -1) parameter id holds value.
struct Click {
  int dialog;
  int button;
  BlockID block;
  ParamID id;
  int value;
};

// What a control of the rollout shows for a new map.
enum class Shows { Selection, FloatSpinner, IntSpinner, Swatch, Text, Check };
struct Shown {
  int dialog;
  int control;
  const char* label;
  Shows kind;
  ParamDefault value;
};

// The three answers at one shading point.
struct Answers {
  AColor color;
  float mono = 0.0f;
  Point3 bump;
};

using Scene = void (*)(Texmap& map);

struct MapRow {
  const char* name;

  // The class: its descriptor, its library and what the descriptor answers.
  ClassDesc2* (*descriptor)();
  bool (*isClass)(Animatable* object);
  void (*attach)();
  HINSTANCE (*module)();
  ClassRow identity;
  // A value a map made by the factory starts with.
  ParamValue newMapValue;
  // The scene every lifecycle test starts from (the multi-texture map's pictures), if any.
  Scene prepare = nullptr;

  // Tables: the blocks in the descriptor's order, the strings and the rollouts' captions.
  std::vector<BlockTable> blocks;
  Strings strings;
  std::vector<RolloutCaptions> captions = {};

  // References of a new map and its sub-map slots.
  int refCount = 0;
  int subCount = 0;
  std::vector<NamedRef> namedRefs = {};
  std::vector<BlockRef> blockRefs = {};
  int outputRef = -1;
  int curveControlRef = -1;
  std::vector<HeldTarget> heldTargets = {};
  // References first..last-1 hold nothing in a new map.
  int firstEmptyRef = 0;
  int lastEmptyRef = 0;
  int slotCount = 0;
  std::vector<Slot> slots = {};
  // The blocks the map answers by index; beyond them, and for other ids, the block of id
  // otherBlock or (nullopt) none.
  std::vector<BlockID> blocksByIndex = {};
  std::optional<BlockID> otherBlock = std::nullopt;
  std::vector<BlockChange> viewportChanges = {};
  std::vector<SlotButton> slotButtons = {};

  // Reset: what it writes, and what it leaves.
  std::vector<ParamValue> resetValues = {};
  std::vector<KeptValue> keptValues = {};

  // Clone: a scene with slots and values changed, and one to compare evaluations in, at
  // points placed in a context by place.
  Scene cloneScene = nullptr;
  Scene evaluationScene = nullptr;
  void (*place)(TestShadeContext& sc, const Point3& p) = nullptr;
  std::vector<Point3> evaluationPoints = {};

  // The rollouts of the editor.
  std::vector<Rollout> rollouts = {};
  bool rolloutsInOrder = false;
  BlockID mainBlock = 0;
  int mainDialog = -1;
  bool (*isMainProcedure)(ParamMap2UserDlgProc* procedure) = nullptr;
  std::vector<Answer> procedureAnswers = {};
  std::vector<Drop> drops = {};
  std::vector<Click> clicks = {};
  std::vector<Shown> shown = {};

  // Concurrency: a scene with every path in use, its evaluation at point i, and what shows
  // that the answers took those paths.
  Scene busyScene = nullptr;
  int busyPoints = 0;
  Answers (*evaluate)(Texmap& map, TestShadeContext& sc, int i) = nullptr;
  void (*checkBusyAnswers)(Texmap& map, const std::vector<Answers>& answers) = nullptr;
};

}  // namespace mapclasses
