#pragma once

#include "sdk/ParamBlock2.h"

// Writes a table value into parameter id of block at t, converted to the parameter's type;
// false when the block has no such parameter or the type takes no table value.
bool WriteParam(IParamBlock2& block, ParamID id, TimeValue t, const ParamDefault& value);
