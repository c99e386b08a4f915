#pragma once

#include "character/props/SkinnableCharacterPropAnimationController.h"
#include "character/props/transports/RiderState.h"

namespace Korvalen::Brisklane {

/// The collection's skateboard. It has a joint for being ridden, and another for the intro and the game-over pose.
class SkateboardController : public SkinnableCharacterPropAnimationController {
public:
    static constexpr const char* ParameterAction = "Action";
    static constexpr const char* SkatingTrickTrigger = "SkatingTrick";
    static constexpr float SkatingTrickBoardYOffset = -0.12f;

    enum class Action {
        None,
        GameOverIntro1,
        GameOverIdle1,
        GameOverIdle2,
        GameOverAction1,
        GameOverAction2,
        Intro,
        Appear
    };

    std::string AlternativeAttachTransformPath;
    Ref<Engine::Transform> PlacementTransform;
    /// Carries the skin's board.
    Ref<Engine::Transform> BoardJointTransform;
    /// Of the board while it is ridden; the rotation is in degrees.
    Vector3 BoardPositionOffset{0};
    Vector3 BoardRotationOffset{0};

    std::string Tag() const override { return "SkateboardController"; }
    void SetAction(Action action);
    bool Play(std::string_view name) override;
    void Hide() override;
    void Appear() override;
    void OnUpdate(float deltaTime) override;

    void UseAlternativeAttachTransform();
    void UseRegularAttachTransform();
    void ApplyBoardOffsets() { PlaceBoard(BoardPositionOffset, BoardRotationOffset); }
    void RemoveBoardOffsets() { PlaceBoard(Math::Zero, Math::Zero); }
    void ApplySkatingTrickBoardOffsets();

protected:
    void OnAttached(Engine::Transform& rootTransform) override;
    std::vector<Ref<Engine::Transform>> GetJointTransforms() const override;
    void ApplySkin(TransportSkinController& skinController) override;
    void UnapplySkin() override { _boardTransform = nullptr; }
    /// Its effects are played or stopped while it is put away, too.
    bool WorksWhileHidden() override { return ShouldPlayVfx; }

private:
    void PlaceBoard(Vector3 position, Vector3 degrees);

    RiderState _rider;
    Ref<Engine::Transform> _alternativeAttachTransform;
    Ref<Engine::Transform> _boardTransform;
    bool _shouldRestoreBoardOffsetsOnHide = false;
};

} // namespace Korvalen::Brisklane
