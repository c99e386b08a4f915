/*
 * Answers the shared screens' questions about the token event by asking the event manager for
 * state and permission, the event's configuration for pictures and colours, and the currency
 * manager for balances. Payments first ask the manager for leave and pass that leave on to the
 * call that takes the tokens or currency. The wheel gets a separate object built on the same two
 * managers, which remembers whether the player left for the event's screen and describes the
 * progress bar for a spin's tokens.
 */
#include "events/token/TokenEventScreens.h"

#include "data/collection/CharacterData.h"
#include "data/common/CachedSprite.h"
#include "data/events/TokenEventConfig.h"
#include "data/rewards/ProgressionTokenEventRewardData.h"
#include "events/token/TokenEventManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"

namespace Korvalen::Brisklane {

namespace {

/// How long the dialog shows the tokens before their bar fills.
constexpr int TokenProgressShowSeconds = 1;

// A picture that is not configured becomes a null sprite, so the progress bar data can be filled
// in without checking each one.
Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& picture) {
    return picture ? picture->Sprite() : nullptr;
}

} // namespace

bool TokenEventScreens::Enabled() {
    return TokenEventManager->Enabled();
}

// Depends on there being a configuration, not on the event being enabled; the icon and the tile
// colour follow the same rule.
std::shared_ptr<CachedSprite> TokenEventScreens::TokenPicture() const {
    const auto event = TokenEventManager->Configuration();
    return event ? event->TokenCreative : nullptr;
}

std::shared_ptr<CachedSprite> TokenEventScreens::TokenIcon() const {
    const auto event = TokenEventManager->Configuration();
    return event ? event->TokenIconCreative : nullptr;
}

std::optional<Color> TokenEventScreens::WheelTileColor() const {
    const auto event = TokenEventManager->Configuration();
    return event ? std::optional(event->RouletteDoubleRewardTileColor) : std::nullopt;
}

std::unique_ptr<WheelTokens> TokenEventScreens::ForWheel() {
    return std::make_unique<TokenEventWheel>(TokenEventManager, CurrencyManager);
}

bool TokenEventScreens::PaySpin(const TokenDeal& deal) {
    // Leave comes before the kind of deal is looked at, so a refusal stops free and unpriced spins
    // as well.
    const auto leave = TokenEventManager->Allows("spin");
    if (!leave) return false;
    // A free spin has no currency to take: it is had once in the event.
    if (deal.Type == TokenDealType::Free) return TokenEventManager->TakeFreeDealClaim(deal);
    // A deal that is not free yet names no currency starts without touching a balance.
    if (deal.PriceCurrency == CurrencyType::None) return true;
    // A debit takes what it is asked, below nothing too: a spin that the balance cannot pay does not start.
    const std::string price = BrskCurrencyManager::GetCurrencyId(deal.PriceCurrency);
    // Only a smaller balance refuses: with a price of 50, a balance of 50 pays and 49 does not.
    if (CurrencyManager->CurrencyState()->GetBalance(price) < deal.PriceAmount) return false;
    TokenEventManager->TakeVideoCurrency(*leave, price, deal.PriceAmount);
    return true;
}

std::string TokenEventScreens::AnalyticsId() const {
    return TokenEventManager->GetTokenEventStringAnalytics();
}

std::optional<EventChestItem> TokenEventScreens::ChestItem() {
    if (!TokenEventManager->Enabled()) return std::nullopt;
    const auto event = TokenEventManager->Configuration();
    if (!event) return std::nullopt;
    return EventChestItem{event->TokenId, event};
}

void TokenEventScreens::Restore() {
    TokenEventManager->Restore();
}

// The character carousel

std::optional<int> TokenEventScreens::CharacterPrice(const std::string& characterId) {
    const auto deal = TokenEventManager->Enabled() ? TokenEventManager->TryGetCharacterDeal(characterId) : nullptr;
    return deal ? std::optional(deal->PriceAmount) : std::nullopt;
}

// Gives the currency id of the deal's reward once the purchase has gone through. Refused leave and
// a failed purchase both come back as none, and the caller cannot tell them apart.
std::optional<std::string> TokenEventScreens::PayCharacterDeal(const std::string& characterId) {
    const auto leave = TokenEventManager->Allows("deal");
    if (!leave) return std::nullopt;
    // A deal must exist for the character by now; CharacterPrice is where having no deal is an
    // ordinary answer.
    const TokenDeal& deal = Need(TokenEventManager->TryGetCharacterDeal(characterId));
    if (!TokenEventManager->BuyCharacterDeal(*leave, deal)) return std::nullopt;
    return Need(deal.Reward).CurrencyId;
}

std::shared_ptr<CachedSprite> TokenEventScreens::UnlockIcon(const CharacterData& character) {
    // The event must be the one the character is bound to, and it is this check that lets the next
    // line use the configuration directly.
    const bool showsToken =
        character.ShowTokenIconInUnlockPage && TokenEventManager->IsActive(character.BoundTokenEventId);
    return showsToken ? TokenEventManager->Configuration()->TokenCreative : nullptr;
}

// The wheel

std::optional<GameAction> TokenEventWheel::LeaveFor(GameAction action) {
    if (action != GameAction::OpenTokenEvent) return std::nullopt;
    // Stays set until OnEnter clears it for the next visit, and HasLeft reports it meanwhile.
    // Other actions return before this and leave it alone.
    _returnToTokenEventTriggered = true;
    return GameAction::OpenTokenEvent;
}

// For a progression event this also changes the caller's reward, setting its show time; for other
// events it returns null and leaves the reward as it was.
std::shared_ptr<RewardDataGroup> TokenEventWheel::Ladder(RewardData& tokens, int amount) const {
    if (!TokenEventManager->IsProgressionEvent()) return nullptr;
    const auto progress = std::make_shared<ProgressionTokenEventRewardData>();
    progress->ProgressBarData = DescribeTokenProgress(amount);
    tokens.DialogShowTime = TokenProgressShowSeconds;
    return progress;
}

void TokenEventWheel::ReportRungReady() {
    TokenEventManager->ReportRungReady();
}

// Needs a configured event and a current rung, since at() throws for an index outside the rungs.
// The balance is read here and the amount added to it, so call this before the spin's tokens are
// credited: with 30 held and 20 won the bar runs from 30 to 50, while a later call would count the
// 20 twice.
ProgressBarControllerInitData TokenEventWheel::DescribeTokenProgress(int amount) const {
    const auto event = TokenEventManager->Configuration();
    const TokenRung& rung = *event->Rungs.at(TokenEventManager->CurrentRungIndex());
    const Reward& goal = Need(TokenEventManager->UseFallbackReward() ? rung.FallbackReward : rung.Reward);
    const int balance = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::TokenCurrencyId);
    return {
        .TokenImage = SpriteOf(event->MainScreenIcon),
        .TokenFillImage = SpriteOf(event->TokenFillImage),
        .TokenGradientTexture = SpriteOf(event->TokenGradientTexture),
        .TextColor = event->ProgressBarTextColor,
        .TextOutlineColor = event->ProgressBarTextOutlineColor,
        .RungImage = SpriteOf(rung.Icon),
        .CurrencyType = goal.CurrencyType(),
        .RewardType = goal.Type,
        .PreviousTokensAmount = balance,
        .CurrentTokensAmount = balance + amount,
        .RungTokensGoalAmount = rung.PriceAmount,
    };
}

} // namespace Korvalen::Brisklane
