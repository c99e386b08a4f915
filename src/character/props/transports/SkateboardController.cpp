/*
 * Puts the skin's board on the skateboard's joints, moves it between two attach points and plays
 * the skin's effects while a run is under way. OnAttached finds the alternative point and binds
 * the rider, and ApplySkin supplies the board, without which the placing methods do nothing. A
 * skating trick places the board differently for a while, and Hide puts the regular offsets back.
 */
#include "character/props/transports/SkateboardController.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"

namespace Korvalen::Brisklane {

DESCRIBE(SkateboardController, SkinnableCharacterPropAnimationController) {
    FIELD(AlternativeAttachTransformPath);
    REQUIRED(PlacementTransform);
    REQUIRED(BoardJointTransform);
    FIELD(BoardPositionOffset);
    FIELD(BoardRotationOffset);
}

void SkateboardController::SetAction(Action action) {
    AnimationStateMachine->SetIntTriggerParameter(ParameterIndex(ParameterAction), static_cast<int>(action));
}

bool SkateboardController::Play(std::string_view name) {
    if (!SkinnableCharacterPropAnimationController::Play(name)) return false;
    // Without a board there is nothing to move, and so nothing for Hide to restore.
    if (name == SkatingTrickTrigger && _boardTransform) {
        ApplySkatingTrickBoardOffsets();
        _shouldRestoreBoardOffsetsOnHide = true;
    }
    return true;
}

void SkateboardController::Hide() {
    SkinnableCharacterPropAnimationController::Hide();
    ResetJointTransforms();
    // The exchange clears the mark, so a second Hide does not apply the offsets again.
    if (std::exchange(_shouldRestoreBoardOffsetsOnHide, false)) ApplyBoardOffsets();
}

void SkateboardController::Appear() {
    SkinnableCharacterPropAnimationController::Appear();
    TryEnableProp();
    ResetJointTransforms();
    // The root is one of the joints that the reset restores, so collapsing it first would be
    // undone.
    CollapseRootJoint();
    SetAction(Action::Appear);
}

void SkateboardController::OnUpdate(float deltaTime) {
    SkinnableCharacterPropAnimationController::OnUpdate(deltaTime);
    // The question whether a run is under way comes first because IsGrinding below needs one.
    if (!ShouldPlayVfx || !_rider.IsRunning()) return;

    for (const auto& candidate : PropEffects) {
        const auto effect = candidate.As<SkateboardPropEffectController>();
        if (!effect) continue;
        // An effect meant for girders stops as soon as the rider jumps off or crashes. One without
        // that limit plays in all cases while the run goes on.
        if (effect->PlayOnlyOnGirder && !_rider.IsGrinding()) {
            effect->Stop();
        } else {
            effect->Play();
        }
    }
}

void SkateboardController::OnAttached(Engine::Transform& rootTransform) {
    _alternativeAttachTransform = FindChildTransform(rootTransform, AlternativeAttachTransformPath);
    if (CharacterData) _rider.Bind(*CharacterData);
}

void SkateboardController::UseAlternativeAttachTransform() {
    // The board's offsets belong to the regular attach point, so they are taken off here and put
    // back by UseRegularAttachTransform.
    AttachToTransform(_alternativeAttachTransform);
    RemoveBoardOffsets();
}

void SkateboardController::UseRegularAttachTransform() {
    ResetJointTransforms();
    AttachToTransform(AttachTransform);
    ApplyBoardOffsets();
}

void SkateboardController::ApplySkatingTrickBoardOffsets() {
    // The trick keeps the regular position but raises it by SkatingTrickBoardYOffset, and sets the
    // rotation to zero in place of BoardRotationOffset.
    PlaceBoard(BoardPositionOffset + Math::Up * SkatingTrickBoardYOffset, Math::Zero);
}

void SkateboardController::PlaceBoard(Vector3 position, Vector3 degrees) {
    if (!_boardTransform) return;
    _boardTransform->SetLocalPosition(position);
    _boardTransform->SetLocalEulerAngles(degrees);
}

std::vector<Ref<Engine::Transform>> SkateboardController::GetJointTransforms() const {
    return {RootJointTransform, PlacementTransform, BoardJointTransform};
}

void SkateboardController::ApplySkin(TransportSkinController& skinController) {
    const auto* skin = Engine::CastTo<SkateboardSkinController>(&skinController);
    if (!skin) throw Engine::Error("Tried to apply a non-skateboard skin to a skateboard");

    // The board is remembered before it is placed, because PlaceBoard ignores calls while this is
    // null.
    _boardTransform = skin->BoardTransform;
    TryApplySkinPart(BoardJointTransform, _boardTransform);
    ApplyBoardOffsets();
}

} // namespace Korvalen::Brisklane
