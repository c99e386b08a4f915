#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"
#include "engine/audio/Synthesiser.h"
#include "engine/audio/Voice.h"

#include <future>

namespace Korvalen::Engine {

/// A sound made from a synthesiser recipe (a ".synth" file; see docs/content/sound.md). Its length is known at once;
/// its samples are rendered in the background, and only when there is a device to hear them.
class AudioClip : public Asset {
public:
    /// The tempo that the recipe states, or 0.
    float BeatsPerMinute = 0;

    static bool IsRecipeKey(std::string_view key);
    void ReadRecipe(const Node& node);

    const SynthRecipe& Recipe() const { return _recipe; }
    void SetRecipe(SynthRecipe recipe);

    int64_t Frames() const { return _frames; }
    /// In seconds.
    double Length() const { return FramesToSeconds(static_cast<double>(_frames)); }

    /// The samples, whose rendering starts with the first call.
    std::shared_ptr<const SampleBuffer> Buffer();
    void WaitUntilRendered();

private:
    SynthRecipe _recipe;
    int64_t _frames = 0;
    std::shared_ptr<SampleBuffer> _buffer;
    std::future<void> _rendering;
};

} // namespace Korvalen::Engine
