#pragma once

namespace zelkan::host {

// Registers the host's own classes (the bitmap map) with the core interface's class factory.
// Safe to call more than once.
void registerHostClasses();

}  // namespace zelkan::host
