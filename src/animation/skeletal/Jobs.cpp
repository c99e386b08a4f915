/*
 * Checks arguments and handles before they reach the native sampling and blending library, and
 * turns its failures into exceptions or a false result. Own takes in each new handle and Live
 * guards later uses. Data runs from an InputArchive into an Animation, from there through a
 * SamplingJob into a pose, and poses are combined by a BlendingJob. The checks come before the
 * native call because the library receives raw pointers and lengths.
 */
#include "animation/skeletal/Jobs.h"

#include "engine/core/Error.h"

namespace Korvalen::Ozz {
namespace {

template <class Handle>
Owned<Handle> Own(Handle* handle, void (*release)(Handle*)) {
    // The library reports a failed creation as null.
    if (!handle) throw std::bad_alloc();
    return {handle, release};
}

template <class Handle>
Handle* Live(Handle* handle, const char* name) {
    // Dispose resets the owner to null, so null here means the object was disposed.
    if (!handle) throw ObjectDisposedError(name);
    return handle;
}

void RequirePresent(const void* pointer, const char* name) {
    if (!pointer) throw Engine::ArgumentError(name);
}

void RequireNotNegative(float value, const char* name) {
    if (value < 0) throw Engine::OutOfRangeError(name);
}

// A null pointer passes, because address 0 is a multiple of any alignment. Callers that need a
// value check for null first, as RequireOutput does.
void RequireAligned(const void* pointer, const char* name) {
    if (reinterpret_cast<std::uintptr_t>(pointer) % alignof(SoaTransform) != 0)
        throw Engine::ArgumentError("{} is not aligned to 16-bytes", name);
}

void RequireOutput(const SoaTransform* output, int outputLength) {
    RequirePresent(output, "output");
    RequireNotNegative(outputLength, "outputLength");
    RequireAligned(output, "output");
}

} // namespace

void BlendingJobLayerUnsafe::AssertAlignment() const {
    RequireAligned(transforms, "transforms");
    RequireAligned(jointWeights, "jointWeights");
}

InputArchive::InputArchive(std::span<const std::uint8_t> data)
    : _handle(Own(ozz_iarchive_new(data.data(), data.size()), ozz_iarchive_free)) {}

int InputArchive::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    RequireNotNegative(offset, "offset");
    RequireNotNegative(count, "count");
    // Both numbers are widened before the sum, which could overflow an int. The negative checks
    // must come first, since a negative number would turn into a huge size.
    if (std::size_t(offset) + std::size_t(count) > buffer.size())
        throw Engine::ArgumentError("{} bytes at {} do not fit a buffer of {}", count, offset, buffer.size());
    return static_cast<int>(ozz_iarchive_read(Live(NativePtr(), "InputArchive"), buffer.data() + offset, count));
}

Animation::Animation() : _handle(Own(ozz_animation_new(), ozz_animation_free)) {}

void Animation::Load(InputArchive& archive) {
    // Both handles are checked before anything changes, so a disposed archive leaves the animation
    // and its cached values as they were.
    ozz_animation* animation = Live(NativePtr(), "Animation");
    ozz_animation_load(animation, Live(archive.NativePtr(), "InputArchive"));
    // The cached values belong to the previous contents and are read anew on the next request.
    _cachedDuration.reset();
    _cachedNumTracks.reset();
}

float Animation::Duration() const {
    // Checked even if the value is cached, so a disposed animation throws instead of answering.
    const ozz_animation* animation = Live(NativePtr(), "Animation");
    if (!_cachedDuration) _cachedDuration = ozz_animation_get_duration(animation);
    return *_cachedDuration;
}

int Animation::NumTracks() const {
    const ozz_animation* animation = Live(NativePtr(), "Animation");
    if (!_cachedNumTracks) _cachedNumTracks = ozz_animation_get_num_tracks(animation);
    return *_cachedNumTracks;
}

std::shared_ptr<Animation> ReadAnimation(InputArchive& archive) {
    auto animation = std::make_shared<Animation>();
    animation->Load(archive);
    return animation;
}

SamplingJob::SamplingJob() : _handle(Own(ozz_sampling_job_new(), ozz_sampling_job_free)) {}

void SamplingJob::SetAnimation(std::shared_ptr<Animation> animation) {
    ozz_sampling_job* job = Live(NativePtr(), "SamplingJob");
    // Stored first, so that after a disposed animation was offered the job refuses to run with its old one.
    const bool changed = std::exchange(_animation, animation) != animation;
    // Null is accepted and unbinds the job. Offering the current animation again skips the native
    // call, but still throws if it has been disposed.
    const ozz_animation* handle = animation ? Live(animation->NativePtr(), "Animation") : nullptr;
    if (changed && handle)
        ozz_sampling_job_bind_animation(job, handle);
    else if (changed)
        ozz_sampling_job_unbind_animation(job);
}

bool SamplingJob::RunUnsafe(float ratio, SoaTransform* output, int outputLength) {
    RequireOutput(output, outputLength);
    ozz_sampling_job* job = Live(NativePtr(), "SamplingJob");
    if (!_animation) throw Engine::InvalidOperationError("Animation is null");
    // The animation is shared, so another owner may have disposed it since it was bound. The
    // native job would then read a freed handle.
    Live(_animation->NativePtr(), "Animation");
    // An empty output counts as success without a native call. Otherwise the library's 0 means
    // success.
    return outputLength == 0 || ozz_sampling_job_run(job, ratio, output, outputLength) == 0;
}

BlendingJob::BlendingJob() : _handle(Own(ozz_blending_job_new(), ozz_blending_job_free)) {}

bool BlendingJob::RunUnsafe(const SoaTransform* restPose, int restPoseLength, const BlendingJobLayerUnsafe* layers,
                            int layersLength, const BlendingJobLayerUnsafe* additiveLayers, int additiveLayersLength,
                            float threshold, SoaTransform* output, int outputLength) {
    RequirePresent(restPose, "restPose");
    RequireNotNegative(restPoseLength, "restPoseLength");
    RequireNotNegative(layersLength, "layersLength");
    RequireNotNegative(additiveLayersLength, "additiveLayersLength");
    RequireOutput(output, outputLength);
    // The lengths were checked first, since a negative one would become a huge span. A null list
    // of length 0 is fine and skips the loop.
    for (const BlendingJobLayerUnsafe& layer : std::span(layers, layersLength)) layer.AssertAlignment();
    for (const BlendingJobLayerUnsafe& layer : std::span(additiveLayers, additiveLayersLength)) layer.AssertAlignment();
    ozz_blending_job* job = Live(NativePtr(), "BlendingJob");
    RequireNotNegative(threshold, "threshold");
    return outputLength == 0 ||
           ozz_blending_job_run(job, restPose, restPoseLength, layers, layersLength, additiveLayers,
                                additiveLayersLength, threshold, output, outputLength) == 0;
}

// Runs a blend without normal layers, so `base` serves as the rest pose and `offset` is the one
// additive layer. A weight of -1 takes the offset away, which OzzAnimationClipResource uses to
// invert a pose. The output's length is also passed as that of `base`, so a shorter `base` would
// be read past its end.
bool BlendingJob::AddPose(std::span<const SoaTransform> base, std::span<const SoaTransform> offset, float weight,
                          std::span<SoaTransform> output) {
    const BlendingJobLayerUnsafe layer{weight, offset.data(), offset.size()};
    const int length = static_cast<int>(output.size());
    // Returns early on an empty output, whose data pointer may be null and would be refused by
    // RunUnsafe.
    return length == 0 || RunUnsafe(base.data(), length, nullptr, 0, &layer, 1, 1.0f, output.data(), length);
}

} // namespace Korvalen::Ozz
