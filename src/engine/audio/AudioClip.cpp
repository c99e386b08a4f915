/*
 * Turns recipe text into clips and renders their samples. The importer and the class description
 * both lead to ReadRecipe, which checks the keys, works out the step length, reads the parts and
 * passes the result to SetRecipe. That sets the length at once and drops the old samples. Buffer
 * renders on a separate thread into a buffer that it shares with the caller.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Describe.h"
#include "engine/audio/Audio.h"

#include <algorithm>
#include <map>

namespace Korvalen::Engine {

/// The named oscillator stacks that recipes play.
struct InstrumentSet : Asset {
    std::map<std::string, std::vector<Oscillator>> Instruments;
};

namespace {

constexpr std::string_view InstrumentsPath = "Audio/Instruments";
constexpr std::string_view RecipeKeys[] = {"Parts", "Tempo", "Bars", "Step", "Seconds", "Loop", "Peak", "Swing"};
constexpr double DefaultStepSeconds = 0.06;
constexpr int StepsPerBar = 8;
// Anything longer takes too long to render when it is first played.
constexpr double RenderAheadSeconds = 2;

// A part without an instrument plays one default oscillator. The lookup relies on Fail not
// returning, as the last line uses the found entry.
std::vector<Oscillator> FindInstrument(const Node& name) {
    if (!name) return {Oscillator()};
    const auto& instruments = Assets::Require<InstrumentSet>(InstrumentsPath).Instruments;
    const auto found = instruments.find(name.Text());
    if (found == instruments.end()) name.Fail("unknown instrument " + name.Text());
    return found->second;
}

Score ReadScore(const Node& notes) {
    try {
        return Score::Parse(notes.Text());
    } catch (const FormatError& error) {
        notes.Fail(error.what());
    }
}

SynthPart ReadPart(const Node& node, double stepSeconds, float swing) {
    SynthPart part;
    part.Notes = ReadScore(node.At("Notes"));
    // Speed 2 halves a step of 0.06 s to 0.03 s. Bar ignores Speed: with steps of 0.25 s, Bar 2
    // starts at 2 * 8 * 0.25 = 4 s.
    part.StepSeconds = stepSeconds / ReadOr(node["Speed"], 1.0);
    part.StartSeconds = ReadOr(node["Bar"], 0.0) * StepsPerBar * stepSeconds;
    part.Gate = ReadOr(node["Gate"], part.Gate);
    part.Volume = ReadOr(node["Volume"], part.Volume);
    part.Pan = ReadOr(node["Pan"], part.Pan);
    part.Echo = ReadOr(node["Echo"], part.Echo);
    part.Transpose = ReadOr(node["Transpose"], part.Transpose);
    part.Swing = swing;

    // The keys left over are read over every oscillator of the instrument. Volume is taken out
    // here, so it sets the part's volume and not the oscillators'.
    const Node changes = node.Without({"Play", "Notes", "Speed", "Bar", "Gate", "Volume", "Pan", "Echo", "Transpose"});
    for (const Oscillator& oscillator : FindInstrument(node["Play"]))
        part.Oscillators.push_back(ReadOr(changes, oscillator));
    return part;
}

std::unique_ptr<Asset> ImportClip(const SourceFile& file, std::string_view entry) {
    if (!entry.empty()) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->ReadRecipe(Node::Parse(file.Text, file.File));
    return clip;
}

const Importer synthImporter(".synth", &ImportClip);

} // namespace

DESCRIBE_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);
DESCRIBE_ENUM(FilterKind, None, LowPass, HighPass, BandPass);

DESCRIBE(Oscillator) {
    FIELD(Wave);
    FIELD(Volume);
    FIELD(Ratio);
    FIELD(Attack);
    FIELD(Decay);
    FIELD(Sustain);
    FIELD(Release);
    FIELD(Bend);
    FIELD(BendTime);
    FIELD(Slide);
    FIELD(Vibrato);
    FIELD(Tremolo);
    FIELD(Rate);
    FIELD(Fm);
    FIELD(FmRatio);
    FIELD(FmDecay);
    FIELD(Filter);
    FIELD(Cutoff);
    FIELD(CutoffEnd);
    FIELD(Resonance);
}

DESCRIBE(InstrumentSet, Asset) {
    FIELD(Instruments);
}

DESCRIBE(AudioClip, Asset) {
    type.ReadWith([](AudioClip& clip, const Node& node, LoadContext&) { clip.ReadRecipe(node.Without({"type"})); });
}

bool AudioClip::IsRecipeKey(std::string_view key) {
    return std::ranges::find(RecipeKeys, key) != std::end(RecipeKeys);
}

void AudioClip::ReadRecipe(const Node& node) {
    for (const auto& [key, value] : node.Entries()) {
        if (!IsRecipeKey(key)) value.Fail("a sound recipe has no key " + key);
    }

    SynthRecipe recipe;
    BeatsPerMinute = ReadOr(node["Tempo"], 0.0f);
    double stepSeconds = ReadOr(node["Step"], DefaultStepSeconds);
    if (BeatsPerMinute > 0) {
        // A step is half a beat, and Tempo overrides Step: 120 gives steps of 0.25 s, bars of 2 s
        // and an echo of 0.375 s.
        stepSeconds = 30.0 / BeatsPerMinute;
        recipe.EchoSeconds = 1.5 * stepSeconds;
    }
    if (node["Bars"]) recipe.Seconds = node["Bars"].AsDouble() * StepsPerBar * stepSeconds;
    // Seconds wins over Bars, whose result is only the fallback here.
    recipe.Seconds = ReadOr(node["Seconds"], recipe.Seconds);
    recipe.Loop = ReadOr(node["Loop"], recipe.Loop);
    recipe.Peak = ReadOr(node["Peak"], recipe.Peak);
    for (const Node& part : node.At("Parts").Items())
        recipe.Parts.push_back(ReadPart(part, stepSeconds, ReadOr(node["Swing"], 0.0f)));
    SetRecipe(std::move(recipe));
}

void AudioClip::SetRecipe(SynthRecipe recipe) {
    _recipe = std::move(recipe);
    _frames = _recipe.Frames();
    // Holders of the old buffer keep it; the next call of Buffer renders the new recipe.
    _buffer.reset();
    if (Audio::HasDevice() && Length() > RenderAheadSeconds) Buffer();
}

// Replacing or destroying a future from std::async waits for its thread, so a new render or the
// clip's end can block until the old one is done.
std::shared_ptr<const SampleBuffer> AudioClip::Buffer() {
    if (!_buffer) {
        _buffer = std::make_shared<SampleBuffer>();
        // A thread of its own: a tap must not queue behind the workers' downloads.
        _rendering = std::async(std::launch::async, [buffer = _buffer, recipe = _recipe] {
            // The thread works on its own copy of the recipe, so the clip may change meanwhile.
            // IsReady comes last, since it announces finished frames.
            buffer->Frames = recipe.Render();
            buffer->IsReady = true;
        });
    }
    return _buffer;
}

void AudioClip::WaitUntilRendered() {
    // Makes sure that there is a future to wait for.
    Buffer();
    _rendering.wait();
}

} // namespace Korvalen::Engine
