// Writes sounds to WAV files and prints how long and how loud they are.

#include "engine/audio/AudioClip.h"
#include "engine/core/Loop.h"
#include "media/audio/AudioEventData.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Korvalen::Wav {
namespace {

namespace Assets = Engine::Assets;

constexpr std::string_view Usage = "Usage: wav OUTPUT_FOLDER PATH...\n"
                                   "A path names a sound, a clip, a bank or a folder: Audio/Ui/Tap, Audio/Tunes.\n";

// Level 1 gives 0 dB and 0.5 about -6 dB. The floor of 1e-5 turns silence into -100 dB instead of
// minus infinity.
float Decibels(float level) {
    return 20 * std::log10(std::max(level, 1e-5f));
}

// Takes name by value because its slashes become dashes: Audio/Ui/Tap is written as
// Audio-Ui-Tap.wav, directly in folder.
void Write(const Engine::AudioClip& clip, std::string name, const std::filesystem::path& folder) {
    std::ranges::replace(name, '/', '-');
    const std::filesystem::path file = folder / (name + ".wav");
    const Engine::Samples samples = clip.Recipe().Render();
    // Binary mode keeps Windows from expanding newline bytes inside the sound data. Testing the
    // stream also catches a file that could not be opened; an existing file is overwritten.
    if (!(std::ofstream(file, std::ios::binary) << Engine::EncodeWav(samples)))
        throw Engine::IoError("Cannot write {}", file.string());
    const auto loudness = Engine::Loudness::Of(samples);
    fmt::print("{:6.2f} s  peak {:5.1f} dB  rms {:5.1f} dB  {}\n", clip.Length(), Decibels(loudness.Peak),
               Decibels(loudness.Rms), file.string());
}

/// How many files it gave.
int WriteAsset(const std::string& path, const std::filesystem::path& folder) {
    if (const auto* clip = Assets::Load<Engine::AudioClip>(path)) {
        Write(*clip, path, folder);
        return 1;
    }
    const auto* sound = Assets::Load<Audio::AudioEventData>(path);
    // Zero lets Run pass over other kinds of content in a listed folder.
    if (!sound) return 0;
    int count = 0;
    for (const Audio::AudioEventDataClip& entry : sound->AudioDefinitions) {
        ++count;
        // The first clip keeps the plain path and later ones are numbered: Tap, Tap-2, Tap-3.
        Write(Need(entry.Clip()), count > 1 ? fmt::format("{}-{}", path, count) : path, folder);
    }
    return count;
}

void Run(const std::filesystem::path& folder, std::span<char*> paths) {
    std::filesystem::create_directories(folder);
    for (const char* path : paths) {
        std::vector<std::string> assets = Assets::List(path);
        // A path with nothing below it is tried as an asset itself.
        if (assets.empty()) assets.emplace_back(path);
        int count = 0;
        for (const std::string& asset : assets) count += WriteAsset(asset, folder);
        // The count covers everything below the path, so a folder needs just one sound to pass. A
        // path without any stops the run, and files written before it remain.
        if (count == 0) throw Engine::ArgumentError("There is no sound at {}", path);
    }
}

} // namespace
} // namespace Korvalen::Wav

int main(int count, char** arguments) {
    int status = EXIT_FAILURE;
    try {
        // Three words are the least: the program name, the folder and one path.
        if (count < 3) throw Korvalen::Engine::ArgumentError(Korvalen::Wav::Usage);
        Korvalen::Wav::Run(arguments[1], std::span(arguments, count).subspan(2));
        // Reached only when Run has not thrown; otherwise the failing status stands.
        status = EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    Korvalen::Engine::Loop::Shutdown();
    return status;
}
