#pragma once

#include "data/events/EventTime.h"
#include "engine/core/time/DateTime.h"
#include "flow/states/StateControllerBehaviour.h"

#include <memory>

namespace Korvalen::Engine {
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class BuilderGoController;
class CurrencyBarController;
class CurrencyState;
class GameActionButton;
class KvSelectable;
class Localizer;
class ProgressBarController;
class ScreenSwipeController;
struct ExtractionModeThemeAssets;
struct Reward;

/// One reward of a track: a character's picture, a vault's, or a currency's pile with its amount.
class ExtractionModeRewardController : public Engine::Component {
public:
    Ref<Engine::Image> RewardImage;
    Ref<AtlasImage> RewardAtlasImage;
    Ref<Engine::Text> AmountText;

    /// Kinds that it has no look for change nothing.
    void SetReward(const Reward& reward);
};

/// The centred track's progress: the parts held against the next reward's price, that reward and the one after it,
/// and the claim button.
class ExtractionModeRewardProgress : public Engine::Component {
public:
    Ref<ProgressBarController> ProgressBar;
    Ref<Engine::Image> CharacterPartImage;
    Ref<ExtractionModeRewardController> RewardImage;
    Ref<ExtractionModeRewardController> NextRewardImage;
    Ref<Engine::Text> CharacterPartAmountText;
    Ref<KvSelectable> ClaimBtn;
    Ref<AtlasImage> ClaimBtnBgImage;
    Ref<Engine::Text> ClaimBtnText;
    Engine::Sprite* ClaimBtnEnabledSprite = nullptr;
    Engine::Sprite* ClaimBtnDisabledSprite = nullptr;
    Color ClaimBtnEnabledTextColor{1, 1, 1, 1};
    Color ClaimBtnDisabledTextColor{0.8f, 0.8f, 0.8f, 1};

    /// "7/5" and a full bar.
    void SetProgress(int had, int required);
    void SetCharacterPartSprite(Engine::Sprite* sprite);
    void SetRewardSprite(const Reward& reward, const Reward& nextReward);
    void SetClaimBtnState(bool enabled);
};

/// The extraction event's screen: its header with the event's countdown, the arrows through the tracks' characters,
/// the centred track's progress, the trial character that a video lends, the rules and the start button.
class ExtractionModeUiController : public StateControllerUiBehaviour {
public:
    Ref<Engine::SceneObject> HeaderTimerPanel;
    Ref<Engine::SceneObject> HeaderTimerClock;
    Ref<Engine::Text> HeaderTimerText;
    Ref<Engine::SceneObject> HeaderEventExpiredText;
    Ref<Engine::Image> BackgroundImage;
    Ref<Engine::Image> HeaderImage;
    Ref<Engine::Image> TrialCharacterImage;
    Ref<Engine::SceneObject> TrialAdsButtonObj;
    Ref<ExtractionModeRewardProgress> RewardProgress;
    Ref<Brisklane::CurrencyBarController> CurrencyBarController;
    Ref<Engine::SceneObject> NotificationMarkLeft;
    Ref<Engine::SceneObject> NotificationMarkRight;
    Ref<Engine::Image> RewardInfoIconImage;
    Ref<Localizer> RewardInfoTextLocalizer;
    Ref<BuilderGoController> GoButtonImageController;
    Ref<GameActionButton> LeftButton;
    Ref<GameActionButton> RightButton;
    Ref<GameActionButton> RuleButton;
    /// The carousel's swipes, when it has them.
    Ref<ScreenSwipeController> SwipeController;

    void SetThemeAssets(const ExtractionModeThemeAssets* theme);
    /// By the device's local clock.
    void SetHeaderTimerEndTime(EventTime endTime) { _headerTimerEndTime = endTime; }
    void UpdateHeaderTimer();
    void SetButtonsActive(bool left, bool right);
    void SetTrialCharacterSprite(Engine::Sprite* sprite);
    void SetTrialAdsButtonVisible(bool visible);
    void TrySetUiInteractable(bool interactable);
    void UpdateCurrencyBar(const CurrencyState& state);
    void SetNotificationMarkLeftActive(bool active);
    void SetNotificationMarkRightActive(bool active);
    void SetRewardInfo(const std::string& key, Engine::Sprite* partSprite);

protected:
    void OnCreated() override;

private:
    EventTime _headerTimerEndTime;
};

} // namespace Korvalen::Brisklane
