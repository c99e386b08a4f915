/*
 * Drives the seven-day sign-in screen: a row of day cards, one action button and a countdown. The
 * screen keeps the day data, hands it to the calendar, and derives the button's look from the
 * selected day's status and whether a video is available. Every change of data, selection or video
 * ends in UpdateButtonStatus, so these calls may come in any order; until there is data and a
 * valid day, the button is left alone. Days count from 1 while the lists count from 0. The
 * countdown is separate and is refreshed on each update.
 */
#include "ui/events/signin/SevenDaysSignInUiController.h"

#include "data/common/CachedSprite.h"
#include "data/common/TextureNames.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/text/Format.h"
#include "engine/core/time/Countdown.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int Days = 7;

// A medium pile of the currencies that have piles, and any other currency's own picture of a reward.
std::optional<std::string> DayCardSprite(std::string_view currencyId) {
    static constexpr std::pair<std::string_view, std::string_view> Piles[] = {
        {"bar-gold", "img_GoldMediumPile_UI_TEX"},
        {"diamond", "img_DiamondMediumPile_UI_TEX"},
        {"dynamite", "img_DynamiteMediumPile_UI_TEX"},
    };
    for (const auto& [currency, pile] : Piles)
        if (currency == currencyId) return std::string(pile);
    // The result may be empty, and SetUpCurrencyReward then hides the icon.
    return TextureNames::GetSpriteNameForCurrencyType(currencyId, TextureNames::CurrencyImageType::Reward);
}

bool TextsLoaded() {
    // The order matters: the instance is asked for its language only once the manager is known to
    // be initialised.
    return L10n::IsLocalizationManagerInitialised() && L10n::LocalizationManagerInstance().IsLanguageLoaded();
}

template <class T>
void Show(const Ref<T>& component, bool visible) {
    // A reference that is not set is skipped, so a card or button may lack the component.
    if (component) component->Owner().SetActive(visible);
}

void CheckDays(const std::vector<SignInDayData>& days) {
    // Both the screen and the calendar check this before they change anything, so a list of the
    // wrong length throws and leaves the earlier days in place.
    if (days.size() != Days) throw Engine::ArgumentError(Engine::Format("Invalid day data, length must be {0}!", Days));
}

} // namespace

DESCRIBE_ENUM(ClaimStatus, Locked, FreeAvailable, ADAvailable, Claimed);

DESCRIBE(SignInRewardCardController, Engine::Component) {
    REQUIRED(RewardCardButton);
    REQUIRED(RewardIcon);
    REQUIRED(VaultIcon);
    REQUIRED(CharacterIcon);
    REQUIRED(Mask);
    REQUIRED(LockImg);
    REQUIRED(CollectedImg);
    REQUIRED(SelectedBorder);
    REQUIRED(TitleText);
    REQUIRED(AmountText);
}

DESCRIBE(SignInDaySelectionController, Engine::Component) {
    REQUIRED(RewardCards);
}

DESCRIBE(SignInButtonController, Engine::Component) {
    REQUIRED(Button);
    REQUIRED(Background);
    REQUIRED(Text);
    REQUIRED(DescriptionText);
    REQUIRED(IconContainer);
    REQUIRED(PlayIcon);
    REQUIRED(CollectedIcon);
    REQUIRED(SignInBackground);
    REQUIRED(WatchAdBackground);
    REQUIRED(DisabledBackground);
}

DESCRIBE(SevenDaysSignInUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(CurrencyBar);
    REQUIRED(Background);
    REQUIRED(Header);
    REQUIRED(SignInSelection);
    REQUIRED(SignInButton);
    REQUIRED(TimerText);
    REQUIRED(Timer);
    REQUIRED(ExpiredText);
}

// A day's card.

void SignInRewardCardController::SetDayNumber(int day) {
    // The number serves twice: SetSelectedDay compares it to find the card, and the click carries
    // it as its payload.
    _dayNo = day;
    TitleText->SetContent(L10n::GetText(DaysL10N, day));
    RewardCardButton->RegisterClick(GameAction::SignInDaySelected, Payload(day));
}

void SignInRewardCardController::SetReward(const Reward& reward) {
    switch (reward.Type) {
    case RewardType::Currency: return SetUpCurrencyReward(reward);
    case RewardType::Character: return SetUpCharacterReward(reward);
    // Every type other than currency and character lands here, so a new reward type is drawn as a
    // vault unless it gets its own case.
    default: return SetUpVaultReward(reward);
    }
}

void SignInRewardCardController::SetUpCurrencyReward(const Reward& reward) {
    Show(CharacterIcon, false);
    Show(VaultIcon, false);
    // Shortened from a million, so that a gift of the cap fits its card.
    AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountSemiShort(reward.Amount));
    const std::optional<std::string> sprite = DayCardSprite(reward.CurrencyId);
    if (sprite) RewardIcon->SetSpriteName(*sprite);
    Show(AmountText, true);
    // A currency without a picture shows its amount alone, never another currency's pile.
    Show(RewardIcon, sprite.has_value());
}

void SignInRewardCardController::SetUpVaultReward(const Reward& reward) {
    Show(AmountText, false);
    Show(CharacterIcon, false);
    Show(RewardIcon, false);
    // The vaults and the lucky cards; a card shows no other day's picture for a kind that has none.
    const std::optional<std::string> sprite = TextureNames::GetSpriteNameForRewardType(reward.Type);
    if (sprite) VaultIcon->SetSpriteName(*sprite);
    Show(VaultIcon, sprite.has_value());
}

void SignInRewardCardController::SetUpCharacterReward(const Reward& reward) {
    Show(RewardIcon, false);
    Show(AmountText, false);
    Show(VaultIcon, false);
    // The cached sprite wins when the reward has one; the plain sprite is the fallback.
    CharacterIcon->SetSprite(reward.CachedSprite ? reward.CachedSprite->Sprite() : reward.Sprite);
    Show(CharacterIcon, true);
}

void SignInRewardCardController::SetAsLocked() {
    SelectedBorder->SetActive(false);
    Mask->SetActive(true);
    LockImg->SetActive(true);
    CollectedImg->SetActive(false);
}

// The selection border is left as it is here, whereas locking and collecting clear it. To mark a
// locked or claimed day, call SetSelected after the status is applied.
void SignInRewardCardController::SetAsAvailable() {
    Mask->SetActive(false);
    LockImg->SetActive(false);
    CollectedImg->SetActive(false);
}

void SignInRewardCardController::SetAsCollected() {
    SelectedBorder->SetActive(false);
    Mask->SetActive(true);
    LockImg->SetActive(false);
    CollectedImg->SetActive(true);
}

void SignInRewardCardController::SetSelected(bool selected) {
    SelectedBorder->SetActive(selected);
}

// The calendar.

void SignInDaySelectionController::OnCreated() {
    for (size_t i = 0; i < RewardCards.size(); ++i) {
        // The card's place in the list makes its day: index 0 is day 1 and index 6 is day 7.
        RewardCards[i]->SetDayNumber(static_cast<int>(i) + 1);
        RewardCards[i]->SetSelected(false);
    }
}

void SignInDaySelectionController::SetDaysData(const std::vector<SignInDayData>& days) {
    CheckDays(days);
    // The length of the data is fixed but that of the card list is not, so the loop stops at the
    // shorter of the two.
    for (size_t i = 0; i < days.size() && i < RewardCards.size(); ++i) {
        SignInRewardCardController& card = *RewardCards[i];
        // A day without a reward keeps the picture its card already has, and its status is still
        // applied.
        if (days[i].Reward) card.SetReward(*days[i].Reward);
        switch (days[i].Status) {
        case ClaimStatus::FreeAvailable:
        case ClaimStatus::ADAvailable: card.SetAsAvailable(); break;
        case ClaimStatus::Claimed: card.SetAsCollected(); break;
        case ClaimStatus::Locked: card.SetAsLocked(); break;
        }
    }
}

void SignInDaySelectionController::SetSelectedDay(int day) {
    _selectedDay = day;
    // At most the cards with this number keep a border; a day that no card carries clears them
    // all.
    for (const auto& card : RewardCards) card->SetSelected(card->DayNumber() == day);
}

// The action button.

void SignInButtonController::SetLook(Engine::Sprite* background, const std::string& text, Engine::Color color,
                                     bool interactable) {
    // The looks for a missing video, a claimed day and a waiting day register no click of their
    // own; they rely on the button not being interactable.
    Button->SetInteractable(interactable);
    Background->SetSprite(background);
    Text->SetContent(text);
    Text->SetColor(color);
}

void SignInButtonController::SetAsSignIn() {
    // The payload is built here from SelectedDay, so the day must be set before the look. The
    // screen's SetSelectedDay keeps that order.
    Button->RegisterClick(GameAction::SignIn, Payload(SelectedDay));
    SetLook(SignInBackground, L10n::GetText(SignInL10NKey), ClaimTextColor, true);
    IconContainer->SetActive(false);
    Show(DescriptionText, false);
}

void SignInButtonController::SetAsWatchAd() {
    Button->RegisterClick(GameAction::WatchVideo, Payload(SelectedDay));
    SetLook(WatchAdBackground, L10n::GetText(WatchAdL10NKey), WatchAdTextColor, true);
    IconContainer->SetActive(true);
    PlayIcon->SetActive(true);
    CollectedIcon->SetActive(false);
    DescriptionText->SetContent(L10n::GetText(ExtraRewardL10NKey));
    Show(DescriptionText, true);
}

void SignInButtonController::SetAsAdNotAvailable() {
    SetLook(DisabledBackground, L10n::GetText(WatchAdL10NKey), DisabledTextColor, false);
    IconContainer->SetActive(true);
    PlayIcon->SetActive(true);
    CollectedIcon->SetActive(false);
    Show(DescriptionText, true);
}

void SignInButtonController::SetAsClaimed() {
    SetLook(DisabledBackground, L10n::GetText(ClaimedL10NKey), DisabledTextColor, false);
    IconContainer->SetActive(true);
    PlayIcon->SetActive(false);
    CollectedIcon->SetActive(true);
    Show(DescriptionText, false);
}

void SignInButtonController::SetAsReceiveIn(int days) {
    // A wait of one day has its own text key, for the singular; other counts share the second key.
    const std::string text = days == 1 ? L10n::GetText(ReceiveInOneL10NKey, 1) : L10n::GetText(ReceiveInL10NKey, days);
    SetLook(DisabledBackground, text, DisabledTextColor, false);
    IconContainer->SetActive(false);
    Show(DescriptionText, false);
}

// Replaces the description, so it has to run after the look is set: several looks hide that text.
void SignInButtonController::ShowFallbackText(int amount) {
    DescriptionText->SetContent(L10n::GetText(FallbackRewardL10NKey, amount));
    Show(DescriptionText, true);
}

// The screen.

void SevenDaysSignInUiController::SetDayData(const std::vector<SignInDayData>& days) {
    CheckDays(days);
    _daysData = days;
    SignInSelection->SetDaysData(_daysData);
    UpdateButtonStatus();
}

void SevenDaysSignInUiController::SetSelectedDay(int day) {
    // Compared before the calendar takes the new day, while it still holds the old one. Moving to
    // another day lets the video offer be reported again on return; choosing the same day twice
    // does not.
    if (day != SignInSelection->SelectedDay()) _lastAdShowEventDay = 0;
    SignInButton->SelectedDay = day;
    SignInSelection->SetSelectedDay(day);
    UpdateButtonStatus();
}

void SevenDaysSignInUiController::SetVideoAvailable(bool available) {
    _videoAvailable = available;
    UpdateButtonStatus();
}

void SevenDaysSignInUiController::UpdateButtonStatus() {
    if (_daysData.empty()) return;
    const int day = SignInSelection->SelectedDay();
    // A day outside 1 to 7 would index past the data, so the button keeps its last look.
    if (day < 1 || day > static_cast<int>(_daysData.size())) return;
    const SignInDayData& data = _daysData[day - 1];
    switch (data.Status) {
    // With days 1 and 2 claimed and the rest locked, the first locked index is 2: day 3 gives 3 -
    // 2 = 1 day to wait, and day 5 gives 3.
    case ClaimStatus::Locked: SignInButton->SetAsReceiveIn(day - GetFirstLockedIndex()); break;
    case ClaimStatus::FreeAvailable: SignInButton->SetAsSignIn(); break;
    case ClaimStatus::ADAvailable:
        if (_videoAvailable) {
            // The offer is reported only when a video can really be watched, not for the disabled
            // look.
            SendVideoOfferShowEvent(day);
            SignInButton->SetAsWatchAd();
        } else {
            SignInButton->SetAsAdNotAvailable();
        }
        break;
    case ClaimStatus::Claimed: SignInButton->SetAsClaimed(); break;
    }
    // Comes after the switch, because the sign-in, claimed and waiting looks would hide the
    // fallback text again.
    if (data.ShowFallbackText) SignInButton->ShowFallbackText(data.FallbackRewardAmount);
}

void SevenDaysSignInUiController::SendVideoOfferShowEvent(int day) {
    // UpdateButtonStatus runs often, so one stay on a day reports once: if the video goes and
    // comes back while day 4 is selected, no second event is sent.
    if (_lastAdShowEventDay == day) return;
    _lastAdShowEventDay = day;
    BigQueryEventBuilder::Create("video-offers", "object-show")
        .SetP1("video")
        .SetP2("signin-rewards")
        .SetP5(std::to_string(day))
        .Add();
}

void SevenDaysSignInUiController::SetBackground(Engine::Sprite* sprite) {
    Background->SetSprite(sprite);
}

void SevenDaysSignInUiController::SetHeaderCreative(Engine::Sprite* sprite) {
    // A header that did not come leaves its place empty rather than drawing a blank panel.
    Header->Owner().SetActive(sprite != nullptr);
    Header->SetSprite(sprite);
    Header->SetPreserveAspect(true);
}

void SevenDaysSignInUiController::SetTimerEndDate(EventTime end) {
    // Only stored here; the next OnUpdate shows it.
    _timerEndDate = end;
}

void SevenDaysSignInUiController::UpdateCurrencyBar(const CurrencyState& state) {
    CurrencyBar->UpdateCurrency(state);
}

// Counts from 0 and gives -1 when no day is locked. Its caller asks only for a day that is itself
// locked, so it gets a real index.
int SevenDaysSignInUiController::GetFirstLockedIndex() const {
    for (size_t i = 0; i < _daysData.size(); ++i)
        if (_daysData[i].Status == ClaimStatus::Locked) return static_cast<int>(i);
    return -1;
}

void SevenDaysSignInUiController::OnUpdate() {
    // Until the texts are loaded, neither the timer nor the expired text is touched.
    if (!TextsLoaded()) return;
    const TimeSpan remaining = Engine::Countdown::Until(_timerEndDate);
    // The last fraction of a second counts as expired: 0.4 seconds left shows the expired text,
    // exactly 1 second still shows the timer.
    const bool expired = remaining < TimeSpan::FromSeconds(1);
    Timer->SetActive(!expired);
    ExpiredText->SetActive(expired);
    if (!expired) TimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(remaining));
}

} // namespace Korvalen::Brisklane
