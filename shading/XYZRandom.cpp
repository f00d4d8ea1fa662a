/*
 * Seeds the random generator for a shading point from a key summed over its material, node and
 * particle, so points with equal keys draw the same variation in VariedMatrix.
 */
#include "shading/XYZRandom.h"

#include "sdk/Node.h"
#include "sdk/Random.h"
#include "shading/ZelkanXYZ.h"

uint32_t ObjectRandomKey(ShadeContext& sc) {
  INode* node = sc.Node();
  return node ? zelkan::hashKey(node->GetHandle()) : 0u;
}

uint32_t ParticleRandomKey(ShadeContext& sc) {
  Object* object = sc.GetEvalObject();
  if (!object || !object->IsParticleSystem()) return 0u;
  IParticleFaces* faces = GetParticleFaces(object);
  if (!faces || !faces->CanGiveParticleIndices()) return 0u;
  return zelkan::hashParticleKey(
      static_cast<uint32_t>(faces->ParticleIndexOfFace(sc.FaceNumber())));
}

void ZelkanXYZ::SeedRandom(ShadeContext& sc) const {
  // With all three options off the key is 1, so the seed alone decides: 12345 gives
  // hashKey(12345).
  uint32_t key = s_.byMaterial ? static_cast<uint32_t>(sc.mtlNum) + 1u : 1u;
  if (s_.byObject) key += ObjectRandomKey(sc);
  if (s_.byParticle) key += ParticleRandomKey(sc);
  key *= static_cast<uint32_t>(s_.seed);
  zelkan::srand(zelkan::hashKey(key));
}
