#pragma once

#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen {

/// Picture files made small whatever size they have: a PNG of black pixels, one bit each, whose rows squeeze to
/// almost nothing; a lossless WebP of one colour, whose pixels take no bits at all.
Engine::Bytes BlackPng(int width, int height);
Engine::Bytes OneColourWebP(int width, int height, Engine::Pixel colour);
/// An SVG document that draws one rectangle and gives itself this size, in the words of `size` ("width="8"...").
Engine::Bytes SizedSvg(std::string_view size);
/// The start of a JPEG file, up to the size in its frame header, and nothing after.
Engine::Bytes JpegHeader(int width, int height);

/// What a server may answer in place of a picture, or send as one: each a name and its bytes. Pictures that claim
/// 16000x16000, a broken PNG and WebP, a web page, nothing.
std::vector<std::pair<std::string_view, Engine::Bytes>> HostilePictures();

} // namespace Korvalen
