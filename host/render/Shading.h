#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/image/Image.h"

class ShadeContext;
class Texmap;

namespace zelkan::host {

// How a render shows the color and mono outputs:
//  flat  the map's value as it is;
//  lit   the value lit by the context's light at the normal the map's EvalNormalPerturb bends,
//        so that bump shows: value x (kLitAmbient + (1 - kLitAmbient) x DiffuseIllum), alpha
//        unlit. A surface facing a white light head-on, unbent, shows its flat value.
enum class Shading { Flat, Lit };

inline constexpr float kLitAmbient = 0.25f;

const std::vector<std::string>& shadingNames();
std::optional<Shading> shadingFromName(const std::string& name);
std::string shadingName(Shading shading);

// The flat value of the map at the context's current point lit as above; the context's normal
// is left bent.
Rgba litByKeyLight(Texmap& map, ShadeContext& sc, const Rgba& flat);

}  // namespace zelkan::host
