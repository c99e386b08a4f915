/*
 * Turns a RawAnimation into bytes and back. Reading goes through an archive handle, a cursor over
 * bytes it does not own: each Take copies from the front and moves the cursor on. Write and Read
 * must therefore visit the same fields in the same order, and a failed step ends the whole read
 * with no animation.
 */
#include "animation/skeletal/library/Library.h"
#include "animation/skeletal/library/RawAnimation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

struct ozz_iarchive {
    std::span<const std::uint8_t> Unread;
};

// The caller owns the returned handle and gives it back through ozz_iarchive_free.
ozz_iarchive* ozz_iarchive_new(const void* data, std::size_t size) {
    return std::make_unique<ozz_iarchive>(std::span(static_cast<const std::uint8_t*>(data), size)).release();
}

void ozz_iarchive_free(ozz_iarchive* iarchive) {
    std::unique_ptr<ozz_iarchive> owned(iarchive);
}

std::size_t ozz_iarchive_read(ozz_iarchive* iarchive, void* buffer, std::size_t size) {
    // Near the end this copies what is left and returns the smaller count, which Take reports as
    // failure.
    const std::size_t count = std::min(size, iarchive->Unread.size());
    std::copy_n(iarchive->Unread.begin(), count, static_cast<std::uint8_t*>(buffer));
    iarchive->Unread = iarchive->Unread.subspan(count);
    return count;
}

namespace Korvalen::Ozz {
namespace {

// Values are stored just as they lie in memory, so the format depends on the byte order and on Key
// being five packed floats without padding.
static_assert(std::endian::native == std::endian::little && sizeof(RawAnimation::Key) == 20);
constexpr std::uint32_t ArchiveTag = 0x31414B53; // "SKA1"

template <class T>
void Put(std::vector<std::uint8_t>& bytes, const T& value) {
    const auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

template <class T>
bool Take(ozz_iarchive& archive, T& value) {
    return ozz_iarchive_read(&archive, &value, sizeof value) == sizeof value;
}

bool TakeKeys(ozz_iarchive& archive, std::vector<RawAnimation::Key>& keys) {
    std::uint32_t count = 0;
    // The count is checked before the resize, so a damaged one cannot ask for more keys than the
    // bytes left could hold. Dividing avoids an overflowing product: 45 bytes left allow 2 keys of
    // 20.
    if (!Take(archive, count) || count > archive.Unread.size() / sizeof(RawAnimation::Key)) return false;
    keys.resize(count);
    // These results can be ignored because the check above made sure that the bytes are there.
    for (RawAnimation::Key& key : keys) Take(archive, key);
    // Sampling finds keys by binary search, which needs ascending ratios. Equal neighbours are
    // accepted.
    return std::ranges::is_sorted(keys, {}, &RawAnimation::Key::Ratio);
}

} // namespace

std::vector<std::uint8_t> RawAnimation::Write() const {
    std::vector<std::uint8_t> bytes;
    Put(bytes, ArchiveTag);
    Put(bytes, Duration);
    Put(bytes, static_cast<std::uint32_t>(Tracks.size()));
    for (const Track& track : Tracks) {
        for (const std::vector<Key>* keys : {&track.Translations, &track.Rotations, &track.Scales}) {
            Put(bytes, static_cast<std::uint32_t>(keys->size()));
            for (const Key& key : *keys) Put(bytes, key);
        }
    }
    return bytes;
}

std::optional<RawAnimation> RawAnimation::Read(ozz_iarchive& archive) {
    RawAnimation animation;
    std::uint32_t tag = 0;
    std::uint32_t trackCount = 0;
    if (!Take(archive, tag) || tag != ArchiveTag || !Take(archive, animation.Duration) || !Take(archive, trackCount))
        return std::nullopt;
    // Tracks are added as they are read instead of being allocated from trackCount, so a count
    // that is too large ends at the first missing key list.
    for (std::uint32_t i = 0; i < trackCount; ++i) {
        Track& track = animation.Tracks.emplace_back();
        if (!TakeKeys(archive, track.Translations) || !TakeKeys(archive, track.Rotations) ||
            !TakeKeys(archive, track.Scales))
            return std::nullopt;
    }
    return animation;
}

} // namespace Korvalen::Ozz
