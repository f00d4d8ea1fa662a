#pragma once

#include "sdk/Reference.h"

namespace curvetest {

// A dependent that counts the changes it hears.
struct ChangeCounter : ReferenceHolder {
  using ReferenceHolder::ReferenceHolder;
  RefResult NotifyRefChanged(const Interval&, ReferenceTarget*, PartID&,
                             RefMessage message) override {
    if (message == REFMSG_CHANGE) ++changes;
    return REF_SUCCEED;
  }
  int changes = 0;
};

}  // namespace curvetest
