#pragma once

#include "animation/clips/AnimationManager.h"
#include "engine/anim/ClipEvent.h"
#include "engine/anim/MachineParameter.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"
#include "foundation/util/AssetReference.h"

#include <optional>

// The states of an `AnimationStateMachineOld`. They refer to each other and to parameters by index; -1 is none.
namespace Korvalen::Animation {

using ActiveAnimations = std::vector<ActiveAnimation>;

struct ClipInfo {
    Enterprise::AssetReference AnimationClipReference;
    /// Set once the clip has been played.
    std::shared_ptr<Animation::AnimationClipInfo> AnimationClipInfo;
    /// Keeps the clip out of preloading.
    bool AllowManualUnloading = false;
};

/// The variants of one blend-tree point in one animation set.
struct AnimationSetClipInfo {
    std::vector<ClipInfo> ClipInfos;
};

struct BlendTreePoint {
    Vector2 Position{0};
    std::vector<AnimationSetClipInfo> AnimationSetClipInfos;

    bool IsValid(int animationSetIndex) const;
    /// The variant `index`, counted round; none when the set has no clips.
    ClipInfo* GetClipInfo(int animationSetIndex, int index);
};

/// A triangle of three blend-tree points.
struct BlendTreeArea {
    int a = 0, b = 0, c = 0;
};

struct MachineTransition {
    int DestinationStateIndex = -1;
    bool Enabled = true;
    /// While its fade runs, the layer takes no other transition.
    bool Atomic = true;
    /// Whether the destination's time advances during the fade.
    bool UpdateTime = true;
    /// In seconds; 0 cuts.
    float Duration = 0;
    /// From the fade's progress to its weight.
    std::optional<Engine::Curve> AnimationCurve;
    std::vector<Engine::MachineCondition> Conditions;
    std::vector<Engine::ClipEvent> PrePlayEvents, PostPlayEvents;

    void ResetTriggers(std::span<Engine::MachineParameter> parameters) const;
};

struct MachineState {
    /// How long the state's clips stay loaded.
    enum class PriorityEnum { Low, AlwaysLoaded, Normal };

    // What a layer reads of its states at every update comes first, so that it shares as few lines of memory as it
    // can; the name and the events, which only changes read, come last.
    std::vector<MachineTransition> Transitions;
    /// With one parameter, in ascending x.
    std::vector<BlendTreePoint> BlendTreePoints;
    std::vector<BlendTreeArea> BlendTreeAreas;
    /// From the state's normalised time to the clips'.
    Engine::Curve TimeAnimationCurve = Engine::Curve::Linear(0, 0, 1, 1);
    int ParameterXIndex = -1;
    int ParameterYIndex = -1;
    /// Chooses the variant; without it, or when it is negative, chance does.
    int ParameterIndexIndex = -1;
    /// The state's time is the layer's `NormalizedTime`, which the owner sets.
    bool UseNormalizedTime = false;
    bool Loop = false;
    /// Chooses the clips anew at the end of each loop.
    bool RestartOnLoopEnd = false;
    Vector2 PlayRange{0, 1};
    Vector2 LoopRange{0, 1};
    /// A switch plays nothing and only routes on.
    bool Switch = false;
    /// The layer's time parameter counts seconds instead of normalised time plus loops.
    bool TimeInSeconds = false;
    int AttributeMask = 0;
    float Speed = 1;
    float Weight = 1;
    PriorityEnum Priority = PriorityEnum::Normal;
    std::string Name;
    std::vector<Engine::ClipEvent> EnterEvents, ExitEvents;

    static float GetPlayScoreFromStatePriority(PriorityEnum priority);

    /// Sets the weights of the state's playing clips, one per point, and the normalised time that passes per second.
    void UpdateBlendTree(const ActiveAnimations& animations, float& normalizedSpeed, float layerWeight,
                         std::span<const Engine::MachineParameter> parameters) const;
    /// The nearest triangle, or -1.
    int FindBestBlendTreeArea(float x, float y, Vector2& bestBarycentric) const;

    /// Visits every variant of every set of every point.
    template <class Visitor>
    void ForEachClipInfo(Visitor visit) {
        for (BlendTreePoint& point : BlendTreePoints) {
            for (AnimationSetClipInfo& set : point.AnimationSetClipInfos) {
                for (ClipInfo& clip : set.ClipInfos) visit(clip);
            }
        }
    }
};

} // namespace Korvalen::Animation
