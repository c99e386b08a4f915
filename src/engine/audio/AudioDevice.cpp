/*
 * Opens the machine's sound output through SDL, whose thread then calls Fill to pull mixed frames
 * from Stream. If the driver or the device fails, the id stays 0, a warning is logged and the
 * object lives on as a closed device.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace Korvalen::Engine {
namespace {

constexpr int BufferFrames = 512;
// Long enough for a frame at 30 a second to publish its sounds before they are due.
constexpr int64_t LagFrames = SampleRate / 20;

void Fill(void* stream, Uint8* bytes, int size) {
    // SDL gives the size in bytes, while Pull takes frames.
    static_cast<VoiceMixer*>(stream)->Pull({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
}

} // namespace

AudioDevice::AudioDevice() : Stream(LagFrames), _hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &Fill;
    wanted.userdata = &Stream;
    if (_hasDriver) _id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!IsOpen()) {
        Log::Warning(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
        return;
    }
    // SDL opens a device paused.
    SetPaused(false);
    Application::PauseChanged().Add(this, &AudioDevice::SetPaused);
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks before Stream, which they use, is destroyed.
    if (IsOpen()) SDL_CloseAudioDevice(_id);
    if (_hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    SDL_PauseAudioDevice(_id, paused);
}

} // namespace Korvalen::Engine
