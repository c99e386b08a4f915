/*
 * Script values and cheats for missions, currency and the run in progress. The constants register
 * themselves by name when they are built, and their functions run only when a script uses that
 * name. They reach the game's managers through `Main::Instance()`, so they need a started game,
 * and `set-run` needs a run's state as well. Reads leave the game unchanged, while the cheats
 * write straight into the state that the game itself uses.
 */
#include "app/Main.h"
#include "data/run/RunnerStateData.h"
#include "modes/missions/MissionManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "playtest/Extensions.h"
#include "runner/session/RunnerManager.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// "easy.status", "hard.name", "mystery.progress".
const Value Mission("mission.", [](std::string_view key) -> Reading {
    // With no dot, `substr(0, npos)` is the whole key, so a bare "easy" still parses as a
    // difficulty. The test for `npos` rejects it before `dot + 1` would wrap round to 0.
    const size_t dot = key.find('.');
    const auto difficulty = Engine::ParseEnum<MissionDifficulty>(key.substr(0, dot), true);
    if (!difficulty || dot == key.npos) throw Engine::ArgumentError("There is no key mission.{}", key);
    const MissionWrapper& slot = Main::Instance()->MissionManager->Slot(*difficulty);
    // A slot without a valid mission reads as none, not as an error, and the controller is not
    // touched.
    if (!slot.IsValid()) return std::nullopt;

    const BaseMissionController& mission = *slot.MissionController;
    const std::string_view what = key.substr(dot + 1);
    if (what == "status") return Engine::EnumName(mission.MissionStatus);
    if (what == "name") return mission.GetMissionConfig()->Name;
    if (what == "progress") return std::to_string(Need(mission.Progress).Current);
    throw Engine::ArgumentError("There is no key mission.{}", key);
});

/// The balance in memory: what a run spends reaches the saved one, `currency.`, only when the run ends.
const Value Wallet("wallet.", [](std::string_view id) -> Reading {
    return std::to_string(Main::Instance()->CurrencyManager->CurrencyState()->GetBalance(id));
});

const Command Spend("spend", "CURRENCY N", [](Session&, Arguments& arguments) {
    const std::string id = arguments.Word();
    Main::Instance()->CurrencyManager->TakeCurrencyWithoutAnalytics(id, Math::ToInt(arguments.Number()));
});

/// A cheat: today's missions become those of a new player, which are always the same.
const Command FirstMissions("first-missions", "", [](Session&, Arguments&) {
    MissionManager& missions = *Main::Instance()->MissionManager;
    const auto& list = Engine::Assets::Require<MissionListConfig>("Data/MissionListConfig").FTUEMissionList;
    for (MissionWrapper* slot : missions.Slots()) {
        const bool isMystery = slot->MissionDifficulty == MissionDifficulty::Mystery;
        // The difficulty's numeric value is the index into the list, so the configured order must
        // follow the enum.
        slot->CreateFTUEMissionController(isMystery ? MissionStatus::Locked : MissionStatus::Unlocked,
                                          Need(list.at(static_cast<size_t>(slot->MissionDifficulty))));
    }
    missions.SaveMissions();
    missions.TryLoadMissions();
});

/// A cheat, so that what follows a run can be checked whatever the track has held.
const Command SetRun("set-run", "gold|score|lives N", [](Session&, Arguments& arguments) {
    RunnerStateData& run = Need(Main::Instance()->RunnerManager->RunnerStateData);
    const std::string what = arguments.Word();
    const int amount = Math::ToInt(arguments.Number());
    if (what == "gold") {
        run.GoldBarsCollected = amount;
        // Setting the count alone would leave the run's missions unaware of the gold, so each is
        // told of a pickup of N bars. Score and lives change only their own field.
        for (const auto& mission : run.CurrentMissions) mission->PickedUpGoldBar(amount, false, false);
    } else if (what == "score") {
        run.Score = amount;
    } else if (what == "lives") {
        run.ExtraLives = amount;
    } else {
        throw Engine::ArgumentError("A run has no {}", what);
    }
});

} // namespace
} // namespace Korvalen::Playtest
