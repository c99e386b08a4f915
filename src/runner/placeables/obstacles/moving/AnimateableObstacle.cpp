/*
 * Steps an obstacle's clip by hand: a loop starts on placing, after a delay, while a one-shot
 * waits, with an optional idle clip, for the runner to cross a trigger point. Spawning prepares
 * the clip states, placing resets them and begins the updates, and OnUpdate then writes the clip
 * time and samples the player. TryApplyRunnerPathPose sets the same flags and clip time for a
 * given moment instead. A worn skin swaps the active player, clip names and trigger sound, so
 * playback reads those private fields, not the public template values. Bouncy pads replace the
 * stepping with two clips of their own.
 */
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/util/ResourcesHelper.h"
#include "foundation/util/StaticRandom.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"

namespace Korvalen::Brisklane {

DESCRIBE(AnimateableObstacleProxyReference, ObstacleProxyReference) {
    FIELD(TriggerPosition);
    FIELD(StartDelay);
    FIELD(StartPercentage);
    FIELD(SpeedMultiplier);
}

DESCRIBE(AnimateableObstacleReferences, Engine::Component) {
    REQUIRED(Animation);
    FIELD(ColliderTransformsParent);
    FIELD(OverrideAnimationName);
    FIELD(OverrideIdleAnimationName);
    FIELD(OnTriggerAudio);
}

DESCRIBE(AnimateableObstacle, Obstacle) {
    REQUIRED(Animation);
    FIELD(TriggerOffset);
    FIELD(TriggerPosition);
    FIELD(OnTriggerAudio);
    FIELD(OnSpawnAudio);
    FIELD(AnimationName);
    FIELD(PlayAnimationOnSpawn);
    FIELD(AnimationStartDelay);
    FIELD(AnimationStartPercentage);
    FIELD(AnimationSpeedMultiplier);
    FIELD(CrossFadeAnimation);
    FIELD(IdleAnimationName);
    FIELD(ParticleSystems);
    FIELD(OverrideSkinParent);
}

DESCRIBE(AnimateableObstacleRandomFlip, AnimateableObstacle) {
    FIELD(RandomMaterials);
}

DESCRIBE(BouncyPadProxyReference, AnimateableObstacleProxyReference) {
    FIELD(JumpMultiplier);
}

DESCRIBE(BouncyPad, AnimateableObstacle) {
    FIELD(JumpMultiplier);
}

void AnimateableObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                                Vector3 characterPosition) const {
    // The base goes first because the trigger is measured from the obstacle's own position. The
    // offset is added without rotation: at z 200, the default offset of -10 puts the trigger at z
    // 190. Of the other three values, an unset one leaves the obstacle's as it is.
    ObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto& obstacle = Engine::Need(Engine::CastTo<AnimateableObstacle>(&placeable));
    obstacle.TriggerPosition = obstacle.Position() + TriggerPosition.value_or(obstacle.TriggerOffset);
    if (StartDelay) obstacle.AnimationStartDelay = *StartDelay;
    if (StartPercentage) obstacle.AnimationStartPercentage = *StartPercentage;
    if (SpeedMultiplier) obstacle.AnimationSpeedMultiplier = *SpeedMultiplier;
}

Ref<Engine::ClipState> AnimateableObstacle::MainState() const {
    return _animationPlayer->State(_animationName);
}

Ref<Engine::ClipState> AnimateableObstacle::IdleState() const {
    // Null can mean that no idle clip is named or that the player has no state of that name;
    // UseIdleAnimation tells the two apart.
    return UseIdleAnimation() ? _animationPlayer->State(_idleAnimationName) : nullptr;
}

void AnimateableObstacle::OnInit(TemplatePoolManager& pools) {
    Obstacle::OnInit(pools);
    UseDefaults();
}

// Points the active player, clip names and sound at the obstacle's own. ResetSkin needs this as
// well, since ApplySkin has left them on the skin's.
void AnimateableObstacle::UseDefaults() {
    _animationPlayer = Animation;
    _animationName = AnimationName;
    _idleAnimationName = IdleAnimationName;
    _onTriggerAudio = &OnTriggerAudio;
}

float AnimateableObstacle::StartOffset() const {
    const Ref<Engine::ClipState> state = MainState();
    if (!state || state->Length() <= 0) return 0;
    // A start of 25 percent in a clip of 2 seconds gives 0.5. Percentages outside 0 to 100 are
    // clamped to the ends of the clip.
    return Math::Clamp(AnimationStartPercentage / 100, 0, 1) * state->Length();
}

float AnimateableObstacle::LoopedTime(const Engine::ClipState& state, float time) {
    const float length = state.Length();
    if (length <= 0) return std::max(time, 0.0f);
    // Rounding down brings negative times into the loop too: with a length of 2, a time of 5
    // becomes 1 and a time of -0.5 becomes 1.5.
    if (state.Wrap == Engine::WrapMode::Loop) time -= std::floor(time / length) * length;
    return Math::Clamp(time, 0, length);
}

void AnimateableObstacle::OffsetWorld(Vector3 offset) {
    Obstacle::OffsetWorld(offset);
    // The trigger is kept in world space, so without this shift the crossing test would compare a
    // runner and an obstacle that have moved with a point that has not.
    TriggerPosition += offset;
}

void AnimateableObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    // A player that is already set stays, together with its clip names and sound.
    if (!_animationPlayer) UseDefaults();
    _isTriggered = _hasStartedSpawnPlayback = false;
    _remainingStartDelay = 0;
    PrepareAnimation();
    TryPrepareIdleAnimation();
}

void AnimateableObstacle::PrepareAnimation() {
    // The clip is stepped here on the run's clock, not by the player on the frame's.
    _animationPlayer->SetEnabled(false);
    if (const auto state = MainState()) {
        state->BlendMode = Engine::AnimationBlendMode::Blend;
        // LoopedTime reads this mode as well, so it decides whether a sampled time past the end
        // wraps round or stays on the last pose.
        state->Wrap = PlayAnimationOnSpawn ? Engine::WrapMode::Loop : Engine::WrapMode::Once;
    }
}

bool AnimateableObstacle::TryPrepareIdleAnimation() {
    const auto idle = IdleState();
    if (idle) idle->BlendMode = Engine::AnimationBlendMode::Blend;
    return static_cast<bool>(idle);
}

void AnimateableObstacle::ResetAnimations() {
    _animationPlayer->Stop();
    if (const auto state = MainState()) state->Speed = state->Time = 0;
    if (const auto idle = IdleState()) idle->Speed = idle->Time = 0;
    // Clearing this makes a loop that was already under way begin again from its start percentage
    // on the next update, since its delay has run out by then.
    _hasStartedSpawnPlayback = false;
    _animationPlayer->Play(_animationName, Engine::ClipPlayer::PlayMode::StopAll);
    _animationPlayer->Sample();
}

void AnimateableObstacle::OnPlaced(PlaceableLocation location) {
    Obstacle::OnPlaced(location);
    OnSpawnAudio.PlayOnPosition(&GetTransform());
    StartUpdating();
    ResetAnimations();
    if (!PlayAnimationOnSpawn) {
        // The reset has left the first pose of the main clip showing, and that pose stays if there
        // is no idle clip to play.
        if (UseIdleAnimation() && _animationPlayer->Play(_idleAnimationName, Engine::ClipPlayer::PlayMode::StopAll))
            _animationPlayer->Sample();
        return;
    }
    // A loop counts as triggered from the start, which keeps OnUpdate from stepping the idle clip
    // or testing the runner's position.
    _isTriggered = true;
    _remainingStartDelay = AnimationStartDelay;
}

void AnimateableObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // While the poses are frozen for training, stepping the clip would move the obstacle away from
    // the pose set for the sampled moment.
    if (CanUseRunnerPathPassiveTrainingTiming() && RunnerPathTrainingTimingContext::HasFrozenTimedObstaclePoses())
        return;

    // The idle clip is stepped before the trigger test, so it still moves in the update that ends
    // it; after that its time stands still.
    if (const auto idle = IdleState(); idle && !_isTriggered) {
        idle->Time += AnimationSpeedMultiplier * deltaTime;
        Sample(deltaTime);
    }
    if (!_isTriggered && !RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose()) {
        // With the obstacle at z 100 and the trigger at z 90, a runner at z 91 gives a product of
        // 1 * 10 and fires, while one at z 89 gives -1 * 10 and does not.
        const Vector3 runnerPosition = runner.WorldSpacePosition;
        // Past the point, on the obstacle's side of it.
        if (glm::dot(runnerPosition - TriggerPosition, Position() - TriggerPosition) > 0)
            TriggerAnimation(glm::distance(runnerPosition, TriggerPosition), runner.RunningSpeed, deltaTime);
        // Also taken when the trigger has just fired: TriggerAnimation has already caught the clip
        // up for this frame, so its regular steps begin with the next update.
        return;
    }
    if (!_isTriggered) return;

    const auto state = MainState();
    if (!state) return;
    if (PlayAnimationOnSpawn && !_hasStartedSpawnPlayback) {
        _remainingStartDelay -= deltaTime;
        // With a delay of 0.05 and updates of 0.02, the loop starts on the third update, at its
        // start offset plus one step.
        if (_remainingStartDelay > 0) return;
        state->Time = StartOffset();
        _hasStartedSpawnPlayback = true;
    }
    state->Time += AnimationSpeedMultiplier * deltaTime;
    Sample(deltaTime);
}

void AnimateableObstacle::TriggerAnimation(float distance, float runningSpeed, float deltaTime) {
    _isTriggered = true;
    if (CrossFadeAnimation)
        _animationPlayer->CrossFade(_animationName, TriggerCrossFadeSeconds);
    else
        _animationPlayer->Play(_animationName);
    if (const auto state = MainState()) {
        // The runner crossed the point at some moment before this update: 0.1 past it at a speed
        // of 10 means 0.01 seconds ago. The clamp below allows one frame at most, so a large
        // distance cannot skip far into the clip. A runner standing still gives no catch-up.
        const float catchUp = runningSpeed > 0 ? distance / runningSpeed : 0;
        state->Time = StartOffset() + Math::Clamp(catchUp, 0, deltaTime);
    }
    _animationPlayer->Sample();
    _onTriggerAudio->PlayOnPosition(&GetTransform());
}

RunnerPathTimedObstacleTimeline AnimateableObstacle::Timeline(const RunnerPathObstacleSampleContext& context) const {
    return RunnerPathTimedObstacleTimeline::FromReachAndTrigger(context, Position().z, TriggerPosition.z);
}

bool AnimateableObstacle::Pose(const std::string& name, float time) {
    const auto state = _animationPlayer->State(name);
    if (!state) return false;
    state->Time = time;
    // Stopping everything else ends a cross-fade in progress, so the pose depends on this clip and
    // time alone.
    _animationPlayer->Play(name, Engine::ClipPlayer::PlayMode::StopAll);
    _animationPlayer->Sample();
    return true;
}

// Sets the playback flags along with the pose, so that live updates can carry on from the sampled
// moment. Returns false if there is no player or the clip needed has no state.
bool AnimateableObstacle::TryApplyRunnerPathPose(const RunnerPathObstacleSampleContext& context) {
    if (!_animationPlayer) return false;
    const RunnerPathTimedObstacleTimeline timeline = Timeline(context);
    const auto state = MainState();
    if (PlayAnimationOnSpawn) {
        // With a delay of 2 and 0.5 seconds since the reach this is -1.5, so 1.5 seconds of delay
        // remain and playback has not begun.
        const float sinceStart = timeline.TimeSinceReach - AnimationStartDelay;
        _isTriggered = true;
        _remainingStartDelay = sinceStart < 0 ? -sinceStart : 0;
        _hasStartedSpawnPlayback = sinceStart >= 0;
        return state && Pose(_animationName, LoopedTime(*state, StartOffset() + sinceStart * AnimationSpeedMultiplier));
    }
    if (timeline.HasTriggered()) {
        _remainingStartDelay = 0;
        _isTriggered = _hasStartedSpawnPlayback = true;
        if (!state) return false;
        const float time = StartOffset() + AnimationSpeedMultiplier * std::max(timeline.TimeSinceTrigger, 0.0f);
        return Pose(_animationName, LoopedTime(*state, time));
    }
    _isTriggered = _hasStartedSpawnPlayback = false;
    _remainingStartDelay = 0;
    // The idle clip wraps or stops by its own mode, since PrepareAnimation sets the wrap of the
    // main clip only.
    if (const auto idle = IdleState())
        return Pose(_idleAnimationName, LoopedTime(*idle, timeline.TimeSinceReach * AnimationSpeedMultiplier));
    // A named idle clip without a state counts as a failure here; the main clip's first pose
    // stands in only when no idle clip is named.
    return !UseIdleAnimation() && state && Pose(_animationName, 0);
}

// Sets the timeline computed from the context beside the live flags and clip states, and changes
// none of them. The mode is chosen in the same order as the branches of TryApplyRunnerPathPose.
std::string AnimateableObstacle::FormatRunnerPathPoseDiagnostics(const RunnerPathObstacleSampleContext& context) {
    const RunnerPathTimedObstacleTimeline timeline = Timeline(context);
    const char* mode = PlayAnimationOnSpawn      ? "spawn"
                       : timeline.HasTriggered() ? "triggered"
                       : UseIdleAnimation()      ? "preTriggerIdle"
                                                 : "preTriggerDefault";
    const auto describe = [](const Ref<Engine::ClipState>& state) {
        if (!state) return std::string("<none>");
        return fmt::format("'{}' time={:.3f} length={:.3f} speed={:.3f} enabled={}", state->Name, state->Time,
                           state->Length(), state->Speed, state->Enabled);
    };
    return fmt::format("timeline={{mode={} reliableSpeed={} reachZ={:.3f} triggerZ={:.3f} hasTriggered={} "
                       "timeSinceReach={:.3f} timeSinceTrigger={:.3f} signedDistanceSinceReach={:.3f} "
                       "signedDistanceSinceTrigger={:.3f}}} animation={{triggered={} remainingStartDelay={:.3f} "
                       "hasStartedSpawn={} animation={} idle={}}}",
                       mode, timeline.HasReliableSpeed, timeline.ReachZ, timeline.TriggerZ, timeline.HasTriggered(),
                       timeline.TimeSinceReach, timeline.TimeSinceTrigger, timeline.SignedDistanceSinceReach,
                       timeline.SignedDistanceSinceTrigger, _isTriggered, _remainingStartDelay,
                       _hasStartedSpawnPlayback, describe(MainState()), describe(IdleState()));
}

void AnimateableObstacle::Sample(float deltaTime) {
    // The states do not move by themselves (speed 0); this only carries cross-fades on.
    _animationPlayer->Advance(deltaTime);
}

Ref<Engine::Transform> AnimateableObstacle::SkinParent() const {
    return OverrideSkinParent ? OverrideSkinParent : Obstacle::SkinParent();
}

Ref<Engine::SceneObject> AnimateableObstacle::ApplySkin(const ReskinConfig& config) {
    const auto skin = ResourcesHelper::LoadInstance<AnimateableObstacleReferences>(config.AssetReference, SkinParent());
    if (!skin)
        throw Engine::ContentError("The skin {} of {} has no AnimateableObstacleReferences",
                                   config.AssetReference.ResourcePath, Name());
    _defaultColliderTransformsParents.clear();
    for (const auto& box : ColliderTransforms) {
        // Recorded even when the skin brings no parent for the boxes, so that each index here
        // matches the same index in ColliderTransforms when they are put back.
        _defaultColliderTransformsParents.push_back(box->Parent());
        if (skin->ColliderTransformsParent) box->SetParent(skin->ColliderTransformsParent, Engine::Keep::World);
    }
    _animationPlayer = skin->Animation;
    _animationName = skin->OverrideAnimationName;
    _idleAnimationName = skin->OverrideIdleAnimationName;
    // These steps act on the active player and names, so they have to follow the assignments
    // above. They give the skin's clips the blend mode, wrap and zero speed that stepping by hand
    // relies on.
    PrepareAnimation();
    TryPrepareIdleAnimation();
    ResetAnimations();
    // Points into the skin itself, so it must not be used once the skin is gone; UseDefaults turns
    // it back to the obstacle's own sound.
    _onTriggerAudio = &skin->OnTriggerAudio;
    return &skin->Owner();
}

void AnimateableObstacle::HandleBeforeSkinChange() {
    Obstacle::HandleBeforeSkinChange();
    // Back to where they were, in order, before another skin takes them.
    for (size_t i = 0; i < _defaultColliderTransformsParents.size() && i < ColliderTransforms.size(); ++i)
        ColliderTransforms[i]->SetParent(_defaultColliderTransformsParents[i], Engine::Keep::World);
    // An empty list means that no box is waiting to go back, so another call without a new skin
    // moves nothing.
    _defaultColliderTransformsParents.clear();
}

void AnimateableObstacle::ResetSkin() {
    Obstacle::ResetSkin();
    UseDefaults();
    PrepareAnimation();
    TryPrepareIdleAnimation();
    ResetAnimations();
}

void AnimateableObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    // A persistent sound would otherwise go on after the obstacle has despawned; one that is not
    // persistent is left alone.
    if (OnSpawnAudio.IsPersistent) OnSpawnAudio.Stop();
    Obstacle::OnDeSpawn(pools);
}

void AnimateableObstacle::AdjustSkinVisuals(bool disableDefaultSkin) {
    Obstacle::AdjustSkinVisuals(disableDefaultSkin);
    for (const auto& particles : ParticleSystems) particles->Owner().SetActive(!disableDefaultSkin);
}

void AnimateableObstacleRandomFlip::OnSpawn(TemplatePoolManager& pools) {
    AnimateableObstacle::OnSpawn(pools);
    // The material goes to the second renderer, hence the need for at least two.
    if (RandomMaterials.empty() || MainMeshRenderers.size() < 2) return;
    MainMeshRenderers[1]->SetSharedMaterial(StaticRandom::NextElement(RandomMaterials));
}

void BouncyPadProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                      Vector3 characterPosition) const {
    AnimateableObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    if (JumpMultiplier) Engine::Need(Engine::CastTo<BouncyPad>(&placeable)).JumpMultiplier = *JumpMultiplier;
}

void BouncyPad::OnSpawn(TemplatePoolManager& pools) {
    AnimateableObstacle::OnSpawn(pools);
    // Nothing else clears this flag, so a pad that has bounced keeps stepping its bounce clip
    // until it spawns again.
    _isBounceAnimationActive = false;
}

// Does not call the base update, so the trigger point, start delay and speed multiplier play no
// part in a pad's animation.
void BouncyPad::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    const auto state = Player().State(_isBounceAnimationActive ? BounceClip : IdleClip);
    if (!state) return;
    state->Time += deltaTime;
    Player().Sample();
}

void BouncyPad::OnCustomTriggerEnter(CollidableObject& collidable) {
    AnimateableObstacle::OnCustomTriggerEnter(collidable);
    Runner().OnBouncyPadTriggerEnter(this);
}

void BouncyPad::OnCustomTriggerExit(CollidableObject& collidable) {
    AnimateableObstacle::OnCustomTriggerExit(collidable);
    Runner().OnBouncyPadTriggerExit(this);
}

void BouncyPad::PlayBounceAnimation() {
    _isBounceAnimationActive = true;
    if (Player().Play(BounceClip, Engine::ClipPlayer::PlayMode::StopAll)) {
        // Back to the start, so that a second bounce plays the clip over instead of going on from
        // where the first one left it.
        Player().State(BounceClip)->Time = 0;
        Player().Sample();
    }
    OnTriggerAudio.PlayOnPosition(&GetTransform());
}

} // namespace Korvalen::Brisklane
