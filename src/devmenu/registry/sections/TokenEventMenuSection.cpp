/*
 * Puts the token event's choices, controls and labels into the LiveOps chapter, with a debug
 * controller behind most of the controls. The part gathers four services and builds the controller
 * only when all of them are there, but it listens to mock documents with the manager alone. The
 * labels and the activity check read the TokenEventManager, so they work without a controller.
 * ActiveTokenEvent is the shared gate of both text labels, which therefore turn to "Inactive"
 * together.
 */
#include "data/events/TokenEventConfig.h"
#include "data/events/TokenEventsIdRepo.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "devmenu/debug/controllers/TokenEventDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/token/TokenEventManager.h"
#include "flow/Services.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

/// What the section acts on, from the game.
struct TokenEventMenuPart : BrskDeveloperMenuPart, Engine::Trackable {
    Dep<TokenEventManager> Manager;
    Dep<Brisklane::DiggingEventManager> DiggingEventManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Enterprise::IPreferences> Preferences;
    // Kept as the last member, so destruction starts with the controller and only then releases
    // the handles to the services it was given.
    std::unique_ptr<TokenEventDebugController> Controller;

    explicit TokenEventMenuPart(const Services& services)
        : Manager(services.Find<TokenEventManager>()),
          DiggingEventManager(services.Find<Brisklane::DiggingEventManager>()),
          DialogStateManager(services.Find<BrskDialogStateManager>()),
          Preferences(services.Find<Enterprise::IPreferences>()) {}

    void CreateDebugController() override {
        // All four services are dereferenced for the constructor, so a single missing one means no
        // controller.
        if (Manager && DiggingEventManager && DialogStateManager && Preferences)
            Controller = std::make_unique<TokenEventDebugController>(
                DebugControllers::EndInSeconds(), *Manager, *DiggingEventManager, *DialogStateManager, *Preferences);
        // Stands outside the check above because it needs no controller: mock documents reach the
        // manager even when, say, the preferences are missing.
        TakeOtherSectionsMocks();
    }

    /// Another section's mock event (a digging event) withdraws the running token event, as the live document would
    /// at home, so the manager takes that document before the other event's manager does.
    void TakeOtherSectionsMocks() {
        BrskDeveloperMenuTargets* targets = Registry::GetTargets();
        if (!targets || !Manager) return;
        // Drops the handler this part registered earlier. Without this, a second
        // CreateDebugController call would leave two handlers, and the manager would get each
        // document twice.
        targets->OnLiveOpsMock.RemoveAll(this);
        // The handler holds a bare `this`, so it must not run once the part is gone. The part is
        // also the owner it is registered under, the same key that RemoveAll uses.
        targets->OnLiveOpsMock.Add(
            this, [this](const Config::GameBackendConfiguration& document) { Manager->OnGridUpdate(document); });
    }
};

/// The game's manager, or none without a game.
TokenEventManager* Manager() {
    TokenEventMenuPart* part = LiveOpsItems::Own<TokenEventMenuPart>();
    return part ? part->Manager.Get() : nullptr;
}

TokenEventDebugController* GetTokenEventDebugController() {
    TokenEventMenuPart* part = Own<TokenEventMenuPart>();
    return part ? part->Controller.get() : nullptr;
}

void DebugInvokeOnTokenEventDebug(const std::string& label,
                                  const std::function<void(TokenEventDebugController&)>& action) {
    Registry::DebugInvokeOn(GetTokenEventDebugController(), label, action);
}

const Section<TokenEventDebugController> Token{"Token Event", &GetTokenEventDebugController,
                                               &DebugInvokeOnTokenEventDebug};

// Gives the config only if a manager exists, has a configuration and is enabled. The result is a
// bare pointer that does not keep the config alive, so use it at once and do not store it.
TokenEventConfig* ActiveTokenEvent() {
    TokenEventManager* manager = Manager();
    if (!manager || !manager->Configuration() || !manager->Enabled()) return nullptr;
    return manager->Configuration().get();
}

std::string GetTokenEventStatusLabel() {
    const TokenEventConfig* config = ActiveTokenEvent();
    if (!config) return "Inactive";
    // A config without a duration leaves that field blank instead of failing: for id 5 the text
    // begins "Id: 5 | Duration:  | End: ".
    return fmt::format("Id: {} | Duration: {} | End: {}", config->Id,
                       config->Duration ? config->Duration->ToString() : "", LocalTime(config->EndTime));
}

std::string GetTokenEventTimeLeftLabel() {
    const TokenEventConfig* config = ActiveTokenEvent();
    return config ? Registry::FormatTimeLeft(config->EndTime) : "Inactive";
}

// Does not ask for a configuration, so an enabled manager without one counts as active while both
// labels read "Inactive".
bool IsActive() {
    TokenEventManager* manager = Manager();
    return manager && manager->Enabled();
}

BrskDeveloperMenuItems Choices() {
    using T = TokenEventDebugController;
    return {
        Token.Choice("liveops-token-choice", "Token Event", FromIds(TokenEventsIdRepo::Ids()), 3, 0,
                     &T::TokenEventSlider, &T::SetTokenEventSlider),
        Token.Choice("liveops-token-variation", "Variation", FromNames({"Short", "Long", "Custom"}), 3, 0,
                     &T::VariationSlider, &T::SetVariationSlider),
        Token.Choice("liveops-token-force-end", "Force end in", EndInOptions(), 3, 0, &T::ForceEndTokenEventInSlider,
                     &T::SetForceEndTokenEventInSlider),
    };
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using C = TokenEventDebugController;
    // The read takes the field itself but the write goes through SetDurationValueSlider, hence two
    // lambdas. Binding the field alone would bypass whatever the setter does beyond storing the
    // number.
    items.push_back(Token.Int(
        "liveops-token-duration", "Duration", 1, 17, 1, [](C& c) { return c.DurationValue; },
        [](C& c, int value) { c.SetDurationValueSlider(value); }));
    items.push_back(Token.Int(
        "liveops-token-stage", "Stage", 0, 9, 0, [](C& c) { return c.StageSlider(); },
        [](C& c, int value) { c.SetStageSlider(value); }));
    items.push_back(Token.Switch("liveops-token-double-up", "Enable Double Up", &C::EnableDoubleUp));
    items.push_back(Token.Switch("liveops-token-logo", "Enable Partnership Logo", &C::EnablePartnershipLogo));
    items.push_back(Token.Action("liveops-token-activate", "Activate", &C::ActivateSelectedTokenEvent));
    items.push_back(TimeLeft(Token.Name, "token", &GetTokenEventTimeLeftLabel));
    items.push_back(Token.Action("liveops-token-update-duration", "Update Duration", &C::TryUpdateDuration));
    items.push_back(Token.Action("liveops-token-update-end-time", "Update End Time", &C::TryUpdateEndTime));
    items.push_back(Token.Action("liveops-token-reset", "Reset", &C::ResetEvent));
    items.push_back(Token.Action("liveops-token-double-up-30", "Double up 30 minutes", &C::DoubleUp30Min));
    items.push_back(Token.Action("liveops-token-reward-dialog", "Open token reward dialog", &C::OpenTokenRewardDialog));
    items.push_back(
        Token.Action("liveops-token-3x-reward-dialog", "Open 3x token reward dialog", &C::Open3XTokenRewardDialog));
    // The function goes to the registry without a controller, unlike the actions above, so this
    // button does not depend on one having been made. The invocation is labelled "Delete Token
    // Event Cached Data", which is longer than the button's title because it lacks the section
    // name around it.
    items.push_back(Item::Action(
        "liveops-token-delete-cache", "Delete Cached Data",
        [] { Registry::DebugInvoke("Delete Token Event Cached Data", &C::DeleteTokenEventCachedData); }, Token.Name));
    items.push_back(Status(Token.Name, "token", &GetTokenEventStatusLabel));
    return items;
}

} // namespace

BrskDeveloperMenuSection TokenEventMenuSection() {
    // The title comes from `Token`, so the descriptor and the items share one spelling. The values
    // are positional and must keep the struct's field order.
    return {BrskDeveloperMenuChapterId::LiveOps,        10, &Choices, &Items, Token.Name, &IsActive,
            &LiveOpsItems::MakePart<TokenEventMenuPart>};
}

} // namespace Korvalen::Brisklane
