/*
 * Connects the token event to a run's HUD: it declares the parts that the HUD must supply, looks
 * them up when the HUD joins, and passes counts and icons on to them. `OnHudJoined` must come
 * first, as later calls use its references unchecked, and `OnRunStart` must precede
 * `SetTokenEventData`, which reads the run's mode.
 */
#include "ui/events/token/TokenEventHud.h"

#include "data/run/RunnerStateData.h"
#include "engine/assets/JoinedFields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "runner/RunMode.h"
#include "ui/run/RunnerUiController.h"
#include "ui/run/hud/RunnerRewardUIController.h"
#include "ui/toolkit/text/ImageTextController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view PanelKey = "TokenEventCurrencyPanel";
constexpr std::string_view CountKey = "TokenEventTokensItc";
constexpr std::string_view IconKey = "TokenEventIcon";

// The HUD's content names the counter as its own.
[[maybe_unused]] const bool PanelJoined =
    Engine::JoinRequiredPart<Engine::SceneObject>(&RunnerUiController::Joined, PanelKey);
// The call is what matters here: it runs during static initialisation, and nothing reads the bool.
[[maybe_unused]] const bool CountJoined =
    Engine::JoinRequiredPart<ImageTextController>(&RunnerUiController::Joined, CountKey);
[[maybe_unused]] const bool IconJoined = Engine::JoinRequiredPart<Engine::Image>(&RunnerUiController::Joined, IconKey);

} // namespace

void TokenEventHud::OnHudJoined(RunnerUiController& hud) {
    TokenEventCurrencyPanel = hud.Joined.Find<Engine::SceneObject>(PanelKey);
    TokenEventTokensItc = hud.Joined.Find<ImageTextController>(CountKey);
    TokenEventIcon = hud.Joined.Find<Engine::Image>(IconKey);
    // Done while `_rewards` still points at the old controller, which can't be reached after the
    // next line.
    StopListeningToRewards();
    _rewards = hud.RunnerRewardUIController;
}

void TokenEventHud::OnRunStart(RunnerUiController&, RunnerStateData& run) {
    // Removing first keeps the listener from being added twice when a run starts without an
    // `EndRun` before it.
    StopListeningToRewards();
    _run = &run;
    _rewards->OnTokenRewardShown.Add(this, &TokenEventHud::ShowTokenEventIcon);
}

bool TokenEventHud::ShowTokens(int tokens) {
    if (!_tokenEventEnabled) return false;
    TokenEventTokensItc->SetValue(tokens);
    return true;
}

void TokenEventHud::EndRun() {
    StopListeningToRewards();
}

void TokenEventHud::SetTokenEventData(bool enabled, Engine::Sprite* icon) {
    // Both the event and the run's mode must allow tokens. `ShowTokens` returns false while this
    // flag is off.
    _tokenEventEnabled = enabled && _run->RunMode->Hud().EventTokens;
    TokenEventCurrencyPanel->SetActive(_tokenEventEnabled);
    if (_tokenEventEnabled) TokenEventIcon->SetSprite(icon);
}

void TokenEventHud::SetTokenEventIcon(Engine::Sprite* icon) {
    _rewards->SetTokenRewardSpriteIcon(icon);
}

void TokenEventHud::ShowTokenEventIcon() {
    _rewards->EnableTokenRewardIcon();
}

void TokenEventHud::StopListeningToRewards() {
    if (_rewards) _rewards->OnTokenRewardShown.RemoveAll(this);
}

} // namespace Korvalen::Brisklane
