#pragma once

#include "sdk/ParamBlock2.h"
#include "tests/maps/classes/MapRow.h"

namespace mapclasses {

// Expects the block of v to hold v's value, read as its parameter's type says.
void ExpectHolds(Texmap& map, const ParamValue& v);

// A value of the parameter's type other than value.
ParamDefault OtherValue(const ParamDef& def, const ParamDefault& value);

// Writes value into the parameter of the block of map at time 0.
void Write(Texmap& map, BlockID block, ParamID id, const ParamDefault& value);

}  // namespace mapclasses
