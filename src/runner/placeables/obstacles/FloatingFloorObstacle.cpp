/*
 * Runs a row of floor tiles, each on its own endless cycle: it waits, shakes, falls, stays down
 * and rises again. A state and a timer per tile drive the cycle, and each step sets the timer for
 * the next. A hole under the tile opens some time after the fall begins and closes when the tile
 * is back up. Spawning and placing bring the tiles to a known raised state, while the setters
 * change the configuration and restart the cycles.
 */
#include "runner/placeables/obstacles/FloatingFloorObstacle.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "runner/GameController.h"
#include "runner/placeables/obstacles/Hole.h"

namespace Korvalen::Brisklane {

namespace {

using State = FloatingFloorObstacle::PlatformState;

bool InRange(int index) {
    return index >= 0 && index < FloatingFloorObstacle::MaxPlatformCount;
}

} // namespace

DESCRIBE_ENUM(FloatingFloorObstacle::PlatformState, Up, Shaking, Falling, Down, Rising, Disabled);

DESCRIBE(FloatingFloorObstacle::Platform) {
    FIELD(Enabled);
    FIELD(TriggerDelay);
    FIELD(Hole);
    FIELD(Animation);
}

DESCRIBE(FloatingFloorObstacleProxyReference, TriggeredMoveObstacleProxyReference) {
    FIELD(EnabledPlatforms);
    FIELD(TriggerDelays);
    FIELD(HasStartPositionXs);
    FIELD(LeftStartPositionX);
    FIELD(RightStartPositionX);
}

DESCRIBE(FloatingFloorObstacle, TriggeredMoveObstacle) {
    FIELD(Platforms);
    FIELD(ActivePlatformCount);
    FIELD(ShakeDuration);
    FIELD(DropDownDuration);
    FIELD(HoleActivationDelay);
    FIELD(PlatformDownTime);
    FIELD(RiseUpDuration);
    FIELD(StartPositionLeft);
    FIELD(StartPositionRight);
    FIELD(LeftBaseJoint);
    FIELD(RightBaseJoint);
}

void FloatingFloorObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                                  Vector3 characterPosition) const {
    TriggeredMoveObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    // The setters below restart the cycles themselves, so no further reset is needed after them.
    auto& floor = Engine::Need(Engine::CastTo<FloatingFloorObstacle>(&placeable));
    floor.SetEnabledPlatforms(&EnabledPlatforms);
    floor.SetPlatformTriggerDelays(&TriggerDelays);
    if (HasStartPositionXs) floor.SetStartPositionXs(LeftStartPositionX, RightStartPositionX);
}

void FloatingFloorObstacle::OnSpawn(TemplatePoolManager& pools) {
    TriggeredMoveObstacle::OnSpawn(pools);
    EnsureConfiguration();
    ApplyStartPositions();
    ResetPlatforms(true);
}

void FloatingFloorObstacle::OnPlaced(PlaceableLocation location) {
    TriggeredMoveObstacle::OnPlaced(location);
    // The joints are aligned by world position, so the setup from the spawn is repeated once the
    // floor has its place.
    EnsureConfiguration();
    ApplyStartPositions();
    ResetPlatforms(true);
}

void FloatingFloorObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    TriggeredMoveObstacle::OnUpdate(deltaTime, runner);
    StepPlatforms(deltaTime);
}

void FloatingFloorObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    const auto game = GameController::Instance();
    for (const Platform& platform : Platforms) {
        // An open hole is listed with the game apart from its floor, so it has to be taken off
        // before the floor goes back to its pool.
        if (game && platform.Hole) game->NearObstacles.Remove(platform.Hole.Get());
    }
    TriggeredMoveObstacle::OnDeSpawn(pools);
}

void FloatingFloorObstacle::ResetObstacleState() {
    // Touches only the trigger and move fields. The tiles' cycles are restarted by
    // `ResetPlatforms`.
    isTriggered = isMoving = false;
    moveElapsed = 0;
}

void FloatingFloorObstacle::StepPlatforms(float deltaTime) {
    // Holes go first, so they see the states from before this frame's changes. A delay started by
    // a fall in this frame therefore begins to count in the next one.
    StepHoleTimers(deltaTime);
    StepPlatformTimers(deltaTime);
}

bool FloatingFloorObstacle::IsActive(int index) const {
    // The bounds are tested before the arrays are indexed, so a negative or too large index gives
    // false.
    return index < ActivePlatformCount && InRange(index) && index < std::ssize(Platforms) && Platforms[index].Enabled &&
           _states[index] != State::Disabled;
}

void FloatingFloorObstacle::EnsureConfiguration() {
    // Brings the list to its full size, dropping extra tiles and filling up with default ones, so
    // that loops up to `MaxPlatformCount` may index it freely.
    if (Platforms.size() != MaxPlatformCount) Platforms.resize(MaxPlatformCount);
    ActivePlatformCount = std::clamp(ActivePlatformCount, 0, MaxPlatformCount);
}

// `setupHoleActive` is true on spawning and placing, where every hole is closed and every tile
// posed raised.
void FloatingFloorObstacle::ResetPlatforms(bool setupHoleActive) {
    EnsureConfiguration();
    for (int i = 0; i < MaxPlatformCount; ++i) {
        const Platform& platform = Platforms[i];
        _states[i] = i < ActivePlatformCount && platform.Enabled ? State::Up : State::Disabled;
        _timers[i] = platform.Enabled ? platform.TriggerDelay : 0;
        CancelHoleActivation(i);
        ResetAnimationSpeeds(i);
        if (!platform.Enabled || setupHoleActive) SetHoleActive(i, false);
        // A floor taken again from its pool may have left a tile down.
        if (setupHoleActive) PoseRisen(i);
    }
}

void FloatingFloorObstacle::PoseRisen(int index) {
    const Ref<Engine::ClipPlayer>& animation = Platforms[index].Animation;
    if (!animation) return;
    const auto state = animation->State(fmt::format("{}_{}_{}", AnimationNamePrefix, index, UpAnimationSuffix));
    if (!state) return;
    animation->Stop();
    animation->Play(state->Name);
    // Jumping to the end of the rise clip and sampling it there gives the raised pose at once,
    // without playing the movement.
    state->Time = state->Length();
    animation->Sample();
}

void FloatingFloorObstacle::StepPlatformTimers(float deltaTime) {
    for (int i = 0; i < ActivePlatformCount; ++i) {
        if (!IsActive(i)) continue;
        // A tile takes at most one timed step a frame, and the overshoot is not carried over: a
        // delay of 1 at 0.4 a frame leaves 0.6, 0.2 and then -0.2, so the shake starts on the
        // third frame. The countdown does not wait for `isTriggered`.
        if (_timers[i] > 0) _timers[i] -= deltaTime;
        if (_timers[i] <= 0) Advance(i);
    }
}

// The states form a ring, from `Rising` back to `Up`. Disabled tiles are filtered out by the
// caller and have no next step.
void FloatingFloorObstacle::Advance(int index) {
    switch (_states[index]) {
    case State::Up: return StartShake(index);
    case State::Shaking: return StartFall(index);
    case State::Falling: return SetDown(index);
    case State::Down: return StartRise(index);
    case State::Rising: return SetUp(index);
    case State::Disabled: return;
    }
}

void FloatingFloorObstacle::StartShake(int index) {
    _states[index] = State::Shaking;
    _timers[index] = ShakeDuration;
    OnTriggerAudio.PlayOnPosition(&GetTransform());
    const bool plays = PlayPlatformClip(index, ShakeAnimationSuffix, ShakeDuration);
    // Without a shake clip or a shake time the tile falls in this same frame. If the drop clip is
    // missing too, it goes straight on to `Down`.
    if (ShakeDuration <= 0 || !plays) StartFall(index);
}

void FloatingFloorObstacle::StartFall(int index) {
    _states[index] = State::Falling;
    _timers[index] = DropDownDuration;
    // The hole's delay counts from the start of the fall, not from its end: with a drop of 0.5 and
    // a delay of 0.3, the hole opens while the tile is still sinking.
    StartHoleActivation(index);
    if (!PlayPlatformClip(index, DropAnimationSuffix, DropDownDuration)) SetDown(index);
}

void FloatingFloorObstacle::SetDown(int index) {
    _states[index] = State::Down;
    _timers[index] = PlatformDownTime;
    ResetAnimationSpeeds(index);
}

void FloatingFloorObstacle::StartRise(int index) {
    _states[index] = State::Rising;
    _timers[index] = RiseUpDuration;
    // Stops only an opening that is still pending. A hole already open stays so until `SetUp`,
    // when the tile is level again.
    CancelHoleActivation(index);
    if (!PlayPlatformClip(index, UpAnimationSuffix, RiseUpDuration)) SetUp(index);
}

void FloatingFloorObstacle::SetUp(int index) {
    _states[index] = State::Up;
    // Loading the trigger delay again makes the cycle repeat for as long as the tile is active.
    _timers[index] = Platforms[index].TriggerDelay;
    CancelHoleActivation(index);
    SetHoleActive(index, false);
    ResetAnimationSpeeds(index);
}

// Returns false when the tile has no player or no such clip, which lets the callers skip a
// movement that cannot be shown.
bool FloatingFloorObstacle::PlayPlatformClip(int index, std::string_view suffix, float duration) {
    const Ref<Engine::ClipPlayer>& animation = Platforms[index].Animation;
    if (!animation) return false;
    const auto state = animation->State(fmt::format("{}_{}_{}", AnimationNamePrefix, index, suffix));
    if (!state) return false;
    // The clip fills the state exactly.
    state->Time = 0;
    // A clip of length 1 in a state of 0.5 runs at speed 2. A duration of zero would divide by
    // zero, so the clip then keeps its normal speed.
    state->Speed = duration > 0 ? state->Length() / duration : 1;
    return animation->Play(state->Name);
}

void FloatingFloorObstacle::ResetAnimationSpeeds(int index) {
    const Ref<Engine::ClipPlayer>& animation = Platforms[index].Animation;
    if (!animation) return;
    // Otherwise a speed fitted to one state's duration would linger on the clip.
    for (const auto& state : animation->States()) state->Speed = 1;
}

void FloatingFloorObstacle::StartHoleActivation(int index) {
    CancelHoleActivation(index);
    // Without a delay the hole opens right as the fall begins, and no timer is left pending.
    if (HoleActivationDelay <= 0) return SetHoleActive(index, true);
    _pendingHoleActivations[index] = true;
    _holeActivationTimers[index] = HoleActivationDelay;
}

// Counts down the pending openings. An opening is dropped once its tile is neither falling nor
// down. If the tile's down time runs out in this frame, say 0.01 left with a step of 0.016, the
// countdown is skipped, and the rise that follows in `StepPlatformTimers` cancels it.
void FloatingFloorObstacle::StepHoleTimers(float deltaTime) {
    for (int i = 0; i < ActivePlatformCount; ++i) {
        if (!_pendingHoleActivations[i]) continue;
        if (_states[i] != State::Falling && _states[i] != State::Down) {
            CancelHoleActivation(i);
            continue;
        }
        // The platform rises in this frame, and the hole must not open under it.
        if (_states[i] == State::Down && _timers[i] > 0 && _timers[i] <= deltaTime) continue;
        _holeActivationTimers[i] -= deltaTime;
        if (_holeActivationTimers[i] > 0) continue;
        // Clears the pending mark first, so that the hole opens once for each fall.
        CancelHoleActivation(i);
        if (Platforms[i].Enabled) SetHoleActive(i, true);
    }
}

void FloatingFloorObstacle::SetHoleActive(int index, bool active) {
    const Ref<Brisklane::Hole>& hole = Platforms[index].Hole;
    if (!hole) return;
    // The hole's object and its entry in the game's list change together. An open hole is added
    // only if absent, so opening it twice leaves a single entry.
    hole->Owner().SetActive(active);
    // Only an open hole is tested for the runner.
    const auto game = GameController::Instance();
    if (!game) return;
    if (!active)
        game->NearObstacles.Remove(hole.Get());
    else if (!game->NearObstacles.Contains(hole.Get()))
        game->NearObstacles.Add(hole.Get());
}

void FloatingFloorObstacle::SetActivePlatformCount(int count) {
    // The count takes tiles from the front: with 2, only tiles 0 and 1 can run, and those still
    // need to be enabled themselves.
    ActivePlatformCount = std::clamp(count, 0, MaxPlatformCount);
    ResetPlatforms(false);
}

void FloatingFloorObstacle::SetPlatformEnabled(int index, bool enabled) {
    if (InRange(index) && index < std::ssize(Platforms)) Platforms[index].Enabled = enabled;
    // Restarts the cycles even when the index was out of range and nothing changed.
    ResetPlatforms(false);
}

bool FloatingFloorObstacle::IsPlatformEnabled(int index) const {
    const Platform* platform = GetPlatform(index);
    return platform && platform->Enabled;
}

const FloatingFloorObstacle::Platform* FloatingFloorObstacle::GetPlatform(int index) const {
    return InRange(index) && index < std::ssize(Platforms) ? &Platforms[index] : nullptr;
}

std::array<bool, FloatingFloorObstacle::MaxPlatformCount> FloatingFloorObstacle::GetEnabledPlatformsCopy() const {
    std::array<bool, MaxPlatformCount> enabled{};
    for (int i = 0; i < MaxPlatformCount; ++i) enabled[i] = IsPlatformEnabled(i);
    return enabled;
}

// A tile that the list doesn't cover is enabled: a list of just false turns tile 0 off and leaves
// the others on, and a null list turns them all on.
void FloatingFloorObstacle::SetEnabledPlatforms(const std::vector<bool>* enabled) {
    EnsureConfiguration();
    for (int i = 0; i < MaxPlatformCount; ++i)
        Platforms[i].Enabled = !enabled || i >= std::ssize(*enabled) || (*enabled)[i];
    ResetPlatforms(false);
}

float FloatingFloorObstacle::GetPlatformTriggerDelay(int index) const {
    const Platform* platform = GetPlatform(index);
    return platform ? platform->TriggerDelay : 0;
}

std::array<float, FloatingFloorObstacle::MaxPlatformCount> FloatingFloorObstacle::GetPlatformTriggerDelaysCopy() const {
    std::array<float, MaxPlatformCount> delays{};
    for (int i = 0; i < MaxPlatformCount; ++i) delays[i] = GetPlatformTriggerDelay(i);
    return delays;
}

void FloatingFloorObstacle::SetPlatformTriggerDelays(const std::vector<float>* delays) {
    EnsureConfiguration();
    for (int i = 0; i < MaxPlatformCount; ++i) {
        const bool isGiven = delays && i < std::ssize(*delays);
        // Negative delays become 0 and missing ones 1, so -2 and 0.5 give 0, 0.5 and then 1 for
        // each further tile.
        Platforms[i].TriggerDelay = isGiven ? std::max((*delays)[i], 0.0f) : 1;
    }
    ResetPlatforms(false);
}

void FloatingFloorObstacle::ValidatePlatformParameters() {
    for (Platform& platform : Platforms) platform.TriggerDelay = std::max(platform.TriggerDelay, 0.0f);
}

bool FloatingFloorObstacle::TryGetStartPositionXs(float& left, float& right) const {
    // Both results are zeroed first, so a caller gets 0 and 0, not stale values, when either
    // marker is missing.
    left = right = 0;
    if (!StartPositionLeft || !StartPositionRight) return false;
    left = StartPositionLeft->LocalPosition().x;
    right = StartPositionRight->LocalPosition().x;
    return true;
}

void FloatingFloorObstacle::SetStartPositionXs(float left, float right) {
    for (const auto& [marker, x] : {std::pair{StartPositionLeft, left}, std::pair{StartPositionRight, right}}) {
        if (!marker) continue;
        Vector3 position = marker->LocalPosition();
        position.x = x;
        marker->SetLocalPosition(position);
    }
    // The markers are moved in local space, but the joints take their world x, so the joints are
    // aligned only after both markers are set.
    ApplyStartPositions();
    ResetPlatforms(false);
}

void FloatingFloorObstacle::ApplyStartPositions() {
    for (const auto& [joint, marker] :
         {std::pair{LeftBaseJoint, StartPositionLeft}, std::pair{RightBaseJoint, StartPositionRight}}) {
        // A side that lacks its joint or marker is left as it is, and the other is still aligned.
        // Only x is copied, so each joint keeps its own height and depth.
        if (!joint || !marker) continue;
        Vector3 position = joint->Position();
        position.x = marker->Position().x;
        joint->SetPosition(position);
    }
}

} // namespace Korvalen::Brisklane
