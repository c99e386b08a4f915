/*
 * Answers whether an offer's app is installed and builds log texts, all through the virtual
 * getters, so a subclass changes the results by overriding those.
 */
#include "backend/config/PromoOffer.h"

#include "engine/core/Enum.h"
#include "platform/native/AppPlugin.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

DESCRIBE_ENUM(GameWallOfferType, NATIVE_AD, AD, CP, MINI_GAME, APP, REWARD, VIDEO_GALLERY, HUB, NONE);
DESCRIBE_ENUM(PromoSurface, GameWall, Hub);

// An id that is absent from the platform's list reads as not installed.
bool PromoOffer::IsAppInstalled() const {
    return AppPlugin::InstalledApps().contains(Id());
}

std::string PromoOffer::ToString() const {
    return fmt::format("{} ({}) on {}", Id(), Name().Written(), Engine::EnumName(Surface()));
}

std::string GameWallOffer::ToString() const {
    return fmt::format("{} ({}) {}", Id(), Name().Written(), Engine::EnumName(OfferType()));
}

} // namespace Korvalen::Enterprise
