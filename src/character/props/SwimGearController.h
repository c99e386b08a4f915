#pragma once

#include "character/props/CharacterPropAnimationController.h"

#include <array>

namespace Korvalen::Brisklane {

/// The underwater world's gear, with a mask and two flippers. The helmet hides the mask.
class SwimGearController : public CharacterPropAnimationController {
public:
    Ref<CharacterPropAnimationController> MaskTemplate, FlipperLeftTemplate, FlipperRightTemplate;
    /// The character's shadow while it swims.
    Vector3 CharacterShadowScale{1};
    Color CharacterShadowColor = Color::Clear;

    void Attach(Character3DReference& characterData) override;
    void Detach(Engine::Transform& rootTransform) override;
    bool Play(std::string_view name) override;
    void Hide() override;
    void OnUpdate(float deltaTime) override;
    /// Its parts tell the same stepper.
    void SetStepper(const Ref<CharacterPropsController>& stepper) override;
    void OnHelmetShow() override { ToggleMask(false); }
    void OnHelmetHide() override { ToggleMask(true); }
    void ToggleMask(bool visible) { _parts.front()->ToggleMeshVisibility(visible); }

protected:
    void OnCreated() override;
    /// Its parts hang on other joints, and are stepped by it wherever they are.
    bool WorksWhileHidden() override;

private:
    /// The mask, then the flippers.
    std::array<Ref<CharacterPropAnimationController>, 3> _parts;
};

} // namespace Korvalen::Brisklane
