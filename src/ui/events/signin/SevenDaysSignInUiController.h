#pragma once

#include "data/events/EventTime.h"
#include "data/rewards/Reward.h"
#include "engine/core/time/DateTime.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include <array>
#include <memory>
#include <vector>

namespace Korvalen::Engine {
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class CurrencyBarController;
class CurrencyState;
class GameActionButtonPlus;

enum class ClaimStatus { Locked, FreeAvailable, ADAvailable, Claimed };

/// One day of the calendar, as the sign-in state has worked it out.
struct SignInDayData {
    std::shared_ptr<Reward> Reward;
    ClaimStatus Status = ClaimStatus::Locked;
    /// The day's character is owned already, so this much is paid in its place.
    bool ShowFallbackText = false;
    int FallbackRewardAmount = 0;
};

/// One day's card: its title, its reward's picture and amount, and whether it is locked, open or collected.
class SignInRewardCardController : public Engine::Component {
public:
    static constexpr const char* DaysL10N = "7daysignin.day";

    Ref<GameActionButtonPlus> RewardCardButton;
    Ref<AtlasImage> RewardIcon;
    Ref<AtlasImage> VaultIcon;
    Ref<Engine::Image> CharacterIcon;
    Ref<Engine::SceneObject> Mask;
    Ref<Engine::SceneObject> LockImg;
    Ref<Engine::SceneObject> CollectedImg;
    Ref<Engine::SceneObject> SelectedBorder;
    Ref<Engine::Text> TitleText;
    Ref<Engine::Text> AmountText;

    int DayNumber() const { return _dayNo; }
    void SetDayNumber(int day);
    void SetReward(const Reward& reward);
    void SetAsLocked();
    void SetAsAvailable();
    void SetAsCollected();
    void SetSelected(bool selected);
    void SetUpCurrencyReward(const Reward& reward);
    void SetUpVaultReward(const Reward& reward);
    void SetUpCharacterReward(const Reward& reward);

private:
    int _dayNo = 0;
};

/// The seven cards, day 1 first, and which of them is selected.
class SignInDaySelectionController : public Engine::Component {
public:
    std::vector<Ref<SignInRewardCardController>> RewardCards;

    /// Throws ArgumentError unless there are exactly seven days.
    void SetDaysData(const std::vector<SignInDayData>& days);
    int SelectedDay() const { return _selectedDay; }
    void SetSelectedDay(int day);

protected:
    void OnCreated() override;

private:
    int _selectedDay = 1;
};

/// The one button under the calendar: sign in, watch a video for the extra reward, claimed, or days to wait.
class SignInButtonController : public Engine::Component {
public:
    static constexpr const char* SignInL10NKey = "7daysignin.signin";
    static constexpr const char* ClaimedL10NKey = "7daysignin.claimed";
    static constexpr const char* WatchAdL10NKey = "watch_ad_short";
    static constexpr const char* ReceiveInL10NKey = "7daysignin.futureReward";
    static constexpr const char* ReceiveInOneL10NKey = "7daysignin.futureReward-singular";
    static constexpr const char* ExtraRewardL10NKey = "7daysignin.extrarewards";
    static constexpr const char* FallbackRewardL10NKey = "7daysignin.fallbacknote";
    static constexpr Engine::Color WatchAdTextColor = Engine::Color::FromRgb(0x96241A);
    static constexpr Engine::Color ClaimTextColor = Engine::Color::FromRgb(0x1C6D0B);
    static constexpr Engine::Color DisabledTextColor = Engine::Color::FromRgb(0x353535);

    Ref<GameActionButtonPlus> Button;
    Ref<Engine::Image> Background;
    Ref<Engine::Text> Text;
    Ref<Engine::Text> DescriptionText;
    Ref<Engine::SceneObject> IconContainer;
    Ref<Engine::SceneObject> PlayIcon;
    Ref<Engine::SceneObject> CollectedIcon;
    Engine::Sprite* SignInBackground = nullptr;
    Engine::Sprite* WatchAdBackground = nullptr;
    Engine::Sprite* DisabledBackground = nullptr;
    int SelectedDay = 1;

    void SetAsSignIn();
    void SetAsWatchAd();
    void SetAsAdNotAvailable();
    void SetAsClaimed();
    void SetAsReceiveIn(int days);
    void ShowFallbackText(int amount);

private:
    void SetLook(Engine::Sprite* background, const std::string& text, Engine::Color color, bool interactable);
};

/// The sign-in screen. It decides nothing: the sign-in state fills it with the days and hears its actions.
class SevenDaysSignInUiController : public DynamicStateControllerUiBehaviour {
public:
    Ref<CurrencyBarController> CurrencyBar;
    Ref<Engine::Image> Background;
    Ref<Engine::Image> Header;
    Ref<SignInDaySelectionController> SignInSelection;
    Ref<SignInButtonController> SignInButton;
    Ref<Engine::Text> TimerText;
    Ref<Engine::SceneObject> Timer;
    Ref<Engine::SceneObject> ExpiredText;

    /// Throws ArgumentError unless there are exactly seven days.
    void SetDayData(const std::vector<SignInDayData>& days);
    void SetSelectedDay(int day);
    void SetVideoAvailable(bool available);
    void UpdateButtonStatus();
    void SetBackground(Engine::Sprite* sprite);
    void SetHeaderCreative(Engine::Sprite* sprite);
    /// On the local clock.
    void SetTimerEndDate(EventTime end);
    void UpdateCurrencyBar(const CurrencyState& state);
    int GetFirstLockedIndex() const;
    void OnUpdate() override;

    const std::vector<SignInDayData>& DaysData() const { return _daysData; }

private:
    void SendVideoOfferShowEvent(int day);

    EventTime _timerEndDate;
    std::vector<SignInDayData> _daysData;
    bool _videoAvailable = false;
    int _lastAdShowEventDay = 0;
};

} // namespace Korvalen::Brisklane
