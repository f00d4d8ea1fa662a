#include "host/cli/AovFiles.h"

#include <algorithm>

#include "host/core/InputError.h"

namespace zelkan::host {

void addAovOption(CLI::App& sub, std::vector<std::string>& names) {
  sub.add_option("--aov", names,
                 "Outputs, one file each from one pass: color, mono, bump, normal (a,b,...)")
      ->delimiter(',')
      ->check(CLI::IsMember(aovNames()))
      ->capture_default_str();
}

bool writesNormals(const PassOutputs& outputs) {
  return std::find(outputs.begin(), outputs.end(), Aov::Normal) != outputs.end();
}

PassOutputs aovsFromNames(const std::vector<std::string>& names, const std::string& option) {
  PassOutputs outputs;
  for (const std::string& name : names) {
    const std::optional<Aov> known = aovFromName(name);
    if (!known) throw InputError("", option, "there is no output '" + name + "'");
    const Aov aov = *known;
    if (std::find(outputs.begin(), outputs.end(), aov) != outputs.end()) {
      throw InputError("", option, name + " is named twice; name each output once");
    }
    outputs.push_back(aov);
  }
  return outputs;
}

std::vector<std::filesystem::path> aovFiles(const std::filesystem::path& output,
                                            const PassOutputs& outputs) {
  if (outputs.size() == 1) return {output};
  std::vector<std::filesystem::path> files;
  for (const Aov aov : outputs) {
    std::filesystem::path file = output;
    file.replace_filename(output.stem().string() + "." + aovName(aov) +
                          output.extension().string());
    files.push_back(file);
  }
  return files;
}

}  // namespace zelkan::host
