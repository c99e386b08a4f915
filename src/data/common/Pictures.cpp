#include "data/common/Pictures.h"

#include "ui/toolkit/images/CachedSprite.h"

#include <algorithm>

namespace Korvalen::Brisklane {

bool AllAreReady(const Pictures& pictures) {
    return std::ranges::all_of(pictures, [](const auto& picture) { return picture && picture->Ready(); });
}

bool NoneIsPending(const Pictures& pictures) {
    return std::ranges::all_of(pictures, [](const auto& picture) { return !picture || picture->Ready(); });
}

void DisposePicture(const std::shared_ptr<CachedSprite>& picture) {
    if (picture) picture->Dispose();
}

void DisposePictures(const Pictures& pictures) {
    std::ranges::for_each(pictures, DisposePicture);
}

} // namespace Korvalen::Brisklane
