/*
 * Checks particle queries and scene nodes. A small particle system with two particles of known
 * birth, life and velocity serves both halves: first it is queried directly and through its
 * interfaces, then it is hung on nodes. The node tests follow transforms, their validity intervals
 * and cloning. Objects made with new are handed to a ReferenceHolder or to a node, while those on
 * the stack are used without one.
 */
#include <gtest/gtest.h>

#include "sdk/Node.h"

namespace {

// Two particles: one born at 0 at (1, 1, 1) living 100 ticks, one born at 50 at (0, 0, -2)
// living 10.
SimpleParticleSystem* twoParticles() {
  // The last argument is the number of faces per particle. The velocity (3, 4, 0) gives a speed of
  // exactly 5, so the test can compare floats for equality. The caller has to hand the new object
  // to an owner.
  return new SimpleParticleSystem(
      {{0, 100, Point3(3.0f, 4.0f, 0.0f), 2.0f, Point3(1.0f, 1.0f, 1.0f)},
       {50, 10, Point3(0.0f, 0.0f, 1.0f), 0.5f, Point3(0.0f, 0.0f, -2.0f)}},
      4);
}

// For a particle that is not alive at t, age and life are -1, and speed, size and position are
// zero.
struct ParticleCase {
  TimeValue t;
  int index;
  TimeValue age;
  TimeValue life;
  float speed;
  float size;
  Point3 position;  // birth position + velocity x age
};

TEST(Particles, QueriesAnswerForLivingParticlesOnly) {
  ReferenceHolder holder(twoParticles());
  ParticleObject* particles = GetParticleObject(static_cast<Object*>(holder.Get()));
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->NumParticles(), 2);
  // First row: born at 0, age 20, so (1 + 3 * 20, 1 + 4 * 20, 1) = (61, 81, 1). Third row: born at
  // 50, age 5, so z = -2 + 5 = 3. The end of life is inclusive: at t = 60 age equals life and the
  // particle still answers.
  const ParticleCase cases[] = {
      {20, 0, 20, 100, 5.0f, 2.0f, {61.0f, 81.0f, 1.0f}},  // alive
      {20, 1, -1, -1, 0.0f, 0.0f, {}},                     // not born yet
      {55, 1, 5, 10, 1.0f, 0.5f, {0.0f, 0.0f, 3.0f}},      // alive
      {60, 1, 10, 10, 1.0f, 0.5f, {0.0f, 0.0f, 8.0f}},     // on its last tick
      {70, 1, -1, -1, 0.0f, 0.0f, {}},                     // dead
      {20, 2, -1, -1, 0.0f, 0.0f, {}},                     // no such particle
      {20, -1, -1, -1, 0.0f, 0.0f, {}},
  };
  for (const ParticleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " particle " << c.index);
    EXPECT_EQ(particles->ParticleAge(c.t, c.index), c.age);
    EXPECT_EQ(particles->ParticleLife(c.t, c.index), c.life);
    EXPECT_EQ(particles->ParticleVelocity(c.t, c.index).Length(), c.speed);
    EXPECT_EQ(particles->ParticleSize(c.t, c.index), c.size);
    EXPECT_EQ(static_cast<SimpleParticleSystem*>(particles)->ParticlePosition(c.t, c.index),
              c.position);
  }
}

TEST(Particles, FaceInterfaceTellsTheParticleOfAFace) {
  ReferenceHolder holder(twoParticles());
  auto* obj = static_cast<Object*>(holder.Get());
  EXPECT_TRUE(obj->IsParticleSystem());
  IParticleFaces* faces = GetParticleFaces(obj);
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(obj->GetInterface(PARTICLE_FACES_INTERFACE_ID), static_cast<void*>(faces));
  EXPECT_TRUE(faces->CanGiveParticleIndices());
  // The index is the face divided by 4: faces 0 to 3 belong to particle 0 and 4 to 7 to particle
  // 1. Face 8 is past the last particle and -1 is no face, so both give -1.
  const std::pair<int, int> faceToParticle[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, -1}, {-1, -1}};
  for (const auto& [face, particle] : faceToParticle) {
    EXPECT_EQ(faces->ParticleIndexOfFace(face), particle) << "face " << face;
  }
  // With zero faces per particle there is no mapping from face to particle, and the object says
  // so.
  SimpleParticleSystem noFaces({{0, 10, {}, 1.0f}}, 0);
  EXPECT_FALSE(noFaces.CanGiveParticleIndices());
}

TEST(Particles, PlainObjectIsNoParticleSystem) {
  Object plain;
  EXPECT_FALSE(plain.IsParticleSystem());
  EXPECT_EQ(GetParticleObject(&plain), nullptr);
  EXPECT_EQ(GetParticleFaces(&plain), nullptr);
  // Both helpers accept null and answer null, so callers need not test the object first.
  EXPECT_EQ(GetParticleObject(nullptr), nullptr);
  EXPECT_EQ(GetParticleFaces(nullptr), nullptr);
}

TEST(Nodes, HandleNameTransformAndObject) {
  auto* node = new SceneNode(77, "Box01");
  ReferenceHolder holder(node);
  Matrix3 tm;
  tm.SetTrans(Point3(1.0f, 2.0f, 3.0f));
  node->SetNodeTM(tm);
  Matrix3 offset;
  offset.SetTrans(Point3(0.0f, 0.0f, 10.0f));
  node->SetObjectOffset(offset);
  node->SetObject(twoParticles());

  EXPECT_EQ(node->GetHandle(), 77u);
  EXPECT_STREQ(node->GetName(), "Box01");
  // The interval goes in as FOREVER and the call narrows it as needed; a constant transform leaves
  // it as it was.
  Interval valid = FOREVER;
  EXPECT_EQ(node->GetNodeTM(5, &valid).GetTrans(), Point3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(valid, FOREVER) << "a constant transform holds forever";
  // The object's transform adds the object offset to the node's: z is 3 + 10 = 13.
  EXPECT_EQ(node->GetObjectTM(5).GetTrans(), Point3(1.0f, 2.0f, 13.0f));
  Object* evaluated = node->EvalWorldState(5).obj;
  ASSERT_NE(evaluated, nullptr);
  EXPECT_TRUE(evaluated->IsParticleSystem());
}

TEST(Nodes, AnimatedTransformHoldsForAnInstant) {
  SceneNode node(1, "Mover");
  node.SetNodeTMAnimation([](TimeValue t) {
    Matrix3 m;
    m.SetTrans(Point3(static_cast<float>(t), 0.0f, 0.0f));
    return m;
  });
  Interval valid = FOREVER;
  EXPECT_EQ(node.GetNodeTM(160, &valid).GetTrans(), Point3(160.0f, 0.0f, 0.0f));
  // An animated transform narrows the interval to the single tick asked for, so a cached result is
  // not reused at another time.
  EXPECT_EQ(valid, Interval(160, 160));
}

TEST(Nodes, CloneSharesTheObjectOnceThroughTheRemap) {
  auto* node = new SceneNode(9, "Emitter");
  ReferenceHolder holder(node);
  node->SetObject(twoParticles());
  // The copy gets a holder of its own, so it can outlive the original.
  ReferenceHolder copyHolder(CloneRefHierarchy(node));
  auto* copy = static_cast<SceneNode*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetHandle(), 9u);
  EXPECT_STREQ(copy->GetName(), "Emitter");
  ASSERT_NE(copy->GetObject(), nullptr);
  // The clone has its own particle system, not a pointer to the original's, while handle and name
  // are the same.
  EXPECT_NE(copy->GetObject(), node->GetObject());
  // Letting the original go shows that the copy does not depend on it: particle 0, born at 0,
  // still has age 20 at t = 20.
  holder.Set(nullptr);
  EXPECT_EQ(GetParticleObject(copy->GetObject())->ParticleAge(20, 0), 20);
}

}  // namespace
