#pragma once

#include "engine/audio/Samples.h"
#include "engine/audio/Score.h"

#include <optional>

namespace Korvalen::Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

/// One sound generator with its envelope, sweeps and filter. Times are in seconds, intervals in semitones.
struct Oscillator {
    Waveform Wave = Waveform::Sine;
    float Volume = 1;
    float Ratio = 1; ///< Of the note's frequency.

    float Attack = 0.003f;
    float Decay = 0; ///< Time in which the level falls most of the way to Sustain; 0 holds the full level.
    float Sustain = 0;
    float Release = 0.05f;

    float Bend = 0; ///< Starts this far off the note and settles on it within BendTime.
    float BendTime = 0.05f;
    float Slide = 0; ///< Has moved this far by the end of the note.
    float Vibrato = 0;
    float Tremolo = 0; ///< Depth, 0 to 1.
    float Rate = 6;    ///< Of vibrato and tremolo, in hertz.

    float Fm = 0; ///< Depth of frequency modulation; it dies away within FmDecay.
    float FmRatio = 1;
    float FmDecay = 0.3f;

    FilterKind Filter = FilterKind::None;
    float Cutoff = 2000;
    float CutoffEnd = 0; ///< Where the cutoff has swept to by the end of the note; 0 keeps it still.
    float Resonance = 0.7f;
};

/// A score played by a stack of oscillators.
struct SynthPart {
    std::vector<Oscillator> Oscillators;
    Score Notes;
    double StepSeconds = 0.1;
    double StartSeconds = 0;
    float Gate = 1; ///< The share of each note's length for which it is held.
    float Volume = 1;
    float Pan = 0;
    float Echo = 0; ///< How much of the part goes to the echo.
    float Transpose = 0;
    float Swing = 0; ///< Every second step is late by this share of a step.
};

/// Everything needed to render a clip. It shares nothing, so it can be rendered on any thread.
struct SynthRecipe {
    std::vector<SynthPart> Parts;
    /// A fixed length; without one the clip lasts until the last note has died away.
    std::optional<double> Seconds;
    /// What rings on past the end is folded onto the beginning, so that the clip loops without a seam.
    bool Loop = false;
    double EchoSeconds = 0.11;
    /// The clip is scaled so that its loudest sample has this level.
    float Peak = 0.5f;

    int64_t Frames() const;
    Samples Render() const;
};

} // namespace Korvalen::Engine
