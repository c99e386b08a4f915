/*
 * Copies one channel of each vector to the material of the picture with the same index, so picture
 * 2 takes the third channel of both.
 */
#include "ui/toolkit/widgets/MultiplierEffectController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(MultiplierEffectController, Engine::Component) {
    REQUIRED(Pictures);
    FIELD(Brightness);
    FIELD(ShinePosition);
}

void MultiplierEffectController::OnUpdate() {
    // Static, so the names are turned into ids once for all instances.
    static const Engine::PropertyId brightnessId("_Brightness");
    static const Engine::PropertyId shineId("_ShinePosition");
    for (int index = 0; index < std::ssize(Pictures); ++index) {
        Engine::Material* material = Pictures[index]->Material();
        // A picture without a material is skipped; the others keep their channels.
        if (!material) continue;
        material->SetFloat(brightnessId, Brightness[index]);
        material->SetFloat(shineId, ShinePosition[index]);
    }
}

} // namespace Korvalen::Brisklane
