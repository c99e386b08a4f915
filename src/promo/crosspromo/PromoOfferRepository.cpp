/*
 * Builds the game wall's ordered list of tiles and the hub's list of offers. The setters store one
 * input and then have RegenerateGameWallOffers empty the wall and lay it out anew. With layout
 * units, offers are sorted into one queue per type, and a unit takes tiles from the queues its
 * plan names until its positions are full or those queues are empty. Without units, a short fixed
 * order is used, which has no ads, apps or promoted apps.
 */
#include "promo/crosspromo/PromoOfferRepository.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "engine/core/Enum.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace Korvalen::Enterprise {
namespace {

using OfferQueues = std::map<GameWallOfferType, std::deque<std::shared_ptr<GameWallOffer>>>;
using Plan = std::vector<std::string>;

// The template lets callers pass a pointer to a concrete tile class, which is converted to the
// queue's base type on insertion.
template <class Offer>
void Enqueue(OfferQueues& queues, GameWallOfferType type, const std::shared_ptr<Offer>& offer) {
    queues[type].push_back(offer);
}

/// What tells one offer from another: a promoted app's offer by its own id too, as two offers may promote one app.
std::string OfferKey(const GameWallCrossPromoOffer& offer) {
    return fmt::format("{} {}", offer.OfferId, offer.Id());
}
std::string OfferKey(const GameWallAppOffer& offer) {
    return offer.Id();
}

/// Passes over each offer of `list` listed before, told of: one offer is one tile.
template <class Offer>
void PassOverRepeats(std::optional<std::vector<std::shared_ptr<Offer>>>& list, std::string_view key) {
    // Works on the configuration's own list, keeps the first offer of each key and leaves null
    // entries for BuildQueues to skip.
    if (!list) return;
    std::set<std::string> seen;
    // The index moves on only past an entry that stays. After an erase the next entry has slid
    // into the same index and must be looked at too.
    for (std::size_t index = 0; index < list->size();) {
        const auto& offer = (*list)[index];
        if (!offer || seen.insert(OfferKey(*offer)).second) {
            ++index;
            continue;
        }
        // Reported before the erase, because `offer` is a reference into the list and would no
        // longer name this entry afterwards.
        Outside::Refuse(fmt::format(R"(The game wall's offer "{}"[{}])", key, index),
                        Outside::RefusedError("it is listed before, for the app {:?}", Outside::Shown(offer->Id())));
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    }
}

/// The wall's reward tile, unless it is off or was refused.
std::shared_ptr<GameWallOfferReward> RewardOffer(const GameWallBEConfig& gameWall, bool refused) {
    // The refused flag also guards the dereferences below: SetConfiguration sets it whenever the
    // amount or the interval is absent.
    if (!gameWall.RewardEnabled || refused) return nullptr;
    return std::make_shared<GameWallOfferReward>(*gameWall.RewardAmount, *gameWall.RewardInterval);
}

// A REWARD, VIDEO_GALLERY or HUB key exists only if there is such a tile, and the functions below
// test for it with `contains`. The MINI_GAME, APP and CP queues may exist and be empty. Whether an
// app is installed and its icon ready is asked here, so a change in either shows only after
// another regeneration.
OfferQueues BuildQueues(const GameWallBEConfig& gameWall, bool rewardRefused, bool hubActive,
                        const std::vector<std::shared_ptr<GameWallMiniGame>>& miniGames,
                        const std::vector<std::shared_ptr<GameWallAd>>& ads) {
    OfferQueues queues;
    if (gameWall.VideoGalleryEnabled)
        Enqueue(queues, GameWallOfferType::VIDEO_GALLERY, std::make_shared<GameWallOfferVideoGallery>());
    if (const auto reward = RewardOffer(gameWall, rewardRefused)) Enqueue(queues, GameWallOfferType::REWARD, reward);
    if (hubActive) Enqueue(queues, GameWallOfferType::HUB, std::make_shared<GameWallHub>());
    auto& miniGameQueue = queues[GameWallOfferType::MINI_GAME];
    miniGameQueue.insert(miniGameQueue.end(), miniGames.begin(), miniGames.end());
    if (gameWall.GameWallAppOffers) {
        auto& apps = queues[GameWallOfferType::APP];
        for (const auto& app : *gameWall.GameWallAppOffers)
            if (app && app->IsAppInstalled() && app->IsIconReady) apps.push_back(app);
    }
    if (!ads.empty()) {
        auto& adQueue = queues[GameWallOfferType::AD];
        adQueue.insert(adQueue.end(), ads.begin(), ads.end());
    }
    if (gameWall.GameWallCrossPromoOffers) {
        // This reference stays valid when the loop adds the APP key, as a std::map does not move
        // its elements. Installed promoted apps line up behind the configuration's own app offers.
        auto& crossPromos = queues[GameWallOfferType::CP];
        for (const auto& offer : *gameWall.GameWallCrossPromoOffers) {
            if (!offer || !offer->IsIconReady) continue;
            // An app that the player has already is opened, not advertised.
            if (offer->IsAppInstalled())
                queues[GameWallOfferType::APP].push_back(offer);
            else
                crossPromos.push_back(offer);
        }
    }
    return queues;
}

/// The plans of the units, with the reward and the gallery put before the first cross-promotion of the first plan that
/// has one. The configuration's own lists stay as they are, so that each regeneration starts from them.
std::vector<Plan> PlansWithInsertions(const std::vector<GameWallLayoutUnit>& units, const OfferQueues& queues) {
    std::vector<Plan> plans;
    for (const GameWallLayoutUnit& unit : units) plans.push_back(Json::OrEmpty(unit.PriorityPlansData));
    // The order matters, since each goes directly before "CP": {AD, CP} becomes {AD, REWARD, CP}
    // and then {AD, REWARD, VIDEO_GALLERY, CP}. If no plan has "CP", nothing is inserted, and the
    // tile appears only where a plan names it itself.
    for (const GameWallOfferType type : {GameWallOfferType::REWARD, GameWallOfferType::VIDEO_GALLERY}) {
        if (!queues.contains(type)) continue;
        for (Plan& plan : plans) {
            const auto crossPromo = std::ranges::find(plan, "CP");
            if (crossPromo == plan.end()) continue;
            plan.insert(crossPromo, Engine::EnumName(type));
            // Ends the search after one plan. The insertion has also invalidated `crossPromo`.
            break;
        }
    }
    return plans;
}

// Returns the first queue in plan order that still has an offer, and is asked again for every
// tile. With one ad and two promoted apps, {AD, CP} gives AD, CP, CP. Words that name no known
// type are passed over, and null means that the plan has nothing left.
std::deque<std::shared_ptr<GameWallOffer>>* GetOffersQueue(const Plan& plan, OfferQueues& queues) {
    for (const std::string& word : plan) {
        const auto type = Engine::ParseEnum<GameWallOfferType>(word);
        if (!type) continue;
        const auto queue = queues.find(*type);
        if (queue != queues.end() && !queue->second.empty()) return &queue->second;
    }
    return nullptr;
}

// The hub tile's index on the whole wall, or nothing if the hub is off or a plan names it and so
// places it through its queue. The index is held to the number of other offers: with the default
// slot 2, five others give index 2, while a single other gives 1, right behind it.
std::optional<int> HubPosition(const std::vector<GameWallLayoutUnit>& units, const OfferQueues& queues,
                               int hubSlotIndex) {
    if (!queues.contains(GameWallOfferType::HUB)) return std::nullopt;
    const bool isNamed = std::ranges::any_of(units, [](const GameWallLayoutUnit& unit) {
        const Plan& plan = Json::OrEmpty(unit.PriorityPlansData);
        return std::ranges::find(plan, "HUB") != plan.end();
    });
    if (isNamed) return std::nullopt;
    size_t others = 0;
    for (const auto& [type, queue] : queues)
        if (type != GameWallOfferType::HUB) others += queue.size();
    return static_cast<int>(std::min<size_t>(others, hubSlotIndex >= 0 ? hubSlotIndex : 2));
}

} // namespace

// Null both without a configuration and without a game-wall section, so callers check the result
// before use.
const GameWallBEConfig* PromoOfferRepository::GameWall() const {
    return _promoConfiguration ? _promoConfiguration->GameWallConfiguration.get() : nullptr;
}

bool PromoOfferRepository::ShowAdLabel() const {
    return GameWall() && GameWall()->ShowAdLabel;
}

std::string PromoOfferRepository::ImpressionsUrl() const {
    return GameWall() ? Json::OrEmpty(GameWall()->ImpressionsUrl) : "";
}

void PromoOfferRepository::SetConfiguration(std::shared_ptr<Pc> configuration) {
    _promoConfiguration = std::move(configuration);
    // The hub's offers depend on the configuration alone, so they are rebuilt here and not at each
    // regeneration.
    _hubOffers.clear();
    const auto& hub = _promoConfiguration ? _promoConfiguration->HubBackendConfiguration : nullptr;
    if (hub && hub->HubHouseConfig && hub->HubHouseConfig->AppList)
        for (const HubAppConfig& app : *hub->HubHouseConfig->AppList)
            _hubOffers.push_back(std::make_shared<HubOffer>(app));
    // The document sent no amount or interval, or the reading refused and reported one outside the rule.
    const GameWallBEConfig* gameWall = GameWall();
    _rewardRefused = gameWall && !(gameWall->RewardAmount && gameWall->RewardInterval);
    // A reward of no bars would stand on the wall as 0 and pay nothing at every tap.
    if (gameWall && gameWall->RewardEnabled && gameWall->RewardAmount == 0) {
        Outside::Refuse(R"(The game wall's reward "rA")", Outside::RefusedError("a reward of 0 pays nothing"));
        _rewardRefused = true;
    }
    if (auto* wall = _promoConfiguration ? _promoConfiguration->GameWallConfiguration.get() : nullptr) {
        // Repeats are removed before the layout below, which would otherwise queue each of them as
        // a tile of its own.
        PassOverRepeats(wall->GameWallCrossPromoOffers, "o");
        PassOverRepeats(wall->GameWallAppOffers, "a");
    }
    RegenerateGameWallOffers();
}

// Copies the list, so the caller's vector need not outlive the call. Null leaves the wall without
// built-in games.
void PromoOfferRepository::SetMiniGameOffers(const std::vector<std::shared_ptr<GameWallMiniGame>>* offers) {
    _miniGameOffers.clear();
    if (offers) _miniGameOffers = *offers;
    RegenerateGameWallOffers();
}

void PromoOfferRepository::SetAdOffers(std::vector<std::shared_ptr<GameWallAd>> offers) {
    _adOffers = std::move(offers);
    // BuildQueues copies the ads without a null check, so the empty entries have to go here.
    std::erase(_adOffers, nullptr);
    RegenerateGameWallOffers();
}

void PromoOfferRepository::SetHubOfferActive(bool active) {
    if (active == _hubOfferActive) return;
    _hubOfferActive = active;
    RegenerateGameWallOffers();
}

void PromoOfferRepository::RegenerateGameWallOffers() {
    _gameWallOffers.clear();
    const GameWallBEConfig* gameWall = GameWall();
    if (!gameWall) return AppendTail();
    if (!gameWall->GameWallLayoutUnits || gameWall->GameWallLayoutUnits->empty()) {
        // Fixed order without layout units: reward, gallery, built-in games, hub.
        if (const auto reward = RewardOffer(*gameWall, _rewardRefused)) _gameWallOffers.push_back(reward);
        if (gameWall->VideoGalleryEnabled) _gameWallOffers.push_back(std::make_shared<GameWallOfferVideoGallery>());
        return AppendTail();
    }

    const std::vector<GameWallLayoutUnit>& units = *gameWall->GameWallLayoutUnits;
    OfferQueues queues = BuildQueues(*gameWall, _rewardRefused, _hubOfferActive, _miniGameOffers, _adOffers);
    const std::vector<Plan> plans = PlansWithInsertions(units, queues);
    // Must come before the loop, whose `queues[HUB]` creates the key even when the hub is off,
    // while HubPosition takes the key's presence to mean that it is on.
    const std::optional<int> hubPosition = HubPosition(units, queues, _hubSlotIndex);
    int placed = 0;
    for (size_t unit = 0; unit < units.size(); ++unit) {
        int placedInUnit = 0;
        for (int i = 0; i < units[unit].MaxPositions && _gameWallOffers.size() < GameWallBEConfig::MostTiles; ++i) {
            auto& hubQueue = queues[GameWallOfferType::HUB];
            // `placed + i` is the tile's index on the whole wall: if the first unit placed 2
            // tiles, a hub position of 2 is met at the second unit's `i` of 0. There the hub goes
            // ahead of the unit's plan.
            auto* queue = hubPosition && placed + i == *hubPosition && !hubQueue.empty()
                              ? &hubQueue
                              : GetOffersQueue(plans[unit], queues);
            // Ends this unit only. The next one goes on with its own plan, and the places left
            // free here are not made up for.
            if (!queue) break;
            _gameWallOffers.push_back(queue->front());
            // Taking the offer out of its queue keeps a later position or unit from showing it
            // again.
            queue->pop_front();
            ++placedInUnit;
        }
        placed += placedInUnit;
    }
}

void PromoOfferRepository::AppendTail() {
    _gameWallOffers.insert(_gameWallOffers.end(), _miniGameOffers.begin(), _miniGameOffers.end());
    if (_hubOfferActive) _gameWallOffers.push_back(std::make_shared<GameWallHub>());
}

} // namespace Korvalen::Enterprise
