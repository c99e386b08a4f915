#include "app/Main.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "data/run/ExtractionCharacterPartType.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "flow/BrskGameStateManager.h"
#include "flow/Services.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "playtest/Extensions.h"
#include "playtest/Joined.h"
#include "runner/GameController.h"
#include "runner/world/generation/ExtractionModeWorldGenerator.h"

#include <cmath>

// The extraction event and the daily contest as the player meets them.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// "extraction" is the event's id, "held" for one that is not open to the player, or none. "extraction.parts0" and
/// "extraction.parts1" are the two part balances' track states as "collected/looping" ("no/0", "yes/2"), and
/// "extraction.runs" and "extraction.successes" the counters. In an extraction run "extraction.stage" is the
/// player's stage (1 to 3), "extraction.progress" the way to the next point in percent, "extraction.passed" the points
/// passed, "extraction.loot" the parts collected as "type0+type1", and "extraction.character" the character lent for
/// a trial run, or "own".
Reading ReadExtraction(std::string_view key) {
    ExtractionModeManager* extraction = JoinedManager<ExtractionModeManager>();
    const auto game = GameController::Instance();
    const auto* generator =
        game ? Engine::CastTo<ExtractionModeWorldGenerator>(game->SpecialModeWorldGenerator()) : nullptr;
    if (key == "stage" || key == "progress") {
        if (!generator) return std::nullopt;
        if (key == "stage") return std::to_string(static_cast<int>(generator->PlayerCurrentStage()));
        return std::to_string(static_cast<int>(std::floor(generator->GetPlayerExtractingProgress() * 100)));
    }
    if (key == "passed" || key == "loot" || key == "character") {
        if (!game || !game->RunnerStateData || game->RunnerStateData->Mode != RunnerMode::Extraction)
            return std::nullopt;
        const RunnerStateData& run = *game->RunnerStateData;
        if (key == "passed") return std::to_string(run.ExtractionPointBlockCountPlayerPassed);
        if (key == "character")
            return run.OverrideSelectedCharacterId.empty() ? "own" : run.OverrideSelectedCharacterId;
        return std::to_string(run.ExtractionCharacterPartType0Collected) + "+" +
               std::to_string(run.ExtractionCharacterPartType1Collected);
    }
    if (!extraction || !extraction->ExtractionModeConfig()) return std::nullopt;
    if (key.empty()) return extraction->Enabled() ? extraction->ExtractionModeConfig()->Id : "held";
    if (key == "runs") return std::to_string(extraction->RunCount());
    if (key == "successes") return std::to_string(extraction->SuccessCount());
    if (key == "parts0" || key == "parts1") {
        const ExtractionModeRewardState& state = extraction->GetRewardState(
            key == "parts0" ? ExtractionCharacterPartType::Type0 : ExtractionCharacterPartType::Type1);
        return std::string(state.IsCharacterRewardCollected ? "yes/" : "no/") +
               std::to_string(state.LoopingRewardCount);
    }
    return std::nullopt;
}

const Value Extraction("extraction", &ReadExtraction);
const Value ExtractionDetail("extraction.", &ReadExtraction,
                             {"runs", "successes", "parts0", "parts1", "stage", "progress", "passed", "loot",
                              "character"});

/// "contest" is the ready offer's kind and track ("Survival/0"), or none; "contest.open" reads "yes" once it can be
/// played, "contest.opens" is the UTC time it opens, and "contest.used" reads "yes" while the current offer is in play.
Reading ReadContest(std::string_view key) {
    DailyContestManager* contest = JoinedManager<DailyContestManager>();
    if (!contest) return std::nullopt;
    if (key == "used") return contest->CurrentOffer() ? "yes" : "no";
    const auto offer = contest->ReadyOffer();
    if (!offer) return std::nullopt;
    if (key.empty()) return Engine::EnumName(offer->RunnerMode) + "/" + std::to_string(offer->TrackIndex);
    if (key == "open") return offer->Enabled() ? "yes" : "no";
    if (key == "opens") return offer->EnableAt.ToString("s");
    return std::nullopt;
}

const Value Contest("contest", &ReadContest);
const Value ContestDetail("contest.", &ReadContest, {"open", "opens", "used"});

} // namespace
} // namespace Korvalen::Playtest
