#pragma once

#include <GLES3/gl3.h>

#include <string>

struct SDL_Window;

/// Thin owners of OpenGL objects. Main thread only.
namespace Korvalen::Engine::Gl {

/// The process's one OpenGL context.
namespace Device {

void RequestContextAttributes();
void Open(SDL_Window* window);
/// Opens an offscreen context unless one is open already.
void Require();
void Close();
bool IsOpen();
bool HasWindow();
std::string Name();
bool IsSoftware();
/// Changes whenever a context is opened or closed; objects of another generation no longer exist.
unsigned Generation();
/// Hands the frame just issued to the device without waiting for it to be drawn, so that a software renderer's
/// threads draw it while the game works out and issues the next; first waits for the frame handed over before, so
/// that the device never holds more than two frames' work. Reading pixels waits for them as ever.
void EndFrame();
/// Waits until the frame last handed over is drawn, if it is not yet.
void WaitForFrame();
/// Once a frame: now and then gives back the code of the program and its libraries, of which much runs only as a
/// scene loads, or (a software renderer's compiler) as its first frames meet programs and states not compiled yet.
void CountFrame();

} // namespace Device

/// The name of one OpenGL object, deleted with its owner unless the context went first.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Handle(Kind kind);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return _name; }
    bool IsLive() const { return _generation == Device::Generation(); }

private:
    Kind _kind;
    GLuint _name = 0;
    unsigned _generation = 0;
};

} // namespace Korvalen::Engine::Gl
