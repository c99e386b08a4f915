#pragma once

#include "animation/machine/AnimationStateMachineOld.h"
#include "character/animation/BaseAnimationEvents.h"
#include "engine/core/Dep.h"
#include "foundation/util/ActiveComponent.h"

namespace Korvalen::Engine {
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class CharacterPropsController;
class CharacterRigController;
class YardManager;

/// The puff of smoke in which the robber vanishes.
class RobberHideVfxController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> RobberHidePS;
    Ref<Engine::Transform> RobberTransform;
    Ref<Engine::Transform> VFXTransform;

    void PlayEffect();
};

/// The body of the robber in the yard. Its public operations are what clips call.
class YardRobberAnimationController : public BaseAnimationEvents {
public:
    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    /// These two are optional.
    Ref<Brisklane::CharacterRigController> CharacterRigController;
    Ref<Brisklane::CharacterPropsController> CharacterPropsController;

    void Reset() override;
    void OnUpdate() override;

    /// These two raise a trigger; false when the machine has none of that name.
    bool Play(const std::string& name);
    bool PlayIndex(const std::string& name, int index);

    void PlayProp(const std::string& name);
    void PlayPropIndex(const std::string& name, int index);
    /// Plays one of the names, which are separated by spaces, and not the same one twice running.
    void PlayPropRandom(const std::string& names);
    void StopProp(const std::string& name);
    void ResetProps();

private:
    int _lastNameIndex = 0;
};

/// Directs the robber who lurks in the current yard: its machine decides where he goes, and tells his body what to do.
class YardRobberRootAnimationController : public Enterprise::ActiveComponent {
public:
    enum class StartAction { None, Intro, FastIntro, Direct, YardChange, YardUpgrade };

    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    Ref<Brisklane::YardRobberAnimationController> YardRobberAnimationController;
    /// The animated point that the body follows.
    Ref<Engine::Transform> RootTransform;
    Ref<Brisklane::RobberHideVfxController> RobberHideVfxController;

    Dep<Brisklane::YardManager> YardManager;
    Dep<BrskDialogStateManager> DialogStateManager;

    /// Starts over in the current yard, or hides if that cannot be played.
    void Reset(StartAction startAction);
    void Hide(bool playSmokeVfx = true);
    void OnUpdate();

    // For the machine's clips.
    void Play(const std::string& name) { YardRobberAnimationController->Play(name); }
    void PlayIndex(const std::string& name, int index) { YardRobberAnimationController->PlayIndex(name, index); }
    /// Chooses one of the `count` peeks that each level of the first element has.
    void SetPeekAnimationIndex(int count);

private:
    void OnLateFrame() override;
    void Restart(bool active);
    int Parameter(std::string_view name) const { return AnimationStateMachine->FindParameterIndex(name); }

    int _upgradeIndex = 0;
};

} // namespace Korvalen::Brisklane
