#pragma once

#include "animation/machine/AnimationStateMachineOld.h"
#include "character/props/CharacterPropEffectController.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace Korvalen::Brisklane {

class CharacterPropsController;

/// Something that a character wears, holds or rides: a small model on one of its joints, with a state machine of its
/// own. It reacts to the names that its machine has as parameters, and any of them also shows it.
class CharacterPropAnimationController : public Engine::Component {
public:
    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    /// The joint it hangs on, from the character's prop attachment root.
    std::string AttachTransformPath;
    /// As content sets them; code changes them with `SetPropEffects`.
    std::vector<Ref<CharacterPropEffectController>> PropEffects;
    /// Its skinned meshes follow the character's skeleton.
    bool RebindSkinnedMesh = false;
    Ref<Engine::MeshRenderer> PropMeshRenderer;
    Ref<Engine::SkinnedMeshRenderer> PropSkinnedMeshRenderer;

    // Set while it is attached
    Ref<Engine::Transform> AttachTransform;
    Ref<Character3DReference> CharacterData;

    /// Throws when there is none.
    static Ref<Engine::Transform> FindChildTransform(const Engine::Transform& parentTransform, const std::string& path);

    virtual void Attach(Character3DReference& characterData);
    /// Only hangs it on its joint below `rootTransform`; the effects are not told.
    void Attach(Engine::Transform& rootTransform);
    void AttachToTransform(const Ref<Engine::Transform>& attachTransform);
    /// Has its skinned meshes follow the character's skeleton.
    void BindToSkeleton(const Character3DReference& characterData);
    /// Parks it, hidden, under `rootTransform`.
    virtual void Detach(Engine::Transform& rootTransform);

    // Each of these tells whether the prop knows the name, and does nothing when it does not.
    virtual bool Play(std::string_view name);
    bool PlayIndex(std::string_view name, int index);
    bool SetBool(std::string_view name, bool value);
    /// Hides it, and leaves its machine where it is.
    virtual bool Stop(std::string_view name);

    /// Hides it, and resets its machine.
    virtual void Hide();
    virtual void OnUpdate(float deltaTime);
    /// Whether `OnUpdate` would do nothing now: it is enabled and put away, its machine rests with it, its effects lie
    /// below it, and its kind has no work of its own while hidden. Whoever steps it hears through `SetStepper` when
    /// that may have changed, so that it asks only then.
    bool IsResting();
    virtual void SetStepper(const Ref<CharacterPropsController>& stepper);
    void SetPropEffects(std::vector<Ref<CharacterPropEffectController>> effects);
    void ToggleMeshVisibility(bool visible);
    void TryEnableProp();
    void TryDisableProp();

    virtual void OnHelmetShow() {}
    virtual void OnHelmetHide() {}
    virtual void OnBicycleDetached() {}

protected:
    void OnActivated() override { RestMayHaveChanged(); }
    void OnDeactivated() override { RestMayHaveChanged(); }
    virtual void OnAttached(Engine::Transform& rootTransform) {}
    virtual void OnDetached() {}

    bool Knows(std::string_view name) const { return ParameterIndex(name) >= 0; }
    int ParameterIndex(std::string_view name) const { return AnimationStateMachine->FindParameterIndex(name); }
    /// A parked copy of a template, for a prop that has parts on other joints.
    Ref<CharacterPropAnimationController> CreatePart(const Ref<CharacterPropAnimationController>& original);
    /// For a kind whose own step works while it is hidden, at least now; a change of the answer is told with
    /// `RestMayHaveChanged`.
    virtual bool WorksWhileHidden() { return false; }
    /// Called by every change of what `IsResting` reads, other than the machine's place.
    void RestMayHaveChanged();

private:
    /// Whether its machine lies on its own object, once asked: then the machine rests while the prop is put away.
    enum class MachinePlace : uint8_t { Unknown, Own, Elsewhere };
    bool MachineIsOwn();
    bool RestsWhileHidden() { return MachineIsOwn() && PropEffects.empty(); }

    MachinePlace _machinePlace = MachinePlace::Unknown;
    Ref<CharacterPropsController> _stepper;
};

} // namespace Korvalen::Brisklane
