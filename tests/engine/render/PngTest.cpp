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
    const std::optional<Bitmap> read = Bitmap::Decode(Files::ReadBytes(file, Files::AnySize).value());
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

TEST_F(PngTest, WholePicturesDecodeAndDocumentsWithoutASizeDoNot) {
    const std::string file = (DataFolder() / "noise.png").string();
    Noise().SavePng(file);
    const Bytes png = Files::ReadBytes(file, Files::AnySize).value();
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">)"
                            R"(<rect width="800" height="600" fill="#4a8"/><circle cx="400" cy="300" r="200"/></svg>)";
    const auto bytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
    const std::pair<std::string_view, Bytes> cases[] = {
        {"png", png},
        {"svg", bytes(svg)},
        {"svg sized by its view box", bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0 8 6"/>)")},
        {"png cut short", Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2))},
        {"svg without a size", bytes(R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)")},
        {"svg sized only by what it draws",
         bytes(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="8" height="6"/></svg>)")},
        {"svg of a share of no viewport", bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="6"/>)")},
        {"svg whose size is only in a comment",
         bytes(R"(<!-- <svg width="8" height="6"> --><svg xmlns="http://www.w3.org/2000/svg"></svg>)")},
        {"svg that is no document", bytes("<svg")},
        {"text", bytes("not a picture at all")},
        {"nothing", {}},
    };
    for (const auto& [name, data] : std::span(cases).first(3)) EXPECT_TRUE(Bitmap::Decode(data)) << name;
    EXPECT_EQ(Bitmap::Decode(cases[2].second)->Width, 8);
    // A document that gives itself no size is refused before the picture library parses it: the library would refuse
    // it too, and keep what it parsed for good (the sanitizers' leak check catches that).
    for (const auto& [name, data] : std::span(cases).subspan(4)) EXPECT_FALSE(Bitmap::Decode(data)) << name;
}

} // namespace
} // namespace Korvalen::Engine
