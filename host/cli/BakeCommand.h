#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "host/cli/CommandContext.h"
#include "host/cli/OutputOptions.h"
#include "host/cli/RegionArgument.h"
#include "host/cli/SceneOverrideOption.h"

namespace zelkan::host {

// zelkan bake SCENE -o OUT [--size N|WxH] [--seamless] [--time F | --frames A..B]
//                         [--aov NAME[,NAME...]] [--samples N] [--depth D] [--encode E]
//                         [--quality Q] [--normal-strength S] [--normal-y up|down]
//                         [--region X,Y,W,H | --tile K/N] [--set PATH=VALUE ...]
struct BakeCommand {
  std::string scene, output, size = "256", frames;
  std::vector<std::string> aovs{"color"};
  double time = 0.0;
  int samples = 1;
  bool seamless = false;
  CLI::Option* timeOption = nullptr;
  PartOptions part;
  SceneOverrideOption sceneOverrides;
  OutputOptions outputOptions;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
