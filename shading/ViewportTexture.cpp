/*
 * Caches one texture handle together with the interval it is good for.
 */
#include "shading/ViewportTexture.h"

uintptr_t ViewportTexture::Get(Texmap& map, TimeValue t, TexHandleMaker& maker) {
  if (handle_ && valid_.InInterval(t)) return handle_->GetHandle();
  Discard();
  // Starts at the widest interval, which the rendering can then narrow.
  valid_ = FOREVER;
  const ViewportImage image = map.GetVPDisplayDIB(t, maker, valid_);
  handle_ = maker.CreateHandle(image);
  return handle_ ? handle_->GetHandle() : 0;
}

void ViewportTexture::Discard() {
  if (handle_) handle_->DeleteThis();
  handle_ = nullptr;
  valid_ = NEVER;
}
