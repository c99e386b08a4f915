// The pictures that servers send for the game wall, the banners, the hub and the events' screens, through the bound
// that each of their places sets.
#include "Fuzz.h"
#include "engine/render/PictureBound.h"

#include <cstdlib>

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    constexpr Engine::PictureBound Bound{
        .MaxSide = 256, .MaxPixels = 256 * 64, .MaxFileBytes = 1 << 16, .TakesSvg = false};
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<Engine::PictureHeader> header = Engine::ReadPictureHeader(bytes);
    Fuzz::Refusing([&] {
        const Engine::BoundedPicture picture = Engine::DecodeWithin(bytes, Bound);
        // What decodes is what its header claimed, within the bound, and nothing that was refused decodes.
        if (picture.Pixels.has_value() == !picture.Refusal.empty()) std::abort();
        if (!picture.Pixels) return;
        if (!header || !Bound.Admits(*header) || picture.Pixels->Width != header->Width ||
            picture.Pixels->Height != header->Height)
            std::abort();
    });
    return 0;
}
