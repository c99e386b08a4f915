#pragma once

#include "ui/events/token/ProgressionSegments.h"
#include "ui/events/token/TokenEventRows.h"

namespace Korvalen::Brisklane {

class ProgressionTokenEventSceneController;

/// The tall row of a progression event: title, time, token bar, rung strip and whatever grows with the claims,
/// with a button to claim the next rung and one to watch a video for tokens, never both at once. It holds no
/// rules: the state starts each claim, through the screen and the list, and the row animates and calls back.
///
/// A claim goes: `ClimbBeforeRewardDialog`, the row's own stage animation, which ends in the state's callback that
/// opens the reward dialog; once that closes, `ClimbAfterRewardDialog`, whose bar calls back when it has settled; then
/// the manager pays the rung, the row shows what it paid (`ShowPaidRung`) and the list is built anew. A prize that
/// opens a screen of its own is paid as its dialog closes, without the second half.
class BaseTokenEventProgressionRowView : public BrskScrollerCellView {
public:
    static constexpr Vector2 HandOffset{130, -100};
    static constexpr float HandRotation = 345;
    static constexpr float HandDelay = 3;

    Ref<Engine::SceneObject> ProgressBarTutorialTint;
    /// In template order; the bar's at 2, the rungs' at 3.
    std::vector<Ref<ProgressionTokenEventCellView>> MainSegments;
    Ref<Engine::Animator> ProgressButtonAnimator;
    Ref<TweenSequencer> ProgressButtonEntrySequence;
    float ProgressButtonWobbleDelay = 4;
    float AdMeshIntroAnimationDuration = 0.5f;
    Ref<GameActionButtonPlus> ProgressButton;
    Ref<GameActionButtonPlus> AdButton;
    Ref<GameActionButtonPlus> ProgressBarButton;

    int CurrentRungIndex = 0;
    bool IsTutorial = false;
    bool VideoAvailable = false;
    bool RegeneratedBySafeAreaCallback = false;
    std::function<void()> OnAdMeshActionAnimationComplete;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    /// Where the tutorial's hand points; none for no hand.
    virtual Ref<Engine::Transform> HelperHandTarget() const;
    virtual void DisableAdMesh();
    virtual void HideObjectsForTutorial();
    virtual void SetActiveProgressButtonAndAdMesh(bool enoughTokensToClimb);
    virtual void HandleEnoughTokensToClimb();
    /// The first half of a claim; `onClimbEnd` opens the reward dialog.
    virtual void ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd, bool maxRungReached,
                                         bool finalStateActive, int materialSet, const std::shared_ptr<Reward>& reward);
    /// Once the manager has paid the rung: what the row shows of it (a character that joins, say). It pays nothing.
    virtual void ShowPaidRung(const std::shared_ptr<Reward>& reward) {}
    virtual void SetAdUIButtonClickable(bool clickable);
    virtual void SetProgressButtonVisibility(bool enable);
    /// The second half of a claim, after the reward dialog: the bar runs to what is left, and calls back.
    virtual void ClimbAfterRewardDialog(const std::shared_ptr<TokenRung>& nextRung, int currentTokensAmount,
                                        bool useFallbackReward, std::function<void()> onSliderAnimationComplete) = 0;
    virtual void ShowHandHelperOnProgressionButton(bool showHand) = 0;
    /// For a row whose scene answers a tap.
    virtual void TapTree() {}

    ProgressionTokenEventProgressBarView& GetProgressBar() const;
    ProgressionTokenEventRungView& GetRungs() const;
    void EnableProgressButtonWobble();
    void StopProgressButtonWobble();
    void ShowHelperHand(bool showImmediate);
    void UpdateProgressBar(const std::shared_ptr<TokenRung>& nextRung, int currentTokensAmount, bool useFallbackReward,
                           std::function<void()> onSliderAnimationComplete);
    void TutorialInitializeProgressBar();
    void TutorialUpdateProgressBar();
    void TutorialUpdateProgressBarImmediate();
    bool IsWobbling() const { return _wobble.IsRunning(); }

protected:
    void OnDestroyed() override;

    Engine::Task<> TutorialRoutine;

private:
    void InitializeSegments(const TokenEventProgressionRowData& data);
    Engine::Task<> WobbleLoop();

    Engine::Task<> _wobble;
};

/// A progression row without a scene, and the base of those whose scenes are flat pictures.
class TokenEventProgression2DRowView : public BaseTokenEventProgressionRowView {
public:
    bool MaxRungReached = false;

    void ClimbAfterRewardDialog(const std::shared_ptr<TokenRung>& nextRung, int currentTokensAmount,
                                bool useFallbackReward, std::function<void()> onSliderAnimationComplete) override;
    void SetMaxRungReached(bool maxRungReached) { MaxRungReached = maxRungReached; }
    void ShowHandHelperOnProgressionButton(bool showHand) override;
};

/// A progression row whose picture is a live 3-D scene: a main object that grows a stage with each claim, and a gift
/// box that stands for the video offer and acts after a watched video. The scene is made at the first binding, 20
/// units below the world, survives scene loads, and dies only with the row.
class TokenEventProgression3DRowView : public TokenEventProgression2DRowView {
public:
    /// What the scene shows once the last rung has been reached.
    static constexpr int FinalStage = 9;
    static constexpr float TutorialBarDelay = 1.5f;
    static constexpr float TutorialFillDelay = 1;

    Ref<ProgressionTokenEventSceneController> MainMeshSceneController;
    Ref<Engine::SceneObject> MainMeshSceneTemplate;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void DisableAdMesh() override;
    void HideObjectsForTutorial() override;
    void SetActiveProgressButtonAndAdMesh(bool enoughTokensToClimb) override;
    void ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd, bool maxRungReached, bool finalStateActive,
                                 int materialSet, const std::shared_ptr<Reward>& reward) override;
    void TapTree() override;
    void TryInstantiateMainMesh();

protected:
    void OnActivated() override;
    void OnDestroyed() override;

    void EnableTutorial(bool isCalledFromSetData);
    void EnableTutorialAfterRegenerate();
    void EnableAdMeshActionAnimation();
    void DisableAdMeshVideoAvailability();
    void TutorialUpdateButtonsStatus() { SetActiveProgressButtonAndAdMesh(true); }

    Engine::Task<> StartProgressionTokenEventTutorialRoutine();
    Engine::Task<> EnableProgressButtonAfterAdMeshActionAnimationComplete(int stage, bool enoughTokensToClimb);
    Engine::Task<> PlayAdMeshActionAnimation();
    Engine::Task<> TutorialPlayAdMeshActionAnimation(std::function<void()> onAdMeshActionAnimationCompleted);

    Engine::Task<> AdMeshActionAnimation;
    bool AdMeshActionPending = false;
};

/// A reskinnable world's row, such as the carnival's: claims are made for the player. Whenever the tokens suffice it
/// raises the screen's reward-ready callback instead of offering the progress button, and a claim goes straight on to
/// the reward dialog.
class TokenEventReskinnableWorldProgressionRowView : public TokenEventProgression2DRowView {
public:
    static constexpr float TutorialFillSeconds = 2;
    static constexpr float TutorialButtonsDelay = 1;

    Ref<Engine::Image> HeaderTitleBackgroundImage;
    Ref<Engine::SceneObject> CarnivalProgressBarBackground;

    Ref<Engine::Transform> HelperHandTarget() const override { return nullptr; }
    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void HandleEnoughTokensToClimb() override;
    void ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd, bool maxRungReached, bool finalStateActive,
                                 int materialSet, const std::shared_ptr<Reward>& reward) override;
    void HideAdButton() { SetAdUIButtonClickable(false); }
    /// Fills the bar, shows the buttons, and so asks for the first claim.
    void TriggerTutorial();
    void TutorialUpdateButtonsStatus() { SetActiveProgressButtonAndAdMesh(true); }

private:
    Engine::Task<> StartTutorial();
    Engine::Task<> TutorialPlayAdMeshActionAnimation(std::function<void()> onAdMeshActionAnimationCompleted);

    Brisklane::RewardReadyToClaimCallback _rewardReadyToClaimCallback;
};

} // namespace Korvalen::Brisklane
