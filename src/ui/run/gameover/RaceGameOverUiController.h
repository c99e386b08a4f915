#pragma once

#include "data/rewards/RewardData.h"
#include "engine/core/math/Curve.h"
#include "ui/run/gameover/CountUp.h"
#include "ui/run/gameover/GameOverUiControllerBase.h"

#include <optional>

namespace Korvalen::Engine {
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;
class PlayerTimeController;
class SharedEventsManager;
class TokenEventProgressBarController;
class TweenSequencer;
class UiPositionInterpolator;

/// The result of a race: the three finishers on the podium with the winner's glow, the race points, the vaults won,
/// the gold with its offer to double it, and the progress of a sports token event. Its clips set the pace.
class RaceGameOverUiController : public GameOverUiControllerBase {
public:
    Ref<Engine::ParticleSystem> ConfettiPS;
    Ref<GameActionButton> LeaderboardsButton;
    Ref<GameActionButton> VaultButton;
    Ref<Engine::Text> VaultText;
    Ref<Engine::Text> PointsRewardText;
    Ref<Engine::RectTransform> GlowLight;
    Ref<PlayerTimeController> FirstPlayer, SecondPlayer, ThirdPlayer;
    Audio::AudioEventObject AudioEventVault, AudioShowButton1;
    Ref<Engine::RectTransform> MiddlePanelRect;
    /// Where the state puts the three characters.
    Ref<Engine::Transform> FirstPlacePos, SecondPlacePos, ThirdPlacePos;
    Ref<UiPositionInterpolator> PlayerPanelPositionInterpolator;
    Ref<Engine::SceneObject> PanelRewardToken;
    Ref<Engine::SceneObject> PanelTokensCollected;
    Ref<Engine::Text> TokensCollectedText;
    Ref<Engine::Image> TokensCollectedImage;
    Ref<TokenEventProgressBarController> ProgressBarController;
    Engine::Curve ScoreIncreaseCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Audio::AudioEventObject AudioEventProgressBarOpen;
    Ref<TweenSequencer> ProgressBarEntrySequence;
    float TokenIncreaseTime = 0.3f;

    void OnUpdate() override;
    void InitData(int vaultsAcquired, int vaultBalance, int maxVaults, Dep<SharedEventsManager> analytics,
                  Engine::Sprite* tokenImage, int tokensCollected,
                  const std::optional<ProgressBarControllerInitData>& progressBarData);
    void SetDoubleBarsVideoIconVisibility(bool video);
    /// Off when the result is entered again from the shop, so that its entry does not play twice.
    void SetEntryAnimationEnabled(bool enabled);
    void SetVaultAnimation(bool enabled);
    void SetPlayerPosition(int place);
    void SetGlowPosition(int place);
    void SetPointsRewardText(const std::string& text);
    void UpdateVaultState(TimeSpan timeLeft, bool isFreeVaultReady, bool isVaultReady);
    void SetMiddlePanelScale(float scale);
    /// For the screen shapes 9:16, 2:3, 3:4 and 4:5.
    void SetPlayerPanelPositions(float position916, float position23, float position34, float position45);

    // For the clips
    void StartTokenIncrease();
    void StartScoreIncrease() { CanSkipCurrentAnimation = false; }
    void StartConfettiAnimation();
    void PlayFirstPlaceSound();
    void PlaySecondPlaceSound();
    void PlayThirdPlaceSound();
    void PlayVaultSound() { AudioEventVault.Play(); }
    void PlayButton1Sound() { AudioShowButton1.Play(); }

protected:
    void OnCreated() override;

private:
    void UpdateTokens();

    CountUp _tokens;
    int _tokensCollected = 0;
    bool _isProgressionTokenEvent = false;
};

} // namespace Korvalen::Brisklane
