/*
 * Applies a customization state to a yard and switches its parts. Init sets the element levels,
 * the locked or unlocked colours and the hidden preview, and remembers the road's material so that
 * a later swap can be undone. The active character and the asset bundle are passed on to all yard
 * elements. Preview, background, road and track numbers are optional, and calls for an absent one
 * do nothing.
 */
#include "meta/collection/yard/YardController.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/collection/yard/YardEffects.h"
#include "meta/collection/yard/YardElementController.h"

namespace Korvalen::Brisklane {

DESCRIBE(YardElementImages, Engine::Asset) {
    REQUIRED(YardElements);
    FIELD(Material);
    FIELD(GrayedOutMaterial);
}

DESCRIBE(YardBackgroundController, Engine::Component) {
    FIELD(Renderers);
}

DESCRIBE(YardController, Engine::Component) {
    FIELD(WorldCenter);
    FIELD(WorldWidth);
    FIELD(MiddleOffset);
    FIELD(TransitionElements);
    FIELD(TransitionElementsColor);
    FIELD(TransitionElementsGrayColor);
    FIELD(Preview);
    FIELD(RoadMeshRenderer);
    FIELD(DefaultRoadMaterial);
    FIELD(RunningTrackNumbers);
    FIELD(ChopperTimelineDirector);
    FIELD(ElementImages);
    FIELD(IsCameraGoOutroMovementEnabled);
    FIELD(CameraGoOutroMovementDuration);
    FIELD(CameraGoOutroMovementCurve);
    FIELD(CameraGoOutroEndPosition);
}

void YardBackgroundController::SetVisibility(bool visible) {
    // A call that repeats the current state leaves the renderers untouched.
    if (std::exchange(_backgroundVisible, visible) == visible) return;
    for (const auto& renderer : Renderers) renderer->SetEnabled(visible);
}

void YardController::Init(bool locked, const CustomizationStateData& state) {
    for (int index = 0; index < std::ssize(state.ElementLevels); ++index)
        SetElementLevel(index, state.ElementLevels[index]);
    SetYardLocked(locked);
    SetPreviewVisibility(false);
    // Runs only if the yard's data names no default. It must happen before SetRoadMaterial puts
    // another material on the road, or ResetRoadMaterial would restore that one.
    if (RoadMeshRenderer && !DefaultRoadMaterial) DefaultRoadMaterial = RoadMeshRenderer->SharedMaterial();
}

void YardController::OnUpdate() {
    for (const auto& effect : VfxControllers) effect->OnUpdate();
}

void YardController::SetActiveCharacter(const Ref<CharacterInstance>& character) {
    for (const auto& element : YardElements) element->SetActiveCharacter(character);
}

void YardController::SetBundle(const std::shared_ptr<Animation::AssetManager::Bundle>& bundle) {
    for (const auto& element : YardElements) element->SetBundle(bundle);
}

void YardController::SetElementLevel(int index, int level) {
    // Levels beyond the yard's elements are ignored: a state with five levels on a yard with three
    // elements sets indices 0 to 2.
    if (index < std::ssize(YardElements)) YardElements.at(index)->SetLevelVisibility(level);
}

void YardController::SetYardLocked(bool locked) {
    const auto& colors = locked ? TransitionElementsGrayColor : TransitionElementsColor;
    // Both colour lists need at least as many entries as TransitionElements, because at() throws
    // on a shorter one.
    for (size_t index = 0; index < TransitionElements.size(); ++index)
        TransitionElements[index]->Material().SetMainColor(colors.at(index));
}

void YardController::SetPreviewVisibility(bool visible) {
    if (Preview) Preview->SetActive(visible);
}

void YardController::SetBackgroundVisibility(bool visible) {
    if (YardBackground) YardBackground->SetVisibility(visible);
}

void YardController::SetTransitionElementsVisiblity(bool visible) {
    for (const auto& renderer : TransitionElements) renderer->SetEnabled(visible);
}

void YardController::SetRoadMaterial(Engine::Material* material) {
    if (RoadMeshRenderer) RoadMeshRenderer->SetSharedMaterial(material);
}

void YardController::ResetRoadMaterial() {
    if (DefaultRoadMaterial) SetRoadMaterial(DefaultRoadMaterial);
}

void YardController::SetRunningTrackNumbers(bool enable) {
    if (RunningTrackNumbers) RunningTrackNumbers->SetActive(enable);
}

} // namespace Korvalen::Brisklane
