#include "app/Main.h"
#include "character/model/CharacterInstance.h"
#include "data/events/digging/LevelData.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/text/Unicode.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "events/RunnerReskinManager.h"
#include "events/cascade/CascadeOfferManager.h"
#include "events/digging/DiggingEventManager.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "events/token/TokenEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/Services.h"
#include "meta/collection/Character3DManager.h"
#include "playtest/Extensions.h"
#include "playtest/Joined.h"
#include "runner/GameController.h"
#include "states/events/DiggingEventState.h"

#include <algorithm>
#include <cstdio>

// The timed events as the player meets them: which token event runs, until when, and how the run is dressed.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

TokenEventManager* TokenEvents() {
    return JoinedManager<TokenEventManager>();
}

/// "token-event" is the running event's id, "held" for one that waits for its window, or none; "token-event.end" is
/// its end on the local clock, "token-event.milestone" the rung being climbed and "token-event.pending" the id of a
/// different event that waits for the player to come home. "token-event.run-spawned" and "token-event.run-collected"
/// count the tokens that the run has offered and the runner has taken. "token-event.cast" names the characters that a
/// row has put into its scene, for its camera alone to draw, in the order they were loaded ("none" for none), and
/// "token-event.cast-count" how many they are.
Reading ReadTokenEvent(std::string_view key) {
    if (key == "cast" || key == "cast-count") {
        if (!Main::Instance()) return std::nullopt;
        const int showcase = Engine::Layers::Find("Showcase");
        std::string cast;
        int count = 0;
        for (const auto& character : Main::Instance()->Character3DManager->LoadedCharacters()) {
            if (character->CharacterData->Owner().Layer != showcase) continue;
            cast += (cast.empty() ? "" : " ") + character->GetCustomization().Id;
            ++count;
        }
        if (key == "cast-count") return std::to_string(count);
        return cast.empty() ? "none" : cast;
    }
    const auto game = GameController::Instance();
    if (key == "run-spawned" || key == "run-collected") {
        if (!game || !game->RunnerStateData) return std::nullopt;
        const RunnerStateData& run = *game->RunnerStateData;
        return std::to_string(key == "run-spawned" ? run.TokensSpawned : run.TokensCollected);
    }
    TokenEventManager* events = TokenEvents();
    if (!events || !events->Configuration()) return std::nullopt;
    const TokenEventConfig& event = *events->Configuration();
    if (key.empty()) return events->Enabled() ? event.Id : "held";
    if (key == "end") return event.EndTime.Time().ToString("s");
    if (key == "milestone") return std::to_string(events->CurrentRungIndex());
    if (key == "pending") {
        const auto pending = events->NewUnappliedConfiguration();
        return pending ? std::optional(pending->Id) : std::nullopt;
    }
    return std::nullopt;
}

const Value TokenEvent("token-event", &ReadTokenEvent);
const Value TokenEventDetail("token-event.", &ReadTokenEvent,
                             {"end", "milestone", "pending", "run-spawned", "run-collected", "cast", "cast-count"});

/// "sign-in" is the running calendar's id or none; "sign-in.days" the days unlocked in it, and "sign-in.free" and
/// "sign-in.video" the days whose free and video gifts were taken, as a row of digits ("13" for days 1 and 3).
Reading ReadSignIn(std::string_view key) {
    SevenDaysSignInManager* signIn = JoinedManager<SevenDaysSignInManager>();
    if (!signIn || !signIn->Config()) return std::nullopt;
    if (key.empty()) return signIn->Config()->Id;
    const SevenDaysSignInEventState* progress = signIn->EventState();
    if (!progress) return std::nullopt;
    if (key == "days") return std::to_string(progress->SignInDayCount);
    if (key != "free" && key != "video") return std::nullopt;
    const auto& flags = key == "free" ? progress->FreeRewardCollectedDays : progress->AdRewardCollectedDays;
    std::string days;
    for (int day = 1; day <= SevenDaysSignInManager::TotalDays; ++day)
        if (flags[day - 1]) days += std::to_string(day);
    return days.empty() ? "none" : days;
}

const Value SignIn("sign-in", &ReadSignIn);
const Value SignInDetail("sign-in.", &ReadSignIn, {"days", "free", "video"});

/// "cascade-offer" is the running offer's id while the player may see it, "off" while it is there but closed to
/// them (its days are over, or the store is one that never shows it), or none. "cascade-offer.claimed" is the index of
/// the last deal claimed (-1 before the first), "cascade-offer.videos" the videos watched toward the next video deal,
/// "cascade-offer.next" how the next deal is paid (free, video, dynamite) and "cascade-offer.end" the player's end on
/// the local clock.
Reading ReadCascadeOffer(std::string_view key) {
    CascadeOfferManager* offers = JoinedManager<CascadeOfferManager>();
    const auto offer = offers ? offers->CascadeOfferConfig() : nullptr;
    if (!offer) return std::nullopt;
    if (key.empty()) return offers->Enabled() ? offer->Id : "off";
    if (key == "claimed") return std::to_string(offer->LastClaimedIndex);
    if (key == "videos") return std::to_string(offers->ActiveOfferCurrentVideosWatched);
    if (key == "end") return offer->EndTime.Time().ToString("s");
    if (key == "next") {
        const auto next = offers->GetNextDeal();
        return next ? std::optional(Engine::ToLower(Engine::EnumName(next->Type))) : std::nullopt;
    }
    return std::nullopt;
}

const Value CascadeOffer("cascade-offer", &ReadCascadeOffer);
const Value CascadeOfferDetail("cascade-offer.", &ReadCascadeOffer, {"claimed", "videos", "next", "end"});

/// "digging-event" is the running digging event's id while the player may dig, "held" while it is there but closed to
/// them (its window or days have not begun or are over, or its last chest is paid), or none; "digging-event.end" is
/// the player's end on the local clock, "digging-event.level" the level being dug (1 for the first) and
/// "digging-event.pending" the id of a different event that waits for the player to come home. Of the level being dug,
/// "digging-event.tile.R-C" is the digs that the tile in row R and column C still takes, "digging-event.broken" how
/// many of its tiles are broken and "digging-event.artifacts" its artifacts found, a slash and how many it holds;
/// "digging-event.finished" is yes once the last chest has been paid, and "digging-event.busy" yes while the board
/// ignores taps (a bomb, a found artifact or a level change is being shown).
Reading ReadDiggingEvent(std::string_view key) {
    DiggingEventManager* digging = JoinedManager<DiggingEventManager>();
    const auto event = digging ? digging->DiggingEventConfig() : nullptr;
    if (!event) return std::nullopt;
    if (key.empty()) return digging->Enabled() ? event->Id : "held";
    if (key == "end") return event->EndTime.Time().ToString("s");
    if (key == "level") return std::to_string(digging->CurrentLevelIndex() + 1);
    if (key == "finished") return digging->IsFinished() ? "yes" : "no";
    if (key == "busy") {
        const auto states = BrskGameStateManager::Instance();
        const auto* board = states ? Engine::CastTo<const DiggingEventState>(states->CurrentState()) : nullptr;
        return board && !board->CanInteract() ? "yes" : "no";
    }
    const auto level = digging->GetCurrentLevelData();
    if (key == "broken" && level)
        return std::to_string(std::ranges::count_if(level->Tiles, [](const auto& tile) { return tile->IsBroken(); }));
    if (key == "artifacts" && level)
        return fmt::format("{}/{}", std::ranges::count_if(level->ArtifactList, &Artifact::Claimed),
                           level->ArtifactList.size());
    if (key.starts_with("tile.") && level) {
        int row = 0, column = 0;
        if (std::sscanf(std::string(key.substr(5)).c_str(), "%d-%d", &row, &column) != 2) return std::nullopt;
        const auto tile = level->TileAt(row, column);
        return tile ? std::optional(std::to_string(std::max(tile->Durability, 0))) : std::nullopt;
    }
    if (key == "pending") {
        const auto pending = digging->NewUnappliedConfiguration();
        return pending ? std::optional(pending->Id) : std::nullopt;
    }
    return std::nullopt;
}

const Value DiggingEvent("digging-event", &ReadDiggingEvent);
const Value DiggingEventDetail("digging-event.", &ReadDiggingEvent,
                               {"end", "level", "tile.", "broken", "artifacts", "finished", "busy", "pending"});

/// The look of the run now: Carnival, MiniWorld, SummerSports, RelicRush or None.
const Value Reskin("reskin", [](std::string_view) -> Reading {
    return Engine::EnumName(RunnerReskinManager::GetCurrentActiveReskin());
});

} // namespace
} // namespace Korvalen::Playtest
