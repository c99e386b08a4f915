/*
 * Builds a made-up sign-in event and feeds it to the sign-in manager as if it had arrived in a
 * backend document. StartEvent takes a live-ops document, appends the event from CreateMockEvent
 * and hands the document to OnGridUpdate, the one call here that reaches the manager.
 */
#include "devmenu/debug/controllers/SevenDaysSignInDebugController.h"

#include "config/records/SevenDaysSignInRecords.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "engine/core/math/Random.h"
#include "events/signin/SevenDaysSignInManager.h"

namespace Korvalen::Brisklane {

using namespace DebugControllers;

SevenDaysSignInDebugController::SevenDaysSignInDebugController(
    Brisklane::SevenDaysSignInManager& sevenDaysSignInManager)
    : SevenDaysSignInManager(sevenDaysSignInManager) {}

Config::SevenDaysSignInBackendConfig SevenDaysSignInDebugController::CreateMockEvent() const {
    Config::SevenDaysSignInBackendConfig event;
    event.EventId = std::to_string(Engine::RandomSource().Range(1000, 9999));
    event.StartTime = NowMilliseconds();
    // DurationValue moves just the end of the event; the list below holds seven rewards whatever
    // the duration is.
    event.EndTime = DaysFromNowMilliseconds(DurationValue);
    event.BackgroundUrl = "https://content.brisklane.example/SignIn/Background.svg";
    event.HeaderUrl = "https://content.brisklane.example/SignIn/Header.svg";
    event.AutoOpenCooldownInMinutes = 0;
    std::vector<Config::SevenDaysSignInBackendConfigReward> rewards;
    for (const auto& [type, value, amount] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"currency", "diamond", 10},
             {"currency", "bar-gold", 200},
             {"addon", "gymnast_lumi", 1},
             {"currency", "dynamite", 10},
             {"currency", "diamond", 20},
             {"addon", "diamond-vault", 1},
             {"addon", "pandaa_orrin", 1},
         }) {
        Config::SevenDaysSignInBackendConfigReward reward;
        reward.Type = type;
        reward.Value = value;
        reward.Amount = amount;
        // Rewards keep the order of the rows above, so moving a row moves its place in the event.
        rewards.push_back(std::move(reward));
    }
    event.Rewards = std::move(rewards);
    return event;
}

void SevenDaysSignInDebugController::StartEvent() {
    Config::GameBackendConfiguration document = DocumentWithLiveOps();
    // Both pointers are followed without a test, so DocumentWithLiveOps has to return a document
    // with ConfigKv and NewLiveOpsEvents already filled in.
    Items(document.ConfigKv->NewLiveOpsEvents->SevenDaysSignInReward).push_back(CreateMockEvent());
    SevenDaysSignInManager.OnGridUpdate(document);
}

} // namespace Korvalen::Brisklane
