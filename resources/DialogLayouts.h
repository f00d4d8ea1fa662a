#pragma once

#include "resources/DialogLayout.h"

// The dialog layouts the plug-ins ship, found by dialog id, and layouts added for a while
// (by a test or a host) that are found first while their registration lives.

// The layout of dialogId, or nullptr when there is none.
const DialogLayout* findDialogLayout(int dialogId);

// Makes a layout findable for the lifetime of this object. The layout must outlive it.
class DialogLayoutRegistration {
 public:
  explicit DialogLayoutRegistration(const DialogLayout& layout);
  ~DialogLayoutRegistration();
  DialogLayoutRegistration(const DialogLayoutRegistration&) = delete;
  DialogLayoutRegistration& operator=(const DialogLayoutRegistration&) = delete;

 private:
  const DialogLayout* layout_;
};
