/*
 * Keeps the memory and device sides of three kinds of texture. `Texture` holds pixels, decodes an
 * SVG when they are first needed and uploads them at the `Bind` after a change. `DeviceTexture`
 * keeps no pixels once they are uploaded, and queues regions while it has no live device copy.
 * `RenderTexture` owns a framebuffer to draw into and can put off its cameras' drawing until
 * `Prepare`. In all three the device object is made when first needed.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Surfaces.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Engine {

DESCRIBE(Texture, Asset) {
    FIELD(Repeat);
    FIELD(Smooth);
    FIELD(Mipmaps);
    type.Key("Svg", [](Texture& texture, const Node& node, LoadContext&) { texture.SetSvg(node.Text()); });
    // Asking for the pixels makes an unreadable SVG fail in this check and not at the first draw.
    type.Check([](Texture& texture) { texture.Pixels(); });
}

DESCRIBE(RenderTexture, Texture) {
    type.Key("Size", [](RenderTexture& texture, const Node& node, LoadContext& context) {
        const auto size = Read<Vector2Int>(node, context);
        texture.Resize(size.x, size.y);
    });
}

Texture::Texture() = default;
Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)) {}
Texture::~Texture() = default;

Texture& Texture::White() {
    struct WhiteTexture : Texture {
        WhiteTexture() : Texture(Bitmap(1, 1, {255, 255, 255, 255})) {}
    };
    return Static<WhiteTexture>();
}

const Bitmap& Texture::Pixels() const {
    // Decodes only when there is an SVG and no pixels, which is also the case after `LetPixelsGo`.
    if (_svg.empty() || !_pixels.Pixels.empty()) return _pixels;
    auto bitmap = Bitmap::Decode({reinterpret_cast<const uint8_t*>(_svg.data()), _svg.size()});
    if (!bitmap) throw ContentError("The SVG of texture {} cannot be read", Name);
    _pixels = std::move(*bitmap);
    return _pixels;
}

void Texture::SetSvg(std::string svg) {
    _svg = std::move(svg);
    _pixels = {};
    _keptWidth = _keptHeight = 0;
    _isOpaque.reset();
}

int Texture::Width() const {
    // The kept size answers once the pixels are let go, so that asking for it does not decode the
    // SVG again.
    return IsLetGo() ? _keptWidth : Pixels().Width;
}

int Texture::Height() const {
    return IsLetGo() ? _keptHeight : Pixels().Height;
}

void Texture::LetPixelsGo() {
    // Only an SVG can be decoded again; other pixels have no second source here.
    if (_svg.empty()) return;
    // Called for the answer it stores, which has to be found while the pixels are there.
    IsOpaque();
    _keptWidth = _pixels.Width;
    _keptHeight = _pixels.Height;
    _pixels = {};
}

bool Texture::IsOpaque() const {
    if (!_isOpaque) {
        const std::vector<Pixel>& pixels = Pixels().Pixels;
        // An empty bitmap is not opaque, though `all_of` alone would say so.
        _isOpaque = !pixels.empty() && std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.A == 255; });
    }
    return *_isOpaque;
}

void Texture::SetPixels(Bitmap pixels) {
    _svg.clear();
    _keptWidth = _keptHeight = 0;
    _isOpaque.reset();
    _pixels = std::move(pixels);
    _changed = true;
    MarkChanged();
}

void Texture::SetPixels(int x, int y, const Bitmap& region) {
    // What is pasted in is no longer what the SVG draws.
    Pixels();
    // Cleared only after the decoding above, which needs it.
    _svg.clear();
    const bool fits = x >= 0 && y >= 0 && x + region.Width <= Width() && y + region.Height <= Height();
    _pixels.Paste(region, x, y);
    _isOpaque.reset();
    MarkChanged();
    // A piece is sent alone only if it lies inside and the device copy is otherwise up to date.
    // With mipmaps, or a change still waiting, the next `Bind` uploads the whole.
    if (fits && !_changed && !Mipmaps && _device && _device->IsLive())
        _device->UploadRegion(x, Height() - y - region.Height, region);
    else
        _changed = true;
}

void Texture::Bind(int unit) {
    if (!_device || !_device->IsLive()) {
        _device = std::make_unique<Gl::TextureObject>();
        // A new device texture is empty, so the whole picture has to be sent.
        _changed = true;
    }
    if (std::exchange(_changed, false)) {
        _device->Upload(Pixels(), {Repeat, Smooth, Mipmaps});
        LetPixelsGo();
    }
    _device->Bind(unit);
}

DeviceTexture::DeviceTexture(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height)) {}
DeviceTexture::~DeviceTexture() = default;

bool DeviceTexture::IsLost() const {
    // One that was never made is not lost.
    return _deviceCopy && !_deviceCopy->IsLive();
}

void DeviceTexture::SetRegion(int x, int y, Bitmap region) {
    // Checked before anything changes, so a region that does not fit leaves the texture as it was.
    if (x < 0 || y < 0 || x + region.Width > _width || y + region.Height > _height)
        throw ArgumentError("A region of {}x{} at ({}, {}) does not fit in a texture of {}x{}", region.Width,
                            region.Height, x, y, _width, _height);
    MarkChanged();
    Region piece{x, y, std::move(region)};
    if (_deviceCopy && _deviceCopy->IsLive())
        Upload(std::move(piece));
    else
        _waiting.push_back(std::move(piece));
}

void DeviceTexture::Forget() {
    MarkChanged();
    _waiting.clear();
    // A live copy is kept for the pieces that come next: the draws of this frame may still be reading it, and a new
    // one beside it would hold the whole texture twice until they are done.
    if (IsLost()) _deviceCopy.reset();
}

void DeviceTexture::Resize(int width, int height) {
    MarkChanged();
    // Waiting pieces were placed for the old size, and the device copy has storage of that size.
    _waiting.clear();
    _deviceCopy.reset();
    _width = std::max(1, width);
    _height = std::max(1, height);
}

void DeviceTexture::Bind(int unit) {
    if (!_deviceCopy || !_deviceCopy->IsLive()) {
        _deviceCopy = std::make_unique<Gl::TextureObject>();
        // The new copy gets only the waiting pieces; what a lost one held has to be set again.
        _deviceCopy->Allocate(_width, _height, {Repeat, Smooth, false});
    }
    // Uploaded in the order they were set, so that where two overlap the later one wins.
    for (Region& region : std::exchange(_waiting, {})) Upload(std::move(region));
    _deviceCopy->Bind(unit);
}

void DeviceTexture::Upload(Region&& region) {
    // Rows are counted from the other edge on the device: in a height of 64, a piece 16 high at y
    // = 8 goes to 64 - 8 - 16 = 40.
    const int bottom = _height - region.Y - region.Pixels.Height;
    _deviceCopy->UploadRegion(region.X, bottom, std::move(region.Pixels));
}

RenderTexture::RenderTexture() = default;
RenderTexture::RenderTexture(int width, int height, bool antiAliased) : _antiAliased(antiAliased) {
    Resize(width, height);
}
RenderTexture::~RenderTexture() = default;

void RenderTexture::Resize(int width, int height) {
    // The framebuffer stays until `MadeWith` finds that its size no longer matches.
    MarkChanged();
    _width = std::max(1, width);
    _height = std::max(1, height);
}

Bitmap RenderTexture::ReadPixels() {
    // Runs the drawing that was put off, so that the pixels read include it.
    Prepare();
    return Framebuffer().Read(false);
}

bool RenderTexture::IsInUse() const {
    // After 10 frames, a texture sampled at count 9 or 10 is in use.
    return _sampled >= Graphics::FramesDrawn() - 1;
}

void RenderTexture::MarkDrawn(bool filledOpaque) {
    _isOpaque = filledOpaque;
    MarkChanged();
}

void RenderTexture::MarkSampled() {
    _sampled = Graphics::FramesDrawn();
}

void RenderTexture::Defer(Camera* camera) {
    // Null drops all the cameras that are waiting.
    if (camera)
        _deferred.push_back(camera);
    else
        _deferred.clear();
}

void RenderTexture::Prepare() {
    MarkSampled();
    // The list is emptied before the drawing starts, so a camera deferred meanwhile waits for the
    // next call and does not disturb this loop.
    for (Camera* camera : std::exchange(_deferred, {})) Graphics::DrawDeferred(*camera);
}

void RenderTexture::Bind(int unit) {
    MarkSampled();
    Framebuffer().Picture().Bind(unit);
}

Gl::Framebuffer& RenderTexture::Framebuffer() {
    // Keeps the sample count of the present framebuffer; asking for another would replace it and
    // lose its picture.
    return MadeWith(_framebuffer ? _framebuffer->Samples() : _antiAliased ? 4 : 1);
}

Gl::Framebuffer& RenderTexture::FramebufferToDraw(int samples) {
    // A software renderer draws the screen with one sample and would spend four times the memory and blending on
    // the samples of a texture that the screen then shows; a screenshot asks for more, and gets them here too.
    return MadeWith(_antiAliased ? samples : 1);
}

Gl::Framebuffer& RenderTexture::MadeWith(int samples) {
    if (!_framebuffer || !_framebuffer->Matches(_width, _height, samples)) {
        _framebuffer = std::make_unique<Gl::Framebuffer>(_width, _height, samples);
        // The new framebuffer holds nothing drawn yet, so the old answer no longer applies.
        _isOpaque = false;
        MarkChanged();
    }
    return *_framebuffer;
}

} // namespace Korvalen::Engine
