#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "sdk/Color.h"
#include "sdk/DialogLayout.h"
#include "sdk/ParamBlock2.h"

// A row of a map's block table as the test writes it down: -1 marks what a row has not. Colour
// parameters default to `color`, string parameters to `text`, the others to `def` (a list: its
// number of entries). Spinners step by `scale`; `displayId`, when given, is the string id of the
// display name.
struct BlockRow {
  ParamID id;
  const char* name;
  ParamType type;
  bool animatable;
  float def;
  ParamRange range;
  ControlKind control;
  std::vector<int> controls;
  const char* display;
  int ownerRef = -1;
  int subMap = -1;
  Color color = {};
  const char* text = "";
  float scale = kAutoScale;
  int displayId = -1;
};

// The block declares exactly these rows, in this order, with their defaults, and a block made
// from it starts at them.
void ExpectBlockRows(ParamBlockDesc2& desc, std::span<const BlockRow> rows);

// The captions of a layout's controls of one kind, in layout order.
std::vector<std::string_view> Captions(const DialogLayout& layout, DialogControlKind kind);
