/*
 * Checks the output path and then passes it with the part files to mergeParts, which does the
 * merging.
 */
#include "host/cli/MergeCommand.h"

#include "host/image/PartMerge.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {

void MergeCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand(
      "merge", "Put the parts of a picture (made with --region or --tile) together into one file.");
  sub->add_option("-o,--output", output, "The whole picture (.png or .exr, as the parts)")
      ->required();
  sub->add_option("parts", parts, "The part files, every one of the picture")->required();
}

void MergeCommand::run(const CommandContext& context) const {
  checkOutputPath(output);
  // The last argument is true only without --quiet and with stderr on a terminal, so redirected
  // output gets no progress bar.
  mergeParts(std::vector<std::filesystem::path>(parts.begin(), parts.end()), output,
             !context.quiet && ProgressBar::stderrIsTerminal());
}

}  // namespace zelkan::host
