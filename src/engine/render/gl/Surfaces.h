#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>

namespace Korvalen::Engine::Gl {

struct Sampling {
    bool Repeat = false;
    bool Smooth = true;
    bool Mipmaps = false;
};

/// A texture on the device: bottom row first, alpha premultiplied.
class TextureObject {
public:
    bool IsLive() const { return _texture.IsLive(); }
    GLuint Name() const { return _texture; }

    void Allocate(int width, int height, Sampling sampling, const Pixel* rows = nullptr);
    void Upload(const Bitmap& pixels, Sampling sampling);
    void UploadRegion(int x, int bottom, const Bitmap& pixels);
    /// Turns the pixels over and premultiplies them where they are.
    void UploadRegion(int x, int bottom, Bitmap&& pixels);
    void Bind(int unit) const;

private:
    void UploadSmallerLevels(int width, int height, const Pixel* rows);

    Handle _texture{Handle::Kind::Texture};
};

/// A colour texture and a depth buffer to draw into, optionally through a multisampled copy.
class Framebuffer {
public:
    Framebuffer(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    ~Framebuffer();

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }
    /// Makes the buffers to draw with again if they were let go.
    GLuint DrawTarget();
    const TextureObject& Picture() const { return _picture; }
    /// Lets go of what only drawing needs, the depth and the multisampled colours, and keeps the picture: for one that
    /// is drawn once and then only shown.
    void KeepOnlyPicture();

    /// The part of the depth buffer, in pixels (x, y, width, height), that is to be cleared before anything next
    /// tests depth against it; a clear that nothing reads costs a software renderer a pass over the whole picture.
    std::optional<glm::ivec4> DepthToClear;

    /// Brings what was drawn into `Picture`.
    void Resolve();
    void CopyToWindow();
    /// With `opaque`, the alpha that drawing left behind is ignored.
    Bitmap Read(bool opaque);

private:
    struct DrawingBuffers;

    void MakeDrawingBuffers();
    void Blit(GLuint from, GLuint to);

    int _width, _height, _samples;
    TextureObject _picture;
    Handle _resolved{Handle::Kind::Framebuffer};
    std::unique_ptr<DrawingBuffers> _drawing;
};

} // namespace Korvalen::Engine::Gl
