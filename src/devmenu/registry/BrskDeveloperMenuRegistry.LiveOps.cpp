#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "data/events/TokenEventsIdRepo.h"
#include "devmenu/debug/controllers/CascadeOfferDebugController.h"
#include "devmenu/debug/controllers/DiggingEventDebugController.h"
#include "devmenu/debug/controllers/ExtractionModeDebugController.h"
#include "devmenu/debug/controllers/FloorIsLavaDebugController.h"
#include "devmenu/debug/controllers/ObstacleArenaDebugController.h"
#include "devmenu/debug/controllers/RouletteProgressionDebugController.h"
#include "devmenu/debug/controllers/SevenDaysSignInDebugController.h"
#include "devmenu/debug/controllers/TokenEventDebugController.h"
#include "devmenu/debug/controllers/TransportMetaCollectionDebugController.h"
#include "engine/core/Enum.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;
using Options = std::vector<BrskDeveloperMenuChoiceOption>;

/// The items of one section, which all go through one controller lookup and one invoker.
template <class Controller>
struct Section {
    const char* Name;
    Controller* (*Lookup)();
    void (*Invoke)(const std::string&, const std::function<void(Controller&)>&);

    Item::Pointer Action(std::string id, std::string title, std::string label, void (Controller::*step)()) const {
        return Item::Action(
            std::move(id), std::move(title),
            [invoke = Invoke, label = std::move(label), step] {
                invoke(label, [step](Controller& controller) { (controller.*step)(); });
            },
            Name);
    }
    Item::Pointer Action(std::string id, const std::string& title, void (Controller::*step)()) const {
        return Action(std::move(id), title, title, step);
    }
    Item::Pointer Int(std::string id, std::string title, int32_t min, int32_t max, int fallback,
                      std::function<int(Controller&)> get, std::function<void(Controller&, int)> set) const {
        return Item::IntSlider(
            std::move(id), std::move(title),
            [lookup = Lookup, fallback, get = std::move(get)] {
                Controller* controller = lookup();
                return controller ? get(*controller) : fallback;
            },
            [lookup = Lookup, set = std::move(set)](int32_t value) {
                if (Controller* controller = lookup()) set(*controller, value);
            },
            min, max, Name);
    }
    Item::Pointer Int(std::string id, std::string title, int32_t min, int32_t max, int fallback,
                      int Controller::* field) const {
        return Int(
            std::move(id), std::move(title), min, max, fallback, [field](Controller& c) { return c.*field; },
            [field](Controller& c, int value) { c.*field = value; });
    }
    Item::Pointer Switch(std::string id, std::string title, std::function<bool(Controller&)> get,
                         std::function<void(Controller&, bool)> set) const {
        return Item::Toggle(
            std::move(id), std::move(title),
            [lookup = Lookup, get = std::move(get)] {
                Controller* controller = lookup();
                return controller && get(*controller);
            },
            [lookup = Lookup, set = std::move(set)](bool value) {
                if (Controller* controller = lookup()) set(*controller, value);
            },
            Name);
    }
    Item::Pointer Switch(std::string id, std::string title, bool Controller::* field) const {
        return Switch(
            std::move(id), std::move(title), [field](Controller& c) { return c.*field; },
            [field](Controller& c, bool value) { c.*field = value; });
    }
    Item::Pointer Choice(std::string id, std::string title, Options options, int32_t columns, int fallback,
                         int (Controller::*get)() const, void (Controller::*set)(int)) const {
        return Item::Choice(
            std::move(id), std::move(title), std::move(options),
            [lookup = Lookup, fallback, get] {
                Controller* controller = lookup();
                return controller ? (controller->*get)() : fallback;
            },
            [lookup = Lookup, set](int32_t value) {
                if (Controller* controller = lookup()) (controller->*set)(value);
            },
            Name, columns);
    }
};

const Section<TokenEventDebugController> Token{"Token Event", &Registry::GetTokenEventDebugController,
                                               &Registry::DebugInvokeOnTokenEventDebug};
const Section<CascadeOfferDebugController> Cascade{"Cascade Offer", &Registry::GetCascadeOfferDebugController,
                                                   &Registry::DebugInvokeOnCascadeOfferDebug};
const Section<DiggingEventDebugController> Digging{"Digging Event", &Registry::GetDiggingEventDebugController,
                                                   &Registry::DebugInvokeOnDiggingEventDebug};
const Section<ExtractionModeDebugController> Extraction{"Extraction Mode", &Registry::GetExtractionModeDebugController,
                                                        &Registry::DebugInvokeOnExtractionModeDebug};
const Section<FloorIsLavaDebugController> Floor{"Floor Is Lava", &Registry::GetFloorIsLavaDebugController,
                                                &Registry::DebugInvokeOnFloorIsLavaDebug};
const Section<ObstacleArenaDebugController> Arena{"Obstacle Arena", &Registry::GetObstacleArenaDebugController,
                                                  &Registry::DebugInvokeOnObstacleArenaDebug};
const Section<SevenDaysSignInDebugController> SignIn{"7 Days Signin", &Registry::GetSevenDaysSignInDebugController,
                                                     &Registry::DebugInvokeOnSevenDaysSignInDebug};
const Section<RouletteProgressionDebugController> Roulette{"Roulette Progression",
                                                           &Registry::GetRouletteProgressionDebugController,
                                                           &Registry::DebugInvokeOnRouletteProgressionDebug};
const Section<TransportMetaCollectionDebugController> Transport{"Transport Meta Collection",
                                                                &Registry::GetTransportMetaCollectionDebugController,
                                                                &Registry::DebugInvokeOnTransportMetaCollectionDebug};

/// Options from an id table: ascending by key, labelled with the id's words.
template <class Table>
Options FromIds(const Table& table) {
    std::vector<std::pair<int, std::string>> entries;
    for (const auto& [key, id] : table)
        if (static_cast<int>(key) != -1) entries.emplace_back(static_cast<int>(key), id);
    std::ranges::sort(entries);
    Options options;
    for (const auto& [key, id] : entries) options.emplace_back(Registry::FormatChoiceLabel(id), key);
    return options;
}

/// Options from enumeration members named in ascending value order.
Options FromNames(std::initializer_list<const char*> names, const std::string& drop = {},
                  const std::string& replacement = {}) {
    Options options;
    int value = 0;
    for (std::string name : names) {
        if (!drop.empty() && name.starts_with(drop)) name = replacement + name.substr(drop.size());
        options.emplace_back(Registry::FormatChoiceLabel(name), value++);
    }
    return options;
}

Options EndInOptions() {
    return {{"1 sec", 0}, {"10 sec", 1}, {"10 min", 2}, {"1 hour", 3}, {"12 hours", 4}};
}

Item::Pointer Status(const char* section, const std::string& word, std::string (*read)()) {
    return Item::Label("liveops-" + word + "-status", "Status", read, section, true);
}

Item::Pointer TimeLeft(const char* section, const std::string& word, std::string (*read)()) {
    return Item::Label("liveops-" + word + "-time-left", "Time Left", read, section);
}

template <class Roulette>
Item::Pointer RouletteAction(const char* section, std::string id, const std::string& title,
                             void (*invoke)(const std::string&, const std::function<void(Roulette&)>&),
                             void (Roulette::*step)()) {
    return Item::Action(
        std::move(id), title,
        [invoke, title, step] { invoke(title, [step](Roulette& manager) { (manager.*step)(); }); }, section);
}

template <class Roulette>
Item::Pointer RouletteSwitch(const char* section, std::string id, std::string title, Roulette* (*lookup)(),
                             bool Roulette::* field) {
    return Item::Toggle(
        std::move(id), std::move(title),
        [lookup, field] {
            const Roulette* manager = lookup();
            return manager && manager->*field;
        },
        [lookup, field](bool value) {
            if (Roulette* manager = lookup()) manager->*field = value;
        },
        section);
}

void AddTokenItems(BrskDeveloperMenuItems& items) {
    using C = TokenEventDebugController;
    items.push_back(Token.Int(
        "liveops-token-duration", "Duration", 1, 17, 1, [](C& c) { return c.DurationValue; },
        [](C& c, int value) { c.SetDurationValueSlider(value); }));
    items.push_back(Token.Int(
        "liveops-token-stage", "Stage", 0, 9, 0, [](C& c) { return c.StageSlider(); },
        [](C& c, int value) { c.SetStageSlider(value); }));
    items.push_back(Token.Switch("liveops-token-double-up", "Enable Double Up", &C::EnableDoubleUp));
    items.push_back(Token.Switch("liveops-token-logo", "Enable Partnership Logo", &C::EnablePartnershipLogo));
    items.push_back(Token.Action("liveops-token-activate", "Activate", &C::ActivateSelectedTokenEvent));
    items.push_back(TimeLeft(Token.Name, "token", &Registry::GetTokenEventTimeLeftLabel));
    items.push_back(Token.Action("liveops-token-update-duration", "Update Duration", &C::TryUpdateDuration));
    items.push_back(Token.Action("liveops-token-update-end-time", "Update End Time", &C::TryUpdateEndTime));
    items.push_back(Token.Action("liveops-token-reset", "Reset", &C::ResetEvent));
    items.push_back(Token.Action("liveops-token-double-up-30", "Double up 30 minutes", &C::DoubleUp30Min));
    items.push_back(Token.Action("liveops-token-reward-dialog", "Open token reward dialog", &C::OpenTokenRewardDialog));
    items.push_back(
        Token.Action("liveops-token-3x-reward-dialog", "Open 3x token reward dialog", &C::Open3XTokenRewardDialog));
    items.push_back(Item::Action(
        "liveops-token-delete-cache", "Delete Cached Data",
        [] { Registry::DebugInvoke("Delete Token Event Cached Data", &C::DeleteTokenEventCachedData); }, Token.Name));
    items.push_back(Status(Token.Name, "token", &Registry::GetTokenEventStatusLabel));
}

void AddRouletteEventItems(BrskDeveloperMenuItems& items) {
    using D = DoublerRouletteEventManager;
    using P = PremiumRouletteEventManager;
    constexpr const char* Doubler = "Doubler Roulette Event";
    constexpr const char* Premium = "Premium Roulette Event";
    const auto doubler = [&](std::string id, const std::string& title, void (D::*step)()) {
        items.push_back(
            RouletteAction<D>(Doubler, std::move(id), title, &Registry::DebugInvokeOnDoublerRoulette, step));
    };
    const auto premium = [&](std::string id, const std::string& title, void (P::*step)()) {
        items.push_back(
            RouletteAction<P>(Premium, std::move(id), title, &Registry::DebugInvokeOnPremiumRoulette, step));
    };
    doubler("liveops-doubler-force-enable", "Force Doubler Roulette event", &D::ForceEnableDoublerRoulette);
    items.push_back(TimeLeft(Doubler, "doubler", &Registry::GetDoublerRouletteTimeLeftLabel));
    doubler("liveops-doubler-end-now", "End event now", &D::EndEvent);
    doubler("liveops-doubler-end-10", "End event in 10 seconds", &D::EndEventIn10);
    doubler("liveops-doubler-add-minute", "Add event time (1 min)", &D::AddEventTime);
    items.push_back(RouletteSwitch<D>(Doubler, "liveops-doubler-force-tutorial", "Force tutorial",
                                      &Registry::GetDoublerRouletteManager, &D::DbgForceTutorial));
    items.push_back(Status(Doubler, "doubler", &Registry::GetDoublerRouletteStatusLabel));
    items.push_back(RouletteSwitch<P>(Premium, "liveops-premium-force-free-spin", "Force free spin",
                                      &Registry::GetPremiumRouletteManager, &P::DbgForceFreeSpin));
    items.push_back(RouletteSwitch<P>(Premium, "liveops-premium-force-tutorial", "Force tutorial",
                                      &Registry::GetPremiumRouletteManager, &P::DbgForceTutorial));
    premium("liveops-premium-force-enable", "Force enable test event", &P::ForceEnableTestEvent);
    items.push_back(TimeLeft(Premium, "premium", &Registry::GetPremiumRouletteTimeLeftLabel));
    premium("liveops-premium-open-reward", "Open character reward dialog", &P::OpenCharacterRewardDialog);
    premium("liveops-premium-end-now", "End event now", &P::EndEvent);
    premium("liveops-premium-end-10", "End event in 10 seconds", &P::EndEventIn10);
    items.push_back(Status(Premium, "premium", &Registry::GetPremiumRouletteStatusLabel));
}

void AddCascadeDiggingAndExtractionItems(BrskDeveloperMenuItems& items) {
    using C = CascadeOfferDebugController;
    items.push_back(Cascade.Int("liveops-cascade-duration", "Duration (d)", 1, 20, 1, &C::DurationValueSlider));
    items.push_back(Cascade.Int("liveops-cascade-end-in", "Force End In (m)", 1, 5, 1, &C::ForceEndTimeInMinutes));
    items.push_back(Cascade.Action("liveops-cascade-activate", "Activate or Reset", &C::Activate));
    items.push_back(TimeLeft(Cascade.Name, "cascade", &Registry::GetCascadeOfferTimeLeftLabel));
    items.push_back(Cascade.Action("liveops-cascade-update-duration", "Update Duration", &C::TryUpdateDuration));
    items.push_back(Cascade.Action("liveops-cascade-update-end-time", "Update End Time", &C::TryUpdateEndTime));
    items.push_back(Cascade.Action("liveops-cascade-delete-cache", "Delete Cached Data", &C::DeleteCachedData));
    items.push_back(Status(Cascade.Name, "cascade", &Registry::GetCascadeOfferStatusLabel));

    using D = DiggingEventDebugController;
    items.push_back(Digging.Int(
        "liveops-digging-duration", "Duration", 1, 17, 1, [](D& d) { return d.DurationValue; },
        [](D& d, int value) { d.SetDurationValueSlider(value); }));
    items.push_back(Digging.Action("liveops-digging-activate", "Activate", &D::Activate));
    items.push_back(TimeLeft(Digging.Name, "digging", &Registry::GetDiggingEventTimeLeftLabel));
    items.push_back(Digging.Action("liveops-digging-update-duration", "Update Duration", &D::TryUpdateDuration));
    items.push_back(Digging.Action("liveops-digging-update-end-time", "Update End Time", &D::TryUpdateEndTime));
    items.push_back(Digging.Action("liveops-digging-previous-level", "<<", "Previous Level", &D::PreviousLevel));
    items.push_back(Digging.Action("liveops-digging-next-level", ">>", "Next Level", &D::NextLevel));
    items.push_back(Digging.Action("liveops-digging-clear-prefs", "ClearPrefs", &D::ClearDiggingPrefs));
    items.push_back(Digging.Action("liveops-digging-clear-board", "ClearBoard", &D::ClearBoard));
    items.push_back(Status(Digging.Name, "digging", &Registry::GetDiggingEventStatusLabel));

    using E = ExtractionModeDebugController;
    items.push_back(Item::Toggle(
        "liveops-extraction-force-jackpot-blocks", "Force Spawn Jackpot Blocks",
        [] { return E::ForceSpawnJackpotBlocks(); }, [](bool value) { E::ForceSpawnJackpotBlocks() = value; },
        Extraction.Name));
    const auto stage = [&](std::string id, std::string title, int max, int fallback, int (E::*get)() const,
                           void (E::*set)(int)) {
        items.push_back(Extraction.Int(
            std::move(id), std::move(title), 1, max, fallback, [get](E& e) { return (e.*get)(); },
            [set](E& e, int value) { (e.*set)(value); }));
    };
    items.push_back(Extraction.Int(
        "liveops-extraction-event", "Event", 0, E::MaxEventSelectionIndex, 0, [](E& e) { return e.EventSlider(); },
        [](E& e, int value) { e.SetEventSlider(value); }));
    items.push_back(Extraction.Choice("liveops-extraction-game-mode", "Game Mode",
                                      FromNames({"HybridMode", "HardcoreMode"}), 2, 0, &E::GameModeSlider,
                                      &E::SetGameModeSlider));
    stage("liveops-extraction-stage-1-blocks", "Stage 1 Blocks", 64, 9, &E::Stage1Blocks, &E::SetStage1Blocks);
    stage("liveops-extraction-stage-1-rounds", "Stage 1 Rounds", 16, 1, &E::Stage1Rounds, &E::SetStage1Rounds);
    stage("liveops-extraction-stage-2-blocks", "Stage 2 Blocks", 64, 24, &E::Stage2Blocks, &E::SetStage2Blocks);
    stage("liveops-extraction-stage-2-rounds", "Stage 2 Rounds", 16, 2, &E::Stage2Rounds, &E::SetStage2Rounds);
    stage("liveops-extraction-stage-3-blocks", "Stage 3 Blocks", 40, 36, &E::Stage3Blocks, &E::SetStage3Blocks);
    items.push_back(Extraction.Action("liveops-extraction-activate", "Activate", "Activate Extraction Mode",
                                      &E::ActivateSelectedExtractionMode));
    items.push_back(Status(Extraction.Name, "extraction", &Registry::GetExtractionModeStatusLabel));
}

void AddFloorAndArenaItems(BrskDeveloperMenuItems& items) {
    using F = FloorIsLavaDebugController;
    items.push_back(Floor.Switch(
        "liveops-floor-override-start", "Override Starting Run Difficulty",
        [](F& f) { return f.OverrideRunStartDifficulty(); }, [](F& f, bool v) { f.SetOverrideRunStartDifficulty(v); }));
    items.push_back(Floor.Switch(
        "liveops-floor-infinite-attempts", "Enable Infinite Free Character Attempts",
        [](F& f) { return f.InfiniteFreeCharacterAttempts(); },
        [](F& f, bool v) { f.SetInfiniteFreeCharacterAttempts(v); }));
    items.push_back(Floor.Action("liveops-floor-activate-1", "Activate Lava Escape 1", &F::ActivateLavaEscape1));
    items.push_back(Floor.Action("liveops-floor-activate-2", "Activate Lava Escape 2", &F::ActivateLavaEscape2));
    items.push_back(Floor.Action("liveops-floor-activate-relic", "Activate Relic Rush", &F::ActivateRelicRush));
    items.push_back(Floor.Action("liveops-floor-activate-relic-2", "Activate Relic Rush 2", &F::ActivateRelicRush2));
    items.push_back(TimeLeft(Floor.Name, "floor", &Registry::GetFloorIsLavaTimeLeftLabel));
    items.push_back(Floor.Action("liveops-floor-deactivate", "Deactivate", &F::Deactivate));
    items.push_back(
        Floor.Action("liveops-floor-almost-next", "Almost Unlock Next Milestone", &F::AlmostUnlockNextMilestone));
    items.push_back(Floor.Action("liveops-floor-next", "Unlock Next Milestone", &F::UnlockNextMilestone));
    items.push_back(Floor.Action("liveops-floor-five", "Unlock 5 Milestones", &F::UnlockFiveMilestones));
    items.push_back(Floor.Action("liveops-floor-ten", "Unlock 10 Milestones", &F::UnlockTenMilestones));
    items.push_back(Floor.Action("liveops-floor-all", "Unlock All Milestones", &F::UnlockAllMilestones));
    items.push_back(Floor.Action("liveops-floor-plus-1", "+1 Lava Token", &F::AddOneLavaToken));
    items.push_back(Floor.Action("liveops-floor-plus-100", "+100 Lava Tokens", &F::AddHundredLavaTokens));
    items.push_back(Floor.Action("liveops-floor-plus-500", "+500 Lava Tokens", &F::AddFiveHundredLavaTokens));
    items.push_back(Floor.Action("liveops-floor-plus-1000", "+1000 Lava Tokens", &F::AddOneThousandLavaTokens));
    items.push_back(Floor.Action("liveops-floor-delete-cache", "Delete Cached Data", &F::DeleteCachedData));
    items.push_back(
        Floor.Action("liveops-floor-reset-attempts", "Reset Free Character Attempts", &F::ResetFreeCharacterAttempts));
    items.push_back(Floor.Action("liveops-floor-reset-popup", "Reset New Event Pop Up", &F::ResetNewEventPopUp));
    items.push_back(Status(Floor.Name, "floor", &Registry::GetFloorIsLavaStatusLabel));

    using A = ObstacleArenaDebugController;
    items.push_back(Arena.Switch(
        "liveops-obstacle-override-stage", "Override Starting Stage", [](A& a) { return a.OverrideStartingStage(); },
        [](A& a, bool v) { a.SetOverrideStartingStage(v); }));
    items.push_back(Arena.Switch(
        "liveops-obstacle-override-status", "Override Starting Status", [](A& a) { return a.OverrideStartingStatus(); },
        [](A& a, bool v) { a.SetOverrideStartingStatus(v); }));
    items.push_back(Arena.Switch(
        "liveops-obstacle-enable-bots", "Enable Bots", [](A& a) { return a.EnableBots(); },
        [](A& a, bool v) { a.SetEnableBots(v); }));
    items.push_back(
        Arena.Action("liveops-obstacle-cycle-world", "Cycle Start World Override", &A::CycleStartWorldOverride));
    items.push_back(Arena.Action("liveops-obstacle-enable-default", "Enable Default", &A::EnableDefault));
    items.push_back(Arena.Action("liveops-obstacle-disable", "Disable", &A::Disable));
    items.push_back(Item::Action(
        "liveops-obstacle-unlock-skins", "Unlock All Skins",
        [] { Registry::DebugInvokeOnObstacleArenaDebug("Unlock All Skins", [](A& a) { a.SetUnlockAllSkins(true); }); },
        Arena.Name));
    items.push_back(Arena.Action("liveops-obstacle-show-qualified-vfx", "Show Qualified VFX", &A::ShowQualifiedVFX));
    items.push_back(Status(Arena.Name, "obstacle", &Registry::GetObstacleArenaStatusLabel));
}

void AddSignInRouletteAndTransportItems(BrskDeveloperMenuItems& items) {
    using S = SevenDaysSignInDebugController;
    items.push_back(SignIn.Action("liveops-seven-days-start", "Start", &S::StartEvent));
    items.push_back(TimeLeft(SignIn.Name, "seven-days", &Registry::GetSevenDaysSignInTimeLeftLabel));
    items.push_back(SignIn.Int("liveops-seven-days-duration", "Duration", 1, 14, 1, &S::DurationValue));
    items.push_back(Status(SignIn.Name, "seven-days", &Registry::GetSevenDaysSignInStatusLabel));

    using R = RouletteProgressionDebugController;
    items.push_back(Roulette.Action("liveops-roulette-activate", "Activate", &R::Activate));
    items.push_back(TimeLeft(Roulette.Name, "roulette", &Registry::GetRouletteProgressionTimeLeftLabel));
    items.push_back(Roulette.Action("liveops-roulette-deactivate", "Deactivate", &R::Deactivate));
    items.push_back(Roulette.Action("liveops-roulette-unlock-next", "Unlock Next Section", &R::UnlockNextSection));
    items.push_back(Status(Roulette.Name, "roulette", &Registry::GetRouletteProgressionStatusLabel));

    using T = TransportMetaCollectionDebugController;
    items.push_back(Transport.Action("liveops-transport-set-mock", "Set Mock Config", &T::SetMockConfig));
    // Its operation does nothing at all, so the press must not pass for one that worked.
    items.push_back(Item::BlockedAction("liveops-transport-unlock-all", "Unlock All Transports",
                                        "Not available in this build", Transport.Name));
    items.push_back(Transport.Action("liveops-transport-deactivate", "Deactivate", &T::Deactivate));
    items.push_back(Status(Transport.Name, "transport", &Registry::GetTransportMetaCollectionStatusLabel));
}

const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::LiveOps, &Registry::BuildLiveOpsItems);

} // namespace

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildLiveOpsChoiceItems() {
    using T = TokenEventDebugController;
    using D = DiggingEventDebugController;
    using C = CascadeOfferDebugController;
    using R = RouletteProgressionDebugController;
    using F = FloorIsLavaDebugController;
    using A = ObstacleArenaDebugController;
    return {
        Token.Choice("liveops-token-choice", "Token Event", FromIds(TokenEventsIdRepo::Ids()), 3, 0,
                     &T::TokenEventSlider, &T::SetTokenEventSlider),
        Token.Choice("liveops-token-variation", "Variation", FromNames({"Short", "Long", "Custom"}), 3, 0,
                     &T::VariationSlider, &T::SetVariationSlider),
        Token.Choice("liveops-token-force-end", "Force end in", EndInOptions(), 3, 0, &T::ForceEndTokenEventInSlider,
                     &T::SetForceEndTokenEventInSlider),
        Digging.Choice("liveops-digging-choice", "Digging Event", FromIds(DiggingEventTypeRepo::Types()), 2, 0,
                       &D::DiggingEventSlider, &D::SetDiggingEventSlider),
        Digging.Choice("liveops-digging-force-end", "Force end in", EndInOptions(), 3, 0,
                       &D::ForceEndDiggingEventInSlider, &D::SetForceEndDiggingEventInSlider),
        Cascade.Choice("liveops-cascade-choice", "Cascade Offer", FromIds(CascadeOffersTypeRepo::Types()), 2, 0,
                       &C::CascadeOfferSlider, &C::SetCascadeOfferSlider),
        Cascade.Choice("liveops-cascade-deals", "Cascade Offer Deals",
                       FromNames({"DbgCascadeOfferDealsA", "DbgCascadeOfferDealsB", "DbgCascadeOfferDealsC",
                                  "DbgCascadeOfferDealsD", "DbgCascadeOfferDealsXmas"},
                                 "DbgCascadeOfferDeals", "Preset "),
                       3, 0, &C::CascadeOfferDealsPresetSlider, &C::SetCascadeOfferDealsPresetSlider),
        Roulette.Choice(
            "liveops-roulette-config", "Configuration",
            FromNames({"Character", "CharacterNoFallback", "FreeVault", "DiamondVault", "LuckyCards", "Min", "Max"}), 3,
            0, &R::DebugConfigurationSlider, &R::SetDebugConfigurationSlider),
        Floor.Choice("liveops-floor-start-difficulty", "Starting Run Difficulty", {{"2", 2}, {"3", 3}}, 2, 2,
                     &F::RunStartDifficultySlider, &F::SetRunStartDifficultySlider),
        Arena.Choice("liveops-obstacle-starting-stage", "Starting Stage",
                     FromNames({"Stage1", "Stage2", "Stage3", "Reward"}), 2, 0, &A::StartingStageSlider,
                     &A::SetStartingStageSlider),
        Arena.Choice("liveops-obstacle-starting-status", "Starting Status", FromNames({"Alive", "Crashed"}), 2, 0,
                     &A::StartingStatusSlider, &A::SetStartingStatusSlider),
    };
}

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildLiveOpsItems() {
    BrskDeveloperMenuItems items = BuildLiveOpsChoiceItems();
    AddTokenItems(items);
    AddRouletteEventItems(items);
    AddCascadeDiggingAndExtractionItems(items);
    AddFloorAndArenaItems(items);
    AddSignInRouletteAndTransportItems(items);
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
