/*
 * Looks up a parameter's declared type and converts the table value to it, so one table can feed
 * parameters of several types; the block's own answer is passed back.
 */
#include "shading/ParamWrite.h"

bool WriteParam(IParamBlock2& block, ParamID id, TimeValue t, const ParamDefault& value) {
  const ParamDef* def = block.GetDesc()->FindParam(id);
  if (!def) return false;
  switch (def->type) {
    case ParamType::Float:
      return block.SetValue(id, t, value.AsFloat());
    case ParamType::Int:
      return block.SetValue(id, t, value.AsInt());
    case ParamType::Bool:
      return block.SetValue(id, t, value.AsInt() != 0);
    case ParamType::Color:
      return block.SetValue(id, t, value.AsColor());
    case ParamType::ColorAlpha:
      return block.SetValue(id, t, value.AsAColor());
    case ParamType::Point3:
      return block.SetValue(id, t, value.AsPoint3());
    case ParamType::String:
      return block.SetValue(id, t, value.AsString());
    // Types without a case, such as RefTarget, end here with nothing written.
    default:
      return false;
  }
}
