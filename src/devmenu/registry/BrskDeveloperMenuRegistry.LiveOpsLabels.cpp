#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "data/collection/TransportData.h"
#include "data/events/CascadeOfferConfig.h"
#include "data/events/DiggingEventConfig.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/events/TokenEventConfig.h"
#include "data/rewards/RouletteProgression.h"
#include "devmenu/debug/controllers/ExtractionModeDebugController.h"
#include "devmenu/debug/controllers/ObstacleArenaDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/cascade/CascadeOfferManager.h"
#include "events/digging/DiggingEventManager.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "events/token/TokenEventManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "promo/popups/MasterPopupManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string LocalTime(DateTime time) {
    return time.ToLocalTime().ToString("G");
}

/// The manager that the game gave the menu, or none without a game.
template <class Manager>
Manager* Held(Dep<Manager> BrskDeveloperMenuTargets::* member) {
    BrskDeveloperMenuTargets* targets = Registry::GetTargets();
    return targets ? (targets->*member).Get() : nullptr;
}

Enterprise::MasterPopupManager* Scheduler() {
    BrskMasterPopupManager* popups = Registry::GetMasterPopupManager();
    return popups ? popups->GetMasterPopupManagerForDebugPurposes().Get() : nullptr;
}

TokenEventConfig* ActiveTokenEvent() {
    TokenEventManager* manager = Held(&BrskDeveloperMenuTargets::TokenEventManager);
    if (!manager || !manager->Configuration() || !manager->Enabled()) return nullptr;
    return manager->Configuration().get();
}

CascadeOfferConfig* ActiveCascadeOffer() {
    CascadeOfferManager* manager = Held(&BrskDeveloperMenuTargets::CascadeOfferManager);
    if (!manager || !manager->CascadeOfferConfig() || !manager->Enabled()) return nullptr;
    return manager->CascadeOfferConfig().get();
}

DiggingEventConfig* ActiveDiggingEvent() {
    DiggingEventManager* manager = Held(&BrskDeveloperMenuTargets::DiggingEventManager);
    if (!manager || !manager->DiggingEventConfig() || !manager->Enabled()) return nullptr;
    return manager->DiggingEventConfig().get();
}

FloorIsLavaConfig* ActiveFloorIsLava() {
    FloorIsLavaManager* manager = Held(&BrskDeveloperMenuTargets::FloorIsLavaManager);
    if (!manager || !manager->FloorIsLavaConfig() || !manager->Enabled()) return nullptr;
    return manager->FloorIsLavaConfig().get();
}

template <class Roulette>
std::string RouletteTimeLeft(Roulette* manager) {
    return manager && manager->IsActive() ? manager->EventTimeLeft().ToString() : "Inactive";
}

} // namespace

bool BrskDeveloperMenuRegistry::IsLiveOpsSectionActive(const std::string& section) {
    const auto test = [](auto* manager, auto&& active) { return manager && active(*manager); };
    if (section == "Token Event")
        return test(Held(&BrskDeveloperMenuTargets::TokenEventManager),
                    [](TokenEventManager& m) { return m.Enabled(); });
    if (section == "Doubler Roulette Event")
        return test(Held(&BrskDeveloperMenuTargets::DoublerRouletteEventManager),
                    [](DoublerRouletteEventManager& m) { return m.IsActive(); });
    if (section == "Premium Roulette Event")
        return test(Held(&BrskDeveloperMenuTargets::PremiumRouletteEventManager),
                    [](PremiumRouletteEventManager& m) { return m.IsActive(); });
    if (section == "Cascade Offer")
        return test(Held(&BrskDeveloperMenuTargets::CascadeOfferManager),
                    [](CascadeOfferManager& m) { return m.Enabled(); });
    if (section == "Digging Event")
        return test(Held(&BrskDeveloperMenuTargets::DiggingEventManager),
                    [](DiggingEventManager& m) { return m.Enabled(); });
    if (section == "Extraction Mode")
        return test(Held(&BrskDeveloperMenuTargets::ExtractionModeManager),
                    [](ExtractionModeManager& m) { return m.Enabled(); });
    if (section == "Floor Is Lava")
        return test(Held(&BrskDeveloperMenuTargets::FloorIsLavaManager),
                    [](FloorIsLavaManager& m) { return m.Enabled(); });
    if (section == "Obstacle Arena")
        return test(Held(&BrskDeveloperMenuTargets::ObstacleArenaManager),
                    [](ObstacleArenaManager& m) { return m.Enabled(); });
    if (section == "7 Days Signin")
        return test(Held(&BrskDeveloperMenuTargets::SevenDaysSignInManager),
                    [](SevenDaysSignInManager& m) { return m.IsAvailable(); });
    if (section == "Roulette Progression")
        return test(Held(&BrskDeveloperMenuTargets::RouletteProgressionManager),
                    [](RouletteProgressionManager& m) { return m.Enabled(); });
    if (section == "Transport Meta Collection")
        return test(Held(&BrskDeveloperMenuTargets::TransportMetaCollectionManager),
                    [](TransportMetaCollectionManager& m) { return m.IsEntryPointUnlocked(); });
    return false;
}

std::string BrskDeveloperMenuRegistry::FormatTimeLeft(DateTime endTime) {
    const TimeSpan left = endTime.ToUniversalTime() - Engine::Clock::UtcNow();
    if (left <= TimeSpan()) return "Expired";
    const int64_t seconds = left.Ticks() / TimeSpan::TicksPerSecond;
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    if (days >= 1) return fmt::format("{}d {:02}h {:02}m", days, hours, minutes);
    return fmt::format("{:02}h {:02}m {:02}s", hours, minutes, seconds % 60);
}

std::string BrskDeveloperMenuRegistry::GetTokenEventStatusLabel() {
    const TokenEventConfig* config = ActiveTokenEvent();
    if (!config) return "Inactive";
    return fmt::format("Id: {} | Duration: {} | End: {}", config->Id,
                       config->Duration ? config->Duration->ToString() : "", LocalTime(config->EndTime));
}

std::string BrskDeveloperMenuRegistry::GetTokenEventTimeLeftLabel() {
    const TokenEventConfig* config = ActiveTokenEvent();
    return config ? FormatTimeLeft(config->EndTime) : "Inactive";
}

std::string BrskDeveloperMenuRegistry::GetDoublerRouletteStatusLabel() {
    DoublerRouletteEventManager* manager = GetDoublerRouletteManager();
    if (!manager) return "Unavailable";
    return fmt::format("Active: {} | Intro: {} | Time Left: {}", TrueOrFalse(manager->IsActive()),
                       TrueOrFalse(manager->ShowIntro()), manager->EventTimeLeft().ToString());
}

std::string BrskDeveloperMenuRegistry::GetDoublerRouletteTimeLeftLabel() {
    return RouletteTimeLeft(GetDoublerRouletteManager());
}

std::string BrskDeveloperMenuRegistry::GetPremiumRouletteStatusLabel() {
    PremiumRouletteEventManager* manager = GetPremiumRouletteManager();
    if (!manager) return "Unavailable";
    return fmt::format("Active: {} | Intro: {} | Free Spin: {} | Time Left: {}", TrueOrFalse(manager->IsActive()),
                       TrueOrFalse(manager->ShowIntro()), TrueOrFalse(manager->FreeSpin()),
                       manager->EventTimeLeft().ToString());
}

std::string BrskDeveloperMenuRegistry::GetPremiumRouletteTimeLeftLabel() {
    return RouletteTimeLeft(GetPremiumRouletteManager());
}

std::string BrskDeveloperMenuRegistry::GetCascadeOfferStatusLabel() {
    const CascadeOfferConfig* config = ActiveCascadeOffer();
    return config ? fmt::format("Id: {} | End: {}", config->Id, LocalTime(config->EndTime)) : "Inactive";
}

std::string BrskDeveloperMenuRegistry::GetCascadeOfferTimeLeftLabel() {
    const CascadeOfferConfig* config = ActiveCascadeOffer();
    return config ? FormatTimeLeft(config->EndTime) : "Inactive";
}

std::string BrskDeveloperMenuRegistry::GetDiggingEventStatusLabel() {
    const DiggingEventConfig* config = ActiveDiggingEvent();
    if (!config) return "Inactive";
    return fmt::format("Id: {} | Level: {} | End: {}", config->Id,
                       Held(&BrskDeveloperMenuTargets::DiggingEventManager)->CurrentLevelIndex() + 1,
                       LocalTime(config->EndTime));
}

std::string BrskDeveloperMenuRegistry::GetDiggingEventTimeLeftLabel() {
    const DiggingEventConfig* config = ActiveDiggingEvent();
    return config ? FormatTimeLeft(config->EndTime) : "Inactive";
}

std::string BrskDeveloperMenuRegistry::GetExtractionModeStatusLabel() {
    ExtractionModeDebugController* controller = GetExtractionModeDebugController();
    if (!controller) return "Unavailable";
    controller->InitDebug();
    return controller->EventLabel + " | " + controller->GameModeLabel + " | " + controller->StatusLabel;
}

std::string BrskDeveloperMenuRegistry::GetObstacleArenaStatusLabel() {
    ObstacleArenaDebugController* controller = GetObstacleArenaDebugController();
    if (!controller) return "Unavailable";
    controller->InitDebug();
    std::string joined;
    for (const std::string* label :
         {&controller->EnabledLabel, &controller->HashLabel, &controller->StartWorldOverrideLabel,
          &controller->StartingStageLabel, &controller->StartingStatusLabel, &controller->BotsEnabledLabel,
          &controller->CurrentStageLabel, &controller->NextStageLabel, &controller->CurrentStatusLabel})
        joined += (joined.empty() ? "" : " | ") + *label;
    return joined;
}

std::string BrskDeveloperMenuRegistry::GetFloorIsLavaStatusLabel() {
    const FloorIsLavaConfig* config = ActiveFloorIsLava();
    if (!config) return "Inactive";
    const FloorIsLavaManager* manager = Held(&BrskDeveloperMenuTargets::FloorIsLavaManager);
    const auto last = manager->LastUnlockedMilestone();
    const std::string lastText = last ? std::to_string(last->RequiredTokens) : "-";
    const std::string nextText =
        last && last->NextMilestone ? std::to_string(last->NextMilestone->RequiredTokens) : "-";
    return fmt::format("Hash: {} | Tokens: {} | Last: {} | Next: {}", config->Hash, manager->GetCurrentTokensAmount(),
                       lastText, nextText);
}

std::string BrskDeveloperMenuRegistry::GetFloorIsLavaTimeLeftLabel() {
    const FloorIsLavaConfig* config = ActiveFloorIsLava();
    return config ? FormatTimeLeft(config->EndTime) : "Inactive";
}

std::string BrskDeveloperMenuRegistry::GetSevenDaysSignInStatusLabel() {
    SevenDaysSignInManager* manager = Held(&BrskDeveloperMenuTargets::SevenDaysSignInManager);
    if (!manager || !manager->Config()) return "Inactive";
    const auto config = manager->Config();
    return fmt::format("Available: {} | Id: {} | End: {}", TrueOrFalse(manager->IsAvailable()), config->Id,
                       LocalTime(config->EndTime));
}

std::string BrskDeveloperMenuRegistry::GetSevenDaysSignInTimeLeftLabel() {
    SevenDaysSignInManager* manager = Held(&BrskDeveloperMenuTargets::SevenDaysSignInManager);
    if (!manager || !manager->Config() || !manager->IsAvailable()) return "Inactive";
    return FormatTimeLeft(manager->Config()->EndTime);
}

std::string BrskDeveloperMenuRegistry::GetRouletteProgressionStatusLabel() {
    const RouletteProgressionManager* manager = Held(&BrskDeveloperMenuTargets::RouletteProgressionManager);
    if (!manager || !manager->Configuration || !manager->Enabled()) return "Inactive";
    return fmt::format("Iteration: {} | Last Unlocked: {} | Config: {}", manager->Iteration(),
                       manager->LastUnlockedSectionPosition(), manager->Configuration->ToString());
}

std::string BrskDeveloperMenuRegistry::GetRouletteProgressionTimeLeftLabel() {
    const RouletteProgressionManager* manager = Held(&BrskDeveloperMenuTargets::RouletteProgressionManager);
    return manager && manager->Configuration && manager->Enabled() ? "Active" : "Inactive";
}

std::string BrskDeveloperMenuRegistry::GetTransportMetaCollectionStatusLabel() {
    const TransportMetaCollectionManager* manager = Held(&BrskDeveloperMenuTargets::TransportMetaCollectionManager);
    if (!manager || !manager->Config()) return "Inactive";
    return fmt::format("Hash: {} | Entry Point: {} | Unlocks: {}", manager->Config()->Hash,
                       TrueOrFalse(manager->IsEntryPointUnlocked()), manager->NumberOfTransportUnlocks());
}

std::string BrskDeveloperMenuRegistry::GetMasterPopupOpenedLabel() {
    const Enterprise::MasterPopupManager* scheduler = Scheduler();
    return scheduler ? TrueOrFalse(scheduler->IsPopupOpened()) : "Unavailable";
}

std::string BrskDeveloperMenuRegistry::GetMasterPopupGlobalCooldownLabel() {
    const Enterprise::MasterPopupManager* scheduler = Scheduler();
    return scheduler ? scheduler->DebugGetGlobalCooldownBetweenPopups() : "Unavailable";
}

std::string BrskDeveloperMenuRegistry::GetMasterPopupRemainingCooldownLabel() {
    const Enterprise::MasterPopupManager* scheduler = Scheduler();
    return scheduler ? fmt::format("{}", scheduler->DebugGetRemainingGlobalCooldown()) : "Unavailable";
}

} // namespace Korvalen::Brisklane
