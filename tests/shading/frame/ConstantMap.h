/*
 * A stand-alone sub-map for the frame tests: its answers are set once in the constructor, and its
 * counters tell a test whether shading really reached it.
 */
#pragma once

#include "sdk/Texmap.h"

// A sub-map with fixed answers, that counts its evaluations and can be cloned.
class ConstantMap : public Texmap {
 public:
  explicit ConstantMap(const AColor& color = AColor(0.2f, 0.4f, 0.6f, 0.8f), float mono = 0.5f,
                       const Point3& bump = Point3(0.0f, 0.0f, 0.0f))
      : color_(color), mono_(mono), bump_(bump) {}

  AColor EvalColor(ShadeContext&) override {
    // Colour, mono and bump requests share this one counter.
    ++evaluations;
    return color_;
  }
  float EvalMono(ShadeContext&) override {
    ++evaluations;
    return mono_;
  }
  Point3 EvalNormalPerturb(ShadeContext&) override {
    ++evaluations;
    return bump_;
  }
  void Update(TimeValue, Interval&) override { ++updates; }
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  Class_ID ClassID() override { return Class_ID(0xc0175, 0x1); }

  // The copy gets the three answers through the constructor, while its own counters start again at
  // 0. BaseClone comes last, once the copy is filled.
  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new ConstantMap(color_, mono_, bump_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

  const AColor& Color() const { return color_; }

  int evaluations = 0;
  int updates = 0;

 private:
  AColor color_;
  float mono_;
  Point3 bump_;
};
