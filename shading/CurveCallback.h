#pragma once

#include "sdk/CurveControl.h"
#include "sdk/Reference.h"

// The answers a map with a response curve gives its curve control: the control's own images
// and tool tips, and a fresh curve set back to the identity from (0, 0) to (1, 1).
class ZelkanCurveCallback : public ResourceMakerCallback {
 public:
  bool SetCustomImageList() override { return true; }
  bool GetToolTip(int button, std::string& tip) override;
  // Back to two points, then as a new curve.
  void ResetCallback(int curve, ICurveCtl* control) override;
  // At the host's current time: y 0 at point 0, y 1 at point 1, black pen, grey disabled pen.
  void NewCurveCreatedCallback(int curve, ICurveCtl* control) override;
  void* GetInterface(uint32_t /*id*/) override { return nullptr; }
};

// The resource maker a map registers with its curve control: it holds no references and leads
// the control to the map's callback.
class ZelkanRefMaker : public ReferenceMaker {
 public:
  explicit ZelkanRefMaker(ResourceMakerCallback* callback) : callback_(callback) {}

  std::string GetClassName() override { return "ReferenceMaker"; }
  void DeleteThis() override { delete this; }
  void* GetInterface(uint32_t id) override;

 private:
  ResourceMakerCallback* callback_;
};
