/*
 * Mixes the game's voices into a stream that runs on its own clock, counted in frames. Publish
 * takes the latest state of the voices and matches it by Id with the channels already playing,
 * whose progress it keeps. Pull lets each channel mix its next stretch, advances the clock and
 * limits the sum. Both work on the same channels and clock, guarded by one mutex.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// The stream and the game's clock may drift this far apart before the stream jumps to catch up.
constexpr int64_t MaxDrift = SampleRate / 6;
// An effect that arrives late is played whole. Anything longer is music, which skips ahead to stay on the beat.
constexpr int64_t LongestEffect = 2 * SampleRate;

} // namespace

void Voice::Skip(int64_t clock, int64_t frames) {
    // The part of the stretch in which the voice sounds. With clock 1000, 480 frames and Start
    // 1200, that is 280 frames, and a pitch of 1.5 moves the position by 420.
    const int64_t sounding = std::min(clock + frames, End) - std::max(clock, Start);
    if (sounding > 0) Position += static_cast<double>(sounding) * Pitch;
    const auto length = static_cast<double>(Length);
    // Wrapping keeps a loop below its length, so only End can finish it. An empty loop is not
    // wrapped, as the remainder would be undefined, and counts as finished at once.
    if (Loop && Length > 0) Position = std::fmod(Position, length);
    IsFinished = IsFinished || Position >= length || clock + frames >= End;
}

void Voice::Mix(int64_t clock, std::span<StereoFrame> output, StereoFrame previousGain) {
    const int64_t frames = std::ssize(output);
    // A voice whose clip is not ready stays silent but still moves on through Skip, so it comes in
    // at the right place later.
    if (!IsFinished && Buffer && Buffer->IsReady) {
        const StereoFrame* clip = Buffer->Frames.data();
        const int64_t end = std::min(clock + frames, End) - clock;
        // A copy, because Skip moves the real position at the end and the stretch would otherwise
        // count twice.
        double position = Position;
        for (int64_t i = std::max<int64_t>(Start - clock, 0); i < end; ++i, position += Pitch) {
            const auto whole = static_cast<int64_t>(position);
            if (!Loop && whole >= Length) break;
            const StereoFrame& from = clip[whole % Length];
            // Blends towards the following frame. The last frame of a loop blends into the first,
            // while that of a single playback holds its own value.
            const StereoFrame& to = Loop || whole + 1 < Length ? clip[(whole + 1) % Length] : from;
            const auto between = static_cast<float>(position - static_cast<double>(whole));
            // Starts at the previous gain and ends one frame short of the new one, which is where
            // the next stretch begins.
            const float glide = static_cast<float>(i) / static_cast<float>(frames);
            const float left = previousGain.Left + (Gain.Left - previousGain.Left) * glide;
            const float right = previousGain.Right + (Gain.Right - previousGain.Right) * glide;
            StereoFrame& mixed = output[static_cast<size_t>(i)];
            mixed.Left += (from.Left + (to.Left - from.Left) * between) * left;
            mixed.Right += (from.Right + (to.Right - from.Right) * between) * right;
        }
    }
    Skip(clock, frames);
}

void VoiceMixer::Publish(int64_t clock, int64_t now, const std::vector<Voice>& voices) {
    const std::scoped_lock lock(_mutex);
    // After a jump the channels' positions no longer fit the clock, so they are dropped and the
    // voices start again from their published state.
    if (std::abs(now - _lag - _clock) > MaxDrift) {
        _clock = now - _lag;
        _channels.clear();
    }

    std::vector<Channel> channels;
    for (const Voice& voice : voices) {
        Channel channel{voice, voice.Gain};
        // The published position belongs to `clock`, so a new copy must not begin to sound before
        // it.
        channel.Playing.Start = std::max(voice.Start, clock);
        const auto known = std::ranges::find(_channels, voice.Id, [](const Channel& c) { return c.Playing.Id; });
        if (known != _channels.end()) {
            channel.Gain = known->Gain;
            // The stream trails the game, so its own position is kept and the published one
            // ignored. Gain, pitch and end still come from the new state.
            channel.Playing.Position = known->Playing.Position;
            channel.Playing.IsFinished = known->Playing.IsFinished;
            // With the later start set above, a voice already playing would fall silent until the
            // stream reached `clock`.
            if (voice.Start <= clock) channel.Playing.Start = known->Playing.Start;
            // Whatever remains in the old list after the loop has been stopped by the game.
            _channels.erase(known);
        } else if (clock < _clock && voice.Length > LongestEffect) {
            // If the state is from 9600 and the stream is at 12000, the music moves on by 2400
            // frames.
            channel.Playing.Skip(clock, _clock - clock);
        }
        channels.push_back(std::move(channel));
    }

    // What the game has stopped still sounds until the stream has caught up with that moment.
    for (Channel& stopped : _channels) {
        stopped.Playing.End = std::min(stopped.Playing.End, clock);
        if (!stopped.Playing.IsFinished) channels.push_back(std::move(stopped));
    }
    _channels = std::move(channels);
}

void VoiceMixer::Pull(std::span<StereoFrame> output) {
    std::ranges::fill(output, StereoFrame{});
    {
        const std::scoped_lock lock(_mutex);
        for (Channel& channel : _channels) {
            channel.Playing.Mix(_clock, output, channel.Gain);
            channel.Gain = channel.Playing.Gain;
        }
        // Advances under the same lock as the mixing, so Publish never sees positions and clock
        // out of step.
        _clock += std::ssize(output);
    }
    // Limits the sum of the voices, and needs no lock because it touches only the output.
    for (StereoFrame& frame : output) frame = {SoftLimit(frame.Left), SoftLimit(frame.Right)};
}

} // namespace Korvalen::Engine
