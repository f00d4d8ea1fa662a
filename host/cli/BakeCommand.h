#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"
#include "host/cli/OutputOptions.h"
#include "host/cli/RegionArgument.h"

namespace zelkan::host {

// zelkan bake SCENE -o OUT [--size N|WxH] [--seamless] [--time F | --frames A..B] [--aov NAME]
//                         [--depth D] [--encode E] [--quality Q] [--normal-strength S]
//                         [--normal-y up|down] [--region X,Y,W,H | --tile K/N]
struct BakeCommand {
  std::string scene, output, size = "256", frames, aov = "color";
  double time = 0.0;
  bool seamless = false;
  CLI::Option* timeOption = nullptr;
  PartOptions part;
  OutputOptions outputOptions;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
