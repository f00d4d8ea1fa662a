#pragma once

#include <compare>
#include <cstdint>
#include <string>

class IParamBlock2;

// Identity of a plug-in class: two 32-bit words, stored in scene files.
class Class_ID {
 public:
  constexpr Class_ID() = default;
  constexpr Class_ID(uint32_t a, uint32_t b) : a_(a), b_(b) {}

  constexpr uint32_t PartA() const { return a_; }
  constexpr uint32_t PartB() const { return b_; }

  constexpr bool operator==(const Class_ID&) const = default;
  constexpr auto operator<=>(const Class_ID&) const = default;

 private:
  uint32_t a_ = 0;
  uint32_t b_ = 0;
};

// The family a class belongs to; together with a Class_ID it names a class.
using SClass_ID = uint32_t;

// General reference targets, among them the curve control.
inline constexpr SClass_ID REF_TARGET_CLASS_ID = 0x100;
// Parameter blocks.
inline constexpr SClass_ID PARAMETER_BLOCK2_CLASS_ID = 0x82;
// Texture maps.
inline constexpr SClass_ID TEXMAP_CLASS_ID = 0xC10;
// The output object of a texture map.
inline constexpr SClass_ID TEXOUTPUT_CLASS_ID = 0xC20;

// Identifiers of parameter blocks and of the parameters inside one block.
using BlockID = int16_t;
using ParamID = int16_t;

// Anything the host can list in its track view: the root of every plug-in object.
class Animatable {
 public:
  Animatable() = default;
  Animatable(const Animatable&) = delete;
  Animatable& operator=(const Animatable&) = delete;
  virtual ~Animatable() = default;

  virtual Class_ID ClassID() { return {}; }
  virtual SClass_ID SuperClassID() { return 0; }
  virtual std::string GetClassName() { return {}; }

  // Sub-animatables: the children shown below this object in the track view.
  virtual int NumSubs() { return 0; }
  virtual Animatable* SubAnim(int /*i*/) { return nullptr; }
  virtual std::string SubAnimName(int /*i*/) { return {}; }

  // The parameter blocks of this object, by position and by block id.
  virtual int NumParamBlocks() { return 0; }
  virtual IParamBlock2* GetParamBlock(int /*i*/) { return nullptr; }
  virtual IParamBlock2* GetParamBlockByID(BlockID /*id*/) { return nullptr; }

  // An extension interface of this object by its id; null when it has none.
  virtual void* GetInterface(uint32_t /*id*/) { return nullptr; }

  // Frees the object. Objects allocated by a plug-in override it to free with their own
  // allocator; reference holders release their references first (ReferenceMaker::DeleteMe).
  virtual void DeleteThis() { delete this; }
};
