/*
 * Encodes a tiny picture in memory with libwebp and checks that decoding returns the same pixels,
 * then that bytes of no picture and a cancelled request each come out of Decode as their own
 * exception.
 */
#include "platform/device/WebPDecoder.h"
#include "support/EngineTest.h"

#include <webp/encode.h>

namespace Korvalen {
namespace {

class WebPDecoderTest : public EngineTest {
protected:
    static WebPImage Decode(Engine::Bytes data, Engine::Cancellation cancellation = {}) {
        const auto decoding = WebPDecoder::DecodeAsync(std::move(data), std::move(cancellation));
        RunUntil([&] { return decoding.IsDone(); });
        return decoding.Result();
    }
};

TEST_F(WebPDecoderTest, DecodesAPictureAndFailsTheTaskOtherwise) {
    const Engine::Bytes pixels{255, 0, 0, 255, 0, 40, 80, 128};
    uint8_t* encoded = nullptr;
    // Width 1, height 2 and a stride of 4 bytes cover the 8 bytes above; lossless encoding is what
    // allows an exact comparison of pixels.
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), 1, 2, 4, &encoded);
    const Engine::Bytes file(encoded, encoded + size);
    WebPFree(encoded);

    const WebPImage image = Decode(file);
    EXPECT_EQ(image.Height, 2);
    EXPECT_EQ(image.Pixels, pixels);

    EXPECT_THROW(Decode(Engine::ToBytes("not a picture")), WebPDecodeException);
    const Engine::Cancellation cancellation;
    cancellation.Cancel();
    EXPECT_THROW(Decode(file, cancellation), Engine::CancelledError);
}

} // namespace
} // namespace Korvalen
