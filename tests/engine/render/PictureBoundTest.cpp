/*
 * Checks that encoded pictures are measured from their headers, refused when they exceed a
 * PictureBound, and decoded whole when they fit. Helpers make pictures of each format, some by
 * saving a file and reading its bytes back. ReadPictureHeader gives a size and format or nothing,
 * and DecodeWithin gives either pixels or a refusal in words. DecodeOnWorker gives the same result
 * as a task, which the tests wait for with RunUntil before they read it.
 */
#include "engine/render/PictureBound.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/HostilePictures.h"

#include <SDL_image.h>

#include <chrono>
#include <malloc.h>

namespace Korvalen::Engine {
namespace {

using PictureBoundTest = EngineTest;

// A picture whose sides fit also fits the pixel count here, since 1024 times 1024 is the whole of
// it. Tests of the pixel limit alone therefore bring a bound of their own.
constexpr PictureBound Icon{.MaxSide = 1024, .MaxPixels = 1024 * 1024, .MaxFileBytes = 1 << 20};

// Encodes through a file, so each caller needs a path in the test's data folder. If the file
// cannot be read back, value() throws and the test fails there.
Bytes Png(const Bitmap& picture, const std::filesystem::path& file) {
    picture.SavePng(file.string());
    return Files::ReadBytes(file, Files::AnySize).value();
}

Bytes Jpeg(int width, int height, const std::filesystem::path& file) {
    const Bitmap grey(width, height, {128, 128, 128, 255});
    // The surface borrows the bitmap's pixels and does not copy them, so the bitmap must outlive
    // it. SDL takes a pointer that is not const, but saving only reads. A row is width * 4 bytes,
    // one for each channel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(grey.Pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SaveJPG(surface, file.string().c_str(), 90);
    SDL_FreeSurface(surface);
    return Files::ReadBytes(file, Files::AnySize).value();
}

TEST_F(PictureBoundTest, HeadersTellTheSizeOfEveryFormat) {
    // Each of these must come out as 300 by 20. An inch is 96 pixels, so 3.125in is 300 and 0.2in
    // is 19.2, rounded up to 20. In a view box the third and fourth numbers are the size, and the
    // first two, even negative, do not count. The last case must not take data-width for width.
    const std::pair<std::string_view, Bytes> cases[] = {
        {"png", Png(Bitmap(300, 20), DataFolder() / "wide.png")},
        {"jpeg", Jpeg(300, 20, DataFolder() / "wide.jpg")},
        {"webp", OneColourWebP(300, 20, {1, 2, 3, 255})},
        {"svg", SizedSvg(R"(width="300" height="20")")},
        {"svg in its view box's words", SizedSvg(R"(viewBox="-5,-5 300 20")")},
        {"svg of a share of its view box", SizedSvg(R"(width="100%" height="100%" viewBox="0 0 300 20")")},
        {"svg in inches, rounded up", SizedSvg(R"(width="3.125in" height="0.2in")")},
        {"svg with its size in an attribute's name",
         ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" data-width="9" width='300' height='20'/>)")},
    };
    for (const auto& [name, bytes] : cases) {
        const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
        ASSERT_TRUE(header) << name;
        EXPECT_EQ(header->Width, 300) << name;
        EXPECT_EQ(header->Height, 20) << name;
    }
    // Only the bytes are passed in, so the format is told from them and not from a file's
    // extension.
    EXPECT_EQ(ReadPictureHeader(cases[1].second)->Format, PictureFormat::Jpeg);
    EXPECT_EQ(ReadPictureHeader(cases[2].second)->Format, PictureFormat::WebP);
    // Where the picture library might find no size, it would refuse the picture and keep what it parsed: such
    // documents get none here either.
    const std::string_view doubtful[] = {
        R"(width="50%" height="20")",   R"(width="3em" height="2ex" viewBox="0 0 300 20")",
        R"(width="1e-50" height="20")", R"(width="-300" height="20" viewBox="0 0 300 20")",
        R"(width=" 300" height="20")",  R"(viewBox="0 0 0 20")",
        R"(viewBox="0 0 300")",         R"(viewBox="0 0 300 20" width="300" height="20"><svg width="-1")",
    };
    // In the last entry the outer size is a plain 300 by 20; the inner svg's width of -1 is enough
    // to leave the document without a size.
    for (const std::string_view size : doubtful) EXPECT_FALSE(ReadPictureHeader(SizedSvg(size))) << size;
    // In order: a tag that never closes, an svg that is not the first element, one that stands
    // only in an attribute's text, and a ">" within quotes before the height is reached.
    for (const std::string_view document : {
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="20")",
             R"(<g/><svg xmlns="http://www.w3.org/2000/svg" width="300" height="20"/>)",
             R"(<x a="<svg width='300' height='20'>"/>)",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" a=">" height="20"/>)",
         })
        EXPECT_FALSE(ReadPictureHeader(ToBytes(document))) << document;
    // The picture library reads no further than a NUL.
    constexpr char cut[] = "<svg xmlns=\"http://w\0\" width=\"240\" height=\"20\"/>";
    // The length is given because a view made from the bare pointer would stop at the NUL and drop
    // the size that follows it. The 1 taken off is the literal's own terminator.
    EXPECT_FALSE(ReadPictureHeader(ToBytes(std::string_view(cut, sizeof(cut) - 1))));
    EXPECT_FALSE(ReadPictureHeader(JpegHeader(300, 0)));
    EXPECT_FALSE(ReadPictureHeader(ToBytes("GIF89a\x10\x00\x10\x00")));
}

// In glibc's figures, uordblks covers blocks in use within the arenas and hblkhd the large ones
// mapped on their own. Both are needed, or a large block left behind would not show.
size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST_F(PictureBoundTest, AnSvgThatThePictureLibrarySizesAsNothingLeavesNoMemoryBehind) {
    // The library refuses a document in which it finds no size, and keeps all that it parsed of it: a megabyte of
    // shapes at each try, and the game tries a picture again at every launch and every visit.
    std::string shapes;
    // Each shape is 40 characters, so the document has about 160,000 bytes. That is well under
    // Icon's file limit, so it is not refused for its length.
    for (int index = 0; index < 4000; ++index) shapes += R"(<rect x="1" y="1" width="2" height="2"/>)";
    for (const std::string_view size : {R"(width="-300" height="20" viewBox="0 0 300 20")",
                                        R"(width="300" height="20"><svg width="-1" height="20"/)"}) {
        const Bytes document =
            ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" )" + std::string(size) + ">" + shapes + "</svg>");
        // One try before measuring, so that whatever is set up once and kept is not counted as
        // growth.
        DecodeWithin(document, Icon);
        const size_t before = HeapInUse();
        for (int round = 0; round < 10; ++round) EXPECT_FALSE(DecodeWithin(document, Icon).Pixels) << size;
        // Ten tries that each kept a megabyte would add about ten, far above this limit, while
        // small changes in the heap stay below it.
        EXPECT_LT(HeapInUse(), before + 1'000'000) << size;
    }
}

TEST_F(PictureBoundTest, HostilePicturesAreRefusedBeforeTheyAreDecoded) {
    for (const auto& [name, bytes] : HostilePictures()) {
        const auto start = std::chrono::steady_clock::now();
        const BoundedPicture picture = DecodeWithin(bytes, Icon);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(picture.Pixels) << name;
        // A refusal must give its reason, since missing pixels alone do not tell the caller why.
        EXPECT_FALSE(picture.Refusal.empty()) << name;
        // Decoding any of the large ones whole takes seconds and gigabytes.
        EXPECT_LT(took, std::chrono::milliseconds(100)) << name;
    }
    // The headers of the huge pictures can be read, so it is the bound that refuses them and not a
    // failure to find their size.
    EXPECT_EQ(ReadPictureHeader(BlackPng(16000, 16000))->Width, 16000);
    EXPECT_EQ(ReadPictureHeader(OneColourWebP(16000, 16000, {}))->Height, 16000);
    EXPECT_THAT(DecodeWithin(BlackPng(16000, 16000), Icon).Refusal, testing::HasSubstr("16000x16000"));
    // 64 by 64 is exactly 4096 pixels, so side and pixel count both fit and only the limit of 10
    // bytes is left to refuse it.
    EXPECT_THAT(DecodeWithin(BlackPng(64, 64), {.MaxSide = 64, .MaxPixels = 4096, .MaxFileBytes = 10}).Refusal,
                testing::HasSubstr("bytes"));
    // An SVG document within the bound, where the place takes none.
    const Bytes small = SizedSvg(R"(width="8" height="8")");
    // The same bytes are decoded under two bounds that differ in TakesSvg alone, so the refusal
    // below can have no other cause.
    EXPECT_TRUE(DecodeWithin(small, Icon).Pixels);
    PictureBound fromServer = Icon;
    fromServer.TakesSvg = false;
    EXPECT_THAT(DecodeWithin(small, fromServer).Refusal, testing::HasSubstr("SVG"));
}

TEST_F(PictureBoundTest, PicturesWithinTheBoundDecodeWhole) {
    Bitmap corner(1024, 2, {0, 0, 255, 255});
    // One odd pixel in the last place, half transparent: when all pixels are compared below, a
    // lost row, swapped channels or colours multiplied by their alpha would show.
    corner.At(1023, 1) = {255, 0, 0, 128};
    const std::pair<std::string_view, Bytes> cases[] = {
        {"png at the bound", Png(corner, DataFolder() / "corner.png")},
        {"png of grey bits", BlackPng(1024, 3)},
        {"jpeg", Jpeg(1024, 2, DataFolder() / "corner.jpg")},
        {"webp", OneColourWebP(1024, 2, {0, 200, 0, 255})},
        {"svg drawn at the size it says, whatever its view box",
         SizedSvg(R"(width="1024" height="1024" viewBox="0 0 5 5")")},
    };
    for (const auto& [name, bytes] : cases) {
        const BoundedPicture picture = DecodeWithin(bytes, Icon);
        ASSERT_TRUE(picture.Pixels) << name << ": " << picture.Refusal;
        EXPECT_EQ(picture.Pixels->Width, 1024) << name;
    }
    // The checks from here on pick cases by index, so a new case belongs at the end of the list.
    EXPECT_EQ(DecodeWithin(cases[0].second, Icon).Pixels->Pixels, corner.Pixels);
    // The last pixel of a picture stored as grey bits, which must come out as full RGBA, black and
    // opaque.
    EXPECT_EQ(DecodeWithin(cases[1].second, Icon).Pixels->At(1023, 2), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(DecodeWithin(cases[3].second, Icon).Pixels->At(5, 1), (Pixel{0, 200, 0, 255}));
    // 1024 by 1024 meets the side and the pixel limit exactly, and both limits are inclusive.
    EXPECT_EQ(DecodeWithin(cases[4].second, Icon).Pixels->Height, 1024);

    // One pixel more on a side, or in all, is too many.
    EXPECT_FALSE(DecodeWithin(BlackPng(1025, 1), Icon).Pixels);
    // The picture has 3072 pixels, one more than allowed, while its longer side just fits.
    EXPECT_FALSE(DecodeWithin(BlackPng(1024, 3), {.MaxSide = 1024, .MaxPixels = 3071, .MaxFileBytes = 1 << 20}).Pixels);
}

TEST_F(PictureBoundTest, AWorkerDecodesAndTheMainThreadGetsThePixels) {
    Task<BoundedPicture> small = DecodeOnWorker(OneColourWebP(40, 30, {9, 8, 7, 255}), Icon);
    Task<BoundedPicture> large = DecodeOnWorker(OneColourWebP(16000, 16000, {9, 8, 7, 255}), Icon);
    // A refused picture must finish its task as well, or this wait would not succeed. Results are
    // read only after both are done.
    ASSERT_TRUE(RunUntil([&] { return small.IsDone() && large.IsDone(); }));
    // The last pixel of 40 by 30, so the whole picture has reached this thread.
    EXPECT_EQ(small.Result().Pixels->At(39, 29), (Pixel{9, 8, 7, 255}));
    EXPECT_FALSE(large.Result().Pixels);
}

// The workers decode pictures side by side, of each format and so of each of the picture library's pixel formats, which
// the surfaces of one layout share: each comes out whole, and under the thread sanitizer none of our own code meets
// another worker's.
TEST_F(PictureBoundTest, WorkersDecodePicturesOfEveryFormatAtOnceEachWhole) {
    const Bytes pictures[] = {BlackPng(64, 48), Jpeg(64, 48, DataFolder() / "side.jpg"),
                              OneColourWebP(64, 48, {0, 200, 0, 255}), SizedSvg(R"(width="64" height="48")")};
    std::vector<Task<BoundedPicture>> decoding;
    // All 96 tasks are started before any is waited for, so that decodes of different formats can
    // overlap.
    for (int round = 0; round < 24; ++round) {
        for (const Bytes& bytes : pictures) decoding.push_back(DecodeOnWorker(bytes, Icon));
    }
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::all_of(decoding, [](const Task<BoundedPicture>& picture) { return picture.IsDone(); });
    }));
    for (Task<BoundedPicture>& picture : decoding) {
        // Stops at the first picture without pixels and shows its refusal; the lines below read
        // those pixels.
        ASSERT_TRUE(picture.Result().Pixels) << picture.Result().Refusal;
        EXPECT_EQ(picture.Result().Pixels->Width, 64);
        EXPECT_EQ(picture.Result().Pixels->Height, 48);
    }
}

} // namespace
} // namespace Korvalen::Engine
