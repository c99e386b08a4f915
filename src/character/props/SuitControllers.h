#pragma once

#include "character/props/CharacterPropWithSyncedAnimations.h"

namespace Korvalen::Brisklane {

/// A suit with glasses and further parts, which are props of their own on other joints. The helmet hides the glasses.
class SuitController : public CharacterPropWithSyncedAnimations {
public:
    Ref<CharacterPropAnimationController> GlassesTemplate;
    /// By the model's `CharacterAnimationIndex`.
    std::vector<Vector3> CharacterGlassesPosOffsets;

    virtual void AttachAddons(Character3DReference& characterData);
    void DetachAddons(Engine::Transform& rootTransform);
    void PlayAddons(std::string_view name, bool helmetOn);
    void HideAddons();
    void UpdateAddons(float deltaTime);
    void ToggleGlasses(bool active) { Glasses()->ToggleMeshVisibility(active); }

    bool Play(std::string_view name) override;
    void OnHelmetShow() override { ToggleGlasses(false); }
    void OnHelmetHide() override { ToggleGlasses(true); }

protected:
    void OnCreated() override;
    const Ref<CharacterPropAnimationController>& Glasses() const { return Addons.at(0); }

    /// The glasses come first.
    std::vector<Ref<CharacterPropAnimationController>> Addons;
};

/// The gliding world's suit, with a harness.
class WingsuitController : public SuitController {
public:
    Ref<CharacterPropAnimationController> HarnessTemplate;

    std::string Tag() const override { return "WingsuitController"; }
    void AttachAddons(Character3DReference& characterData) override;

protected:
    void OnCreated() override;

private:
    Ref<CharacterPropAnimationController> _harness;
};

/// The space world's suit, with its exhausts.
class SpacesuitController : public SuitController {
public:
    std::vector<Ref<CharacterPropAnimationController>> ExhaustTemplates;

    std::string Tag() const override { return "SpacesuitController"; }
    void AttachAddons(Character3DReference& characterData) override;

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
