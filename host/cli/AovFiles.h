#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "host/render/SampleOutputs.h"

namespace zelkan::host {

// --aov NAME[,NAME...]: the outputs of one pass, by name, listed or given again.
void addAovOption(CLI::App& sub, std::vector<std::string>& names);

// The outputs named, in the order given; throws InputError naming option for one given twice.
PassOutputs aovsFromNames(const std::vector<std::string>& names, const std::string& option);

// Whether the pass writes the normal output, which alone takes the normal-map options.
bool writesNormals(const PassOutputs& outputs);

// The file of each output: output itself when there is one, else NAME.AOV.EXT beside it
// (out.png: out.color.png, out.normal.png).
std::vector<std::filesystem::path> aovFiles(const std::filesystem::path& output,
                                            const PassOutputs& outputs);

}  // namespace zelkan::host
