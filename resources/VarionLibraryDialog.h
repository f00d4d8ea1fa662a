#pragma once

#include "sdk/DialogLayout.h"

// The standalone multi-texture library's "Parameters" rollout (dialog 101): the controls of the
// multi-texture map's dialog 114, with the seed spinner at 1508/1509. The library registers it
// as a dialog of its own module, beside the noise map's dialog of the same id.
const DialogLayout& VarionLibraryParamsDialog();
