/*
 * Checks the recording shade context that other tests can hand to a map in place of a real one. A
 * table with one call for each operation proves that a call is logged once and under its own name.
 * Further tests check that the arguments are kept, that answers vary with them, and that the
 * public fields differ from those of the plain test context. Together these make a wrong or
 * forgotten forwarding visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/support/RecordingShadeContext.h"
#include "tests/support/TestShadeContext.h"

namespace {

// Serves purely as an identity to compare. No Texmap lives at this address, so nothing may
// dereference it.
Texmap* const kMap = reinterpret_cast<Texmap*>(0x1000);

// Pairs a call with the operation it must be recorded as.
struct OpCase {
  ShadeOp op;
  std::function<void(ShadeContext&)> call;
};

// One call of every operation, made through the base class as a map would make it.
std::vector<OpCase> everyOperation() {
  // The lambdas capture these by copy, because the returned list outlives this function and
  // references would dangle. Those that pass them as output arguments are mutable, so that they
  // can write to their own copies.
  Point3 a, b, dP3[3], dP2[2];
  Point2 uv, duv;
  Color bg, tr;
  // The types of c, f and a choose between the GetCache overloads, which are recorded as three
  // separate operations.
  AColor c;
  float f = 0.0f;
  return {
      {ShadeOp::P, [=](ShadeContext& sc) { sc.P(); }},
      {ShadeOp::DP, [=](ShadeContext& sc) mutable { sc.DP(a, b); }},
      {ShadeOp::PObj, [=](ShadeContext& sc) { sc.PObj(); }},
      {ShadeOp::DPObj, [=](ShadeContext& sc) mutable { sc.DPObj(a, b); }},
      {ShadeOp::Normal, [=](ShadeContext& sc) { sc.Normal(); }},
      {ShadeOp::SetNormal,
       [=](ShadeContext& sc) {
         sc.SetNormal({1, 0, 0});
       }},
      {ShadeOp::OrigNormal, [=](ShadeContext& sc) { sc.OrigNormal(); }},
      {ShadeOp::GNormal, [=](ShadeContext& sc) { sc.GNormal(); }},
      {ShadeOp::V, [=](ShadeContext& sc) { sc.V(); }},
      {ShadeOp::SetView,
       [=](ShadeContext& sc) {
         sc.SetView({0, 1, 0});
       }},
      {ShadeOp::OrigView, [=](ShadeContext& sc) { sc.OrigView(); }},
      {ShadeOp::ReflectVector, [=](ShadeContext& sc) { sc.ReflectVector(); }},
      {ShadeOp::RefractVector, [=](ShadeContext& sc) { sc.RefractVector(1.33f); }},
      {ShadeOp::CamPos, [=](ShadeContext& sc) { sc.CamPos(); }},
      {ShadeOp::ProjType, [=](ShadeContext& sc) { sc.ProjType(); }},
      {ShadeOp::UVW, [=](ShadeContext& sc) { sc.UVW(99); }},
      {ShadeOp::DUVW, [=](ShadeContext& sc) { sc.DUVW(2); }},
      {ShadeOp::DPdUVW, [=](ShadeContext& sc) mutable { sc.DPdUVW(dP3, 3); }},
      {ShadeOp::BumpBasisVectors,
       [=](ShadeContext& sc) mutable { sc.BumpBasisVectors(dP2, 1, 4); }},
      {ShadeOp::ScreenUV, [=](ShadeContext& sc) mutable { sc.ScreenUV(uv, duv); }},
      {ShadeOp::ScreenCoord, [=](ShadeContext& sc) { sc.ScreenCoord(); }},
      {ShadeOp::CurTime, [=](ShadeContext& sc) { sc.CurTime(); }},
      {ShadeOp::Node, [=](ShadeContext& sc) { sc.Node(); }},
      {ShadeOp::GetEvalObject, [=](ShadeContext& sc) { sc.GetEvalObject(); }},
      {ShadeOp::FaceNumber, [=](ShadeContext& sc) { sc.FaceNumber(); }},
      {ShadeOp::NodeID, [=](ShadeContext& sc) { sc.NodeID(); }},
      {ShadeOp::PointTo,
       [=](ShadeContext& sc) {
         sc.PointTo({1, 2, 3}, REF_OBJECT);
       }},
      {ShadeOp::PointFrom,
       [=](ShadeContext& sc) {
         sc.PointFrom({1, 2, 3}, REF_WORLD);
       }},
      {ShadeOp::VectorTo,
       [=](ShadeContext& sc) {
         sc.VectorTo({1, 2, 3}, REF_OBJECT);
       }},
      {ShadeOp::VectorFrom,
       [=](ShadeContext& sc) {
         sc.VectorFrom({1, 2, 3}, REF_WORLD);
       }},
      {ShadeOp::VectorFromNoScale,
       [=](ShadeContext& sc) {
         sc.VectorFromNoScale({1, 2, 3}, REF_OBJECT);
       }},
      {ShadeOp::DiffuseIllum, [=](ShadeContext& sc) { sc.DiffuseIllum(); }},
      {ShadeOp::InMtlEditor, [=](ShadeContext& sc) { sc.InMtlEditor(); }},
      {ShadeOp::GetBGColor, [=](ShadeContext& sc) mutable { sc.GetBGColor(bg, tr, true); }},
      {ShadeOp::GetCacheColor, [=](ShadeContext& sc) mutable { sc.GetCache(kMap, c); }},
      {ShadeOp::GetCacheFloat, [=](ShadeContext& sc) mutable { sc.GetCache(kMap, f); }},
      {ShadeOp::GetCacheVector, [=](ShadeContext& sc) mutable { sc.GetCache(kMap, a); }},
      {ShadeOp::PutCacheColor, [=](ShadeContext& sc) { sc.PutCache(kMap, AColor(1, 0, 0, 1)); }},
      {ShadeOp::PutCacheFloat, [=](ShadeContext& sc) { sc.PutCache(kMap, 0.5f); }},
      {ShadeOp::PutCacheVector, [=](ShadeContext& sc) { sc.PutCache(kMap, Point3(0, 0, 1)); }},
      {ShadeOp::SetGBufferID, [=](ShadeContext& sc) { sc.SetGBufferID(8); }},
  };
}

TEST(RecordingShadeContext, RecordsEachOperationUnderItsOwnName) {
  std::set<ShadeOp> seen;
  for (const auto& c : everyOperation()) {
    SCOPED_TRACE(static_cast<int>(c.op));
    // A new recorder for each entry means the count of one covers this call alone. It would also
    // expose an operation that reaches its answer through another recorded one.
    RecordingShadeContext recorder;
    c.call(recorder);
    // Fatal on failure, because the next line indexes the first call.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].op, c.op);
    seen.insert(c.op);
  }
  // The set drops duplicates, so a repeated entry cannot hide a missing one. A new operation that
  // raises kShadeOpCount fails here until the table gets a call for it.
  EXPECT_EQ(seen.size(), size_t(kShadeOpCount));  // the table above names every operation
}

TEST(RecordingShadeContext, RecordsTheArguments) {
  RecordingShadeContext recorder;
  // The calls go through the base class, as a map's would, while the log is read from the same
  // object through recorder.
  ShadeContext& sc = recorder;
  Point3 dP[2];
  sc.UVW(99);
  sc.BumpBasisVectors(dP, 1, 4);
  sc.VectorFromNoScale({1, 2, 3}, REF_OBJECT);
  sc.PutCache(kMap, AColor(0.25f, 0.5f, 0.75f, 1.0f));
  sc.RefractVector(1.33f);
  sc.SetGBufferID(8);
  // The checks below index the log in the order of the calls above, so a missing or extra record
  // has to stop the test here.
  ASSERT_EQ(recorder.calls.size(), 6u);
  EXPECT_EQ(recorder.calls[0].channel, 99);
  EXPECT_EQ(recorder.calls[1].axis, 1);
  EXPECT_EQ(recorder.calls[1].channel, 4);
  EXPECT_EQ(recorder.calls[2].vector, Point3(1, 2, 3));
  EXPECT_EQ(recorder.calls[2].frame, REF_OBJECT);
  EXPECT_EQ(recorder.calls[3].map, kMap);
  EXPECT_EQ(recorder.calls[3].color, AColor(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(recorder.calls[4].number, 1.33f);
  EXPECT_EQ(recorder.calls[5].id, 8);
}

// If answers were constant, a caller asking with the wrong channel, axis or frame would get the
// right value by accident.
TEST(RecordingShadeContext, AnswersDependOnTheArguments) {
  RecordingShadeContext sc;
  EXPECT_NE(sc.UVW(1), sc.UVW(2));
  EXPECT_NE(sc.DUVW(1), sc.DUVW(2));
  EXPECT_NE(sc.PointTo({1, 2, 3}, REF_WORLD), sc.PointTo({1, 2, 3}, REF_OBJECT));
  EXPECT_NE(sc.PointTo({1, 2, 3}, REF_WORLD), sc.PointFrom({1, 2, 3}, REF_WORLD));
  // Vector and frame are the same on both sides, so the difference can come only from the
  // operation.
  EXPECT_NE(sc.VectorFrom({1, 2, 3}, REF_WORLD), sc.VectorFromNoScale({1, 2, 3}, REF_WORLD));
  Point3 first[2], second[2];
  sc.BumpBasisVectors(first, 0, 1);
  sc.BumpBasisVectors(second, 1, 1);
  EXPECT_NE(first[0], second[0]);
  // The two vectors of one basis must differ as well, or swapping them would go unnoticed.
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(sc.RefractVector(1.2f), sc.RefractVector(1.5f));
}

// Public fields are read without a call, so the log cannot show whether code passed them on.
// Giving the recorder values unlike the defaults makes a field that was not copied stand out. A
// field added to the context needs its own line here to be covered.
TEST(RecordingShadeContext, PublicFieldsDifferFromTheDefaults) {
  const RecordingShadeContext recorder;
  const TestShadeContext defaults;
  EXPECT_NE(recorder.mode, defaults.mode);
  EXPECT_NE(recorder.doMaps, defaults.doMaps);
  EXPECT_NE(recorder.filterMaps, defaults.filterMaps);
  EXPECT_NE(recorder.shadow, defaults.shadow);
  EXPECT_NE(recorder.backFace, defaults.backFace);
  EXPECT_NE(recorder.mtlNum, defaults.mtlNum);
  EXPECT_NE(recorder.ambientLight, defaults.ambientLight);
  EXPECT_NE(recorder.nLights, defaults.nLights);
  EXPECT_NE(recorder.rayLevel, defaults.rayLevel);
  EXPECT_NE(recorder.xshadeID, defaults.xshadeID);
  EXPECT_NE(recorder.atmosSkipLight, defaults.atmosSkipLight);
  EXPECT_NE(recorder.globContext, defaults.globContext);
  // The nested output record is compared field by field too, since it is also reached without a
  // call.
  EXPECT_NE(recorder.out.gbufId, defaults.out.gbufId);
  EXPECT_NE(recorder.out.nElements, defaults.out.nElements);
}

}  // namespace
