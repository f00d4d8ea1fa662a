#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/Interval.h"
#include "sdk/Matrix3.h"
#include "sdk/Point3.h"
#include "sdk/Reference.h"

// Scene objects as the maps see them: nodes with a handle, a name and a transform over time,
// and the object a node evaluates to, which may be a particle system.

// Geometric objects.
inline constexpr SClass_ID GEOMOBJECT_CLASS_ID = 0x10;

// The interface id of a particle system's face-to-particle query (see IParticleFaces).
inline constexpr uint32_t PARTICLE_FACES_INTERFACE_ID = 0x1290;

// The object at the end of a node's evaluation.
class Object : public ReferenceTarget {
 public:
  SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
  // True for objects that are ParticleObjects.
  virtual bool IsParticleSystem() { return false; }
};

// The per-particle queries of a particle system. Index i numbers the particles; a particle
// that does not exist at t (not born yet, dead, or beyond the count) has age and life -1,
// no velocity and size 0.
class ParticleObject : public Object {
 public:
  bool IsParticleSystem() override { return true; }
  virtual int NumParticles() = 0;
  // Ticks since the particle's birth.
  virtual TimeValue ParticleAge(TimeValue t, int i) = 0;
  // Ticks the particle lives in all.
  virtual TimeValue ParticleLife(TimeValue t, int i) = 0;
  // Scene units per tick.
  virtual Point3 ParticleVelocity(TimeValue t, int i) = 0;
  virtual float ParticleSize(TimeValue t, int i) = 0;
};

// The particle system of obj, or nullptr when obj is none.
ParticleObject* GetParticleObject(Object* obj);

// Which particle a rendered face belongs to, answered by particle systems under
// PARTICLE_FACES_INTERFACE_ID: GetInterface answers a pointer to this interface.
class IParticleFaces {
 public:
  virtual ~IParticleFaces() = default;
  // Whether ParticleIndexOfFace can be asked.
  virtual bool CanGiveParticleIndices() = 0;
  // The particle of face, or -1 for a face of no particle.
  virtual int ParticleIndexOfFace(int face) = 0;
};

// The face interface of obj, or nullptr when it has none.
IParticleFaces* GetParticleFaces(Object* obj);

// What a node evaluates to at a time.
struct ObjectState {
  Object* obj = nullptr;
};

// A node of the scene: an object placed by a transform.
class INode : public ReferenceTarget {
 public:
  virtual uint32_t GetHandle() = 0;
  virtual const char* GetName() = 0;
  // The node's transform at t; valid is narrowed to the interval it holds over.
  virtual Matrix3 GetNodeTM(TimeValue t, Interval* valid = nullptr) = 0;
  // The transform of the object in world space: the node's with the object offset.
  virtual Matrix3 GetObjectTM(TimeValue t, Interval* valid = nullptr) = 0;
  virtual ObjectState EvalWorldState(TimeValue t) = 0;
};

// A node of the host's scene: a handle, a name, a constant or animated transform, an object
// offset and the object it references.
class SceneNode : public INode {
 public:
  SceneNode(uint32_t handle, std::string name);

  uint32_t GetHandle() override { return handle_; }
  const char* GetName() override { return name_.c_str(); }
  Matrix3 GetNodeTM(TimeValue t, Interval* valid = nullptr) override;
  Matrix3 GetObjectTM(TimeValue t, Interval* valid = nullptr) override;
  ObjectState EvalWorldState(TimeValue t) override;

  // A constant transform.
  void SetNodeTM(const Matrix3& tm);
  // A transform that changes with time; it holds for one instant at a time.
  void SetNodeTMAnimation(std::function<Matrix3(TimeValue)> tmAt);
  // Applied before the node's transform to give the object's.
  void SetObjectOffset(const Matrix3& offset) { objectOffset_ = offset; }
  void SetObject(Object* obj) { ReplaceReference(0, obj); }
  Object* GetObject() const { return object_; }

  int NumRefs() override { return 1; }
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  // A node of the same handle, name and transforms, sharing the object through remap.
  ReferenceTarget* Clone(RemapDir& remap) override;

 private:
  uint32_t handle_;
  std::string name_;
  Matrix3 tm_;
  std::function<Matrix3(TimeValue)> tmAt_;
  Matrix3 objectOffset_;
  Object* object_ = nullptr;
};

// One particle of a SimpleParticleSystem: born at birth at position, it moves at velocity
// (scene units per tick) for life ticks.
struct Particle {
  TimeValue birth = 0;
  TimeValue life = 0;
  Point3 velocity;
  float size = 0.0f;
  Point3 position{};
};

// A particle system of given particles, each rendered as facesPerParticle consecutive faces
// (particle i owns faces i * facesPerParticle and on). A particle exists from its birth until
// its age passes its life.
class SimpleParticleSystem : public ParticleObject, public IParticleFaces {
 public:
  SimpleParticleSystem(std::vector<Particle> particles, int facesPerParticle);

  Class_ID ClassID() override { return Class_ID(0x5a1e7c01, 0x2f0b93d4); }
  std::string GetClassName() override { return "Simple particles"; }

  int NumParticles() override { return static_cast<int>(particles_.size()); }
  TimeValue ParticleAge(TimeValue t, int i) override;
  TimeValue ParticleLife(TimeValue t, int i) override;
  Point3 ParticleVelocity(TimeValue t, int i) override;
  float ParticleSize(TimeValue t, int i) override;
  // Where particle i is at t: its birth position moved along its velocity for its age; the
  // origin when it does not exist at t.
  Point3 ParticlePosition(TimeValue t, int i) const;

  bool CanGiveParticleIndices() override { return facesPerParticle_ > 0; }
  int ParticleIndexOfFace(int face) override;

  void* GetInterface(uint32_t id) override;
  ReferenceTarget* Clone(RemapDir& remap) override;

 private:
  // The particle i when it exists at t.
  const Particle* living(TimeValue t, int i) const;

  std::vector<Particle> particles_;
  int facesPerParticle_;
};
