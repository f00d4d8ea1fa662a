#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"
#include "host/cli/OutputOptions.h"
#include "host/cli/RegionArgument.h"

namespace zelkan::host {

// zelkan render SCENE -o OUT [--object NAME] [--size WxH] [--time F | --frames A..B]
//                            [--aov NAME] [--depth D] [--encode E] [--quality Q]
//                            [--normal-strength S] [--normal-y up|down] [--save SCENE]
//                            [--region X,Y,W,H | --tile K/N]
struct RenderCommand {
  std::string scene, output, object, size, frames, aov = "color", saveTo;
  double time = 0.0;
  CLI::Option* timeOption = nullptr;
  PartOptions part;
  OutputOptions outputOptions;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
