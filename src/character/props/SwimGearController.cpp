/*
 * Runs the swim gear as one prop with three parts, a mask and two flippers, by passing each call
 * on to the parts after handling it itself. The parts are built in OnCreated, which then switches
 * the gear off until it is needed. The parts sit on other joints than the gear, so its being
 * hidden does not mean that they are at rest.
 */
#include "character/props/SwimGearController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(SwimGearController, CharacterPropAnimationController) {
    REQUIRED(MaskTemplate);
    REQUIRED(FlipperLeftTemplate);
    REQUIRED(FlipperRightTemplate);
    FIELD(CharacterShadowScale);
    FIELD(CharacterShadowColor);
    METHOD(ToggleMask);
}

void SwimGearController::OnCreated() {
    // The mask has to be first, because ToggleMask takes the front entry.
    _parts = {CreatePart(MaskTemplate), CreatePart(FlipperLeftTemplate), CreatePart(FlipperRightTemplate)};
    TryDisableProp();
}

void SwimGearController::Attach(Character3DReference& characterData) {
    CharacterPropAnimationController::Attach(characterData);
    BindToSkeleton(characterData);
    for (const auto& part : _parts) part->Attach(characterData);
}

void SwimGearController::Detach(Engine::Transform& rootTransform) {
    CharacterPropAnimationController::Detach(rootTransform);
    for (const auto& part : _parts) part->Detach(rootTransform);
}

bool SwimGearController::Play(std::string_view name) {
    // The parts are given the name even if the gear itself does not know it, but the result speaks
    // for the gear alone.
    const bool isKnown = CharacterPropAnimationController::Play(name);
    for (const auto& part : _parts) part->Play(name);
    return isKnown;
}

void SwimGearController::Hide() {
    CharacterPropAnimationController::Hide();
    for (const auto& part : _parts) part->Hide();
}

bool SwimGearController::WorksWhileHidden() {
    // A part that has not been created yet counts as busy, so the gear is not taken to be idle too
    // early. One busy part is enough.
    return std::ranges::any_of(_parts, [](const auto& part) { return !part || !part->IsResting(); });
}

void SwimGearController::SetStepper(const Ref<CharacterPropsController>& stepper) {
    CharacterPropAnimationController::SetStepper(stepper);
    for (const auto& part : _parts) {
        // Until OnCreated has run the entries are null, so this may be called earlier.
        if (part) part->SetStepper(stepper);
    }
}

void SwimGearController::OnUpdate(float deltaTime) {
    CharacterPropAnimationController::OnUpdate(deltaTime);
    for (const auto& part : _parts) part->OnUpdate(deltaTime);
}

} // namespace Korvalen::Brisklane
