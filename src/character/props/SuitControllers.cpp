/*
 * Creates the suit's glasses and other parts from templates and hands attaching, playing, hiding
 * and updating on to them. The base OnCreated must run before a derived class adds its parts,
 * because Glasses() takes the first entry of Addons. The parts' calls are separate from the suit's
 * own: Play on the suit does not reach them, PlayAddons does.
 */
#include "character/props/SuitControllers.h"

#include "character/model/Character3DReference.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(SuitController, CharacterPropWithSyncedAnimations) {
    REQUIRED(GlassesTemplate);
    REQUIRED(CharacterGlassesPosOffsets);
}

DESCRIBE(WingsuitController, SuitController) {
    REQUIRED(HarnessTemplate);
}

DESCRIBE(SpacesuitController, SuitController) {
    FIELD(ExhaustTemplates);
}

void SuitController::OnCreated() {
    CharacterPropWithSyncedAnimations::OnCreated();
    Addons.push_back(CreatePart(GlassesTemplate));
}

void SuitController::AttachAddons(Character3DReference& characterData) {
    for (const auto& addon : Addons) addon->Attach(characterData);
    // The list needs an entry for every model index in use, as at() throws beyond its end: with
    // four offsets, index 3 is the last that works.
    Glasses()->GetTransform().SetLocalPosition(CharacterGlassesPosOffsets.at(characterData.CharacterAnimationIndex));
}

void SuitController::DetachAddons(Engine::Transform& rootTransform) {
    for (const auto& addon : Addons) addon->Detach(rootTransform);
}

void SuitController::PlayAddons(std::string_view name, bool helmetOn) {
    for (const auto& addon : Addons) addon->Play(name);
    // Hiding the glasses after the parts have played makes sure that they end up hidden under the
    // helmet.
    if (helmetOn) ToggleGlasses(false);
}

void SuitController::HideAddons() {
    for (const auto& addon : Addons) addon->Hide();
}

void SuitController::UpdateAddons(float deltaTime) {
    for (const auto& addon : Addons) addon->OnUpdate(deltaTime);
}

bool SuitController::Play(std::string_view name) {
    // An unknown name leaves the suit's scale alone.
    if (!CharacterPropWithSyncedAnimations::Play(name)) return false;
    // Its animation gives it its size.
    GetTransform().SetLocalScale(Math::Zero);
    return true;
}

void WingsuitController::OnCreated() {
    SuitController::OnCreated();
    // The list and the field refer to the same part, so the harness gets the shared calls and can
    // also be bound to the skeleton by itself.
    _harness = Addons.emplace_back(CreatePart(HarnessTemplate));
}

void WingsuitController::AttachAddons(Character3DReference& characterData) {
    SuitController::AttachAddons(characterData);
    _harness->BindToSkeleton(characterData);
}

void SpacesuitController::OnCreated() {
    SuitController::OnCreated();
    for (const auto& exhaust : ExhaustTemplates) Addons.push_back(CreatePart(exhaust));
}

void SpacesuitController::AttachAddons(Character3DReference& characterData) {
    SuitController::AttachAddons(characterData);
    const bool hasLongMuzzle = characterData.CharacterAnimationIndex == 2 || characterData.CharacterAnimationIndex == 3;
    // The tilt is for models 2 and 3. For the others the rotation is not touched here.
    if (hasLongMuzzle) Glasses()->GetTransform().SetLocalEulerAngles({-36, 0, 0});
}

} // namespace Korvalen::Brisklane
