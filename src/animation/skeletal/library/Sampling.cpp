/*
 * Holds loaded animations and samples them into poses. A run clamps the ratio, resets each block
 * to the identity, and lets SampleList fill translation, rotation and scale from the key lists of
 * up to four tracks. An animation whose archive could not be read keeps empty Data: it reports a
 * duration and track count of 0, and running a job on it returns 1. A job only points at its
 * animation, which must outlive the binding.
 */
#include "animation/skeletal/library/Library.h"
#include "animation/skeletal/library/RawAnimation.h"
#include "animation/skeletal/library/SoaMath.h"

#include <algorithm>
#include <memory>

using namespace Korvalen::Ozz;

struct ozz_animation {
    std::optional<RawAnimation> Data;
};

struct ozz_sampling_job {
    const ozz_animation* Animation = nullptr;
};

namespace {

using Key = RawAnimation::Key;

void Store(SoaFloat3& target, int lane, const Key& key) {
    target.SetTransposed(lane, {key.Value[0], key.Value[1], key.Value[2]});
}

void Store(SoaQuaternion& target, int lane, const Key& key) {
    target.SetTransposed(lane, {key.Value[0], key.Value[1], key.Value[2], key.Value[3]});
}

/// Gathers the two keys around `ratio` for each lane of a block and interpolates all four at once.
template <class Soa>
void SampleList(const RawAnimation& animation, std::size_t block, std::vector<Key> RawAnimation::Track::* list,
                float ratio, Soa& value) {
    // Both ends start as the identity the caller put into the value, so lanes with no keys or past
    // the last track stay the identity.
    Soa from = value;
    Soa to = value;
    SimdFloat4 blend;
    for (int lane = 0; lane < LaneCount && block * LaneCount + lane < animation.Tracks.size(); ++lane) {
        const std::vector<Key>& keys = animation.Tracks[block * LaneCount + lane].*list;
        if (keys.empty()) continue;
        // Finds the first key after the ratio. With keys at 0, 0.5 and 1, a ratio of 0.75 lies
        // between the last two and blends by 0.5. Before the first key or from the last one on,
        // both ends are the same key, so its value is held.
        const auto next = std::ranges::upper_bound(keys, ratio, {}, &Key::Ratio);
        const Key& before = next == keys.begin() ? *next : *(next - 1);
        const Key& after = next == keys.end() ? before : *next;
        Store(from, lane, before);
        Store(to, lane, after);
        // With one key at both ends the blend stays 0, which avoids dividing 0 by 0.
        if (after.Ratio > before.Ratio) blend[lane] = (ratio - before.Ratio) / (after.Ratio - before.Ratio);
    }
    value = Lerp(from, to, blend);
}

} // namespace

ozz_animation* ozz_animation_new() {
    return std::make_unique<ozz_animation>().release();
}

void ozz_animation_free(ozz_animation* animation) {
    std::unique_ptr<ozz_animation> owned(animation);
}

void ozz_animation_load(ozz_animation* animation, ozz_iarchive* iarchive) {
    // The keys are copied out, so the archive and its bytes may be freed after loading. Earlier
    // data is replaced even when the read fails.
    animation->Data = RawAnimation::Read(*iarchive);
}

float ozz_animation_get_duration(const ozz_animation* animation) {
    return animation->Data ? animation->Data->Duration : 0;
}

std::int32_t ozz_animation_get_num_tracks(const ozz_animation* animation) {
    return animation->Data ? static_cast<std::int32_t>(animation->Data->Tracks.size()) : 0;
}

ozz_sampling_job* ozz_sampling_job_new() {
    return std::make_unique<ozz_sampling_job>().release();
}

void ozz_sampling_job_free(ozz_sampling_job* job) {
    std::unique_ptr<ozz_sampling_job> owned(job);
}

void ozz_sampling_job_bind_animation(ozz_sampling_job* job, const ozz_animation* animation) {
    job->Animation = animation;
}

void ozz_sampling_job_unbind_animation(ozz_sampling_job* job) {
    job->Animation = nullptr;
}

std::int32_t ozz_sampling_job_run(ozz_sampling_job* job, float ratio, SoaTransform* output, std::size_t output_size) {
    if (!job->Animation || !job->Animation->Data) return 1;
    const RawAnimation& animation = *job->Animation->Data;
    // The output size counts blocks: 6 tracks need 2. Blocks beyond the tracks are filled with the
    // identity.
    if (output_size * LaneCount < animation.Tracks.size()) return 1;
    // Written so that NaN, the ratio of a clip without length, counts as 0.
    ratio = ratio > 0 ? std::min(ratio, 1.0f) : 0;
    for (std::size_t block = 0; block < output_size; ++block) {
        // The reset must come first, because SampleList takes the current value as its default and
        // the buffer may still hold an older pose.
        SoaTransform& pose = output[block] = SoaTransform{};
        SampleList(animation, block, &RawAnimation::Track::Translations, ratio, pose.translation);
        SampleList(animation, block, &RawAnimation::Track::Rotations, ratio, pose.rotation);
        SampleList(animation, block, &RawAnimation::Track::Scales, ratio, pose.scale);
    }
    return 0;
}
