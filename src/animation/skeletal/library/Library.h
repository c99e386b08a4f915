#pragma once

#include "animation/skeletal/library/SoaTransform.h"

#include <cstdint>

// The flat interface of the sampling and blending library. Handles are opaque, the `_new` functions return null when
// they fail and the `_run` functions return 0 when they succeed. Game code uses the owning wrappers of Jobs.h.
extern "C" {

struct ozz_animation;
struct ozz_iarchive;
struct ozz_sampling_job;
struct ozz_blending_job;

ozz_animation* ozz_animation_new();
void ozz_animation_free(ozz_animation* animation);
/// A damaged archive leaves an animation without tracks, which no job will sample.
void ozz_animation_load(ozz_animation* animation, ozz_iarchive* iarchive);
float ozz_animation_get_duration(const ozz_animation* animation);
std::int32_t ozz_animation_get_num_tracks(const ozz_animation* animation);

/// The bytes must stay in place until the archive is freed.
ozz_iarchive* ozz_iarchive_new(const void* data, std::size_t size);
void ozz_iarchive_free(ozz_iarchive* iarchive);
std::size_t ozz_iarchive_read(ozz_iarchive* iarchive, void* buffer, std::size_t size);

ozz_sampling_job* ozz_sampling_job_new();
void ozz_sampling_job_free(ozz_sampling_job* job);
void ozz_sampling_job_bind_animation(ozz_sampling_job* job, const ozz_animation* animation);
void ozz_sampling_job_unbind_animation(ozz_sampling_job* job);
/// Samples at `ratio` (0 to 1) of the duration. Lanes past the last track become the identity.
std::int32_t ozz_sampling_job_run(ozz_sampling_job* job, float ratio, Korvalen::Ozz::SoaTransform* output,
                                  std::size_t output_size);

ozz_blending_job* ozz_blending_job_new();
void ozz_blending_job_free(ozz_blending_job* job);
/// Averages the normal layers, filling up with the rest pose where their weight is below `threshold`, then adds the
/// additive layers; one of negative weight is taken away instead.
std::int32_t ozz_blending_job_run(ozz_blending_job* job, const Korvalen::Ozz::SoaTransform* rest_pose,
                                  std::size_t rest_pose_size, const Korvalen::Ozz::BlendingJobLayerUnsafe* layers,
                                  std::size_t layers_size, const Korvalen::Ozz::BlendingJobLayerUnsafe* additive_layers,
                                  std::size_t additive_layers_size, float threshold,
                                  Korvalen::Ozz::SoaTransform* output, std::size_t output_size);
}
