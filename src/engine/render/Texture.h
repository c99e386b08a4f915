#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace Korvalen::Engine {

class Camera;

namespace Gl {
class TextureObject;
class Framebuffer;
} // namespace Gl

/// A picture that shaders sample; (0, 0) is its bottom left corner and (1, 1) its top right.
/// It reaches the graphics device when first drawn, so making one needs no device. One drawn from SVG lets its pixels
/// go once the device has them, and draws them again if they are asked for.
class Texture : public Asset {
public:
    bool Repeat = false;
    bool Smooth = true;
    bool Mipmaps = false;

    Texture();
    explicit Texture(Bitmap pixels);
    ~Texture() override;

    static Texture& White();

    virtual int Width() const;
    virtual int Height() const;
    const Bitmap& Pixels() const;
    /// Whether every pixel in memory is fully opaque, so that what lies under the texture cannot show through it.
    /// False for one that lives only on the device, unless it knows better.
    virtual bool IsOpaque() const;
    /// The picture is drawn from this SVG text, at its own size, when first needed.
    void SetSvg(std::string svg);
    void SetPixels(Bitmap pixels);
    /// Replaces a region whose top left corner is (x, y), counted from the top row.
    void SetPixels(int x, int y, const Bitmap& region);

    /// Called ahead of a draw that samples it, for a texture that has to be drawn itself first.
    virtual void Prepare() {}
    /// Counts the changes to what it shows, so that a picture drawn from it can tell whether it is still current.
    uint64_t Version() const { return _version; }
    /// For those that draw into it.
    void MarkChanged() { ++_version; }
    /// Makes the device's copy current and attaches it to a texture unit.
    virtual void Bind(int unit);

private:
    /// Whether the pixels are to be drawn again from the SVG, which gave them this size.
    bool IsLetGo() const { return _pixels.Pixels.empty() && !_svg.empty() && _keptWidth > 0; }
    void LetPixelsGo();

    mutable Bitmap _pixels;
    std::string _svg;
    int _keptWidth = 0;
    int _keptHeight = 0;
    mutable std::optional<bool> _isOpaque;
    std::unique_ptr<Gl::TextureObject> _device;
    bool _changed = true;
    uint64_t _version = 0;
};

/// A texture of a fixed size that is filled piece by piece and lives only on the graphics device, so that no copy of
/// it stays in memory: an atlas, or a large picture drawn once. Pieces set before it is first drawn wait until then;
/// it has no mipmaps.
/// A device that is lost takes its pixels with it, which `IsLost` tells until `Forget` empties it.
class DeviceTexture : public Texture {
public:
    DeviceTexture(int width, int height);
    ~DeviceTexture() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool IsLost() const;
    /// Replaces a region whose top left corner is (x, y), counted from the top row.
    void SetRegion(int x, int y, Bitmap region);
    /// Empties it: what it showed is no longer to be drawn. The device keeps its storage for what comes next.
    void Forget();
    /// Empties it, at another size.
    void Resize(int width, int height);

    void Bind(int unit) override;

private:
    struct Region {
        int X = 0;
        int Y = 0;
        Bitmap Pixels;
    };

    void Upload(Region&& region);

    int _width;
    int _height;
    std::vector<Region> _waiting;
    std::unique_ptr<Gl::TextureObject> _deviceCopy;
};

/// A texture that a camera draws into. A frame leaves out a camera whose texture nothing sampled in the frame before,
/// and has it draw only when something samples the texture after all, just before that.
class RenderTexture : public Texture {
public:
    RenderTexture();
    RenderTexture(int width, int height, bool antiAliased = true);
    ~RenderTexture() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void Resize(int width, int height);
    Bitmap ReadPixels();

    /// Whether it was sampled in the frame drawn before this one, or has been in this one.
    bool IsInUse() const;
    /// Whether the camera that last drew into it filled all of it with an opaque colour first: the blending of what it
    /// drew on top keeps it opaque.
    bool IsOpaque() const override { return _isOpaque; }
    /// For a camera that has just drawn into it.
    void MarkDrawn(bool filledOpaque);
    /// Counts as sampled in this frame; for a canvas on a camera that draws into it, which draws only in the camera's
    /// own turn.
    void MarkSampled();
    /// Until the frame ends (`camera` null), the camera waits for something to sample the texture.
    void Defer(Camera* camera);
    void Prepare() override;
    void Bind(int unit) override;
    /// As it was last drawn; an anti-aliased one that has not been drawn yet gets four samples.
    Gl::Framebuffer& Framebuffer();
    /// For a camera that draws into it with the screen's `samples`, which an anti-aliased texture follows: it is made
    /// anew when they change.
    Gl::Framebuffer& FramebufferToDraw(int samples);

private:
    Gl::Framebuffer& MadeWith(int samples);

    int _width = 256;
    int _height = 256;
    bool _antiAliased = true;
    bool _isOpaque = false;
    std::unique_ptr<Gl::Framebuffer> _framebuffer;
    /// The number of the frame drawn that last sampled it.
    int64_t _sampled = -2;
    std::vector<Camera*> _deferred;
};

} // namespace Korvalen::Engine
