#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace Korvalen::Engine {

namespace Gl {
class TextureObject;
class Framebuffer;
} // namespace Gl

/// A picture that shaders sample; (0, 0) is its bottom left corner and (1, 1) its top right.
/// It reaches the graphics device when first drawn, so making one needs no device.
class Texture : public Asset {
public:
    bool Repeat = false;
    bool Smooth = true;
    bool Mipmaps = false;

    Texture();
    explicit Texture(Bitmap pixels);
    ~Texture() override;

    /// From the bytes of an image file; null when they are no picture.
    static std::shared_ptr<Texture> FromFileBytes(std::span<const uint8_t> bytes);
    static Texture& White();

    virtual int Width() const { return Pixels().Width; }
    virtual int Height() const { return Pixels().Height; }
    const Bitmap& Pixels() const;
    /// The picture is drawn from this SVG text, at its own size, when first needed.
    void SetSvg(std::string svg) { _svg = std::move(svg); }
    void SetPixels(Bitmap pixels);
    /// Replaces a region whose top left corner is (x, y), counted from the top row.
    void SetPixels(int x, int y, const Bitmap& region);

    /// Called ahead of a draw that samples it, for a texture that has to be drawn itself first.
    virtual void Prepare() {}
    /// Makes the device's copy current and attaches it to a texture unit.
    virtual void Bind(int unit);

private:
    mutable Bitmap _pixels;
    mutable std::string _svg;
    std::unique_ptr<Gl::TextureObject> _device;
    bool _changed = true;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
public:
    RenderTexture();
    RenderTexture(int width, int height, bool antiAliased = true);
    ~RenderTexture() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void Resize(int width, int height);
    Bitmap ReadPixels();

    void Bind(int unit) override;
    Gl::Framebuffer& Framebuffer();

private:
    int _width = 256;
    int _height = 256;
    bool _antiAliased = true;
    std::unique_ptr<Gl::Framebuffer> _framebuffer;
};

} // namespace Korvalen::Engine
