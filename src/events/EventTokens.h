#pragma once

#include "engine/core/math/Math.h"
#include "flow/GameAction.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvalen::Brisklane {

class CachedSprite;
class TokenEventConfig;
struct CharacterData;
struct RewardData;
struct RewardDataGroup;
struct TokenDeal;

/// The event's part of one visit to the wheel, which pays the event's tokens beside each prize and may leave for the
/// event's screen. A wheel keeps its own for as long as it lives.
class WheelTokens {
public:
    virtual ~WheelTokens() = default;

    /// The wheel opens afresh: the player has not left it for the event.
    virtual void OnEnter() = 0;
    /// Takes the wheel's action that leaves it for the event's screen, and gives the action that opens that screen;
    /// none for any other action.
    virtual std::optional<GameAction> LeaveFor(GameAction action) = 0;
    /// The player left for the event's screen, so nothing follows the reward on the wheel.
    virtual bool HasLeft() const = 0;
    /// The dialog's group that shows the `amount` of tokens just won, held in `tokens`, with the bar towards the
    /// event's next rung; none for an event without rungs.
    virtual std::shared_ptr<RewardDataGroup> Ladder(RewardData& tokens, int amount) const = 0;
    /// Once the tokens of a ladder's group are paid: tells analytics that they reach a rung that is ready to claim,
    /// once for each rung. The player claims it on the event's screen; nothing is paid here.
    virtual void ReportRungReady() = 0;
};

/// The chest's event item while the event runs: the item's id and the event whose looks the chest wears.
struct EventChestItem {
    std::string ItemId;
    std::shared_ptr<TokenEventConfig> Event;
};

/// What the shared screens ask of the live event that pays in tokens: the wheel, home's chest and video offer, a
/// coupon that grants tokens, the character carousel's deals, and the restore of a saved game. The token event's join
/// offers it, so that none of those screens names the event.
class EventTokens {
public:
    /// Read afresh each time: the first read that finds the event running reports its start.
    virtual bool Enabled() = 0;
    /// The large picture of the event's token, as rewards and prices show it; none without an event.
    virtual std::shared_ptr<CachedSprite> TokenPicture() const = 0;
    /// The small icon of the event's token, as the currency bar, a coupon's reward and the wheel show it; none
    /// without an event.
    virtual std::shared_ptr<CachedSprite> TokenIcon() const = 0;
    /// The colour of the wheel's slices that pay double; none without an event.
    virtual std::optional<Color> WheelTileColor() const = 0;
    /// The event's part of a new wheel.
    virtual std::unique_ptr<WheelTokens> ForWheel() = 0;
    /// Takes the price of the deal that pays a spin of the wheel; false, taking nothing, once the event is over.
    [[nodiscard]] virtual bool PaySpin(const TokenDeal& deal) = 0;
    /// The event's id as analytics report it, or "NULL".
    virtual std::string AnalyticsId() const = 0;
    /// None while the event is off.
    virtual std::optional<EventChestItem> ChestItem() = 0;
    /// Brings the event's progress back from a restored game.
    virtual void Restore() = 0;

    // The character carousel
    /// The price in tokens of the running event's deal for the character; none while it sells none.
    virtual std::optional<int> CharacterPrice(const std::string& characterId) = 0;
    /// Takes the price of the event's deal for the character and unlocks what it sells, in one act, and gives the id
    /// of what it unlocked; none, taking nothing, once the event is over or while the balance is short.
    virtual std::optional<std::string> PayCharacterDeal(const std::string& characterId) = 0;
    /// The token's picture beside the lock of a character that the running event marks; none for any other.
    virtual std::shared_ptr<CachedSprite> UnlockIcon(const CharacterData& character) = 0;
    /// The action that opens the event's screen, where its tokens are won.
    virtual GameAction TokensScreen() const = 0;

protected:
    ~EventTokens() = default;
};

} // namespace Korvalen::Brisklane
