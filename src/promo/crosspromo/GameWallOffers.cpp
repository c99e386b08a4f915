/*
 * Implements the pieces from which the game wall's tiles are made: how the reward and the built-in
 * games are read, checked and turned into offers, and how a seen or tapped tile is recorded. A
 * loaded MiniGameGroup is validated first, and GetMiniGameList then makes the tiles from it.
 */
#include "promo/crosspromo/GameWallOffers.h"
#include "foundation/json/OutsideForms.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/timers/TimeUtils.h"

#include <set>

namespace Korvalen::Enterprise {

JSON_KEYS(GameWallOfferReward) {
    keys.AddAs<Json::Amount>("RewardAmount", &GameWallOfferReward::RewardAmount);
    keys.AddAs<Json::Interval>("RewardIntervalHours", &GameWallOfferReward::RewardIntervalHours);
}

DESCRIBE(MiniGame, Engine::Asset) {
    FIELD(Id);
    FIELD(LocalizedName);
}

DESCRIBE(MiniGameGroup, Engine::Asset) {
    FIELD(MiniGameList);
}

// Makes new tiles at each call, so RuntimeProperties set on one list's tiles do not show in the
// next.
std::vector<std::shared_ptr<GameWallMiniGame>> MiniGameGroup::GetMiniGameList() const {
    std::vector<std::shared_ptr<GameWallMiniGame>> offers;
    for (const MiniGame* game : MiniGameList)
        if (game) offers.push_back(std::make_shared<GameWallMiniGame>(*game));
    return offers;
}

void MiniGameGroup::Validate() const {
    std::set<std::string> seen;
    for (const MiniGame* game : MiniGameList) {
        if (!game) throw Engine::ArgumentError("Mini Game is null");
        if (!seen.insert(game->Id).second)
            throw Engine::InvalidOperationError(
                "Mini Game with id {} is declared multiple times, expected to be only once", game->Id);
    }
}

// Absent texts become empty strings, and an empty ClickUrl later means that a tap sends no click
// request.
HubOffer::HubOffer(const HubAppConfig& app)
    : AppId(Json::OrEmpty(app.AppId)), AppTitle(Json::OrEmpty(app.AppTitle)), ActionUrl(Json::OrEmpty(app.ActionUrl)),
      ClickUrl(Json::OrEmpty(app.ClickUrl)), ImpressionUrl(Json::OrEmpty(app.ImpressionUrl)),
      SkAdNetworkData(app.SkAdNetworkData) {}

namespace {

// Runs inside the initializer list, so a null offer throws before the event exists, and later
// readers may dereference Offer unchecked.
std::shared_ptr<PromoOffer> Required(std::shared_ptr<PromoOffer> offer) {
    if (!offer) throw Engine::ArgumentError("Value cannot be null: offer");
    return offer;
}

} // namespace

PromoOfferEventData::PromoOfferEventData(std::shared_ptr<PromoOffer> offer, PromoSurface surface, int rowIndex,
                                         int columnIndex)
    : Offer(Required(std::move(offer))), Surface(surface), RowIndex(rowIndex), ColumnIndex(columnIndex),
      Timestamp(TimeUtils::UtcNow()) {}

} // namespace Korvalen::Enterprise
