#pragma once

#include "backend/config/GameWallConfiguration.h"
#include "engine/assets/Assets.h"
#include "engine/core/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

/// Gold bars that the wall hands out once in every interval.
class GameWallOfferReward : public GameWallOffer {
public:
    int RewardAmount = 0;
    int RewardIntervalHours = 0;

    GameWallOfferReward() = default;
    GameWallOfferReward(int rewardAmount, int rewardIntervalHours)
        : RewardAmount(rewardAmount), RewardIntervalHours(rewardIntervalHours) {}
    JSON_RECORD(GameWallOfferReward);

    GameWallOfferType OfferType() const override { return GameWallOfferType::REWARD; }
    std::string Id() const override { return "reward"; }
    Engine::OutsideText Name() const override { return Engine::OutsideText("Reward"); }
    std::string IconUrl() const override { return ""; }
};

/// Opens the video gallery.
class GameWallOfferVideoGallery : public GameWallOffer {
public:
    GameWallOfferType OfferType() const override { return GameWallOfferType::VIDEO_GALLERY; }
    std::string Id() const override { return "video_gallery"; }
    Engine::OutsideText Name() const override { return Engine::OutsideText("Video Gallery"); }
    std::string IconUrl() const override { return ""; }
};

/// Opens the hub map.
class GameWallHub : public GameWallOffer {
public:
    GameWallOfferType OfferType() const override { return GameWallOfferType::HUB; }
    std::string Id() const override { return "hub"; }
    Engine::OutsideText Name() const override { return Engine::OutsideText("Hub"); }
    std::string IconUrl() const override { return ""; }
};

/// A game built into this one, as the content lists it.
class MiniGame : public Engine::Asset {
public:
    std::string Id;
    std::string LocalizedName;
};

class GameWallMiniGame;

/// The built-in games of the wall. Loading checks that each is there once.
class MiniGameGroup : public Engine::Asset {
public:
    std::vector<MiniGame*> MiniGameList;

    std::vector<std::shared_ptr<GameWallMiniGame>> GetMiniGameList() const;
    /// Throws for a missing or repeated game.
    void Validate() const;
    void OnLoaded() override { Validate(); }
};

/// A built-in game's tile, with its badge and locks once they are known.
class GameWallMiniGame : public GameWallOffer {
public:
    std::optional<MiniGameProperties> RuntimeProperties;

    explicit GameWallMiniGame(const MiniGame& game) : _id(game.Id), _name(game.LocalizedName) {}

    GameWallOfferType OfferType() const override { return GameWallOfferType::MINI_GAME; }
    std::string Id() const override { return _id; }
    Engine::OutsideText Name() const override { return Engine::OutsideText(_name); }
    std::string IconUrl() const override { return ""; }

private:
    std::string _id;
    std::string _name;
};

/// An app that a house of the hub map promotes.
class HubOffer : public PromoOffer {
public:
    std::string AppId;
    std::string AppTitle;
    std::string ActionUrl;
    std::string ClickUrl;
    std::string ImpressionUrl;
    std::shared_ptr<SKAdNetworkData> SkAdNetworkData;

    HubOffer() = default;
    explicit HubOffer(const HubAppConfig& app);

    std::string Id() const override { return AppId; }
    Engine::OutsideText Name() const override { return Engine::OutsideText(AppTitle); }
    std::string IconUrl() const override { return ""; }
    PromoSurface Surface() const override { return PromoSurface::Hub; }
};

/// One tile that the player saw or tapped.
struct PromoOfferEventData {
    /// Throws for a null offer.
    PromoOfferEventData(std::shared_ptr<PromoOffer> offer, PromoSurface surface, int rowIndex, int columnIndex);

    std::shared_ptr<PromoOffer> Offer;
    PromoSurface Surface;
    int RowIndex;
    int ColumnIndex;
    /// UTC, when it happened.
    DateTime Timestamp;
};

} // namespace Korvalen::Enterprise
