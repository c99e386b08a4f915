#include "data/events/TokenEventsIdRepo.h"
#include "devmenu/debug/controllers/TokenEventDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

TokenEventDebugController* Controller() {
    return Made(&BrskDeveloperMenuTargets::GetTokenEventDebugController);
}

void Invoke(const std::string& label, const std::function<void(TokenEventDebugController&)>& action) {
    Registry::DebugInvokeOn(Controller(), label, action);
}

const Section<TokenEventDebugController> Token{"Token Event", &Controller, &Invoke};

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
    return items;
}

} // namespace

BrskDeveloperMenuSection TokenEventMenuSection() {
    // Whether it runs, the chapter asks of the token event's labels, which stay with the registry.
    return {BrskDeveloperMenuChapterId::LiveOps, 10, &Choices, &Items, Token.Name};
}

} // namespace Korvalen::Brisklane
