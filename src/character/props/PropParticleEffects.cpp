/*
 * On each update the board, cart and swim-gear effects ask a RiderState what the rider is doing
 * and start or stop their particle systems to match. OnAttach ties that state to the run of the
 * character, so it has to come before the first OnUpdate, whose questions need a run. The cart
 * effect has one particle system for its sparks and moves it to the side that grinds.
 */
#include "character/props/PropParticleEffects.h"

#include "character/props/transports/CartController.h"
#include "engine/assets/Describe.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Brisklane {

DESCRIBE(BoardParticleSystemController, CharacterPropEffectController) {
    FIELD(SparksPS);
    FIELD(SnowPS);
}

DESCRIBE(CartParticleSystemController, CharacterPropEffectController) {
    REQUIRED(SparksPS);
    FIELD(LeftSparksOffset);
    FIELD(MiddleSparksOffset);
    FIELD(RightSparksOffset);
    REQUIRED(CartController);
}

DESCRIBE(SpacesuitParticleSystemController, CharacterPropEffectController) {
    FIELD(Flare);
}

DESCRIBE(SwimGearParticleSystemController, CharacterPropEffectController) {
    FIELD(BubblesPs);
}

void BoardParticleSystemController::OnUpdate(float) {
    // Snow and sparks exclude each other, since carving needs the rider off a girder and grinding
    // needs it on one. In the air or after a crash both stop.
    const bool isCarving = !_rider.IsOnGirder() && !_rider.IsInAir() && !_rider.Crashed() && !_rider.IsSkateboarding();
    PlayOrStopParticleSystem(SnowPS, isCarving);
    PlayOrStopParticleSystem(SparksPS, _rider.IsGrinding());
}

bool CartParticleSystemController::ShouldPlayLeftSparksPS() const {
    // Inside this class the plain name CartController means the field, so the type's constant
    // needs the namespace in front.
    return CartController->GirderSlideSideIndex == Brisklane::CartController::LeftSide;
}

bool CartParticleSystemController::ShouldPlayMiddleSparksPS() const {
    return CartController->GirderSlideSideIndex == Brisklane::CartController::MiddleSide;
}

bool CartParticleSystemController::ShouldPlayRightSparksPS() const {
    return CartController->GirderSlideSideIndex == Brisklane::CartController::RightSide;
}

void CartParticleSystemController::OnUpdate(float) {
    const bool isGrinding = _rider.IsGrinding();
    PlayOrStopParticleSystem(SparksPS, isGrinding);
    if (!isGrinding) return;

    Engine::Transform& sparks = SparksPS->GetTransform();
    // One index is compared with three different constants, so at most one offset is applied: an
    // index of 2 fails the first two tests and moves the sparks to RightSparksOffset. Any other
    // value than 0, 1 or 2 leaves them where they were.
    if (ShouldPlayLeftSparksPS()) sparks.SetLocalPosition(LeftSparksOffset);
    if (ShouldPlayMiddleSparksPS()) sparks.SetLocalPosition(MiddleSparksOffset);
    if (ShouldPlayRightSparksPS()) sparks.SetLocalPosition(RightSparksOffset);
}

void BoardParticleSystemController::OnAttach(const Ref<Engine::Transform>& rootTransform,
                                             const Ref<Character3DReference>& characterData) {
    CharacterPropEffectController::OnAttach(rootTransform, characterData);
    // An attach without character data leaves the rider state as it was.
    if (characterData) _rider.Bind(*characterData);
}

void CartParticleSystemController::OnAttach(const Ref<Engine::Transform>& rootTransform,
                                            const Ref<Character3DReference>& characterData) {
    CharacterPropEffectController::OnAttach(rootTransform, characterData);
    if (characterData) _rider.Bind(*characterData);
}

void SwimGearParticleSystemController::OnAttach(const Ref<Engine::Transform>& rootTransform,
                                                const Ref<Character3DReference>& characterData) {
    CharacterPropEffectController::OnAttach(rootTransform, characterData);
    if (characterData) _rider.Bind(*characterData);
}

} // namespace Korvalen::Brisklane
