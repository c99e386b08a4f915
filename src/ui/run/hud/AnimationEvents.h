#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class CharacterBoostController;
class RunnerMissionPanelController;
class RunnerRewardUIController;
class RunnerUiController;

/// Passes the events of the HUD's clips on to its widgets.
class RunnerUIAnimationEvents : public Engine::Component {
public:
    Ref<Brisklane::RunnerUiController> RunnerUiController;
    Ref<Brisklane::RunnerRewardUIController> RunnerRewardUIController;
    Ref<RunnerMissionPanelController> MissionPanelController;

    Event<> ShouldReplaceVaultIcons;

    void OnCheckpointRewardShow();
    void OnRobberRewardShow();
    void OnRobberRewardMiddle();
    void OnHighScoreReached();
    void OnAnimationRewardShown();
    void ReplaceVaultIcons() { ShouldReplaceVaultIcons.Raise(); }
};

/// The score doubles exactly while the multiplier's badge says so: its clips switch that through these events.
class RunnerMultiplierEffectEvents : public Engine::Component {
public:
    Ref<Brisklane::CharacterBoostController> CharacterBoostController;

    void SetVisibleMultiplierTextUi();
    void SetInisibleMultiplierTextUi();
};

} // namespace Korvalen::Brisklane
