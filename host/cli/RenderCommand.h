#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "host/cli/CommandContext.h"
#include "host/cli/OutputOptions.h"
#include "host/cli/RegionArgument.h"
#include "host/cli/SceneOverrideOption.h"

namespace zelkan::host {

// zelkan render SCENE -o OUT [--object NAME] [--size WxH|N] [--time F | --frames A..B]
//                            [--aov NAME[,NAME...]] [--samples N] [--shade flat|lit]
//                            [--depth D] [--encode E] [--quality Q] [--normal-strength S]
//                            [--normal-y up|down] [--save SCENE] [--region X,Y,W,H | --tile K/N]
//                            [--set PATH=VALUE ...]
struct RenderCommand {
  std::string scene, output, object, size, frames, shade, saveTo;
  std::vector<std::string> aovs{"color"};
  double time = 0.0;
  int samples = 0;
  CLI::Option *timeOption = nullptr, *samplesOption = nullptr;
  PartOptions part;
  SceneOverrideOption sceneOverrides;
  OutputOptions outputOptions;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
