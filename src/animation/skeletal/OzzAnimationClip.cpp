/*
 * Builds clip assets from an engine clip and a rig template, and manages the loaded animation
 * behind them. ReadClip converts the source, and the resulting resource receives its bytes through
 * SetAnimationData, which loads them and derives the inverse of the first frame. That inverse and
 * the identity flag are cached and belong to the current animation.
 */
#include "animation/skeletal/OzzAnimationClip.h"

#include "animation/skeletal/ClipConverter.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Ozz {
namespace {

void ReadClip(OzzAnimationClip& clip, const Engine::Node& node, Engine::LoadContext& context) {
    node.AllowKeys({"type", "Clip", "Rig", "Only"});
    const Engine::AnimationClip& source = *Engine::Read<Engine::AnimationClip*>(node.At("Clip"), context);
    const auto* rig = Engine::Assets::Load<Engine::SceneObject>(node.At("Rig").Text());
    if (!rig) node["Rig"].Fail("expected the path of a template");
    // Checks the targets before the conversion, which silently skips tracks whose node is not
    // found.
    source.CheckTargets(rig->GetTransform());

    clip.AnimationClipResource =
        ConvertClip(source, rig->GetTransform(), Engine::Read<std::vector<std::string>>(node["Only"], context));
    // The conversion covers curves alone, so events are copied separately.
    clip.Events = source.Events;
    clip.StartEvents = source.StartEvents;
    clip.StopEvents = source.StopEvents;
}

bool IsIdentity(const JointValues& joint) {
    constexpr float Tolerance = 9.99999944e-11f;
    // Squared lengths below about 1e-10 allow an offset of about 0.00001. A `w` above 0.999999
    // allows a turn of about 0.16 degrees.
    return Math::SquaredLength(joint.Position) < Tolerance &&
           Math::SquaredLength(joint.Scale - Math::One) < Tolerance && joint.Rotation.w > 0.999999f;
}

} // namespace

DESCRIBE(OzzAnimationClip, Engine::Asset) {
    type.ReadWith(&ReadClip);
}

void OzzAnimationClipResource::SetAnimationData(std::vector<std::uint8_t> bytes) {
    // Must come first, as Load does nothing while an animation is present.
    Unload();
    _animationData = std::move(bytes);
    Load();
    _isFirstFrameIdentity.reset();
    // Called for its effect: it fills both caches now instead of on first use.
    IsFirstFrameIdentity();
}

void OzzAnimationClipResource::Load() {
    if (_animation) return;
    if (_animationData.empty()) return Engine::Log::Error("Missing animation data");
    // Declared before the archive, so the bytes outlive the stream that reads them, and they are
    // freed once the animation is built.
    const std::vector<std::uint8_t> bytes = std::exchange(_animationData, {});
    InputArchive archive(bytes);
    _animation = ReadAnimation(archive);
}

void OzzAnimationClipResource::Unload() {
    // Disposes the animation even if a sampling job still shares it; such a job throws on its next
    // run.
    if (_animation) std::exchange(_animation, nullptr)->Dispose();
    _firstFrameInverse = {};
}

const SoaPose& OzzAnimationClipResource::FirstFrameInverse() {
    if (!_firstFrameInverse.empty() || !_animation) return _firstFrameInverse;
    // At least one block, because an empty pose means that nothing has been computed.
    const int blocks = std::max(NumSoaTracks(), 1);
    const SoaPose identity(blocks);
    SoaPose firstFrame(blocks);
    SoaPose inverse(blocks);
    SamplingJob sampling;
    sampling.SetAnimation(_animation);
    // Adding the first frame with weight -1 to the identity pose yields its inverse. On failure
    // the cache stays empty, so the next call tries again.
    if (sampling.RunUnsafe(0, firstFrame.data(), blocks) && BlendingJob().AddPose(identity, firstFrame, -1, inverse))
        _firstFrameInverse = std::move(inverse);
    else
        Engine::Log::Error(fmt::format("Failed to sample {}", Name));
    return _firstFrameInverse;
}

bool OzzAnimationClipResource::IsFirstFrameIdentity() {
    if (!_isFirstFrameIdentity && !FirstFrameInverse().empty()) {
        bool isIdentity = true;
        for (int track = 0; track < NumTracks(); ++track)
            isIdentity &= IsIdentity(SoaTransforms::GetJointValuesAtIndex(_firstFrameInverse, track));
        _isFirstFrameIdentity = isIdentity;
    }
    // While there is no inverse the answer is false but is not cached. A clip without tracks
    // counts as identity.
    return _isFirstFrameIdentity.value_or(false);
}

} // namespace Korvalen::Ozz
