/*
 * Checks that a ZelkanSC passes shading calls on to the context it wraps. A table holds one entry
 * per operation, which runs it on a given context and flattens the answer into floats. Each test
 * runs an entry twice, directly on a recording context and through a wrapper around another one,
 * and then compares the answers and the recorded calls. The first forwarding test uses a wrapper
 * as built; the second sets its substitution fields and leaves out the four operations that return
 * positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shading/ZelkanSC.h"
#include "tests/support/RecordingShadeContext.h"

namespace {

// What an operation answered, flattened: its return value and every output argument.
using Answer = std::vector<float>;

// The overloads add the components in a fixed order, so a swapped pair of outputs gives a
// different answer.
void append(Answer& a, const Point3& p) { a.insert(a.end(), {p.x, p.y, p.z}); }
void append(Answer& a, const Point2& p) { a.insert(a.end(), {p.x, p.y}); }
void append(Answer& a, const Color& c) { a.insert(a.end(), {c.r, c.g, c.b}); }
void append(Answer& a, const AColor& c) { a.insert(a.end(), {c.r, c.g, c.b, c.a}); }

char mapTag;
// Just an address to recognise: no Texmap lives there, so a context may record or compare the
// pointer but must not call through it.
Texmap* const kMap = reinterpret_cast<Texmap*>(&mapTag);

struct Operation {
  // Names the operation in the failure trace and decides whether the substitution test skips it.
  ShadeOp op;
  // Runs the operation on sc; answering is the recording context behind it.
  std::function<Answer(ShadeContext& sc, const RecordingShadeContext& answering)> call;
};

// Every virtual operation with arguments of its own, so that a changed argument shows.
const std::vector<Operation>& operations() {
  // Built once, at the first call, and handed out by reference, so the tests go through the same
  // table.
  static const std::vector<Operation> ops = {
      {ShadeOp::P,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.P());
         return a;
       }},
      {ShadeOp::DP,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Point3 x, y;
         // Both vectors are outputs, so both go into the answer; keeping one would hide a wrapper
         // that fills the other wrongly.
         sc.DP(x, y);
         Answer a;
         append(a, x);
         append(a, y);
         return a;
       }},
      {ShadeOp::PObj,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.PObj());
         return a;
       }},
      {ShadeOp::DPObj,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Point3 x, y;
         sc.DPObj(x, y);
         Answer a;
         append(a, x);
         append(a, y);
         return a;
       }},
      {ShadeOp::Normal,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.Normal());
         return a;
       }},
      {ShadeOp::SetNormal,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         // With no answer to compare, the three different components show up in the recorded call
         // if one is lost or moved.
         sc.SetNormal({0.25f, 0.5f, 0.75f});
         return Answer{};
       }},
      {ShadeOp::OrigNormal,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.OrigNormal());
         return a;
       }},
      {ShadeOp::GNormal,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.GNormal());
         return a;
       }},
      {ShadeOp::V,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.V());
         return a;
       }},
      {ShadeOp::SetView,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         sc.SetView({-0.5f, 0.125f, 2.0f});
         return Answer{};
       }},
      {ShadeOp::OrigView,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.OrigView());
         return a;
       }},
      {ShadeOp::ReflectVector,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.ReflectVector());
         return a;
       }},
      {ShadeOp::RefractVector,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.RefractVector(1.33f));
         return a;
       }},
      {ShadeOp::CamPos,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.CamPos());
         return a;
       }},
      {ShadeOp::ProjType,
       [](ShadeContext& sc, const RecordingShadeContext&) { return Answer{float(sc.ProjType())}; }},
      {ShadeOp::UVW,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         // The channel operations use different numbers, 3 to 6, so a wrapper that passes a fixed
         // channel is noticed.
         append(a, sc.UVW(3));
         return a;
       }},
      {ShadeOp::DUVW,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         // Channel 4 is also the wrapper's substChannel in the last test. The derivative is thus
         // asked for on the very channel that is being replaced, and must still come from the
         // wrapped context.
         append(a, sc.DUVW(4));
         return a;
       }},
      {ShadeOp::DPdUVW,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Point3 dP[3];
         // Channel 5 is the wrapper's secondChannel in the last test, for the same reason.
         sc.DPdUVW(dP, 5);
         Answer a;
         for (const Point3& p : dP) append(a, p);
         return a;
       }},
      {ShadeOp::BumpBasisVectors,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Point3 dP[2];
         // The braces make a vector with one element, the return value; parentheses would take the
         // number as a size. The two vectors are appended afterwards, once the call has filled
         // them.
         Answer a{float(sc.BumpBasisVectors(dP, 2, 6))};
         append(a, dP[0]);
         append(a, dP[1]);
         return a;
       }},
      {ShadeOp::ScreenUV,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Point2 uv, duv;
         sc.ScreenUV(uv, duv);
         Answer a;
         append(a, uv);
         append(a, duv);
         return a;
       }},
      {ShadeOp::ScreenCoord,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         const IPoint2 pixel = sc.ScreenCoord();
         // Both pixel coordinates become floats to fit the common answer type.
         return Answer{float(pixel.x), float(pixel.y)};
       }},
      {ShadeOp::CurTime,
       [](ShadeContext& sc, const RecordingShadeContext&) { return Answer{float(sc.CurTime())}; }},
      {ShadeOp::Node,
       [](ShadeContext& sc, const RecordingShadeContext& answering) {
         // A pointer has no useful form as a float, and two contexts may hold different nodes. The
         // answer is therefore whether the node is the one of the context behind the call, which
         // can be compared between the runs.
         return Answer{float(sc.Node() == answering.node)};
       }},
      {ShadeOp::GetEvalObject,
       [](ShadeContext& sc, const RecordingShadeContext& answering) {
         return Answer{float(sc.GetEvalObject() == answering.evalObject)};
       }},
      {ShadeOp::FaceNumber,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         return Answer{float(sc.FaceNumber())};
       }},
      {ShadeOp::NodeID,
       [](ShadeContext& sc, const RecordingShadeContext&) { return Answer{float(sc.NodeID())}; }},
      {ShadeOp::PointTo,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         // The four point and vector conversions use both world and object space, and each has
         // numbers of its own, so a mixed-up direction or frame shows in the recorded call.
         append(a, sc.PointTo({1, 2, 3}, REF_WORLD));
         return a;
       }},
      {ShadeOp::PointFrom,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.PointFrom({4, 5, 6}, REF_OBJECT));
         return a;
       }},
      {ShadeOp::VectorTo,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.VectorTo({7, 8, 9}, REF_OBJECT));
         return a;
       }},
      {ShadeOp::VectorFrom,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.VectorFrom({-1, -2, -3}, REF_WORLD));
         return a;
       }},
      {ShadeOp::VectorFromNoScale,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.VectorFromNoScale({0.5f, 0, -4}, REF_OBJECT));
         return a;
       }},
      {ShadeOp::DiffuseIllum,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Answer a;
         append(a, sc.DiffuseIllum());
         return a;
       }},
      {ShadeOp::InMtlEditor,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         return Answer{float(sc.InMtlEditor())};
       }},
      {ShadeOp::GetBGColor,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Color bg, tr;
         // The last argument is a flag with no effect on the shape of the answer, so it is the
         // recorded call that shows whether it was passed on.
         sc.GetBGColor(bg, tr, true);
         Answer a;
         append(a, bg);
         append(a, tr);
         return a;
       }},
      {ShadeOp::GetCacheColor,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         AColor c;
         // The type of the second argument picks the overload, here the colour one. The call must
         // come before c is appended, since it fills c.
         Answer a{float(sc.GetCache(kMap, c))};
         append(a, c);
         return a;
       }},
      {ShadeOp::GetCacheFloat,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         // Starts at 0 so that a lookup which leaves it alone still gives a defined number to
         // compare.
         float f = 0.0f;
         Answer a{float(sc.GetCache(kMap, f))};
         a.push_back(f);
         return a;
       }},
      {ShadeOp::GetCacheVector,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         Point3 p;
         Answer a{float(sc.GetCache(kMap, p))};
         append(a, p);
         return a;
       }},
      {ShadeOp::PutCacheColor,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         // The argument's type picks the overload again, and the recorded operation tells whether
         // the wrapper has called the matching one.
         sc.PutCache(kMap, AColor(0.1f, 0.2f, 0.3f, 0.4f));
         return Answer{};
       }},
      {ShadeOp::PutCacheFloat,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         // The suffix matters: it makes this a float and so selects the float overload directly.
         sc.PutCache(kMap, 0.625f);
         return Answer{};
       }},
      {ShadeOp::PutCacheVector,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         sc.PutCache(kMap, Point3(3, 2, 1));
         return Answer{};
       }},
      {ShadeOp::SetGBufferID,
       [](ShadeContext& sc, const RecordingShadeContext&) {
         sc.SetGBufferID(17);
         return Answer{};
       }},
  };
  return ops;
}

// Two calls are the same when the operation and nine argument fields agree. Fields are compared
// one by one, so an axis and a channel passed in the wrong order fail although the numbers
// themselves are the same.
bool sameCall(const ShadeCall& a, const ShadeCall& b) {
  return a.op == b.op && a.channel == b.channel && a.axis == b.axis && a.id == b.id &&
         a.frame == b.frame && a.vector == b.vector && a.number == b.number && a.color == b.color &&
         a.map == b.map && a.flag == b.flag;
}

TEST(ZelkanSCForwarding, TheTableNamesEveryOperationOnce) {
  std::set<ShadeOp> named;
  // insert reports false for an operation that is already in the set, which catches a double
  // entry. The count below catches a missing one, so a new ShadeOp needs an entry in the table.
  for (const Operation& o : operations()) EXPECT_TRUE(named.insert(o.op).second);
  EXPECT_EQ(named.size(), size_t(kShadeOpCount));
}

// With nothing substituted, each operation reaches the wrapped context exactly once, with the
// same arguments, and its answer comes back unchanged.
TEST(ZelkanSCForwarding, EveryOperationIsPassedOnWithItsArgumentsAndAnswer) {
  for (const Operation& o : operations()) {
    SCOPED_TRACE("operation " + std::to_string(static_cast<int>(o.op)));
    RecordingShadeContext direct;
    // The direct context is both the one called and the one behind it. Its answer can serve as the
    // expected one because two fresh recording contexts answer alike.
    const Answer expected = o.call(direct, direct);
    ASSERT_EQ(direct.calls.size(), 1u);

    // A new host for each operation keeps the count of calls at one. It is declared before the
    // wrapper and so outlives it.
    RecordingShadeContext host;
    ZelkanSC wrapper(host);
    EXPECT_EQ(o.call(wrapper, host), expected);
    // Stops the test unless there is exactly one call, because the next line reads the first
    // element.
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_TRUE(sameCall(host.calls[0], direct.calls[0]));
  }
}

// Substitution of positions leaves derivatives, normals, bump vectors and the rest untouched.
TEST(ZelkanSCForwarding, EverythingButThePositionsIsPassedOnWhileSubstituting) {
  // These four may answer with a substituted position instead of the host's, so they are left out
  // here.
  const std::set<ShadeOp> substituted = {ShadeOp::P, ShadeOp::PObj, ShadeOp::UVW,
                                         ShadeOp::ScreenUV};
  // The whole table is run for each of the six values from -1 to 4, since an operation could be
  // passed on under one type and changed under another.
  for (int type = -1; type <= 4; ++type) {
    for (const Operation& o : operations()) {
      if (substituted.count(o.op)) continue;
      SCOPED_TRACE("type " + std::to_string(type) + " operation " +
                   std::to_string(static_cast<int>(o.op)));
      RecordingShadeContext direct;
      const Answer expected = o.call(direct, direct);

      RecordingShadeContext host;
      ZelkanSC wrapper(host);
      wrapper.substType = type;
      // The substituted values are 9, 8 and 7, so one that leaks into an answer can be told by its
      // number in the failure output.
      wrapper.substPoint = {9, 9, 9};
      wrapper.substChannel = 4;
      wrapper.secondChannel = 5;
      wrapper.secondUVW = {8, 8, 8};
      wrapper.channel99On = true;
      wrapper.channel99Value = 7.0f;
      EXPECT_EQ(o.call(wrapper, host), expected);
      ASSERT_EQ(host.calls.size(), 1u);
      // The arguments must arrive unchanged too: equal answers alone would miss a wrapper that
      // alters an argument on which the host's answer does not depend.
      EXPECT_TRUE(sameCall(host.calls[0], direct.calls[0]));
    }
  }
}

}  // namespace
