#pragma once

#include "engine/anim/Animator.h"

namespace Korvalen::Brisklane {

/// The HUD's animations by what they mean, so that nobody else needs the names of the animator's parameters.
class RunnerUiAnimationController : public Engine::Component {
public:
    Ref<Engine::Animator> Animator;
    /// Only clips switch these on.
    std::vector<Ref<Engine::SceneObject>> AllAnimateablePanels;

    void OnRunStart();
    void HideUi() { Animator->SetTrigger("AnimateExit"); }
    void ShowTutorialGo() { Animator->SetTrigger("ShowTutorialGo"); }
    void ShowDoubleUp() { Animator->SetTrigger("ShowDoubleUp"); }

    void StartCoonFight();
    void EndCoonFight(bool starsAchieved);
    void ShowCoonChaseReward() { Animator->SetTrigger("CoonChaseReward"); }

    void OpenHeadStart() { Animator->SetTrigger("ShowHeadStart"); }
    void CloseHeadStart() { Animator->SetTrigger("HideHeadStart"); }
    void TriggerHeadStart() { Animator->SetTrigger("HeadStart"); }

    /// The fanfare plays once a run.
    void ShowHighScoreReached(bool reached);
    void ShowUserHighScore(bool visible) { Animator->SetBool("HighScoreShown", visible); }

    void ShowCheckpointReward() { Animator->SetTrigger("CheckpointReward"); }
    /// `reload` skips to the end of what is showing.
    void ShowCheckpointTime(bool reload);
    void ShowVaults() { Animator->SetTrigger("ShowVaults"); }
    void ShowMaxVaults() { Animator->SetTrigger("ShowVaultsMax"); }

    void ShowMissionProgress() { Animator->SetBool("MissionProgressBar", true); }
    void FinishShowingMissionProgress() { Animator->SetBool("MissionProgressBar", false); }
    void CompleteMission() { Animator->SetTrigger("MissionCompleted"); }
    void ShowReward() { Animator->SetTrigger("ShowReward"); }
    void HideReward() { Animator->SetTrigger("HideReward"); }

    void SetOverdriveProgressGlow(bool glow) { Animator->SetBool("OverdriveProgressGlow", glow); }
    void SetHealthBlinking(bool blinking) { Animator->SetBool("HealthBlinking", blinking); }

protected:
    void OnCreated() override;

private:
    bool _highScoreReachedTriggeredInRun = false;
};

} // namespace Korvalen::Brisklane
