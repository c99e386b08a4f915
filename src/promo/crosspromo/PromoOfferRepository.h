#pragma once

#include "engine/core/Event.h"
#include "promo/crosspromo/GameWallOffers.h"

#include <memory>
#include <vector>

namespace Korvalen::Enterprise {

struct Pc;

/// The offers of the game wall and the hub, as the promotion section, the icon ads and the installed apps make them.
class IPromoOfferRepository {
public:
    virtual ~IPromoOfferRepository() = default;

    /// Always the same list, which each regeneration refills.
    virtual const std::vector<std::shared_ptr<GameWallOffer>>& GameWallOffers() const = 0;
    virtual const std::vector<std::shared_ptr<HubOffer>>& HubOffers() const = 0;
    virtual bool ShowAdLabel() const = 0;
    /// Empty without a game-wall section.
    virtual std::string ImpressionsUrl() const = 0;
    virtual const std::shared_ptr<Pc>& PromoConfiguration() const = 0;
    virtual void SetConfiguration(std::shared_ptr<Pc> configuration) = 0;
    virtual void SetMiniGameOffers(const std::vector<std::shared_ptr<GameWallMiniGame>>* offers) = 0;
    virtual void SetAdOffers(std::vector<std::shared_ptr<GameWallAd>> offers) = 0;
    virtual void SetHubOfferActive(bool active) = 0;
    virtual void RegenerateGameWallOffers() = 0;

    Event<> OnOffersUpdated;
};

/// Lays out the game wall: each layout unit takes its tiles from the queues that its priority plan names, and the
/// hub's tile goes to a fixed place unless a plan names it. Main thread only.
class PromoOfferRepository : public IPromoOfferRepository {
public:
    const std::vector<std::shared_ptr<GameWallOffer>>& GameWallOffers() const override { return _gameWallOffers; }
    const std::vector<std::shared_ptr<HubOffer>>& HubOffers() const override { return _hubOffers; }
    bool ShowAdLabel() const override;
    std::string ImpressionsUrl() const override;
    const std::shared_ptr<Pc>& PromoConfiguration() const override { return _promoConfiguration; }
    void SetConfiguration(std::shared_ptr<Pc> configuration) override;
    void SetMiniGameOffers(const std::vector<std::shared_ptr<GameWallMiniGame>>* offers) override;
    void SetAdOffers(std::vector<std::shared_ptr<GameWallAd>> offers) override;
    void SetHubOfferActive(bool active) override;
    void RegenerateGameWallOffers() override;

private:
    const GameWallBEConfig* GameWall() const;
    void AppendTail();

    std::vector<std::shared_ptr<GameWallOffer>> _gameWallOffers;
    std::vector<std::shared_ptr<HubOffer>> _hubOffers;
    std::vector<std::shared_ptr<GameWallMiniGame>> _miniGameOffers;
    std::vector<std::shared_ptr<GameWallAd>> _adOffers;
    std::shared_ptr<Pc> _promoConfiguration;
    bool _hubOfferActive = false;
    /// Whether the configuration's reward tile breaks the rule for outside values, and so is left out.
    bool _rewardRefused = false;
    /// Where the hub's tile goes unless a plan names it; negative for the third place.
    int _hubSlotIndex = -1;
};

} // namespace Korvalen::Enterprise
