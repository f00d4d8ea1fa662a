#pragma once

namespace zelkan::host {

// Registers with the core interface's class factory the host's own classes (the bitmap map)
// and the map classes linked into the host until the plug-in libraries carry them (noise,
// wood, tile, distortion, gradient and multi-texture maps), whose module it attaches with
// their strings. Safe to call more than once.
void registerHostClasses();

}  // namespace zelkan::host
