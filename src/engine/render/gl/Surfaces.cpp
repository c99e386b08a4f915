/*
 * Carries pictures between bitmaps, which start at the top row and hold straight alpha, and device
 * textures, which start at the bottom row and hold premultiplied colours. Uploads convert one way
 * and `Read` the other. A framebuffer pairs a lasting picture with drawing buffers that can be
 * dropped and that `DrawTarget` makes again. With more than one sample, drawing lands in the
 * multisampled buffers and reaches the picture only through `Resolve`, which has to come before
 * `KeepOnlyPicture`, `CopyToWindow` or `Read`.
 */
#include "engine/render/gl/Surfaces.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Engine::Gl {

namespace {

// Uploads use a unit of their own, so that they never disturb the textures of a draw being set up.
constexpr int UploadUnit = 7;

// Adding 127 rounds to the nearest value instead of down: 100 at alpha 130 is 13127 / 255 = 51,
// where plain division would give 50.
Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.A + 127) / 255); };
    return {scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
}

// Alpha 0 leaves no colour to recover and would divide by zero. A channel above its alpha is held
// at 255, since 200 at alpha 100 comes to 510 and would wrap in a byte.
Pixel Straight(Pixel pixel) {
    if (pixel.A == 0) return pixel;
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.A)); };
    return {scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
}

Pixel Opaque(Pixel pixel) {
    return {pixel.R, pixel.G, pixel.B, 255};
}

template <Pixel (*Convert)(Pixel)>
Bitmap Flipped(const Bitmap& source) {
    Bitmap result(source.Width, source.Height);
    for (int y = 0; y < source.Height; ++y) {
        const Pixel* row = source.Pixels.data() + static_cast<size_t>(source.Height - 1 - y) * source.Width;
        std::transform(row, row + source.Width, result.Pixels.data() + static_cast<size_t>(y) * source.Width, Convert);
    }
    return result;
}

/// The same as `Flipped`, in the bitmap's own memory.
template <Pixel (*Convert)(Pixel)>
void FlipInPlace(Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.Pixels.data() + static_cast<size_t>(y) * bitmap.Width; };
    // The two ends also meet on the middle row of an odd height, which still needs converting.
    // There both pointers name the same pixel, and as `above` is taken before anything is written,
    // it is converted once, not twice.
    for (int top = 0, bottom = bitmap.Height - 1; top <= bottom; ++top, --bottom) {
        Pixel *upper = row(top), *lower = row(bottom);
        for (int x = 0; x < bitmap.Width; ++x) {
            const Pixel above = Convert(upper[x]);
            upper[x] = Convert(lower[x]);
            lower[x] = above;
        }
    }
}

} // namespace

void TextureObject::Allocate(int width, int height, Sampling sampling, const Pixel* rows) {
    const GLint wrap = sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = sampling.Smooth ? GL_LINEAR : GL_NEAREST;
    Bind(UploadUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The device's default filter for shrinking reads mipmaps, so a texture without them must be
    // given a plain one, or it would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    if (sampling.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureObject::Upload(const Bitmap& pixels, Sampling sampling) {
    // The flipped copy lives until the call has ended, and the device has taken its pixels by
    // then.
    Allocate(pixels.Width, pixels.Height, sampling, Flipped<Premultiplied>(pixels).Pixels.data());
}

void TextureObject::UploadRegion(int x, int bottom, const Bitmap& pixels) {
    // Works on a copy, so the caller's bitmap stays as it was.
    UploadRegion(x, bottom, Bitmap(pixels));
}

void TextureObject::UploadRegion(int x, int bottom, Bitmap&& pixels) {
    FlipInPlace<Premultiplied>(pixels);
    Bind(UploadUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, bottom, pixels.Width, pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels.data());
}

void TextureObject::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

/// The multisampled colours, when there are any, and the depth: drawn into, never shown.
struct Framebuffer::DrawingBuffers {
    Handle Multisampled{Handle::Kind::Framebuffer};
    Handle ColorSamples{Handle::Kind::Renderbuffer};
    Handle Depth{Handle::Kind::Renderbuffer};
};

Framebuffer::Framebuffer(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    _picture.Allocate(width, height, {});
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    // Storage allocated without rows has undefined contents; four zeros are a fully transparent
    // pixel.
    const GLfloat nothing[4] = {};
    glClearBufferfv(GL_COLOR, 0, nothing);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    MakeDrawingBuffers();
}

// Defined here because `DrawingBuffers` is incomplete in the header, and `unique_ptr` needs the
// whole type to delete it.
Framebuffer::~Framebuffer() = default;

void Framebuffer::MakeDrawingBuffers() {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    _drawing = std::make_unique<DrawingBuffers>();
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // A count of 0 asks for ordinary storage, which the depth must have to go with a picture
        // that is not multisampled.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, format, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    if (_samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _drawing->Multisampled);
        attach(_drawing->ColorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    }
    // Floats, in the four bytes that 24 bits take anyway: a software renderer tests them as they come, without
    // turning each pixel's depth into a fixed-point number first, and they are at least as fine everywhere.
    attach(_drawing->Depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The earlier binding is put back before the throw, so that a failure does not leave the
    // caller drawing elsewhere.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) throw Error("The graphics device cannot draw into a picture of {}x{}", _width, _height);
}

// Ask again after `KeepOnlyPicture`: the name may have changed, and the depth in new buffers is
// undefined until it is cleared.
GLuint Framebuffer::DrawTarget() {
    if (!_drawing) MakeDrawingBuffers();
    return _samples > 1 ? _drawing->Multisampled : _resolved;
}

void Framebuffer::KeepOnlyPicture() {
    if (!_drawing) return;
    // With one sample the depth hangs on `_resolved` itself. Deleting a renderbuffer detaches it
    // only from the bound framebuffer, so it is taken off by hand first.
    if (_samples == 1) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
    }
    _drawing.reset();
}

bool Framebuffer::Matches(int width, int height, int samples) const {
    return _picture.IsLive() && width == _width && height == _height && samples == _samples;
}

void Framebuffer::Blit(GLuint from, GLuint to) {
    // The scissor would cut the copy short. It stays off afterwards, and both framebuffer bindings
    // stay changed, so callers have to set their own again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::Resolve() {
    if (_samples > 1 && _drawing) Blit(_drawing->Multisampled, _resolved);
}

void Framebuffer::CopyToWindow() {
    Blit(_resolved, 0);
}

Bitmap Framebuffer::Read(bool opaque) {
    Bitmap rows(_width, _height);
    // Leaves `_resolved` bound for reading.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rows.Pixels.data());
    // With `opaque`, the colours are kept as stored and not divided by the alpha that is thrown
    // away.
    return opaque ? Flipped<Opaque>(rows) : Flipped<Straight>(rows);
}

} // namespace Korvalen::Engine::Gl
