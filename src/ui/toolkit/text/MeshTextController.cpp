/*
 * Shows a whole number by giving digit slots their meshes, and passes an animated alpha on to the
 * material when it changes.
 */
#include "ui/toolkit/text/MeshTextController.h"

#include "engine/assets/Describe.h"
#include "engine/render/Material.h"
#include "ui/toolkit/text/DigitRow.h"

namespace Korvalen::Brisklane {

DESCRIBE(MeshTextController, Engine::Component) {
    REQUIRED(DigitMeshes);
    REQUIRED(Digits);
    FIELD(MaterialInstance);
    FIELD(Alpha);
}

void MeshTextController::SetValue(int value) {
    WriteDigitRow(Digits, value, false,
                  [this](Engine::MeshRenderer& slot, int digit) { slot.SetMesh(DigitMeshes.at(digit)); });
}

void MeshTextController::UpdateHighscoreAlpha(float alpha) {
    Need(MaterialInstance).SetFloat("_Alpha", Math::Clamp01(alpha));
}

void MeshTextController::OnUpdate() {
    // The exchange stores the new alpha and returns the old one, so an unchanged alpha costs no
    // material write. Both start at 1.
    if (std::exchange(_materialAlpha, Alpha) != Alpha) UpdateHighscoreAlpha(Alpha);
}

} // namespace Korvalen::Brisklane
