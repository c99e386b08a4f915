#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace Korvalen::Engine {
namespace {

/// A picture that no encoder can squeeze much: some hundred kilobytes as a PNG.
Bitmap Noise() {
    Bitmap noise(200, 200);
    uint32_t state = 12345;
    for (Pixel& pixel : noise.Pixels) {
        state = state * 1664525 + 1013904223;
        pixel = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16), static_cast<uint8_t>(state >> 8),
                 255};
    }
    return noise;
}

/// Files written while it lives can grow to `bytes` and no further, as on a disk that is nearly full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    void (*_signal)(int);
};

using PngTest = EngineTest;

TEST_F(PngTest, ASavedPictureReadsBackAsItWas) {
    const Bitmap noise = Noise();
    const std::string file = (DataFolder() / "noise.png").string();
    noise.SavePng(file);
    const std::optional<Bitmap> read = Bitmap::Decode(Files::ReadBytes(file).value());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Pixels, noise.Pixels);
}

TEST_F(PngTest, APictureThatTheDiskCannotHoldWholeIsAnError) {
    const std::string file = (DataFolder() / "cut.png").string();
    {
        const FileSizeLimit nearlyFull(4096);
        EXPECT_THROW(Noise().SavePng(file), IoError);
    }
    EXPECT_THROW(Noise().SavePng((DataFolder() / "no-such-folder" / "picture.png").string()), IoError);
}

} // namespace
} // namespace Korvalen::Engine
