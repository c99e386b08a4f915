#pragma once

#include "engine/core/Dep.h"
#include "events/EventTokens.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class TokenEventManager;
struct ProgressBarControllerInitData;

/// The token event's part of the shared screens, offered to them as their `EventTokens`.
class TokenEventScreens final : public EventTokens {
public:
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::TokenEventManager> TokenEventManager;

    bool Enabled() override;
    std::shared_ptr<CachedSprite> TokenPicture() const override;
    std::shared_ptr<CachedSprite> TokenIcon() const override;
    std::optional<Color> WheelTileColor() const override;
    std::unique_ptr<WheelTokens> ForWheel() override;
    bool PaySpin(const TokenDeal& deal) override;
    std::string AnalyticsId() const override;
    std::optional<EventChestItem> ChestItem() override;
    void Restore() override;

    std::optional<int> CharacterPrice(const std::string& characterId) override;
    std::optional<std::string> PayCharacterDeal(const std::string& characterId) override;
    std::shared_ptr<CachedSprite> UnlockIcon(const CharacterData& character) override;
    GameAction TokensScreen() const override { return GameAction::OpenTokenEvent; }
};

/// The token event's part of a visit to the wheel: the way to the event's screen, and the ladder that a progression
/// event shows under the tokens that a spin pays.
class TokenEventWheel final : public WheelTokens {
public:
    Dep<Brisklane::TokenEventManager> TokenEventManager;
    Dep<BrskCurrencyManager> CurrencyManager;

    TokenEventWheel(Dep<Brisklane::TokenEventManager> tokenEventManager, Dep<BrskCurrencyManager> currencyManager)
        : TokenEventManager(tokenEventManager), CurrencyManager(currencyManager) {}

    void OnEnter() override { _returnToTokenEventTriggered = false; }
    std::optional<GameAction> LeaveFor(GameAction action) override;
    bool HasLeft() const override { return _returnToTokenEventTriggered; }
    std::shared_ptr<RewardDataGroup> Ladder(RewardData& tokens, int amount) const override;
    void ReportRungReady() override;

private:
    ProgressBarControllerInitData DescribeTokenProgress(int amount) const;

    bool _returnToTokenEventTriggered = false;
};

} // namespace Korvalen::Brisklane
