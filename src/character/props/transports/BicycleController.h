/*
 * The bicycle is controlled by named triggers and flags of its state machine. Play handles
 * arriving and leaving, while the small methods for wobbling, kicks and checkpoints set a flag
 * during the ride and leave the joints alone.
 */
#pragma once

#include "character/props/CharacterPropWithSyncedAnimations.h"

namespace Korvalen::Brisklane {

/// The collection's bicycle. It leaves by an animation, whose last event switches it off.
class BicycleController : public CharacterPropWithSyncedAnimations {
public:
    static constexpr const char* AttachBicycleTrigger = "AttachBicycle";
    static constexpr const char* AttachBicycleImmediatelyTrigger = "AttachBicycleImmediately";
    // Play compares names with these two to tell leaving from arriving. Any other known name
    // resets the joints and collapses the root.
    static constexpr const char* DetachBicycleTrigger = "DetachBicycle";
    static constexpr const char* DetachBicycleImmediatelyTrigger = "DetachBicycleImmediately";

    Ref<Engine::Transform> FrameJointTransform, PedalFrameJointTransform;
    Ref<Engine::Transform> PedalLeftJointTransform, PedalRightJointTransform;
    Ref<Engine::Transform> SteeringBarJointTransform, RibbonLeftJointTransform, RibbonRightJointTransform;
    Ref<Engine::Transform> WheelBackJointTransform, WheelFrontJointTransform;

    std::string Tag() const override { return "BicycleController"; }
    bool Play(std::string_view propName) override;
    // Undoes the collapse that Play leaves, for a bicycle that should not grow into view.
    void ShowImmediately();
    // The object stays active until the leaving animation ends in OnBicycleDetached.
    void Hide() override;
    void OnBicycleDetached() override;
    void Appear() override;

    void BicycleWobble(bool enable) { SetFlag("Wobble", enable); }
    // The flag stays set until BallKickDone clears it, so the two calls belong together, as do
    // those for the checkpoint.
    void BallKickStart() { SetFlag("BallKickBicycle", true); }
    void BallKickDone() { SetFlag("BallKickBicycle", false); }
    void CheckpointStart() { SetFlag("CheckpointBicycle", true); }
    void CheckpointDone() { SetFlag("CheckpointBicycle", false); }

protected:
    std::vector<Ref<Engine::Transform>> GetJointTransforms() const override;
    void ApplySkin(TransportSkinController& skinController) override;

private:
    /// Sets a bool or a trigger without showing the bicycle.
    void SetFlag(std::string_view name, bool value);
};

} // namespace Korvalen::Brisklane
