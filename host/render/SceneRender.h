#pragma once

#include "host/image/Image.h"
#include "host/render/Aov.h"
#include "host/render/BandedRender.h"
#include "host/render/TextureBake.h"
#include "host/render/TileRenderer.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// Updates the scene's map tree for time t and renders it on the scene's sample object, node
// and camera, at the scene's size, filtering, samples and shading: one picture per output, from
// one pass (see renderOnObject).
std::vector<Image> renderSceneOutputs(Scene& scene, TimeValue t, const PassOutputs& outputs,
                                      const TileRenderOptions& options);
Image renderScene(Scene& scene, TimeValue t, Aov aov, const TileRenderOptions& options);

// The same for a map tree shown with settings in place of a scene's own.
std::vector<Image> renderMapTreeOutputs(Texmap& map, const RenderSettings& settings, TimeValue t,
                                        const PassOutputs& outputs,
                                        const TileRenderOptions& options);
Image renderMapTree(Texmap& map, const RenderSettings& settings, TimeValue t, Aov aov,
                    const TileRenderOptions& options);

// Updates the map tree for settings.time and bakes the output.
Image bakeScene(Scene& scene, const BakeSettings& settings, Aov aov,
                const TileRenderOptions& options);

// A bake of the outputs in one pass, options.region of it (or all), handed to write band after
// band, one image per output (see renderBands): the bands together are bakeScene's image of
// each output bit for bit.
void bakeSceneBands(Scene& scene, const BakeSettings& settings, const PassOutputs& outputs,
                    const TileRenderOptions& options, int bandRows, const BandWriter& write);

}  // namespace zelkan::host
