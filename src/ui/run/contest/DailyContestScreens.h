#pragma once

#include "data/rewards/Reward.h"
#include "data/run/RunnerMode.h"
#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"

#include <array>
#include <memory>

namespace Korvalen::Engine {
class Animator;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class CurrencyController;
class CurrencyState;
class GameActionButton;
class KvProgressBar;
class Localizer;
struct DailyContestData;
struct DailyContestOfferData;
struct SurvivalData;
struct SurvivalOfferData;
struct TimeTrialData;
struct TimeTrialOfferData;

/// A small badge of a contest's reward: the currency's picture and "+" its amount.
class DailyContestRewardController : public Engine::Component {
public:
    Ref<AtlasImage> CurrencyImage;
    Ref<Engine::Text> AmmountText;

    void SetData(const std::string& spriteName, int64_t amount);
    /// The reward's picture and amount; none hides the badge.
    void Show(const Reward* reward);
};

/// The rewards of a survival run along its checkpoints: the first slot pays at one checkpoint, the middle at three and
/// the last at the finish, the fifth.
class SurvivalRewardBarController : public Engine::Component {
public:
    static constexpr int SurvivalCheckpoints = 5;

    struct Reward {
        Ref<AtlasImage> Image;
        Ref<Engine::SceneObject> Checkmark;
        Ref<Engine::Text> TextAmount;
        std::string CurrencyId;
    };

    std::vector<Reward> Rewards;
    Ref<KvProgressBar> ProgressBar;

    /// Shows a prize in each slot, in order, and hides the slots past the prizes.
    void SetRewards(const RewardList& rewards);
    void SetSliderValue(float checkpointsPassed);
    void SetRewardStyle(Reward& slot, bool passed);
};

/// A time-trial difficulty's card: the time to beat on the day's track, the price and the rewards.
class DifficultyCellController : public Engine::Component {
public:
    Ref<Engine::Text> TimeText;
    std::vector<Ref<DailyContestRewardController>> RewardsList;
    Ref<GameActionButton> PriceButton;
    Ref<Engine::Text> PriceText;
    Ref<AtlasImage> PriceCurrency;

    void SetData(const std::shared_ptr<TimeTrialOfferData>& offer, int trackIndex);

protected:
    void OnCreated() override;
};

/// The daily contest's start screen: three time-trial cards, or the survival panel.
class DailyContestSelectionUiController : public StateControllerUiBehaviour {
public:
    std::shared_ptr<Brisklane::CurrencyState> CurrencyState;
    Ref<GameActionButton> CloseButton;
    Ref<GameActionButton> OpenIAPDynamiteButton;
    Ref<CurrencyController> BricksCurrencyController;
    Ref<CurrencyController> DynamiteCurrencyController;
    Ref<Engine::SceneObject> TimeTrialPanel;
    Ref<DifficultyCellController> DifficultyControllerEasy;
    Ref<DifficultyCellController> DifficultyControllerMedium;
    Ref<DifficultyCellController> DifficultyControllerHard;
    Ref<Engine::SceneObject> SurvivalPanel;
    Ref<SurvivalRewardBarController> RewardBarController;
    Ref<GameActionButton> SurvivalBuyButton;
    Ref<Engine::Text> SurvivalPriceDynamitesButtonAmount;

    void OnUpdate() override;
    /// Only the two contest kinds have a panel.
    void Init(RunnerMode mode);
    void SetEasyDifficultyData(const std::shared_ptr<TimeTrialOfferData>& offer, int trackIndex);
    void SetMediumDifficultyData(const std::shared_ptr<TimeTrialOfferData>& offer, int trackIndex);
    void SetHardDifficultyData(const std::shared_ptr<TimeTrialOfferData>& offer, int trackIndex);
    void SetSurvivalData(const std::shared_ptr<SurvivalOfferData>& offer);
    void SetDynamiteBuyButtonInteractable(bool interactable);

protected:
    void OnCreated() override;
};

/// The daily contest's result: passed with its rewards, or failed with one more try for a video or for dynamite.
class DailyContestGameOverUiController : public StateControllerUiBehaviour {
public:
    Ref<GameActionButton> CloseButton;
    Ref<GameActionButton> TryAgainVideoButton;
    Ref<GameActionButton> TryAgainDynamiteButton;
    Ref<Engine::Text> TryAgainDynamitePriceText;
    Ref<Engine::SceneObject> RewardPanel;
    Ref<Engine::SceneObject> FlexRewardPanel;
    Ref<GameActionButton> RewardButton;
    Ref<Engine::SceneObject> TryAgainPanel;
    std::vector<Ref<DailyContestRewardController>> RewardsList;
    Ref<Engine::SceneObject> TrophyImagePassed;
    Ref<Engine::SceneObject> TrophyImageFailed;
    Ref<Engine::SceneObject> TimeScore;
    Ref<Engine::SceneObject> TimeTypeImagePassed;
    Ref<Engine::SceneObject> TimeTypeImageFailed;
    Ref<Engine::SceneObject> ProgressBar;
    Ref<SurvivalRewardBarController> RewardBarController;
    Ref<Localizer> CongratulationsLocalizer;
    Ref<Engine::Text> TimeSpentText;
    Ref<Engine::Text> TimeLeftText;
    Audio::AudioEventObject AudioEventOnDailyContestLost;

    void SetData(const DailyContestData& data);
    void SetData(const TimeTrialData& data);
    void SetData(const SurvivalData& data, const RewardList& offerRewards);
    void SwitchScreen(bool completed);
    void SetRewards(const RewardList& rewards);
    void TryToPlayLostSound(const DailyContestData& data, bool playSound);
    bool TryAgainButtonVisible() const;

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
