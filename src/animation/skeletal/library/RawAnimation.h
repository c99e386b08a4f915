#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct ozz_iarchive;

namespace Korvalen::Ozz {

/// An animation as the archive stores it: per track, three lists of keys that are interpolated linearly.
///
/// The bytes are little-endian 32-bit words: a tag, the duration, the track count, and for each list of each track
/// its key count and its keys.
struct RawAnimation {
    struct Key {
        float Ratio = 0;              ///< 0 to 1 of the duration, ascending within a list.
        std::array<float, 4> Value{}; ///< A quaternion, or a vector with one unused component.
    };
    /// An empty list stands for the identity.
    struct Track {
        std::vector<Key> Translations, Rotations, Scales;
    };

    float Duration = 0;
    std::vector<Track> Tracks;

    std::vector<std::uint8_t> Write() const;
    /// None for bytes that are not a whole archive.
    static std::optional<RawAnimation> Read(ozz_iarchive& archive);
};

} // namespace Korvalen::Ozz
