#pragma once

#include "engine/anim/PoseBlender.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {

/// How one clip is being played. It belongs to its player; references turn false when the clip is removed.
class ClipState : public Trackable {
public:
    ClipState(std::string name, AnimationClip& clip) : Clip(&clip), Wrap(clip.Wrap), Name(std::move(name)) {}

    // What every frame reads comes first, so that a state costs its player as few lines of memory as it can.
    AnimationClip* const Clip;
    float Weight = 0;
    float Speed = 1;
    /// In seconds; it runs on past the end of the clip. Writing it fires no events.
    float Time = 0;
    int Layer = 0;
    WrapMode Wrap;
    AnimationBlendMode BlendMode = AnimationBlendMode::Blend;
    bool Enabled = false;

private:
    friend class ClipPlayer;

    /// Set by stopping and rewinding, so that a step can tell that an event has done so.
    bool _wasRewound = false;
    float _fadeTarget = 0;
    /// Weight per second; 0 while it does not fade.
    float _fadeRate = 0;
    /// Set once it has been played.
    const PoseBlender::Binding* _binding = nullptr;
    std::vector<MixingNode> _mask;

public:
    const std::string Name;

    float Length() const { return Clip->Length; }
    float NormalizedTime() const { return Length() > 0 ? Time / Length() : 0; }
    void SetNormalizedTime(float time) { Time = time * Length(); }
    /// Restricts the clip to this node and the others added.
    void AddMixingTransform(Ref<Transform> node, bool recursive = true) { _mask.push_back({node, recursive}); }

private:
    /// Refs to it turn false, while its memory waits to serve the next state of its player.
    void Retire() { EndLife(); }
};

/// Plays and mixes named clips on its object. While running it advances the enabled states and samples them once a
/// frame, between the update and the late update; clip events go to the components of its object.
class ClipPlayer : public Component {
public:
    enum class PlayMode { StopSameLayer, StopAll };

    /// The clip that `Play()` plays.
    AnimationClip* Clip = nullptr;
    /// Plays `Clip` on activation.
    bool PlayAutomatically = true;
    /// While `CullingCentre` (its own object unless set) stands more than `CullingMargin` behind every enabled camera
    /// that draws its layer, a frame leaves the pose as it stands; times, fades and events go on, and the first frame
    /// in which a camera may see it again writes the pose where the clips stand then. Set in code, for figures that
    /// the game never looks back at.
    bool SkipsUnseenPoses = false;
    Ref<Transform> CullingCentre;
    float CullingMargin = 3;

    /// Adds a state, in place of one of the same name.
    ClipState& AddClip(AnimationClip& clip, std::string name);
    void RemoveClip(std::string_view name);
    /// Removes every state that plays the clip.
    void RemoveClip(const AnimationClip& clip);
    /// Empty when there is none of this name.
    Ref<ClipState> State(std::string_view name) const;
    std::vector<Ref<ClipState>> States() const;

    /// Enables the state at full weight and stops the others. A state that is playing goes on from where it is.
    /// False when there is no such state.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    /// Fades the state in and the others out.
    void CrossFade(std::string_view name, float seconds = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    /// Stopping also rewinds. The pose stays as it is.
    void Stop(std::string_view name);
    void Stop();
    void Rewind(std::string_view name);
    void Rewind();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    /// Writes the pose of the enabled states now, also while the player is disabled.
    void Sample();
    /// One frame's work: moves times and fades, samples, and fires the events that were passed.
    void Advance(float deltaTime);

    void OnCloned(const Component& original, const CloneMap& clones) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnAnimationPhase();
    bool MayBeSeen() const;
    ClipState* Find(std::string_view name) const;
    void Retire(ClipState* removed);
    static void Stop(ClipState& state);
    static void Fade(ClipState& state, float deltaTime);
    void FireEvents(const Ref<ClipState>& state, float from, float to);

    std::vector<std::unique_ptr<ClipState>> _states;
    /// Removed states, whose memory the next added ones take: state machines add and remove clips at every change.
    std::vector<std::unique_ptr<ClipState>> _retired;
    PoseBlender _blender;
};

} // namespace Korvalen::Engine
