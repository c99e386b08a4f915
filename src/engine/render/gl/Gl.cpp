#include "engine/render/gl/Gl.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "engine/core/Memory.h"

#include <SDL.h>

#include <string_view>
#include <utility>

namespace Korvalen::Engine::Gl {

namespace {

// Outlives the resets between tests: opening a context is slow, and it holds no game state.
struct DeviceState {
    SDL_GLContext Context = nullptr;
    SDL_Window* OffscreenWindow = nullptr;
    unsigned Generation = 0;
    /// Signalled once the device has drawn the frame last handed over.
    GLsync FrameDrawn = nullptr;
    bool IsSoftware = false;
    int FramesSinceCodeWentBack = 0;
    size_t AssetsWhenCodeWentBack = 0;
};

// The code and constants of the program and its libraries that run only now and then: loading, building a scene, and
// a software renderer's compiler, which runs as a scene's first frames meet programs and states that it has not
// compiled yet and then no more until the next one does. The tens of megabytes that they run through would otherwise
// stay with the process ever after. About two seconds: what runs in every frame maps its few pages back at once, and a
// compiler that is still at work maps few of them back.
constexpr int FramesBetweenGivingCodeBack = 120;
// The library that the software renderer compiles with, which may have run in any frame, unseen by the game.
constexpr std::string_view SoftwareCompiler = "libLLVM";

DeviceState& State() {
    static DeviceState state;
    return state;
}

bool IsSoftwareName(const std::string& name) {
    for (const char* marker : {"llvmpipe", "softpipe", "SwiftShader"})
        if (name.find(marker) != std::string::npos) return true;
    return false;
}

[[noreturn]] void FailToOpen() {
    throw Error("This game needs OpenGL ES 3.0, which this machine's graphics driver does not offer ({}). "
                "Installing or updating the driver should help.",
                SDL_GetError());
}

} // namespace

void Device::RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Every frame is drawn into a picture of the game's own, with its own depth, and only its colours reach the
    // window: a depth buffer of the window's size would go unused.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void Device::Open(SDL_Window* window) {
    Close();
    State().Context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!State().Context) FailToOpen();
    // The driver has loaded what it needs by now.
    LetLoadingPagesGo();
    State().IsSoftware = IsSoftwareName(Name());
    // What the driver ran of its libraries to set itself up, it never runs again.
    LetLoadedCodeGo();
    ++State().Generation;
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Device::Require() {
    if (IsOpen()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();
    RequestContextAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Open(window);
    State().OffscreenWindow = window;
}

void Device::Close() {
    if (!IsOpen()) return;
    WaitForFrame();
    SDL_GL_DeleteContext(State().Context);
    if (State().OffscreenWindow) {
        SDL_DestroyWindow(State().OffscreenWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    State() = {.Generation = State().Generation + 1};
}

bool Device::IsOpen() {
    return State().Context != nullptr;
}

bool Device::HasWindow() {
    return IsOpen() && !State().OffscreenWindow;
}

std::string Device::Name() {
    return IsOpen() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

bool Device::IsSoftware() {
    return IsOpen() && State().IsSoftware;
}

unsigned Device::Generation() {
    return State().Generation;
}

void Device::EndFrame() {
    WaitForFrame();
    State().FrameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void Device::WaitForFrame() {
    GLsync drawn = std::exchange(State().FrameDrawn, nullptr);
    if (!drawn) return;
    glClientWaitSync(drawn, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(drawn);
}

void Device::CountFrame() {
    DeviceState& state = State();
    if (++state.FramesSinceCodeWentBack < FramesBetweenGivingCodeBack) return;
    state.FramesSinceCodeWentBack = 0;
    // The pages that every frame runs come back in the next one, a hitch in every 120th frame: only worth it once the
    // game has loaded or made assets since, which is when what runs once has run. Otherwise only the compiler goes,
    // which frames that compile nothing never touch.
    const size_t assets = AssetStore::Instance().Count();
    LetLoadedCodeGo(std::exchange(state.AssetsWhenCodeWentBack, assets) != assets ? "" : SoftwareCompiler);
}

Handle::Handle(Kind kind) : _kind(kind) {
    Device::Require();
    _generation = Device::Generation();
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    if (!IsLive()) return;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}

} // namespace Korvalen::Engine::Gl
