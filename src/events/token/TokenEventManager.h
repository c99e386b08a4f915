#pragma once

#include "data/events/TokenEventConfig.h"
#include "engine/core/Ref.h"

namespace Korvalen::Engine {
class Image;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class CurrencyAccount;
class TokenPickupsConfig;
class PlaceableObject;

/// Schedules the token events, and keeps the player's progress in the running one.
class TokenEventManager : public Engine::Trackable {
public:
    bool ForceRouletteTokenReward = false;

    void Init(TokenPickupsConfig* pickups);
    bool Enabled();
    /// None without an event.
    std::shared_ptr<TokenEventConfig> Configuration() const;
    bool IsActive(const std::string& eventId);
    bool IsProgressionEvent() const;
    bool IsNotificationAllowed() const;
    bool IsSummerSportsActive();
    bool IsSportsLeagueActive();
    bool IsRestoreThePlanetActive();
    bool AreInteractableObstaclesActive();
    /// What an interactive obstacle of that kind pays in the running event; 0 for any other placeable.
    int GetNumberOfTokensPerInteractiveObstacle(const PlaceableObject& obstacle) const;
    bool IsActiveTokenEventRewardSkin(const std::string& characterId);
    float SpawnProbability() const;
    /// The template of the token that runs contain.
    Ref<PlaceableObject> Pickup() const;
    int CurrentMilestoneIndex() const;
    bool UseFallbackReward() const;
    /// The event's id, or "NULL".
    std::string GetTokenEventStringAnalytics() const;
    std::shared_ptr<TokenDeal> TryGetCharacterDeal(const std::string& characterId) const;
    void TakeCharacterUnlockCurrency(CurrencyAccount& account, int amount, const std::string& characterId);
    void TakeVideoCurrency(const std::string& currencyId, int amount);
    void CheckRewardClaim();
    void Restore();
    void AddLiveopsFeatureAppEnterEvent(const std::string& eventId);
    void AddLiveopsFeatureDeeplinkStartEvent();

    /// A deal's own picture when it has one, else the atlas's picture of its reward. Throws for a kind of reward that
    /// has none.
    static void SetRewardImage(const TokenDeal& deal, const Reward& reward, AtlasImage& atlasImage,
                               Engine::Image& pictureImage);
};

} // namespace Korvalen::Brisklane
