#pragma once

#include "ui/events/token/ProgressionRows.h"

namespace Korvalen::Brisklane {

class AtlasImage;
class DinoTokenEventSceneController;

/// The dino-world event's row: a sticker board that gains a sticker with each claim, under a sunset sky once the last
/// rung is reached, and an egg that cracks as the tokens near the next price and carries the video offer's label.
/// A claim pops up the rung's sticker, blocking taps, before the board moves on.
class TokenEventDinoWorldProgressionRowView : public TokenEventProgression2DRowView {
public:
    /// The board's stage once the last rung has been reached.
    static constexpr int FinalStage = 10;
    static constexpr float StickerPopupSeconds = 2;
    static constexpr float StageChangeSeconds = 1.5f;
    static constexpr float TutorialFirstCrackDelay = 1;
    static constexpr float TutorialSecondCrackDelay = 2.1f;
    static constexpr float TutorialButtonsDelay = 3;

    Ref<DinoTokenEventSceneController> MainSceneController;
    Ref<Engine::Animator> RewardPopupAnimator;
    Ref<AtlasImage> RewardPopupImage;
    Ref<Engine::SceneObject> ClickBlocker;
    Ref<Engine::SceneObject> SunsetSky;
    Audio::AudioEventObject EventRewardClaimedAudio;
    /// That of the last binding; none for other data.
    std::shared_ptr<const TokenEventProgressionRowData> RowData;

    /// 0, 1 or 2: how far the egg has cracked for tokens held against a price of `maxTokenAmount`.
    static int CalculateEggStage(int tokenAmount, int maxTokenAmount);

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void DisableAdMesh() override;
    void SetActiveProgressButtonAndAdMesh(bool enoughTokensToClimb) override;
    void ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd, bool maxRungReached, bool finalStateActive,
                                 int materialSet, const std::shared_ptr<Reward>& reward) override;
    void SetSceneState(const TokenEventProgressionRowData& rowData);
    bool IsClaiming() const { return RewardAnimationCorutine.IsRunning(); }

protected:
    void OnActivated() override;
    void OnDestroyed() override;

    void EnableTutorial(bool isCalledFromSetData);
    void EnableTutorialAfterRegenerate();
    void EnableAdMeshActionAnimation();
    void DisableAdMeshVideoAvailability();
    void TutorialUpdateButtonsStatus() { SetActiveProgressButtonAndAdMesh(true); }

    Engine::Task<> StartRewardAnimationRoutine(std::function<void()> onClimbEnd, Engine::Sprite* rewardSprite, int rung,
                                               bool finalStateActive);
    Engine::Task<> StartTutorialRoutine();
    Engine::Task<> EnableProgressButtonAfterAdMeshActionAnimationComplete(bool enoughTokensToClimb);
    Engine::Task<> PlayAdMeshActionAnimation();
    Engine::Task<> TutorialPlayAdMeshActionAnimation(std::function<void()> onAdMeshActionAnimationCompleted);

    Engine::Task<> RewardAnimationCorutine;
    Engine::Task<> AdMeshActionAnimation;
    bool AdMeshActionPending = false;

private:
    int LastEggStage() const;
};

} // namespace Korvalen::Brisklane
