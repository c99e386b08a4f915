#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Korvalen::Brisklane {

/// Gives a graphic a copy of its material, or of the plain one for screens, which it can change by itself.
inline Engine::Material& GiveOwnMaterial(Engine::Graphic& graphic) {
    const Engine::Material* current = graphic.Material();
    const auto copy = (current ? *current : Engine::Material::Plain("Ui")).Clone();
    graphic.SetOwnMaterial(copy);
    return *copy;
}

} // namespace Korvalen::Brisklane
