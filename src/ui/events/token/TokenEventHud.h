#pragma once

#include "engine/core/Dep.h"
#include "events/token/ITokenEventHud.h"
#include "ui/run/RunnerHudParts.h"

namespace Korvalen::Engine {
class Image;
class SceneObject;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ImageTextController;
class RunnerRewardUIController;

/// The token event's part of the run's HUD: the counter of the run's tokens while the event runs, and the token's
/// icon among the rewards.
class TokenEventHud : public RunnerHudPart, public ITokenEventHud {
public:
    // The HUD's objects, found under the HUD's keys as a run starts
    Ref<Engine::SceneObject> TokenEventCurrencyPanel;
    Ref<ImageTextController> TokenEventTokensItc;
    Ref<Engine::Image> TokenEventIcon;

    void OnHudJoined(RunnerUiController& hud) override;
    void OnRunStart(RunnerUiController& hud, RunnerStateData& run) override;
    bool ShowTokens(int tokens) override;
    void EndRun() override;
    void SetTokenEventData(bool enabled, Engine::Sprite* icon) override;
    void SetTokenEventIcon(Engine::Sprite* icon) override;
    void ShowTokenEventIcon() override;

private:
    void StopListeningToRewards();

    Dep<RunnerStateData> _run;
    Ref<Brisklane::RunnerRewardUIController> _rewards;
    bool _tokenEventEnabled = false;
};

} // namespace Korvalen::Brisklane
