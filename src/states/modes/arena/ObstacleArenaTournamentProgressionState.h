/*
 * Declares a screen state whose work is spread over engine callbacks, animation handlers and
 * dialog handlers, so whatever must outlast one call is kept in private members. A phase and a
 * screen state, both readable from outside, sit beside the current stage and status. The displayed
 * stage and the reward stage are stored apart from the current one, so the three can differ while
 * the screen plays through its steps.
 */
#pragma once

#include "data/modes/ObstacleArenaTournament.h"
#include "flow/states/BaseDynamicState.h"
#include "states/home/HomeState.h"
#include "ui/events/arena/ObstacleArenaTournamentProgressionUiController.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

// Forward declarations are enough because the types appear here only behind pointers, references,
// shared_ptr or Dep. Code that looks inside one needs its full definition.
class BaseDialogState;
class BrskCurrencyManager;
class BrskVideoClipManager;
class Character3DManager;
class GameAudioEventManager;
class ObstacleArenaManager;
class TransportMetaCollectionManager;
class VaultInfoDialogManager;
class VaultManager;
struct ObstacleArenaCurrencyRewardDialogData;
struct Reward;

/// The arena tournament's map between its stages: the players gather, those who lost drop out, the stage's rewards
/// are handed out, and a helicopter carries the qualified ones to the next stage, whose run it then starts. After a
/// crash the player continues with a ticket or a video, or leaves. The tournament itself is the arena manager's.
class ObstacleArenaTournamentProgressionState
    : public BaseDynamicState<ObstacleArenaTournamentProgressionUiController> {
public:
    using NpcData = ObstacleArenaTournamentProgressionNpcData;
    using Screen = ObstacleArenaTournamentProgressionUiController;

    // The poses rise with the stage: 8.516666, then 13.166667, then 18.333334. The gaps are
    // unequal, about 4.65 and 5.17, so one pose cannot be computed from another.
    static constexpr float Stage1CompletedPose = 8.516666f;
    static constexpr float Stage2CompletedPose = 13.166667f;
    static constexpr float Stage3CompletedPose = 18.333334f;
    static constexpr const char* FinalRewardsBookmark = "FinalRewards";
    static constexpr const char* RewardCollectedSource = "ProgressionState.RewardCollected";
    static constexpr const char* FinalRewardCollectedSource = "ProgressionState.FinalRewardCollected";
    static constexpr int MaxRewardsPerDialog = 3;

    // The type is qualified because the member has the same name, which hides the class name
    // inside this scope. VideoClipManager and CurrencyManager differ from their types and need no
    // qualifier.
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::GameAudioEventManager> GameAudioEventManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskCurrencyManager> CurrencyManager;

    using BaseDynamicState::BaseDynamicState;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void Exit();

    ObstacleArenaProgressionPhase Phase() const { return _phase; }
    ObstacleArenaProgressionScreenState ScreenState() const { return _screenState; }

    static std::string BookmarkOf(ObstacleArenaStage stage);
    // Being static, it cannot read the current or displayed stage, so the caller must choose which
    // stage to pass.
    static float CompletedPoseOf(ObstacleArenaStage completedStage);

protected:
    std::string TemplateName() const override { return "ObstacleArenaTournamentProgression"; }
    void OnEnterAfterAnimation() override;

private:
    int CurrentPlayers() const;
    int TotalPlayers() const;
    // Leaves one place for the player: a displayed count of 10 gives 9 characters. The clamp keeps
    // the initial count of 0 from giving -1.
    int DisplayNonPlayerCharactersCount() const { return std::max(0, _displayPlayersCount - 1); }
    ObstacleArenaStage CompletedStage() const;
    std::string MainRewardId();

    void CreateNonPlayerCharacters(ObstacleArenaStage stage, int count, std::vector<NpcData>& list);
    void ConfigurePlatformRewards();
    void ReleasePlatformSprites();
    void ShowAliveUi();
    void ShowCrashedUi();
    void EnterPhase(ObstacleArenaProgressionPhase phase);
    void OnStageAnimationFinished();
    void OnChopperDropOffFinished();
    void HandleStageAnimationFinished();
    void HandleChopperDropOff();
    void OnDialogFullyClosed(BaseDialogState* dialog);
    void SendEntryAnalytics();

    void StartRewardCollection(ObstacleArenaStage stage);
    void CompleteRewardCollection();
    void ShowStageCompletionRewardDialog();
    bool IsCosmetic(const Reward* reward) const;
    std::shared_ptr<Reward> CosmeticRewardFor(ObstacleArenaStage stage);
    void CollectShownRewards(const ObstacleArenaCurrencyRewardDialogData& shown);
    // Both pointers arrive by reference, which adds no ownership. A callback that runs later must
    // capture copies to keep the data alive.
    void OnStageRewardDialogClosed(const std::shared_ptr<ObstacleArenaCurrencyRewardDialogData>& shown,
                                   const std::shared_ptr<Reward>& cosmetic);
    void StartFinalRewardCollection();
    bool IsStillUncollectedFinalReward(const Reward& reward);
    void CollectFinalReward(const Reward& reward);
    void OpenFinalRewardVault(const std::shared_ptr<Reward>& vault);
    void CollectFixedVault(const Reward& vault);
    void CompleteTournament();
    std::string TitleKeyOf(const Reward& reward) const;
    // The raw pointer carries no ownership. The caller also receives a callback through release,
    // of the same type that _platformRewardSpriteDisposers stores.
    Engine::Sprite* CosmeticSprite(const Reward& reward, std::function<void()>& release);

    void PlayGame();
    void StartStageRun();
    void ContinueAfterVideo();
    void HandleWatchVideoAction(const std::string& source);
    void CountSaveMe(const std::string& continueType);

    ObstacleArenaStage _currentStage = ObstacleArenaStage::Stage1;
    ObstacleArenaStatus _currentStatus = ObstacleArenaStatus::Alive;
    ObstacleArenaProgressionScreenState _screenState = ObstacleArenaProgressionScreenState::TournamentStart;
    ObstacleArenaProgressionPhase _phase = ObstacleArenaProgressionPhase::GatheringPlayers;
    ObstacleArenaStage _displayStage = ObstacleArenaStage::Stage1;
    int _displayPlayersCount = 0;
    std::vector<NpcData> _nonPlayerCharacters;
    std::vector<NpcData> _qualifiedNonPlayerCharacters;
    ObstacleArenaStage _rewardCollectionStage = ObstacleArenaStage::Stage1;
    bool _shouldEnterPhaseAfterAnimation = false;
    // This flag and the next three are independent, so their types do not stop several from being
    // set at once. Anyone adding another must decide which goes first.
    bool _shouldHandleStageAnimationFinishedAfterDialogClosed = false;
    bool _shouldContinueAfterChopperDropOffDialogClosed = false;
    bool _shouldContinueRewardCollectionAfterDialogClosed = false;
    bool _shouldCompleteTournamentAfterFinalRewardDialogClosed = false;
    // Null while no vault is waiting. Shared ownership keeps the reward alive between the calls
    // that store it and use it.
    std::shared_ptr<Reward> _finalVaultRewardToOpenAfterDialogClosed;
    // Belongs with the id below; change both together, or the target may be paired with an old id.
    HomeStateAutoOpenTarget _autoOpenTargetAfterTournament = HomeStateAutoOpenTarget::None;
    std::string _autoOpenTargetIdAfterTournament;
    bool _aliveUiCharactersInitialized = false;
    // Clearing this list does not run its callbacks, so each has to be called before it is
    // dropped.
    std::vector<std::function<void()>> _platformRewardSpriteDisposers;
    bool _exitDialogOpen = false;
};

} // namespace Korvalen::Brisklane
