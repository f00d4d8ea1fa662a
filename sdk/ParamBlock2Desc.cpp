/*
 * Answers questions about block tables: which types and controls count as lists, references or
 * stepped values, how a table default turns into the type asked for, and which row carries a given
 * id or name. Defaults go through one of two visitors, to a float or to a four-component colour,
 * and the other numeric conversions build on those. A description registers with its class
 * descriptor once its ids are checked, and later reaches the module's strings and the user
 * interface through it.
 */
#include "sdk/ParamBlock2Desc.h"

#include <stdexcept>
#include <unordered_set>

#include "sdk/ClassDesc.h"
#include "sdk/StringTable.h"

bool IsListType(ParamType type) {
  return type == ParamType::MapList || type == ParamType::ColorAlphaList ||
         type == ParamType::FloatList;
}

// MapList counts both here and in IsListType. ParamDef::HeldByOwner tests both, so a list of maps
// is never reported as held by an owner's reference.
bool IsReferenceType(ParamType type) {
  return type == ParamType::Map || type == ParamType::RefTarget || type == ParamType::Node ||
         type == ParamType::MapList;
}

bool IsListChoice(const ParamDef& def) {
  const ControlKind kind = def.ui.kind;
  return def.type == ParamType::Int &&
         (kind == ControlKind::ComboBox || kind == ControlKind::ListBox ||
          kind == ControlKind::RadioButtons);
}

bool KeysAlwaysStep(const ParamDef& def) {
  return def.type == ParamType::Bool || IsListChoice(def);
}

namespace {

// Visitor turning a table default into the value type asked for.
struct ToFloat {
  float operator()(std::monostate) const { return 0.0f; }
  float operator()(int v) const { return static_cast<float>(v); }
  float operator()(float v) const { return v; }
  float operator()(const Color& c) const { return c.r; }
  float operator()(const AColor& c) const { return c.r; }
  float operator()(const Point3& p) const { return p.x; }
  float operator()(const std::string&) const { return 0.0f; }
};

// A single number becomes a grey with alpha 1, so 1 gives (1, 1, 1, 1). An unset default or a text
// gives black with alpha 1.
struct ToColor {
  AColor operator()(std::monostate) const { return AColor(0.0f, 0.0f, 0.0f, 1.0f); }
  AColor operator()(int v) const { return uniform(static_cast<float>(v)); }
  AColor operator()(float v) const { return uniform(v); }
  AColor operator()(const Color& c) const { return AColor(c, 1.0f); }
  AColor operator()(const AColor& c) const { return c; }
  AColor operator()(const Point3& p) const { return AColor(p.x, p.y, p.z, 1.0f); }
  AColor operator()(const std::string&) const { return AColor(0.0f, 0.0f, 0.0f, 1.0f); }
  static AColor uniform(float v) { return AColor(v, v, v, 1.0f); }
};

}  // namespace

float ParamDefault::AsFloat() const { return std::visit(ToFloat{}, value_); }

int ParamDefault::AsInt() const {
  // An int is returned directly because a float cannot hold every int: 16777217 would come back as
  // 16777216. Other numbers lose their fraction, so 2.9 gives 2.
  if (const int* v = std::get_if<int>(&value_)) return *v;
  return static_cast<int>(AsFloat());
}

Color ParamDefault::AsColor() const { return Color(AsAColor()); }

AColor ParamDefault::AsAColor() const { return std::visit(ToColor{}, value_); }

Point3 ParamDefault::AsPoint3() const {
  const AColor c = AsAColor();
  return Point3(c.r, c.g, c.b);
}

std::string ParamDefault::AsString() const {
  if (const std::string* v = std::get_if<std::string>(&value_)) return *v;
  return {};
}

ParamBlockDesc2::ParamBlockDesc2(const ParamBlockHeader& header, ClassDesc2* owner,
                                 std::vector<ParamDef> params)
    : header_(header), owner_(owner), params_(std::move(params)) {
  // Ids are checked before registration. A refused table throws while the descriptor still holds
  // no pointer to this object, whose destructor will not run.
  std::unordered_set<ParamID> ids;
  for (const ParamDef& def : params_) {
    if (!ids.insert(def.id).second) {
      throw std::invalid_argument("parameter block \"" + std::string(header_.name) +
                                  "\" declares parameter id " + std::to_string(def.id) + " twice");
    }
  }
  if (owner_) owner_->AddParamBlockDesc(this);
}

ParamBlockDesc2::~ParamBlockDesc2() {
  if (owner_) owner_->RemoveParamBlockDesc(this);
}

int ParamBlockDesc2::IndexOf(ParamID id) const {
  for (size_t i = 0; i < params_.size(); ++i) {
    if (params_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

const ParamDef* ParamBlockDesc2::FindParam(ParamID id) const {
  const int index = IndexOf(id);
  return index < 0 ? nullptr : &params_[static_cast<size_t>(index)];
}

const ParamDef* ParamBlockDesc2::FindParam(std::string_view name) const {
  for (const ParamDef& def : params_) {
    if (name == def.name) return &def;
  }
  return nullptr;
}

std::string ParamBlockDesc2::Text(const DisplayName& name) const {
  if (name.IsLiteral()) return name.Literal();
  // A string id only has meaning within the owner's module, so without an owner there is no table
  // to search.
  if (!owner_) return {};
  char buffer[ModuleStrings::kBufferSize];
  LoadModuleString(owner_->HInstance(), static_cast<UINT>(name.StringID()), buffer,
                   ModuleStrings::kBufferSize);
  return buffer;
}

void ParamBlockDesc2::InvalidateUI(ParamID id, int tabIndex) {
  if (owner_) owner_->InvalidateUI(this, id, tabIndex);
}
