#pragma once

#include "animation/player/AnimationClipObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/MachineParameter.h"

#include <array>
#include <map>

// What an `AnimationStateMachinePlayer` plays. Records refer to each other and to parameters by index; -1 is none.
// The state graphs are shared by all players: whatever changes while one plays is kept in the player.
namespace Korvalen::AnimationStateMachine {

class Context;
using Parameter = Engine::MachineParameter;

enum class ConditionRandomMode { None, RandomMultiply, RandomDivide, RandomAdd, RandomSubtract };
enum class BlendTreeType { None, Custom, OneDimensional, BarycentricTriangle, GradientBand, PolarGradientBand };
enum class ClipMode { Single, Group };
/// How one of several clips is chosen: by index, by weight, or each once in a shuffled order.
enum class RandomMode { Default, Weight, Shuffle };

enum class StateFlags {
    None = 0,
    RestartLoopOnEnd = 1,
    CanStopLoop = 2,
    Preload = 4,
    Loop = 8,
    Switch = 16,
    TimeInSeconds = 32,
    RandomStartTime = 64
};
FLAGS_ENUM(StateFlags);

enum class TransitionFlags { None = 0, Enabled = 1, Atomic = 2, UpdateTime = 4, ExitTime = 8, DefaultMask = 7 };
FLAGS_ENUM(TransitionFlags);

struct Condition : Engine::MachineCondition {
    /// How a float's operand is changed by a number that is drawn whenever the state is entered.
    ConditionRandomMode RandomMode = ConditionRandomMode::None;
    Vector2 RandomMinMax{0};

    bool IsTrue(std::span<const Parameter> parameters, float randomValue) const;
};

struct Transition {
    TransitionFlags Flags = TransitionFlags::DefaultMask;
    int DestinationStateIndex = -1;
    float Duration = 0;
    float ExitNormalizedTime = 0;
    std::vector<Condition> Conditions;
    std::vector<InvokeEvent> PreEnterEvents, PostEnterEvents;

    bool Is(TransitionFlags flag) const { return HasFlag(Flags, flag); }
    void ResetTriggers(std::span<Parameter> parameters) const;
};

using AnimationClipGroup = std::vector<AnimationClipObject>;

/// The clips of one blend-tree point in one animation set.
struct SetClips {
    AnimationClipGroup Clips;
    std::vector<AnimationClipGroup> Groups;
};

struct BlendTreePoint {
    std::vector<SetClips> Sets;
    Vector3 Position{0};
    /// Ascending normalised times that keep the clips of a tree in phase.
    std::vector<float> BlendMarkers;

    /// The clips to choose among; a negative group means the set's own. None when there are none.
    AnimationClipGroup* GetCandidates(int setIndex, int groupIndex);
};

/// Three points that form a triangle.
using BlendTreeArea = std::array<int, 3>;

struct State {
    std::string Name;
    StateFlags Flags = StateFlags::None;
    /// Into the context's transitions, in the order they are tested.
    std::vector<int> TransitionIndices;
    Vector2 PlayRange{0, 1};
    Vector2 LoopRange{0, 1};
    int AttributeMask = 0;
    float Speed = 1;
    float Weight = 1;
    /// Entering it leaves the sub-state machine.
    bool IsExitState = false;
    BlendTreeType TreeType = BlendTreeType::None;
    ClipMode AnimationClipMode = ClipMode::Single;
    RandomMode AnimationRandomMode = RandomMode::Default;
    std::vector<BlendTreePoint> BlendTreePoints;
    std::vector<BlendTreeArea> BlendTreeAreas;
    int XParameterIndex = -1;
    int YParameterIndex = -1;
    /// The parameters that choose the clip and the group.
    int OffsetParameterIndex = -1;
    int GroupOffsetParameterIndex = -1;
    std::vector<InvokeEvent> EnterEvents, ExitEvents, RestartLoopEvents;
    Context* SubStateMachine = nullptr;

    bool Is(StateFlags flag) const { return HasFlag(Flags, flag); }
    bool IsSwitch() const { return Is(StateFlags::Switch); }
};

/// One state graph. State 0 is the any-state.
class Context : public Engine::Asset {
public:
    int DefaultStateIndex = -1;
    /// Where it goes when it is popped.
    int ExitStateIndex = -1;
    std::vector<Transition> Transitions;
    std::vector<State> States;
    /// Leaving it leads to its parent's default state. Entering a sub-state machine from it remembers no way back.
    bool ExitToDefaultState = false;
};

struct Layer {
    std::string Name;
    Engine::AnimationBlendMode AnimationBlendMode = Engine::AnimationBlendMode::Blend;
    float Weight = 1;
    float Speed = 1;
    Context* RootContext = nullptr;
    /// One weight per track, for the skeletal back-end.
    std::optional<std::vector<float>> WeightSet;

    bool IsAdditive() const { return AnimationBlendMode == Engine::AnimationBlendMode::Additive; }
    std::string ToString() const { return "Layer: " + Name; }
};

/// The part of a machine that each player copies.
struct AnimationStateMachineInstance {
    std::vector<Layer> Layers;
    /// Parameters 2i and 2i + 1 are the time and the attribute mask of layer i; the declared ones follow.
    std::vector<Parameter> Parameters;
    float Speed = 1;
};

/// See docs/content/state-machines.md.
class AnimationStateMachine : public Engine::Asset, public AnimationStateMachineInstance {
public:
    /// Graphs for `PushContext`, by name.
    std::map<std::string, Context*> DynamicContexts;
    /// Every graph, for the content check.
    std::vector<Context*> AllContexts;
};

} // namespace Korvalen::AnimationStateMachine
