/*
 * Renders a recipe into a stereo clip. The length is worked out first, from the notes, their
 * releases and room for echoes, and a dry mix and an echo send of that size are set up. Parts are
 * then added note by note, with one Tone for each oscillator of a new sound. Echoes follow, then
 * the tail is folded back or the end faded, and scaling to the wanted peak comes last because the
 * earlier steps change the level.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <map>
#include <numbers>

namespace Korvalen::Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float FrameSeconds = 1.0f / SampleRate;
// Envelopes, sweeps and filter coefficients are worked out once for this many frames.
constexpr size_t ControlFrames = 24;
constexpr float EchoFeedback = 0.35f;
// Only reserves time at the end of a clip; AddEchoes itself runs to the end of the buffer. With
// 0.35 kept at each bounce, the fourth echo is down to about 4% of the first.
constexpr int EchoRepeats = 4;
constexpr double EdgeFadeSeconds = 0.005;

size_t FrameIndex(double seconds) {
    // A negative time becomes 0 before the cast, which would otherwise turn it into a huge index.
    return static_cast<size_t>(std::max<int64_t>(SecondsToFrames(seconds), 0));
}

/// Falls from 1 to about 2% within the given time.
float Falloff(float time, float within) {
    // A time of 0 counts as already over, so Bend with no BendTime has no effect and nothing is
    // divided by zero.
    return within > 0 ? std::exp(-4 * time / within) : 0;
}

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Only phases within one step of the jump are changed, and the wave is led through its middle.
    // At phase 0 this returns -1, which lifts a saw from -1 to 0; just before phase 1 it nears 1,
    // which brings the saw from 1 down to 0.
    if (phase < step) {
        const float x = phase / step;
        return 2 * x - x * x - 1;
    }
    if (phase > 1 - step) {
        const float x = (phase - 1) / step;
        return x * x + 2 * x + 1;
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
public:
    explicit Filter(FilterKind kind) : _kind(kind) {}

    void Tune(float cutoff, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff is held between
        // 9.6 Hz and 21600 Hz.
        _gain = std::tan(Pi * std::clamp(cutoff * FrameSeconds, 0.0002f, 0.45f));
        _damping = 1 / std::max(resonance, 0.1f);
    }

    float Process(float input) {
        if (_kind == FilterKind::None) return input;
        // The output depends on itself through the two integrators, so it is solved in one go from
        // the input and the state of the last frame.
        const float high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_gain + _damping));
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        // The state must be updated after band and low are computed, since both need the old
        // values.
        _band = _gain * high + band;
        _low = _gain * band + low;
        // The damping factor keeps the middle of the band at the same level whatever the
        // resonance.
        return _kind == FilterKind::LowPass ? low : _kind == FilterKind::HighPass ? high : band * _damping;
    }

private:
    FilterKind _kind;
    float _gain = 0, _damping = 1, _band = 0, _low = 0;
};

/// One oscillator playing one note.
class Tone {
public:
    Tone(const Oscillator& oscillator, float key, float held)
        : _settings(oscillator), _key(key), _held(held), _filter(oscillator.Filter) {}

    // Adds to what is already in the buffer and only ever lengthens it, so oscillators with
    // different releases can share one note.
    void AddTo(std::vector<float>& note) {
        const size_t frames = FrameIndex(_held + _settings.Release);
        note.resize(std::max(note.size(), frames));
        // Taken after the resize, which may move the buffer.
        float* output = note.data();
        float level = 0;
        for (size_t first = 0; first < frames; first += ControlFrames) {
            const size_t end = std::min(first + ControlFrames, frames);
            const float time = static_cast<float>(end) * FrameSeconds;
            // The level is computed for the end of the block and approached in a straight line, so
            // the envelope has no audible stairs. The last block may be shorter: 50 frames are
            // split into 24, 24 and 2.
            const float ramp = (Level(time) - level) / static_cast<float>(end - first);
            // Must come before Next, which uses the step and modulation set here for the whole
            // block.
            Sweep(time);
            for (size_t i = first; i < end; ++i) {
                level += ramp;
                output[i] += level * _filter.Process(Next());
            }
        }
    }

private:
    float Level(float time) const {
        // An attack shorter than one frame counts as one frame, which avoids dividing by zero.
        float level = _settings.Volume * std::min(time / std::max(_settings.Attack, FrameSeconds), 1.0f);
        // With Sustain 0.5 and Decay 0.2, the factor 0.1 seconds after the attack is 0.5 + 0.5 *
        // exp(-2), about 0.57.
        if (_settings.Decay > 0)
            level *=
                std::lerp(_settings.Sustain, 1.0f, Falloff(std::max(time - _settings.Attack, 0.f), _settings.Decay));
        if (time > _held) {
            // The release multiplies whatever level the note has reached, so a note let go during
            // its attack does not jump. Squaring makes it drop quickly at first: halfway through,
            // a quarter is left.
            const float left = std::max(1 - (time - _held) / std::max(_settings.Release, FrameSeconds), 0.0f);
            level *= left * left;
        }
        // Tremolo only lowers the level: a depth of 0.4 swings between 0.6 and 1.
        return level * (1 - _settings.Tremolo * (0.5f + 0.5f * Wobble(time)));
    }

    float Wobble(float time) const { return std::sin(2 * Pi * _settings.Rate * time); }

    void Sweep(float time) {
        // Progress stays at 1 during the release, so slide and cutoff rest at their end values.
        const float progress = _held > 0 ? std::min(time / _held, 1.0f) : 1;
        // Intervals are added up in semitones before the conversion to a frequency, so they sound
        // equally wide on low and high notes.
        const float key = _key + _settings.Bend * Falloff(time, _settings.BendTime) + _settings.Slide * progress +
                          _settings.Vibrato * Wobble(time);
        // A step under half a cycle also keeps the two ranges in EdgeCorrection from overlapping.
        _step = std::min(Score::Frequency(key) * _settings.Ratio * FrameSeconds, 0.45f);
        _modulation = _settings.Fm * Falloff(time, _settings.FmDecay);
        const float cutoffEnd = _settings.CutoffEnd > 0 ? _settings.CutoffEnd : _settings.Cutoff;
        // The sweep moves by equal ratios: from 8000 to 500 Hz it passes 2000 Hz halfway.
        _filter.Tune(_settings.Cutoff * std::pow(cutoffEnd / _settings.Cutoff, progress), _settings.Resonance);
    }

    float Next() {
        _phase = Wrap(_phase + _step);
        switch (_settings.Wave) {
        case Waveform::Sine: return NextSine();
        // The shift by 0.75 makes the wave start at 0 and rise to 1 at a quarter cycle, like the
        // sine.
        case Waveform::Triangle: return 4 * std::abs(Wrap(_phase + 0.75f) - 0.5f) - 1;
        case Waveform::Square:
            // A square jumps up at phase 0 and down at 0.5, so it needs a second correction half a
            // cycle away with the opposite sign.
            return (_phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(_phase, _step) -
                   EdgeCorrection(Wrap(_phase + 0.5f), _step);
        case Waveform::Saw: return 2 * _phase - 1 - EdgeCorrection(_phase, _step);
        case Waveform::Noise:
            // Its own generator: a clip must come out the same every time and leave the game's chance alone.
            _noise = _noise * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and give values from -1 to just under 1. The
            // low bits of such a generator are the least random.
            return static_cast<float>(_noise >> 8) / (1 << 23) - 1;
        }
        return 0;
    }

    float NextSine() {
        if (_settings.Fm == 0) return sinf(2 * Pi * _phase);
        // The modulator has a phase of its own, since a ratio that is not whole would jump
        // whenever the carrier's phase wraps.
        _modulatorPhase = Wrap(_modulatorPhase + _step * _settings.FmRatio);
        return sinf(2 * Pi * _phase + _modulation * sinf(2 * Pi * _modulatorPhase));
    }

    static float Wrap(float phase) { return phase - floorf(phase); }

    // Held by reference, so the oscillator must outlive the tone.
    const Oscillator& _settings;
    float _key, _held;
    Filter _filter;
    float _phase = 0, _modulatorPhase = 0, _step = 0, _modulation = 0;
    uint32_t _noise = 0x9E3779B9u;
};

float HeldSeconds(const SynthPart& part, const Note& note) {
    return static_cast<float>(note.Length * part.StepSeconds * part.Gate);
}

double StartSeconds(const SynthPart& part, const Note& note) {
    // Only notes that start exactly on an odd step are delayed. With a swing of 0.3, step 3 starts
    // at 3.3, while 3.5 stays where it is.
    const bool offBeat = std::fmod(note.Start, 2.0f) == 1.0f;
    return part.StartSeconds + (note.Start + (offBeat ? part.Swing : 0)) * part.StepSeconds;
}

double SoundingSeconds(const SynthRecipe& recipe) {
    double end = 0;
    for (const SynthPart& part : recipe.Parts) {
        const double echoes = part.Echo > 0 ? EchoRepeats * recipe.EchoSeconds : 0;
        for (const Note& note : part.Notes.Notes) {
            for (const Oscillator& oscillator : part.Oscillators)
                end = std::max(end, StartSeconds(part, note) + HeldSeconds(part, note) + oscillator.Release + echoes);
        }
    }
    return end;
}

/// The dry mix and what is sent to the echo.
struct Mixdown {
    // Both buffers must have the same length, because they are read and written with the same
    // index.
    Samples Dry;
    std::vector<float> Send;

    void Add(const SynthPart& part, const Note& note, const std::vector<float>& sound) {
        // Start and length are rounded to frames separately, so a sound may pass the end by a
        // frame. It is cut there, and one that starts beyond the end adds nothing.
        const size_t first = std::min(FrameIndex(StartSeconds(part, note)), Dry.size());
        const size_t count = std::min(sound.size(), Dry.size() - first);
        const float gain = part.Volume * note.Strength;
        // Panning only turns down the far side: 0 leaves both at full gain, and -0.5 gives 1 on
        // the left and 0.5 on the right.
        const float left = gain * std::min(1 - part.Pan, 1.0f), right = gain * std::min(1 + part.Pan, 1.0f);
        const float sent = gain * part.Echo;
        const float* input = sound.data();
        StereoFrame* dry = Dry.data() + first;
        float* send = Send.data() + first;
        for (size_t i = 0; i < count; ++i) {
            dry[i].Left += input[i] * left;
            dry[i].Right += input[i] * right;
            send[i] += input[i] * sent;
        }
    }

    void AddPart(const SynthPart& part) {
        // A tune repeats a handful of notes many times over, so each is synthesised only once.
        std::map<std::pair<int, float>, std::vector<float>> sounds;
        for (const Note& note : part.Notes.Notes) {
            // Strength is not part of the key, because Add applies it to the finished sound.
            // Within a part, only key and length change what a Tone produces.
            auto [entry, isNew] = sounds.try_emplace({note.Key, note.Length});
            if (isNew) {
                const float key = static_cast<float>(note.Key) + part.Transpose;
                for (const Oscillator& oscillator : part.Oscillators)
                    Tone(oscillator, key, HeldSeconds(part, note)).AddTo(entry->second);
            }
            Add(part, note, entry->second);
        }
    }

    /// Echoes bounce from side to side and grow duller.
    void AddEchoes(size_t delay) {
        Samples echo(Dry.size());
        float dulled = 0;
        for (size_t i = delay; i < Dry.size(); ++i) {
            const StereoFrame earlier = echo[i - delay];
            // Moving 35% of the way to the new value each frame is a simple low-pass filter. The
            // send enters on the left, the right repeats the earlier left, and the left picks up
            // the earlier right, so a sound returns left, right, left.
            dulled += 0.35f * (Send[i - delay] + earlier.Right * EchoFeedback - dulled);
            echo[i] = {dulled, earlier.Left * EchoFeedback};
            Dry[i].Left += echo[i].Left * 0.7f + echo[i].Right * 0.3f;
            Dry[i].Right += echo[i].Left * 0.3f + echo[i].Right;
        }
    }
};

void Scale(StereoFrame& frame, float gain) {
    frame = {frame.Left * gain, frame.Right * gain};
}

void FoldTail(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) {
        // The remainder lets a tail longer than the clip wrap several times: with a length of 100,
        // frame 250 lands on 50. The length must not be 0, which Frames ensures.
        samples[i % length].Left += samples[i].Left;
        samples[i % length].Right += samples[i].Right;
    }
}

void FadeEnd(Samples& samples, size_t length) {
    const size_t fade = std::min(FrameIndex(EdgeFadeSeconds), length);
    // Counts back from the last frame, which gets a gain of 0; the one before it gets 1/240 at the
    // full fade of 240 frames.
    for (size_t i = 0; i < fade; ++i) Scale(samples[length - 1 - i], static_cast<float>(i) / static_cast<float>(fade));
}

void Normalise(Samples& samples, float peak) {
    const float loudest = Loudness::Of(samples).Peak;
    // A silent clip has no peak to divide by and stays as it is.
    if (loudest <= 0) return;
    for (StereoFrame& frame : samples) Scale(frame, peak / loudest);
}

} // namespace

int64_t SynthRecipe::Frames() const {
    // At least one frame, even for a recipe without notes.
    return std::max<int64_t>(SecondsToFrames(Seconds.value_or(SoundingSeconds(*this))), 1);
}

Samples SynthRecipe::Render() const {
    const auto length = static_cast<size_t>(Frames());
    // Renders past a shorter fixed length, so that a loop has its whole tail to fold back.
    const size_t sounding = std::max(length, FrameIndex(SoundingSeconds(*this)));
    Mixdown mix{Samples(sounding), std::vector<float>(sounding)};
    for (const SynthPart& part : Parts) mix.AddPart(part);
    if (std::ranges::any_of(Parts, [](const SynthPart& part) { return part.Echo > 0; }))
        mix.AddEchoes(FrameIndex(EchoSeconds));

    if (Loop)
        FoldTail(mix.Dry, length);
    else
        FadeEnd(mix.Dry, length);
    mix.Dry.resize(length);
    // Comes after the fold, which can raise the peak, and after the cut, so that frames no longer
    // in the clip do not count.
    Normalise(mix.Dry, Peak);
    // A member of a local object is not moved on return by itself, so without the move the clip
    // would be copied.
    return std::move(mix.Dry);
}

} // namespace Korvalen::Engine
