/*
 * Handles the choice of render outputs on the command line: it declares the option, turns the
 * given names into a list of outputs and derives a file name for each. Names are checked during
 * parsing and again on conversion, where repeats are refused as well.
 */
#include "host/cli/AovFiles.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/core/InputError.h"

namespace zelkan::host {

namespace {

// The names of a list "a,b,...", in order.
std::vector<std::string> listedNames(const std::string& list) {
  // Empty pieces are kept: "a,,b" gives three names and an empty list gives one empty name, so a
  // stray comma reaches the name check instead of vanishing.
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
    names.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  names.push_back(list.substr(start));
  return names;
}

}  // namespace

// Each occurrence takes one list, so that a scene given after it is not read as an output.
void addAovOption(CLI::App& sub, std::vector<std::string>& names) {
  std::string known;
  for (const std::string& name : aovNames()) known += (known.empty() ? "" : ",") + name;
  known = "{" + known + "}";
  sub.add_option("--aov", names,
                 "Outputs, one file each from one pass: color, mono, bump, normal (a,b,...)")
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(CLI::Validator(
          [known](std::string& list) {
            // One argument can hold several names, so they are checked one by one. An empty answer
            // means accepted. The validator keeps its own copy of known because it runs after this
            // function has returned.
            for (const std::string& name : listedNames(list)) {
              const std::vector<std::string>& all = aovNames();
              if (std::find(all.begin(), all.end(), name) == all.end()) {
                return name + " not in " + known;
              }
            }
            return std::string();
          },
          known))
      ->capture_default_str();
}

bool writesNormals(const PassOutputs& outputs) {
  return std::find(outputs.begin(), outputs.end(), Aov::Normal) != outputs.end();
}

// Keeps the order in which the names were given. Repeats are found across occurrences too:
// "color,bump" followed by "color" is an error.
PassOutputs aovsFromNames(const std::vector<std::string>& names, const std::string& option) {
  PassOutputs outputs;
  std::vector<std::string> listed;
  for (const std::string& list : names) {
    for (std::string& name : listedNames(list)) listed.push_back(std::move(name));
  }
  for (const std::string& name : listed) {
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
  // A single output keeps the path exactly as given.
  if (outputs.size() == 1) return {output};
  std::vector<std::filesystem::path> files;
  for (const Aov aov : outputs) {
    std::filesystem::path file = output;
    // The output's name goes before the last extension, in the same directory: "out.exr" becomes
    // "out.bump.exr" for an output named bump.
    file.replace_filename(output.stem().string() + "." + aovName(aov) +
                          output.extension().string());
    files.push_back(file);
  }
  return files;
}

}  // namespace zelkan::host
