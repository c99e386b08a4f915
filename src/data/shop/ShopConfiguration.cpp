/*
 * Works out how long a special offer has left and swaps its two pictures, releasing a replaced
 * texture only when the offer owns it.
 */
#include "data/shop/ShopConfiguration.h"

#include "engine/assets/Assets.h"
#include "engine/core/time/Countdown.h"
#include "engine/render/Texture.h"

namespace Korvalen::Brisklane {

std::optional<TimeSpan> ShopProduct::TimeUntilExpired() const {
    if (!ExpireTime) return std::nullopt;
    return Engine::Countdown::Until(*ExpireTime);
}

bool ShopProduct::DidExpire() const {
    // An offer without an end counts as zero time left, which is not below zero, so it never
    // expires.
    return TimeUntilExpired().value_or(TimeSpan::Zero()) < TimeSpan::Zero();
}

void ShopProduct::UnloadTextures() {
    _background.Replace(nullptr, false);
    _badge.Replace(nullptr, false);
}

void ShopProduct::Picture::Replace(Engine::Texture* texture, bool isOwned) {
    // Setting the texture already held must not release it, since it stays in use.
    if (IsOwned && Texture && Texture.Get() != texture) Engine::Assets::Release(Texture.Get());
    Texture = texture;
    IsOwned = isOwned;
}

} // namespace Korvalen::Brisklane
