/*
 * Implements scene nodes, which place an object by a fixed or time-driven matrix, and a particle
 * system that computes its answers from a given list of particles. The age, life, velocity, size
 * and position queries go through living, which settles whether a particle exists at that time;
 * ParticleIndexOfFace looks only at the face number and the particle count.
 */
#include "sdk/Node.h"

#include <utility>

ParticleObject* GetParticleObject(Object* obj) {
  if (obj == nullptr || !obj->IsParticleSystem()) return nullptr;
  return dynamic_cast<ParticleObject*>(obj);
}

IParticleFaces* GetParticleFaces(Object* obj) {
  if (obj == nullptr) return nullptr;
  return static_cast<IParticleFaces*>(obj->GetInterface(PARTICLE_FACES_INTERFACE_ID));
}

SceneNode::SceneNode(uint32_t handle, std::string name) : handle_(handle), name_(std::move(name)) {}

Matrix3 SceneNode::GetNodeTM(TimeValue t, Interval* valid) {
  if (!tmAt_) return tm_;
  // The function may give another matrix at any other time, so validity shrinks to t itself; a
  // fixed matrix leaves the interval alone.
  if (valid != nullptr) *valid &= Interval(t, t);
  return tmAt_(t);
}

Matrix3 SceneNode::GetObjectTM(TimeValue t, Interval* valid) {
  // The offset stands on the left, so it applies before the node's transform.
  return objectOffset_ * GetNodeTM(t, valid);
}

ObjectState SceneNode::EvalWorldState(TimeValue) { return {object_}; }

void SceneNode::SetNodeTM(const Matrix3& tm) {
  tm_ = tm;
  // GetNodeTM prefers tmAt_ whenever it is set, so an animation left here would hide the new
  // matrix.
  tmAt_ = nullptr;
}

void SceneNode::SetNodeTMAnimation(std::function<Matrix3(TimeValue)> tmAt) {
  tmAt_ = std::move(tmAt);
}

ReferenceTarget* SceneNode::GetReference(int i) { return i == 0 ? object_ : nullptr; }

void SceneNode::SetReference(int i, ReferenceTarget* target) {
  if (i == 0) object_ = static_cast<Object*>(target);
}

ReferenceTarget* SceneNode::Clone(RemapDir& remap) {
  auto* copy = new SceneNode(handle_, name_);
  copy->tm_ = tm_;
  copy->tmAt_ = tmAt_;
  copy->objectOffset_ = objectOffset_;
  copy->ReplaceReference(0, remap.CloneRef(object_));
  BaseClone(this, copy, remap);
  return copy;
}

SimpleParticleSystem::SimpleParticleSystem(std::vector<Particle> particles, int facesPerParticle)
    : particles_(std::move(particles)), facesPerParticle_(facesPerParticle) {}

const Particle* SimpleParticleSystem::living(TimeValue t, int i) const {
  if (i < 0 || i >= static_cast<int>(particles_.size())) return nullptr;
  const Particle& p = particles_[static_cast<size_t>(i)];
  // Widened before subtracting, so distant times do not overflow. Both ends count as alive: birth
  // 100 with life 50 covers 100 to 150.
  const long long age = static_cast<long long>(t) - p.birth;
  return age >= 0 && age <= p.life ? &p : nullptr;
}

TimeValue SimpleParticleSystem::ParticleAge(TimeValue t, int i) {
  const Particle* p = living(t, i);
  // -1 marks a particle that is not alive, since 0 is the age at birth.
  return p != nullptr ? t - p->birth : -1;
}

TimeValue SimpleParticleSystem::ParticleLife(TimeValue t, int i) {
  const Particle* p = living(t, i);
  return p != nullptr ? p->life : -1;
}

Point3 SimpleParticleSystem::ParticleVelocity(TimeValue t, int i) {
  const Particle* p = living(t, i);
  return p != nullptr ? p->velocity : Point3();
}

float SimpleParticleSystem::ParticleSize(TimeValue t, int i) {
  const Particle* p = living(t, i);
  return p != nullptr ? p->size : 0.0f;
}

Point3 SimpleParticleSystem::ParticlePosition(TimeValue t, int i) const {
  const Particle* p = living(t, i);
  if (p == nullptr) return {};
  // Velocity is per tick: 10 ticks after birth, (2, 0, 0) has moved the particle by (20, 0, 0).
  return p->position + p->velocity * static_cast<float>(static_cast<long long>(t) - p->birth);
}

int SimpleParticleSystem::ParticleIndexOfFace(int face) {
  // Negative faces are refused before dividing, because division truncates towards zero and would
  // give face -1 to particle 0. With 4 faces per particle, face 9 belongs to particle 2.
  if (facesPerParticle_ <= 0 || face < 0) return -1;
  const int index = face / facesPerParticle_;
  return index < static_cast<int>(particles_.size()) ? index : -1;
}

void* SimpleParticleSystem::GetInterface(uint32_t id) {
  // Converted to the interface before it becomes void*, because GetParticleFaces casts the pointer
  // straight back and a base's address can differ from this.
  if (id == PARTICLE_FACES_INTERFACE_ID) return static_cast<IParticleFaces*>(this);
  return ParticleObject::GetInterface(id);
}

ReferenceTarget* SimpleParticleSystem::Clone(RemapDir& remap) {
  auto* copy = new SimpleParticleSystem(particles_, facesPerParticle_);
  BaseClone(this, copy, remap);
  return copy;
}
