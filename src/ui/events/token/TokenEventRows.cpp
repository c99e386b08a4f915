/*
 * Fills the rows of the token-event list from the list's records. A view's SetData first hands the
 * record to the base, which keeps it and sets the tint, and most views then check that it is their
 * own kind before they move its pictures, colours and texts into the template's objects. A row of
 * offers goes one step further and gives each deal to a tile, which registers the button's action.
 * Views are reused for one record after another, so binding also resets panels, tiles and marks.
 * After that the timer row updates itself each frame, while wobbles and late check marks wait for
 * a call.
 */
#include "ui/events/token/TokenEventRows.h"

#include "data/common/CachedSprite.h"
#include "data/common/CurrencyTable.h"
#include "data/common/TextureNames.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Countdown.h"
#include "engine/scene/SceneObject.h"
#include "events/token/TokenEventManager.h"
#include "foundation/localization/L10n.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/text/StyleableText.h"

namespace Korvalen::Brisklane {

namespace {

// Hashed once when the program starts, so that starting a wobble needs no string work. The name
// must match a state in the animators of the templates.
const int WobbleState = Engine::Animator::StringToHash("Wobble");

void PlayWobble(const Ref<Engine::Animator>& animator) {
    if (animator) animator->Play(WobbleState, -1, 0.0f);
}

// Lets a template leave out an optional object: a missing one is passed over, so callers need no
// test of their own.
void SetShown(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The order matters: the manager is asked for its language only once it is known to be
// initialised.
bool TextsLoaded() {
    return L10n::IsLocalizationManagerInitialised() && L10n::LocalizationManagerInstance().IsLanguageLoaded();
}

/// "9:05": hours as they are, minutes in two digits.
std::string TimeOfDayText(TimeSpan time) {
    return fmt::format("{}:{:02}", time.Hours(), time.Minutes());
}

} // namespace

Engine::Sprite* SpriteOrNone(const std::shared_ptr<CachedSprite>& picture) {
    return picture ? picture->Sprite() : nullptr;
}

// In these descriptions a member marked REQUIRED is used below without a null test, while an
// object reference marked FIELD is tested first or passed through a helper that tests it. Turning
// a REQUIRED into a FIELD therefore calls for a test wherever the member is used.
DESCRIBE(BrskScrollerCellView, RecyclingCellView) {
    FIELD(TutorialTint);
}

// Overrides call this before anything else, so Data() and the tint follow the new record even when
// the override then turns the record away. A null record is allowed here and hides the tint.
void BrskScrollerCellView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    _data = data;
    if (TutorialTint) TutorialTint->SetActive(data && data->UseTint);
}

DESCRIBE(TokenEventHeaderView, BrskScrollerCellView) {
    FIELD(HeaderTitleBackgroundImage);
    REQUIRED(TitleText);
    REQUIRED(SubtitleText);
    FIELD(SubtitleTokenImage);
}

void TokenEventHeaderView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* header = Engine::CastTo<const TokenEventHeaderRowData>(data.get());
    if (!header) return;
    TrySetTitleBackground(*header);
    // The styles are optional. A record without one leaves the text in the style it had, whereas
    // the token's picture below is set even when there is none.
    if (header->HeaderTitleData) TitleText->SetStyle(*header->HeaderTitleData);
    if (header->HeaderSubtitleData) SubtitleText->SetStyle(*header->HeaderSubtitleData);
    if (SubtitleTokenImage) SubtitleTokenImage->SetSprite(SpriteOrNone(header->TokenIcon));
}

// Unlike the token's picture, a missing background never clears the image; the one already there
// stays.
void TokenEventHeaderView::TrySetTitleBackground(const TokenEventHeaderRowData& header) {
    Engine::Sprite* background = SpriteOrNone(header.HeaderTitleBackgroundCreative);
    if (background && HeaderTitleBackgroundImage) HeaderTitleBackgroundImage->SetSprite(background);
}

DESCRIBE(TokenEventTimerRowView, BrskScrollerCellView) {
    REQUIRED(TimerText);
    REQUIRED(TimerPanel);
    REQUIRED(EventExpiredPanel);
    FIELD(ExpiredTextIcon);
    FIELD(RichText);
    FIELD(TextOutline);
}

// Starts the countdown afresh, since a reused row may still show the expired message of its former
// record. Missing colours or a missing icon leave what the row had.
void TokenEventTimerRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* timer = Engine::CastTo<const TokenEventTimerRowData>(data.get());
    if (!timer) return;
    _expirationTime = timer->Time;
    if (ExpiredTextIcon && timer->Icon) ExpiredTextIcon->SetSprite(timer->Icon);
    // Has to be cleared before UpdateTimer is called below, which returns at once while it is set.
    _eventExpired = false;
    TimerPanel->SetActive(true);
    EventExpiredPanel->SetActive(false);
    if (RichText && timer->TextColor) RichText->SetColor(*timer->TextColor);
    if (TextOutline && timer->TextOutlineColor) TextOutline->SetEffectColor(*timer->TextOutlineColor);
    // Fills in the time right away rather than leaving the former text until the next frame. If
    // the event is already over, this call swaps the panels just set.
    UpdateTimer();
}

// Runs every frame. Until the language is loaded it changes nothing, neither the text nor the
// panels, and a later frame catches up. Before the first SetData the expired flag is still true,
// so an unbound row does nothing either.
void TokenEventTimerRowView::UpdateTimer() {
    if (_eventExpired || !TextsLoaded()) return;
    const TimeSpan remaining = Engine::Countdown::Until(_expirationTime);
    // The last second already counts as over: with 1.5 seconds left the time is still shown, with
    // 0.8 the row switches. An end in the past gives a negative span and takes the same path.
    if (remaining <= TimeSpan::FromSeconds(1)) return ToggleToExpired();
    TimerText->SetContent(TimerTextHelper::GetFormattedTimerText(remaining));
}

// The flag stops the later frames from doing any work. Only another SetData brings the countdown
// back.
void TokenEventTimerRowView::ToggleToExpired() {
    _eventExpired = true;
    TimerPanel->SetActive(false);
    EventExpiredPanel->SetActive(true);
}

DESCRIBE(TokenEventTextView, BrskScrollerCellView) {
    REQUIRED(Icon);
    REQUIRED(Text);
    FIELD(TextOutline);
    FIELD(WobbleAnimator);
}

void TokenEventTextView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* text = Engine::CastTo<const TokenEventTextRowData>(data.get());
    if (!text) return;
    Icon->SetSprite(SpriteOrNone(text->TokenSprite));
    Text->SetColor(text->TextColor);
    if (TextOutline) TextOutline->SetEffectColor(text->TextOutlineColor);
}

void TokenEventTextView::ActivateWobble() {
    PlayWobble(WobbleAnimator);
}

DESCRIBE(TokenEventVideoRowView, BrskScrollerCellView) {
    REQUIRED(VideoButton);
    FIELD(WobbleAnimator);
    REQUIRED(Text);
    FIELD(TextColorAdAvailable);
    FIELD(TextColorAdUnavailable);
    REQUIRED(TokenImage);
    FIELD(ChestImage);
    FIELD(WateringCanImage);
    FIELD(GiftboxImage);
    FIELD(EggImage);
    FIELD(TrophyImage);
    FIELD(RecycleImage);
    FIELD(SnakeImage);
    REQUIRED(BackgroundAdAvailable);
    REQUIRED(BackgroundAdUnavailable);
}

void TokenEventVideoRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* video = Engine::CastTo<const TokenEventVideoRowData>(data.get());
    if (!video) return;
    ToggleVideoButton(video->VideoAvailable);
    Engine::Sprite* token = SpriteOrNone(video->TokenSprite);
    // Without a token picture the whole object is hidden, so that a reused row doesn't show the
    // token of an earlier event.
    TokenImage->Owner().SetActive(token != nullptr);
    if (token) TokenImage->SetSprite(token);

    using enum ProgressionTokenEventType;
    const ProgressionTokenEventType type = video->ProgressionTokenEventType;
    // Every picture is set on each binding, which also hides the one a former record had shown.
    // EarthDay and GreenGameJam share the watering can, and a type named in none of these lines
    // leaves all seven hidden.
    SetShown(ChestImage, type == None);
    SetShown(WateringCanImage, type == EarthDay || type == GreenGameJam);
    SetShown(GiftboxImage, type == FestiveFun);
    SetShown(EggImage, type == DinoWorld);
    SetShown(TrophyImage, type == SummerSports);
    SetShown(RecycleImage, type == RestoreThePlanet);
    SetShown(SnakeImage, type == SnakeOff);
}

// Can be called without a new SetData when a video comes or goes; the two backgrounds are always
// set as opposites, so exactly one of them is active.
void TokenEventVideoRowView::ToggleVideoButton(bool showButton) {
    BackgroundAdAvailable->SetActive(showButton);
    BackgroundAdUnavailable->SetActive(!showButton);
    Text->SetColor(showButton ? TextColorAdAvailable : TextColorAdUnavailable);
}

void TokenEventVideoRowView::ActivateWobble() {
    PlayWobble(WobbleAnimator);
}

DESCRIBE(TokenEventDoubleUpView, BrskScrollerCellView) {
    REQUIRED(TokenIcon);
    REQUIRED(TitleText);
    FIELD(TitleTextOutline);
    REQUIRED(DescriptionText);
    FIELD(DescriptionTextOutline);
    REQUIRED(MultiplierIcon);
    FIELD(MultiplierIconOutline);
    REQUIRED(DescriptionLocalizer);
}

void TokenEventDoubleUpView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* doubleUp = Engine::CastTo<const TokenEventDoubleUpData>(data.get());
    if (!doubleUp) return;
    TokenIcon->SetSprite(SpriteOrNone(doubleUp->TokenSprite));
    TitleText->SetColor(doubleUp->TitleTextColor);
    if (TitleTextOutline) TitleTextOutline->SetEffectColor(doubleUp->TitleTextOutlineColor);
    DescriptionText->SetColor(doubleUp->DescriptionTextColor);
    if (DescriptionTextOutline) DescriptionTextOutline->SetEffectColor(doubleUp->DescriptionTextOutlineColor);
    MultiplierIcon->SetColor(doubleUp->MultiplierIconColor);
    if (MultiplierIconOutline) MultiplierIconOutline->SetEffectColor(doubleUp->MultiplierIconOutlineColor);
    // Both times must be set in the record: value() throws on an empty optional, and by then the
    // icon and colours have already been changed.
    SetDoubleUpDescriptionTimes(doubleUp->DoubleUpStartTime.value(), doubleUp->DoubleUpEndTime.value());
}

// With a start of 9:05 and an end of 21:30, "[1]" in the translated sentence becomes "9:05" and
// "[2]" becomes "21:30". A translation may thus put the two in whichever order its grammar needs.
void TokenEventDoubleUpView::SetDoubleUpDescriptionTimes(TimeSpan startTime, TimeSpan endTime) {
    const std::string start = TimeOfDayText(startTime), end = TimeOfDayText(endTime);
    const std::array<Enterprise::LocalizationHelper::TextFill, 2> times{{{"[1]", start}, {"[2]", end}}};
    DescriptionLocalizer->Dynamic = true;
    DescriptionLocalizer->LocalizeFilled(DescriptionKey, times);
}

DESCRIBE(LineTextIconData) {
    FIELD(IconPosition);
    FIELD(SecondaryTextPosition);
    type.Shorthand({"IconPosition", "SecondaryTextPosition"});
}

DESCRIBE(TokenEventPartnershipView, BrskScrollerCellView) {
    REQUIRED(Sprite);
    REQUIRED(SpriteTransform);
    REQUIRED(FindMoreText);
    FIELD(BottomLineTextLanguages);
    FIELD(BottomTextLineIconData);
    FIELD(TopTextLineIconData);
    FIELD(IconScale);
}

void TokenEventPartnershipView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* partnership = Engine::CastTo<const TokenEventPartnershipRowData>(data.get());
    if (!partnership) return;
    // A record without a logo keeps the picture already there. The layout is still worked out,
    // because it depends on the language and not on the logo.
    if (Engine::Sprite* logo = SpriteOrNone(partnership->PartnershipIcon)) Sprite->SetSprite(logo);
    RepositionIcon();
}

// A language found in BottomLineTextLanguages takes the bottom-line layout and any other the
// top-line one, so an empty list means the top line everywhere. The position is read from the
// language at the time of the call; a change of language needs another call.
void TokenEventPartnershipView::RepositionIcon() {
    const bool bottomLine =
        std::ranges::find(BottomLineTextLanguages, L10n::Language()) != BottomLineTextLanguages.end();
    const LineTextIconData& layout = bottomLine ? BottomTextLineIconData : TopTextLineIconData;
    SpriteTransform->SetAnchoredPosition(layout.IconPosition);
    SpriteTransform->SetLocalScale(Vector3(IconScale));
    FindMoreText->SetAnchoredPosition(layout.SecondaryTextPosition);
}

DESCRIBE(LocalizeData) {
    FIELD(LanguageCode);
    FIELD(DisplayItems);
    type.Shorthand({"LanguageCode", "DisplayItems"});
}

DESCRIBE(TokenEventLocalizedPartnershipView, BrskScrollerCellView) {
    FIELD(DefaultDisplayItems);
    FIELD(LocalizationDataSet);
}

// Reads nothing from the record, so it accepts any kind: what is shown depends on the language
// alone.
void TokenEventLocalizedPartnershipView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    LocalizeDisplayItems();
}

// With entries for "fr" and "de" and German as the language, the French items are hidden, the
// German ones shown, and the default ones hidden since one entry matched. The loop doesn't stop at
// a match, because the remaining entries must still be hidden. An object listed under two entries
// ends up as the later one leaves it.
void TokenEventLocalizedPartnershipView::LocalizeDisplayItems() {
    bool matched = false;
    for (const LocalizeData& entry : LocalizationDataSet) {
        const bool matches = L10n::IsLanguage(entry.LanguageCode);
        matched = matched || matches;
        for (const Ref<Engine::SceneObject>& item : entry.DisplayItems) SetShown(item, matches);
    }
    for (const Ref<Engine::SceneObject>& item : DefaultDisplayItems) SetShown(item, !matched);
}

DESCRIBE(TokenEventCellController, Engine::Component) {
    REQUIRED(CellButton);
    FIELD(ExclamationMark);
    REQUIRED(TitleLocalizer);
    FIELD(InfoLabelButton);
    REQUIRED(PriceIcon);
    REQUIRED(PriceText);
    REQUIRED(RewardText);
    REQUIRED(ButtonBottom);
    REQUIRED(ButtonCheckmark);
    FIELD(WobbleAnimator);
    REQUIRED(DynamiteIcon);
    FIELD(CurrencyIcon);
    REQUIRED(IconAtlasImage);
    REQUIRED(IconSpriteImage);
}

// Binds a tile to a deal, and may be called again on the same tile for another. Everything that
// ShowCheckmark or a former price may have changed is first put back: the buy button, the check
// mark and the three currency pictures. The deal and its reward must both be present.
void TokenEventCellController::Init(const TokenEventDealCellData& cellDealData, Engine::Sprite* tokenIcon,
                                    bool userIsLootHater) {
    ButtonBottom->SetActive(true);
    ButtonCheckmark->SetActive(false);
    PriceIcon->Owner().SetActive(false);
    DynamiteIcon->Owner().SetActive(false);
    if (CurrencyIcon) CurrencyIcon->Owner().SetActive(false);
    _dealData = cellDealData.Deal;
    const TokenDeal& deal = Need(_dealData);
    // Must be set before InitInfoButton, which goes by the reward's type.
    _reward = deal.Reward;
    // A free deal has no amount to show: a bare "0" reads as a price, so the tile says that it is free. Millions are
    // shortened, so that a great price stays on its button beside its currency.
    PriceText->SetContent(deal.Type == TokenDealType::Free
                              ? L10n::GetText("shop.free")
                              : StringFormatHelper::FormatCurrencyAmountSemiShort(deal.PriceAmount));
    FitPriceText();
    // The three pictures were hidden above and at most one comes back here. A price in diamonds,
    // for example, is neither dynamite nor tokens and goes to the atlas picture, which stays
    // hidden if the currency has no sprite name.
    if (deal.PriceCurrency == CurrencyType::Dynamite) {
        DynamiteIcon->Owner().SetActive(true);
    } else if (deal.PriceCurrency == CurrencyType::Token) {
        PriceIcon->SetSprite(tokenIcon);
        PriceIcon->Owner().SetActive(true);
    } else if (deal.PriceCurrency != CurrencyType::None && deal.Type != TokenDealType::Free && CurrencyIcon) {
        // A bare figure would read as tokens: a vault sold for diamonds shows the diamond.
        const auto name = TextureNames::GetSpriteNameForCurrencyType(CurrencyTable::GetCurrencyId(deal.PriceCurrency),
                                                                     TextureNames::CurrencyImageType::Icon);
        if (name) CurrencyIcon->SetSpriteName(*name);
        CurrencyIcon->Owner().SetActive(name.has_value());
    }
    InitInfoButton(userIsLootHater);
    // This and the SetInteractable call below have to come before the switch: ShowCheckmark
    // switches both off for a claimed deal, and a later call would switch them on again.
    ToggleExclamationMark(cellDealData.ExclamationMarkActive);
    // A tile with nothing to buy keeps the action it had, as buttons must, but takes no touch.
    CellButton->SetInteractable(true);

    const Reward& reward = Need(_reward);
    // A currency reward is shown as an amount and any other as a title, so just one of the two
    // labels is active.
    RewardText->Owner().SetActive(reward.Type == RewardType::Currency);
    TitleLocalizer->Owner().SetActive(reward.Type != RewardType::Currency);
    switch (reward.Type) {
    case RewardType::Currency:
        // A free deal already claimed in this event shows its check mark, as an owned character does.
        if (cellDealData.CheckmarkActive)
            ShowCheckmark();
        else
            CellButton->RegisterClick(GameAction::ConvertCurrency, _dealData);
        RewardText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(reward.Amount));
        RewardText->SetMaxSize(CurrencyRewardMaxTextSize);
        break;
    // A free vault, spin or cards had in this event shows its check mark, as a claimed free currency does.
    case RewardType::DiamondVault:
        if (cellDealData.CheckmarkActive)
            ShowCheckmark();
        else
            CellButton->RegisterClick(GameAction::BuyPremiumVault, _dealData);
        SetTitle(deal.Title, "vault.premium_vault");
        break;
    case RewardType::PremiumRoulette:
        if (cellDealData.CheckmarkActive)
            ShowCheckmark();
        else
            CellButton->RegisterClick(GameAction::BuyPremiumRoulette, _dealData);
        SetTitle(deal.Title, "tokenevent.win_character");
        break;
    case RewardType::Character:
        SetTitle(deal.Title, "");
        if (cellDealData.CheckmarkActive)
            ShowCheckmark();
        else
            CellButton->RegisterClick(GameAction::UnlockCharacter, _dealData);
        break;
    case RewardType::LuckyCards:
        if (cellDealData.CheckmarkActive)
            ShowCheckmark();
        else
            CellButton->RegisterClick(GameAction::BuyLuckyCards, _dealData);
        SetTitle(deal.Title, "tokenevent.lucky_cards");
        break;
    // A type without a case, such as Roulette, ends here. Only CellButton is switched off; the
    // info button keeps what InitInfoButton gave it.
    default: CellButton->SetInteractable(false); break;
    }
    // Runs for every type of reward, including those that the switch gives no action.
    TokenEventManager::SetRewardImage(deal, reward, *IconAtlasImage, *IconSpriteImage);
}

// Shrinks the price in proportion to the room. With a font size of 40 and a button 168 wide, the
// margins leave 120; a text 160 wide then gets 40 * 120 / 160 = 30. Text that fits keeps its full
// size, and so does text on a button without a RectTransform, where the room counts as 0.
void TokenEventCellController::FitPriceText() {
    // Taken only once, before this method first changes the size. Read on every call, it could be
    // the shrunken size of an earlier price, and the text would get smaller with each reuse.
    if (_priceFontSize <= 0) _priceFontSize = PriceText->FontSize();
    // Goes back to full size before measuring, since the width below must belong to the size that
    // the ratio is applied to.
    PriceText->SetFontSize(_priceFontSize);
    // The label grows with its text; a word (rather than a number) may outgrow the button in some languages.
    const Ref<Engine::RectTransform> face = ButtonBottom->GetComponent<Engine::RectTransform>();
    const float room = face ? face->Width() - 2 * PriceTextMargin : 0;
    const float width = PriceText->PreferredWidth();
    if (room > 0 && width > room) PriceText->SetFontSize(_priceFontSize * room / width);
}

// The deal's own title wins and is shown as it is; the key is looked up only when that title is
// empty. With both empty the label is left untouched.
void TokenEventCellController::SetTitle(const std::string& title, std::string_view fallbackKey) {
    if (!title.empty()) {
        TitleLocalizer->Dynamic = true;
        TitleLocalizer->SetTextContent(title);
    } else if (!fallbackKey.empty()) {
        TitleLocalizer->Dynamic = true;
        TitleLocalizer->Localize(fallbackKey);
    }
}

void TokenEventCellController::InitInfoButton(bool userIsLootHater) {
    if (!InfoLabelButton) return;
    // A missing reward counts as currency, which has no info button.
    const RewardType type = _reward ? _reward->Type : RewardType::Currency;
    // UserIsLootHater hides the button for diamond vaults only: lucky cards and roulettes show it
    // either way.
    const bool shown = (type == RewardType::DiamondVault && !userIsLootHater) || type == RewardType::Roulette ||
                       type == RewardType::LuckyCards;
    InfoLabelButton->Owner().SetActive(shown);
    if (shown) InfoLabelButton->RegisterClick(GameAction::Info, _reward);
}

// Marks an offer as owned after the tile was bound. The id is compared with the reward's
// CurrencyId whatever the reward's type, and a tile that doesn't match stays as it is.
void TokenEventCellController::CheckAndEnableCharacterOfferCheckmark(const std::string& characterId) {
    if (_reward && _reward->CurrencyId == characterId) ShowCheckmark();
}

// The button's action is not removed, only its touch, and the tile stays this way until Init runs
// again.
void TokenEventCellController::ShowCheckmark() {
    ButtonBottom->SetActive(false);
    ButtonCheckmark->SetActive(true);
    CellButton->SetInteractable(false);
    ToggleExclamationMark(false);
}

void TokenEventCellController::ToggleExclamationMark(bool active) {
    SetShown(ExclamationMark, active);
}

void TokenEventCellController::ActivateWobble() {
    PlayWobble(WobbleAnimator);
}

DESCRIBE(TokenEventDoubleRowView, BrskScrollerCellView) {
    REQUIRED(CellTemplates);
}

void TokenEventDoubleRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* row = Engine::CastTo<const TokenEventDoubleRowData>(data.get());
    if (!row) return;
    // All slots are hidden first, because the former record may have filled more of them than this
    // one does.
    for (const Ref<TokenEventCellController>& cell : CellTemplates) cell->Owner().SetActive(false);
    _cellsActive.clear();
    // Deals and slots are paired by index. A null deal leaves its own slot hidden without moving
    // the next one up, and deals beyond the number of templates are not shown.
    for (size_t index = 0; index < row->CellsDealData.size() && index < CellTemplates.size(); ++index) {
        if (!row->CellsDealData[index]) continue;
        const Ref<TokenEventCellController>& cell = CellTemplates[index];
        _cellsActive.push_back(cell);
        cell->Owner().SetActive(true);
        cell->Init(*row->CellsDealData[index], SpriteOrNone(row->TokenIcon), row->UserIsLootHater);
    }
}

// Goes through the tiles filled by the last binding, so a hidden slot that still holds an older
// deal is not touched.
void TokenEventDoubleRowView::CheckAndEnableCharacterOfferCheckmark(const std::string& characterId) {
    for (const Ref<TokenEventCellController>& cell : _cellsActive)
        cell->CheckAndEnableCharacterOfferCheckmark(characterId);
}

void TokenEventDoubleRowView::ActivateWobble() {
    for (const Ref<TokenEventCellController>& cell : _cellsActive) cell->ActivateWobble();
}

// Reads the record rather than the tiles. A row without deals, with a null first entry or with a
// first deal that has no reward answers false, but a first entry that is present must hold a deal.
bool TokenEventDoubleRowView::FirstDealRewardsTokens() const {
    const auto* row = Engine::CastTo<const TokenEventDoubleRowData>(Data().get());
    if (!row || row->CellsDealData.empty() || !row->CellsDealData.front()) return false;
    const TokenDeal& deal = Need(row->CellsDealData.front()->Deal);
    return deal.Reward && deal.Reward->CurrencyType() == CurrencyType::Token;
}

} // namespace Korvalen::Brisklane
