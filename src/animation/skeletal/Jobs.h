#pragma once

#include "animation/skeletal/library/Library.h"
#include "engine/core/Error.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

// Owning wrappers around the handles of the sampling and blending library. Each frees its handle once, on Dispose or
// on destruction, and throws ObjectDisposedError when used afterwards. Main thread only.
namespace Korvalen::Ozz {

/// Its message is the name of the class that was used after its disposal.
struct ObjectDisposedError : Engine::InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};

template <class Handle>
using Owned = std::unique_ptr<Handle, void (*)(Handle*)>;

/// A forward-only byte stream over an archive. The bytes must outlive it.
class InputArchive {
public:
    static constexpr bool CanRead = true;
    static constexpr bool CanSeek = false;
    static constexpr bool CanWrite = false;

    explicit InputArchive(std::span<const std::uint8_t> data);

    /// Copies up to `count` bytes to `buffer[offset]` and returns how many there were.
    int Read(std::span<std::uint8_t> buffer, int offset, int count);
    void Dispose() { _handle.reset(); }
    ozz_iarchive* NativePtr() const { return _handle.get(); }

private:
    Owned<ozz_iarchive> _handle;
};

/// The keys of one animation, ready to be sampled.
class Animation {
public:
    Animation();

    void Load(InputArchive& archive);
    float Duration() const;
    int NumTracks() const;
    int NumSoaTracks() const { return BlocksFor(NumTracks()); }
    void Dispose() { _handle.reset(); }
    ozz_animation* NativePtr() const { return _handle.get(); }

private:
    Owned<ozz_animation> _handle;
    mutable std::optional<float> _cachedDuration;
    mutable std::optional<int> _cachedNumTracks;
};

std::shared_ptr<Animation> ReadAnimation(InputArchive& archive);

/// Samples the bound animation into a pose.
class SamplingJob {
public:
    SamplingJob();

    void SetAnimation(std::shared_ptr<Animation> animation);
    /// `ratio` is time / duration. On false the output is undefined.
    bool RunUnsafe(float ratio, SoaTransform* output, int outputLength);
    void Dispose() { _handle.reset(); }
    ozz_sampling_job* NativePtr() const { return _handle.get(); }

private:
    Owned<ozz_sampling_job> _handle;
    std::shared_ptr<Animation> _animation;
};

/// Blends normal layers, then additive ones, over a rest pose.
class BlendingJob {
public:
    BlendingJob();

    /// On false the output is undefined.
    bool RunUnsafe(const SoaTransform* restPose, int restPoseLength, const BlendingJobLayerUnsafe* layers,
                   int layersLength, const BlendingJobLayerUnsafe* additiveLayers, int additiveLayersLength,
                   float threshold, SoaTransform* output, int outputLength);
    /// `output` = `base` with `weight` of `offset` added. The three poses have the same length.
    bool AddPose(std::span<const SoaTransform> base, std::span<const SoaTransform> offset, float weight,
                 std::span<SoaTransform> output);
    void Dispose() { _handle.reset(); }
    ozz_blending_job* NativePtr() const { return _handle.get(); }

private:
    Owned<ozz_blending_job> _handle;
};

} // namespace Korvalen::Ozz
