/*
 * Gives graphics a material of their own and feeds a shader-drawn bar through one. The first
 * component makes its copy in one of two phases. The bar's setters all go through `ImageMaterial`,
 * which creates the material on first need, so they can be called in any order.
 */
#include "ui/toolkit/widgets/MaterialWidgets.h"

#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/images/GraphicMaterials.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(InstantiateUiGraphicMaterial::InstantiatePhase, OnCreation, OnFirstFrame);

DESCRIBE(InstantiateUiGraphicMaterial, Engine::Component) {
    FIELD(MaterialInstantiatePhase);
}

DESCRIBE(MaterialProgressBarController, Engine::UiBehaviour) {
    OwnUnlessSet(type, "ProgressImage", &MaterialProgressBarController::ProgressImage);
    FIELD(MaterialTemplate);
}

void InstantiateUiGraphicMaterial::InstantiateMaterial() {
    // The element must have a graphic, as the result is used unchecked.
    GiveOwnMaterial(*GetComponent<Engine::Graphic>());
}

void InstantiateUiGraphicMaterial::OnCreated() {
    if (MaterialInstantiatePhase == InstantiatePhase::OnCreation) InstantiateMaterial();
}

void InstantiateUiGraphicMaterial::OnFirstFrame() {
    if (MaterialInstantiatePhase == InstantiatePhase::OnFirstFrame) InstantiateMaterial();
}

void MaterialProgressBarController::SetValue(float value) {
    // The clamped number is also what `Value` returns: 1.3 is stored as 1.
    _progressValue = Math::Clamp01(value);
    ImageMaterial().SetFloat("_Progress", _progressValue);
}

void MaterialProgressBarController::SetColor(const Korvalen::Color& color) {
    _progressColor = color;
    ImageMaterial().SetMainColor(color);
}

void MaterialProgressBarController::SetProgressParameters() {
    if (!ProgressImage) return;
    const Vector2 size = ProgressImage->RectTransform().Size();
    // Width over height, so 300 by 20 gives 15. This runs on creation; a later change of size
    // needs another call.
    ImageMaterial().SetFloat("_Aspect", size.x / size.y);
}

Engine::Material& MaterialProgressBarController::ImageMaterial() const {
    // The template is needed only for an image without a material. The clone becomes the image's
    // own, so later calls find it and do not clone again.
    if (!ProgressImage->Material()) ProgressImage->SetOwnMaterial(Need(MaterialTemplate).Clone());
    return *ProgressImage->Material();
}

} // namespace Korvalen::Brisklane
