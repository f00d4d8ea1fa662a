#pragma once

#include <functional>
#include <string>

namespace zelkan::host {

// Warnings: problems the host works around (a texture file that cannot be read) and reports.
// They go to stderr as "zelkan: warning: ..." unless a sink is installed; either way with
// control characters and invalid UTF-8 escaped.
using WarningSink = std::function<void(const std::string&)>;

void warn(const std::string& message);

// Installs sink (an empty one restores stderr) and answers the one installed before.
WarningSink setWarningSink(WarningSink sink);

}  // namespace zelkan::host
