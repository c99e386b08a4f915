#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/MachineParameter.h"

#include <optional>

namespace Korvalen::Engine {

/// The states and transitions that an `Animator` plays. See docs/content/animation.md.
class AnimatorController : public Asset {
public:
    struct Transition {
        int Destination = 0;
        std::optional<float> ExitTime;
        std::vector<MachineCondition> Conditions;
        float Duration = 0;
    };

    struct State {
        std::string Name;
        int NameHash = 0;
        AnimationClip* Clip = nullptr;
        float Speed = 1;
        WrapMode Wrap = WrapMode::ClampForever;
        std::vector<Transition> Transitions;
        std::vector<ClipEvent> EnterEvents, ExitEvents;
        /// Each animator reads its own `StateBehaviour`s from these.
        std::vector<Node> Behaviours;

        float Length() const { return Clip ? Clip->Length : 0; }
        bool IsLooping() const { return Wrap != WrapMode::ClampForever && Length() > 0; }
    };

    struct Layer {
        std::string Name;
        float Weight = 1;
        AnimationBlendMode BlendMode = AnimationBlendMode::Blend;
        std::vector<State> States;
        int DefaultState = 0;
        /// Tested before the current state's own.
        std::vector<Transition> AnyStateTransitions;
        /// Told of every state of the layer.
        std::vector<Node> Behaviours;
    };

    std::vector<MachineParameter> Parameters;
    std::vector<Layer> Layers;
    /// Whether what some state animates returns to its rest value in the states that do not.
    bool RestoreDefaults = true;

    std::vector<AnimationClip*> Clips() const;
    void Read(const Node& node, LoadContext& context);
};

} // namespace Korvalen::Engine
