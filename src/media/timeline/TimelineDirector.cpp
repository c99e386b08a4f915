/*
 * Reads a timeline with its bindings from content and builds the player for it on demand. `Player`
 * returns the cached player or calls `BuildPlayer`, which copies the director's settings onto a
 * new one; later changes to those fields need another build. Creation may start the player,
 * deactivation may pause or stop it, and destruction disposes of it.
 */
#include "media/timeline/TimelineDirector.h"

#include "engine/assets/Describe.h"
#include "engine/core/math/Random.h"
#include "media/timeline/PlayableGraphController.h"

namespace Korvalen::Timeline {
namespace {

void ReadTimeline(TimelineDirector& director, const Engine::Node& node, Engine::LoadContext& context) {
    director.TimelineBinder.Read(node, context);
}

void CheckTimeline(TimelineDirector& director) {
    director.TimelineBinder.Check();
    // Called for its exception alone: two bookmarks of one name fail this check rather than the
    // building of a player.
    if (const auto* timeline = director.TimelineBinder.timelineAsset) BookmarkExtension::GetBookmarks(*timeline);
}

} // namespace

DESCRIBE_ENUM(StopPlaybackBehaviour, ForceFirstFrame, ForceLastFrame, LeaveAsIs, Revert);
DESCRIBE_ENUM(DestroyPlaybackBehaviour, Revert, LeaveAsIs);
DESCRIBE_ENUM(GraphPlaybackState, Stopped, Paused, Playing);
DESCRIBE_ENUM(DisableTimelineBehaviour, LeaveAsIs, Pause, Stop);

DESCRIBE(TimelineAssetBinder, Engine::BindingTable) {
    FIELD(extrapolationMode);
}

DESCRIBE(TimelineDirector, Engine::Component) {
    FIELD(TimelineBinder);
    FIELD(UpdateMode);
    FIELD(WrapMode);
    FIELD(StopBehaviour);
    FIELD(DestroyBehaviour);
    FIELD(DisableBehaviour);
    FIELD(PlayOnCreated);
    FIELD(PlayOnCreatedDelay);
    // `ReadTimeline` hands the whole node to the binder, so these keys are accepted here without
    // effect.
    for (const char* key : {"Timeline", "Bindings", "References"}) type.Key(key, [](auto&&...) {});
    type.AfterRead(&ReadTimeline);
    type.Check(&CheckTimeline);
    METHOD(PlayFromStart);
}

TimelineDirector::~TimelineDirector() = default;

ITimelineDirector& TimelineDirector::Player() {
    return _cachedPlayer ? *_cachedPlayer : BuildPlayer();
}

ITimelineDirector& TimelineDirector::BuildPlayer() {
    if (!TimelineBinder.timelineAsset)
        throw Engine::MissingObjectError("Cannot build player with a null timeline asset");
    DestroyPlayer();
    _cachedPlayer = std::make_shared<PlayableGraphController>(TimelineBinder, &Owner(), UpdateMode);
    // Replaces the wrap mode that the player's constructor took from the binder.
    _cachedPlayer->WrapMode = WrapMode;
    _cachedPlayer->StopBehaviour = StopBehaviour;
    _cachedPlayer->DestroyBehaviour = DestroyBehaviour;
    OnPlayerCreated.Raise(_cachedPlayer.get());
    // The field is read again after the event, since a handler may have destroyed the player.
    return Need(_cachedPlayer);
}

void TimelineDirector::DestroyPlayer() {
    // The field is emptied first, so a handler that asks for a player gets a new one, and the
    // local pointer keeps the old one alive until the event is over.
    const auto player = std::exchange(_cachedPlayer, nullptr);
    if (!player) return;
    player->Dispose();
    OnPlayerDestroyed.Raise(player.get());
}

bool TimelineDirector::IsPlayerValid() const {
    return _cachedPlayer && _cachedPlayer->IsValid();
}

void TimelineDirector::SetTrackBinding(std::string_view trackName, const Ref<Engine::Object>& object) {
    if (!TimelineBinder.timelineAsset) throw Engine::MissingObjectError("Cannot set binding without a timeline asset");
    for (const auto& track : TimelineBinder.timelineAsset->Tracks) {
        if (track->Name == trackName) TimelineBinder.SetGenericBinding(track.get(), object);
    }
}

void TimelineDirector::OnCreated() {
    if (!PlayOnCreated) return;
    // A range of 1 to 3 gives a random delay between them; 0 and 0 plays at once.
    if (PlayOnCreatedDelay.x > 0 || PlayOnCreatedDelay.y > 0)
        Player().PlayWithDelay(Engine::Random::Range(PlayOnCreatedDelay.x, PlayOnCreatedDelay.y));
    else
        Player().Play();
}

void TimelineDirector::OnDeactivated() {
    // `Player()` is not used here, as it would build a player just to stop it.
    if (!_cachedPlayer) return;
    switch (DisableBehaviour) {
    case DisableTimelineBehaviour::LeaveAsIs: return;
    case DisableTimelineBehaviour::Pause: return _cachedPlayer->Pause();
    case DisableTimelineBehaviour::Stop: return _cachedPlayer->Stop();
    }
    throw Engine::OutOfRangeError("DisableBehaviour");
}

} // namespace Korvalen::Timeline
