#pragma once

#include "data/rewards/RewardData.h"
#include "engine/core/Dep.h"
#include "engine/core/time/DateTime.h"
#include "ui/run/gameover/GameOverUiControllerBase.h"

namespace Korvalen::Engine {
class Image;
class LayoutGroup;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class BuilderGoController;
class GameActionButton;
class GoogleOutOfRunUnit;
class ImageTextController;
class NativeAdBannerController;
class RunnerStateData;
class SharedEventsManager;
class TokenEventProgressBarController;
class TutorialManager;
class TweenSequencer;
class YardManager;

/// How an endless run ended.
struct GameOverStateData {
    int64_t Score = 0;
    int64_t Multiplier = 0;
    int BricksEarned = 0;
    /// The player's gold, with the run's.
    int GlobalBricks = 0;
    bool CanWatchVideoDoubleBars = false;
    bool IsHighScore = false;
    int VaultsAcquired = 0;
    bool DiamondVaultAcquired = false;
    const Brisklane::RunnerStateData* RunnerStateData = nullptr;
};

/// The result screen of the endless run. For a new player it ends by pointing at the builder or at the vault.
class GameOverUiController : public GameOverUiControllerBase {
public:
    /// What the screen needs besides the run's result.
    struct Context {
        Dep<Brisklane::YardManager> YardManager;
        Dep<Brisklane::TutorialManager> TutorialManager;
        Dep<Brisklane::SharedEventsManager> SharedEventsManager;
        std::shared_ptr<Brisklane::CurrencyState> CurrencyState;
        int VaultBalance = 0;
        bool LeaderboardsActive = false;
        bool CanOpenLeaderboards = false;
        bool DoubleItAlreadyUsed = false;
        bool TokenEventActive = false;
        std::optional<ProgressBarControllerInitData> ProgressBarData;
    };

    /// Lifts a tutorial's button over the dimmed screen.
    static constexpr int TutorialCanvasSortingOrder = 6;

    Ref<GameActionButtonPlus> CloseButton;
    Ref<GameActionButton> SkipAnimationsButton;
    Ref<GameActionButton> SkipAnimationsInnerButton;
    Ref<Engine::CanvasGroup> GoButtonPanel;
    Ref<BuilderGoController> GoButtonController;
    Ref<Brisklane::NativeAdBannerController> NativeAdBannerController;
    /// Optional.
    Ref<Brisklane::GoogleOutOfRunUnit> GoogleOutOfRunUnit;
    Audio::AudioEventObject AudioEventVault, AudioHighScore, AudioScoreCounter, AudioShowButton1, AudioShowButton2;

    // The score
    Ref<GameActionButton> ScoreButton;
    Ref<Engine::Text> ScoreText;
    Ref<Engine::LayoutGroup> ScoreHLG;
    Ref<Engine::RectTransform> ScorePanleRT;
    Ref<ImageTextController> MultiplierITC;
    Ref<Engine::SceneObject> LeaderboardsButton;
    Ref<Engine::SceneObject> HighScoreGlow;
    Ref<Engine::SceneObject> HighScoreTextGO;
    Engine::Curve ScoreIncreaseCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float ScoreIncreaseTime = 1;
    float FlashPercentageScore = 0.8f;

    // The gold, and an event's tokens
    /// The panel that holds the score, the gold and the tokens; it is as tall as the rows that it shows.
    Ref<Engine::RectTransform> Card;
    Ref<Engine::RectTransform> EarnedBricksTransform;
    Ref<Engine::RectTransform> DoubleItTransform;
    Ref<Engine::SceneObject> Separator;
    Ref<Engine::SceneObject> TokensCollectedPanel;
    Ref<Engine::Text> TokensCollectedText;
    Ref<Engine::Image> TokensCollectedIconCreative;
    float TokenIncreaseTime = 0.3f;
    Ref<TokenEventProgressBarController> ProgressBarController;
    Ref<TweenSequencer> ProgressBarEntrySequence;
    Audio::AudioEventObject AudioEventProgressBarOpen;

    // The builder and the vaults
    Ref<GameActionButton> BuildButton;
    Ref<Engine::CanvasGroup> BuildButtonCanvasGroup;
    Ref<Engine::Animator> BuildAnimator;
    Ref<Engine::SceneObject> BuildNotificationGO;
    Ref<GameActionButton> VaultButton;
    Ref<Engine::CanvasGroup> VaultButtonCanvasGroup;
    Ref<Engine::Animator> VaultAnimator;
    Ref<Engine::Text> VaultText;
    Ref<Engine::Image> AnimatedVaultImage;
    Engine::Sprite* DiamondVaultSprite = nullptr;

    /// Dims the whole screen, below the button of a tutorial.
    Ref<Engine::Image> MainTutorialPlate;
    Color TutorialDimPlatesColor = Color::Black;

    bool CanShowHandOnLeaderboardsButton = false;
    bool CanShowVaultTutorial = false;

    Event<> AnimationsEnded;
    Event<> OnHighScoreIncreased;
    Event<> ShowingHandOnVaultButton;
    /// True when the hint is given up, because there are no leaderboards to open.
    Event<bool> ShowingHandOnLeaderboardsButton;

    /// Gives the buttons their actions.
    void Init();
    void InitData(const GameOverStateData& data, const Context& context);
    void SetTokenButtonCreative(Engine::Sprite* icon);
    void UpdateVaultState(TimeSpan timeLeft, bool isFreeVaultReady, bool isVaultReady);
    void OnUpdate() override;
    void StartDoubleEarnedGoldBarsAnimation() override;
    void ResetAnimatorStateBuildAndVaultFlash();

    void InitGoogleAd(const std::string& screenName);
    bool IsGoogleAdInited() const;
    void DeInitGoogleAd();

    // For the clips
    void StartScoreIncrease();
    void StartTokenIncrease();
    void PlayVaultSound() { AudioEventVault.Play(); }
    void PlayHighScoreSound() { AudioHighScore.Play(); }
    void PlayButton1Sound() { AudioShowButton1.Play(); }
    void PlayButton2Sound() { AudioShowButton2.Play(); }
    void SetBuildButtonAlpha(float alpha);
    void SetVaultButtonAlpha(float alpha);
    void FadeOutEnd() override;

    // GameOverUiController.Tutorials.cpp
    void ToggleButtonsForTutorial(bool isTutorialDone);
    void DisableButtonsIfVaultTutorialNotDone();
    /// The entry's last event.
    void OnAnimationsEnd();
    void SetBuildTutorialOverlay(bool show) { SetButtonTutorialOverlay(show, *BuildButtonCanvasGroup); }
    void SetVaultTutorialOverlay(bool show) { SetButtonTutorialOverlay(show, *VaultButtonCanvasGroup); }
    void ToggleTutorialDimPlates(bool on);
    void SetAlphaOnDimPlates(float alpha);

private:
    void InitScore(const GameOverStateData& data, const Context& context);
    void InitTokens(const GameOverStateData& data, const Context& context);
    void InitBuildAndVaultButtons(const GameOverStateData& data, const Context& context);
    void DisplayTokenCount(bool active);
    void ShowSeparator(bool active);
    void FitCard();
    bool IsUpgradeAffordable() const;
    void UpdateScore();
    void UpdateTokens();
    void ScoreIncreaseDone();

    static void SetButtonTutorialOverlay(bool show, Engine::CanvasGroup& button);
    Engine::Task<> DimScreen();
    Engine::Task<> StartBuildTutorial();
    Engine::Task<> StartVaultTutorial();
    static bool IsGameOverSettled();
    void ShowHandOnVaultButton();
    void ShowHandOnLeaderboardsButton();

    Dep<YardManager> _yardManager;
    Dep<TutorialManager> _tutorialManager;
    CountUp _score;
    CountUp _tokens;
    int64_t _endScore = 0;
    /// None without a token event.
    std::optional<int> _tokensCollected;
    bool _isProgressionTokenEvent = false;
};

} // namespace Korvalen::Brisklane
