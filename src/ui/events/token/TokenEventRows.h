#pragma once

#include "ui/events/token/TokenEventRowData.h"
#include "ui/toolkit/lists/RecyclingList.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
class Animator;
class Graphic;
class Image;
class Outline;
class RectTransform;
class SceneObject;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class GameActionButtonPlus;
class Localizer;
class RichText;
class StyleableText;
struct Reward;

/// Base of every row of the token-event list: it keeps the row it shows and lays the tutorial's tint over it.
class BrskScrollerCellView : public RecyclingCellView {
public:
    Ref<Engine::SceneObject> TutorialTint;

    /// The list's own record; it stays the list's.
    virtual void SetData(const std::shared_ptr<BrskScrollerCellData>& data);
    const std::shared_ptr<BrskScrollerCellData>& Data() const { return _data; }

private:
    std::shared_ptr<BrskScrollerCellData> _data;
};

/// An ordinary event's title and subtitle, in the event's styles.
class TokenEventHeaderView : public BrskScrollerCellView {
public:
    Ref<Engine::Image> HeaderTitleBackgroundImage;
    Ref<StyleableText> TitleText;
    Ref<StyleableText> SubtitleText;
    Ref<Engine::Image> SubtitleTokenImage;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;

private:
    /// The record's own picture behind the title, where it has one; otherwise the template's stays.
    void TrySetTitleBackground(const TokenEventHeaderRowData& header);
};

/// The time until the event's end, by the device's local clock, and once it has passed the message that it is over.
class TokenEventTimerRowView : public BrskScrollerCellView {
public:
    Ref<Engine::Text> TimerText;
    Ref<Engine::SceneObject> TimerPanel;
    Ref<Engine::SceneObject> EventExpiredPanel;
    Ref<Engine::Image> ExpiredTextIcon;
    Ref<Engine::Text> RichText;
    Ref<Engine::Outline> TextOutline;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void UpdateTimer();
    void ToggleToExpired();

protected:
    void OnFrame() override { UpdateTimer(); }

private:
    EventTime _expirationTime;
    bool _eventExpired = true;
};

/// The invitation to earn more tokens, with the token's picture. Its words are the template's.
class TokenEventTextView : public BrskScrollerCellView {
public:
    Ref<Engine::Image> Icon;
    Ref<Engine::Text> Text;
    Ref<Engine::Outline> TextOutline;
    Ref<Engine::Animator> WobbleAnimator;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void ActivateWobble();
};

/// Tokens for a video, with a picture of the event's theme.
class TokenEventVideoRowView : public BrskScrollerCellView {
public:
    Ref<GameActionButtonPlus> VideoButton;
    Ref<Engine::Animator> WobbleAnimator;
    Ref<Engine::Text> Text;
    Color TextColorAdAvailable;
    Color TextColorAdUnavailable;
    Ref<Engine::Image> TokenImage;
    Ref<Engine::SceneObject> ChestImage;
    Ref<Engine::SceneObject> WateringCanImage;
    Ref<Engine::SceneObject> GiftboxImage;
    Ref<Engine::SceneObject> EggImage;
    Ref<Engine::SceneObject> TrophyImage;
    Ref<Engine::SceneObject> RecycleImage;
    Ref<Engine::SceneObject> SnakeImage;
    Ref<Engine::SceneObject> BackgroundAdAvailable;
    Ref<Engine::SceneObject> BackgroundAdUnavailable;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    /// Only the look changes: the button stays tappable, and the state answers a tap without a video.
    void ToggleVideoButton(bool showButton);
    void ActivateWobble();
};

/// The daily hours in which the event's tokens count double.
class TokenEventDoubleUpView : public BrskScrollerCellView {
public:
    static constexpr std::string_view DescriptionKey = "tokenevent.double_up_description";

    Ref<Engine::Image> TokenIcon;
    Ref<Engine::Text> TitleText;
    Ref<Engine::Outline> TitleTextOutline;
    Ref<Engine::Text> DescriptionText;
    Ref<Engine::Outline> DescriptionTextOutline;
    /// A picture or a text.
    Ref<Engine::Graphic> MultiplierIcon;
    Ref<Engine::Outline> MultiplierIconOutline;
    Ref<Localizer> DescriptionLocalizer;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    /// "[1]" and "[2]" become the times, as in 9:05, before the text is put into drawing order.
    void SetDoubleUpDescriptionTimes(TimeSpan startTime, TimeSpan endTime);
};

/// Where the logo and its caption go.
struct LineTextIconData {
    Vector2 IconPosition{0};
    Vector2 SecondaryTextPosition{0};
};

/// The partner's logo, with its caption on one line or, in some languages, below it.
class TokenEventPartnershipView : public BrskScrollerCellView {
public:
    Ref<Engine::Image> Sprite;
    Ref<Engine::RectTransform> SpriteTransform;
    Ref<Engine::RectTransform> FindMoreText;
    std::vector<std::string> BottomLineTextLanguages;
    LineTextIconData BottomTextLineIconData;
    LineTextIconData TopTextLineIconData;
    float IconScale = 1;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void RepositionIcon();
};

/// Artworks prepared for some languages, and a default for the others.
struct LocalizeData {
    std::string LanguageCode;
    std::vector<Ref<Engine::SceneObject>> DisplayItems;
};

class TokenEventLocalizedPartnershipView : public BrskScrollerCellView {
public:
    std::vector<Ref<Engine::SceneObject>> DefaultDisplayItems;
    std::vector<LocalizeData> LocalizationDataSet;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void LocalizeDisplayItems();
};

/// One offer: what it gives, what it costs, and the button that asks the state for it.
class TokenEventCellController : public Engine::Component {
public:
    static constexpr float CurrencyRewardMaxTextSize = 52;
    static constexpr float PriceTextMargin = 24; // room kept on each side of the price within the buy button

    Ref<GameActionButtonPlus> CellButton;
    Ref<Engine::SceneObject> ExclamationMark;
    Ref<Localizer> TitleLocalizer;
    Ref<GameActionButtonPlus> InfoLabelButton;
    Ref<Engine::Image> PriceIcon;
    Ref<Engine::Text> PriceText;
    Ref<Engine::Text> RewardText;
    Ref<Engine::SceneObject> ButtonBottom;
    Ref<Engine::SceneObject> ButtonCheckmark;
    Ref<Engine::Animator> WobbleAnimator;
    Ref<Engine::Image> DynamiteIcon;
    /// The price's currency where it is neither the event's tokens nor dynamite, which have pictures of their own.
    Ref<AtlasImage> CurrencyIcon;
    Ref<AtlasImage> IconAtlasImage;
    Ref<Engine::Image> IconSpriteImage;

    void Init(const TokenEventDealCellData& cellDealData, Engine::Sprite* tokenIcon, bool userIsLootHater);
    void InitInfoButton(bool userIsLootHater);
    void CheckAndEnableCharacterOfferCheckmark(const std::string& characterId);
    void ToggleExclamationMark(bool active);
    void ActivateWobble();
    const std::shared_ptr<TokenDeal>& Deal() const { return _dealData; }

private:
    void ShowCheckmark();
    void SetTitle(const std::string& title, std::string_view fallbackKey);

    void FitPriceText();

    std::shared_ptr<TokenDeal> _dealData;
    std::shared_ptr<Brisklane::Reward> _reward;
    float _priceFontSize = 0; // the template's, kept since a recycled tile may have shrunk it
};

/// Two offers side by side; a row with one leaves the second slot hidden.
class TokenEventDoubleRowView : public BrskScrollerCellView {
public:
    std::vector<Ref<TokenEventCellController>> CellTemplates;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void CheckAndEnableCharacterOfferCheckmark(const std::string& characterId);
    void ActivateWobble();
    /// The first offer's reward is the event's token.
    bool FirstDealRewardsTokens() const;

private:
    std::vector<Ref<TokenEventCellController>> _cellsActive;
};

} // namespace Korvalen::Brisklane
