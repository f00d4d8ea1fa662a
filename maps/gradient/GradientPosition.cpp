/*
 * Turns a shading point into one number, the raw gradient position, for the types that need no
 * mapped point. typeScalar picks the source by settings.type, passes the particle types on to
 * particlePosition, and yields 0 where the map or the particle system is absent. Nothing here
 * limits the results to 0..1.
 */
#include "maps/gradient/GradientPosition.h"

#include "maps/gradient/GradientGeometry.h"
#include "maps/gradient/GradientRandom.h"
#include "maps/gradient/pattern/GradientNormal.h"
#include "sdk/Node.h"
#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace gradientmap {

float particlePosition(ShadeContext& sc, int type) {
  Object* object = sc.GetEvalObject();
  if (!object || !object->IsParticleSystem()) return 0.0f;
  ParticleObject* particles = GetParticleObject(object);
  if (!particles) return 0.0f;
  const TimeValue t = sc.CurTime();
  // The material number doubles as the particle index.
  const int i = sc.mtlNum;
  switch (type) {
    case kTypeParticleAge: {
      const TimeValue age = particles->ParticleAge(t, i);
      const TimeValue life = particles->ParticleLife(t, i);
      // A negative age or life counts as no value. The casts below keep the division from
      // truncating: age 30 in a life of 120 gives 0.25.
      if (age < 0 || life < 0) return 0.0f;
      return static_cast<float>(age) / static_cast<float>(life);
    }
    case kTypeParticleSpeed:
      // The length is taken unscaled, so a fast particle can lie beyond 1.
      return Length(particles->ParticleVelocity(t, i));
    case kTypeParticleSize:
      return particles->ParticleSize(t, i);
    default:
      return 0.0f;
  }
}

float typeScalar(ShadeContext& sc, const GradientSettings& settings) {
  switch (settings.type) {
    case kTypeNormal:
      return normalPosition(facing(sc, settings.normalType, settings.node), settings.normalFunction,
                            settings.ior);
    case kTypeDistance:
      return distanceAlong(sc, settings.normalType, settings.node);
    case kTypeLighting: {
      const Color light = sc.DiffuseIllum();
      // Mean of the three channels: light (0.9, 0.6, 0.3) gives 0.6.
      return (light.r + light.g + light.b) * 0.33333334f;
    }
    case kTypeMap:
      return settings.mapTex ? settings.mapTex->EvalMono(sc) : 0.0f;
    case kTypeRandom:
      return randomPosition(sc, settings);
    case kTypeParticleAge:
    case kTypeParticleSpeed:
    case kTypeParticleSize:
      return particlePosition(sc, settings.type);
    default:
      return 0.0f;
  }
}

}  // namespace gradientmap
