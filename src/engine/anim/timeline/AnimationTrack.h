#pragma once

#include "engine/anim/PoseBlender.h"
#include "engine/anim/timeline/TimelineAsset.h"

namespace Korvalen::Engine {

/// An input of an `AnimationMixerBehaviour`.
struct AnimationClipBehaviour : PlayableBehaviour {
    const AnimationClip* Clip;

    explicit AnimationClipBehaviour(const AnimationClip* clip) : Clip(clip) {}
};

/// Poses the bound object with its inputs' clips by their weights, and fires the clips' events on it.
class AnimationMixerBehaviour : public PlayableBehaviour {
public:
    /// Empty for a plain mixer. Otherwise each input is a layer above the one before, with this blend mode.
    std::vector<AnimationBlendMode> Layers;

    void ProcessFrame(Playable& mixer, const FrameData& frame, Object* bound) override;

private:
    /// A value that additive layers have changed.
    struct Addition {
        BoundTarget Target;
        Vector4 Before{0}, After{0};
    };

    /// Fills `inputs` with the inputs that have a clip and a weight.
    void ActiveInputs(const Playable& mixer, std::vector<PoseBlender::Input>& inputs) const;
    void Pose(std::span<PoseBlender::Input> inputs, Transform& root);
    void AddToPose(std::span<PoseBlender::Input> inputs, Transform& root);

    PoseBlender _blender;
    Ref<Transform> _root;
    std::vector<Addition> _additions;
    std::vector<PoseBlender::Input> _spareInputs;
};

/// A timeline clip that plays an animation clip.
class AnimationPlayableAsset : public PlayableAsset {
public:
    AnimationClip* Clip = nullptr;

    Playable& CreatePlayable(PlayableGraph& graph, SceneObject* owner) override;
    ClipCaps Caps() const override { return ClipCaps::All; }
    double DefaultDuration() const override { return Clip && Clip->Length > 0 ? Clip->Length : 1; }
};

/// Plays animation clips on the bound object. A clip's last pose holds until the next one starts.
class AnimationTrack : public TrackAsset {
public:
    BindingType Binds() const override { return BindingType::Of<SceneObject>(); }
    const std::type_info* DefaultClipType() const override { return &typeid(AnimationPlayableAsset); }
    void OnCreateClip(TimelineClip& clip) const override { clip.After = ClipExtrapolation::Hold; }
    Playable& CreateTrackMixer(PlayableGraph& graph, SceneObject* owner, int inputCount) override;
};

} // namespace Korvalen::Engine
