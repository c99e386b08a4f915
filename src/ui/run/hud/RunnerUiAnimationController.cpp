/*
 * Translates HUD events into animator parameters, where a bool holds a state until it is switched
 * back and a trigger asks for a single transition. OnCreated prepares the panels once, before any
 * run. OnRunStart opens each run: it clears the listed parameters, hides the panels and starts the
 * entry animation.
 */
#include "ui/run/hud/RunnerUiAnimationController.h"

namespace Korvalen::Brisklane {

namespace {

// Lowered at each run start. A new bool that must not outlast its run belongs in this list.
constexpr std::array RunFlags{"CoonFightActive", "HighScoreReached", "HighScoreShown", "FightStarsAchieved",
                              "MissionProgressBar"};
// A trigger that was set but not yet used could otherwise fire in the next run.
constexpr std::array RunTriggers{"MissionCompleted", "CoonChaseReward", "CheckpointReward", "CheckpointTime",
                                 "HideHeadStart",    "HeadStart",       "ShowHeadStart",    "TriggerHighScoreReached",
                                 "ShowVaults",       "ShowVaultsMax",   "ShowTutorialGo",   "ShowReward",
                                 "HideReward",       "ShowDoubleUp"};

} // namespace

DESCRIBE(RunnerUiAnimationController, Engine::Component) {
    REQUIRED(Animator);
    FIELD(AllAnimateablePanels);
}

void RunnerUiAnimationController::OnCreated() {
    for (const auto& panel : AllAnimateablePanels) {
        if (panel->IsActiveSelf()) {
            throw Engine::ContentError(
                "The panel needs to be deactivated on start, so the anim state machine knows it's default state");
        }
        // This creates its components now, instead of in the middle of a run.
        panel->SetActive(true);
        panel->SetActive(false);
    }
}

void RunnerUiAnimationController::OnRunStart() {
    Animator->SetEnabled(true);
    for (const char* flag : RunFlags) Animator->SetBool(flag, false);
    for (const char* trigger : RunTriggers) Animator->ResetTrigger(trigger);
    // Set after the loops above, and absent from their lists, so this request is not cleared
    // again.
    Animator->SetTrigger("Reset");
    Animator->SetTrigger("AnimateEnter");
    _highScoreReachedTriggeredInRun = false;
    for (const auto& panel : AllAnimateablePanels) panel->SetActive(false);
}

void RunnerUiAnimationController::StartCoonFight() {
    Animator->SetTrigger("Reset");
    Animator->SetBool("CoonFightActive", true);
}

void RunnerUiAnimationController::EndCoonFight(bool starsAchieved) {
    Animator->SetBool("CoonFightActive", false);
    Animator->SetBool("FightStarsAchieved", starsAchieved);
}

void RunnerUiAnimationController::ShowHighScoreReached(bool reached) {
    Animator->SetBool("HighScoreReached", reached);
    // The exchange marks the fanfare as used and returns whether it was before. It runs only when
    // `reached` is true, so calls with true, false, true raise the trigger once, and a call with
    // false does not use it up.
    if (reached && !std::exchange(_highScoreReachedTriggeredInRun, true))
        Animator->SetTrigger("TriggerHighScoreReached");
}

void RunnerUiAnimationController::ShowCheckpointTime(bool reload) {
    if (reload) {
        // Enters the state at normalised time 1, its end, so the time stands in its final form
        // without animating.
        Animator->Play("AnimatedTime", -1, 1.0f);
    } else {
        Animator->SetTrigger("CheckpointTime");
    }
}

} // namespace Korvalen::Brisklane
