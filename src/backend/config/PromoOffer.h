#pragma once

#include "engine/core/text/OutsideText.h"

#include <string>

namespace Korvalen::Enterprise {

/// The names are also the words of a layout unit's priority plan.
enum class GameWallOfferType { NATIVE_AD, AD, CP, MINI_GAME, APP, REWARD, VIDEO_GALLERY, HUB, NONE };

/// Where an offer is shown. There is no value 1.
enum class PromoSurface { GameWall = 0, Hub = 2 };

/// Something that promotes another app, or a tile of the game wall. Offers are shared: the configuration, the wall and
/// the tracking hold the same instances.
class PromoOffer {
public:
    virtual ~PromoOffer() = default;

    virtual std::string Id() const = 0;
    /// As the offer's source wrote it, which the wall shows as letters.
    virtual Engine::OutsideText Name() const = 0;
    /// Empty when the offer has no picture to download.
    virtual std::string IconUrl() const = 0;
    virtual PromoSurface Surface() const = 0;
    /// Whether the platform has reported the app of `Id` as installed.
    virtual bool IsAppInstalled() const;

    /// Id, name and surface, for logs.
    virtual std::string ToString() const;
};

/// A tile of the game wall.
class GameWallOffer : public PromoOffer {
public:
    /// The most that an offer's icon may take, as a file and as a download.
    static constexpr size_t MaxIconBytes = 5'000'000;

    PromoSurface Surface() const override { return PromoSurface::GameWall; }
    virtual GameWallOfferType OfferType() const = 0;

    std::string ToString() const override;
};

/// An offer for another app, shown only once its icon can be.
class GameWallOfferExternalApp : public GameWallOffer {
public:
    bool IsIconReady = false;
};

} // namespace Korvalen::Enterprise
