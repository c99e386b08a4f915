#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace Korvalen::Engine {

struct Glyph;

/// Where a picture lies on a texture: a mesh's coordinates times `Scale`, plus `Offset`.
struct PicturePlace {
    Engine::Texture* Texture = nullptr;
    Vector2 Offset{0};
    Vector2 Scale{1};
    /// Every pixel of it is fully opaque.
    bool Opaque = false;
};

/// The rasterised sprites and glyphs. They share one atlas, so that text and images are drawn in the same call;
/// only large sprites get a texture of their own. When it is full it starts afresh with what is then asked for, and
/// grows, up to a limit, when it fills up again within a frame or two; a grown atlas starts afresh at its first size
/// once what the last few seconds of frames asked of it would fit there. The large pictures stay while they are
/// shown, and go once a few seconds of frames have neither drawn nor shown one.
class PictureCache {
public:
    /// Raised just before every place given so far becomes invalid.
    Event<> Clearing;

    PictureCache();

    /// Counts the times that every place given so far became invalid.
    int Generation() const { return _generation; }
    /// Plain white, whatever the coordinates.
    PicturePlace Solid();
    PicturePlace Of(const Glyph& glyph);
    /// `pixels` is the size at which the whole sprite is seen.
    PicturePlace Of(const Sprite& sprite, Vector2 pixels);
    /// Lets go of the sprite's pictures, at every size, for a sprite that will not be seen again soon; a large one's
    /// texture goes with it. Not while a frame is being painted.
    void Forget(const Sprite& sprite);
    /// Counts the sprite's large pictures as shown in this frame, for one that the screen keeps without drawing it.
    void KeepShown(const Sprite& sprite);
    /// Lets go of the large pictures that the last `FramesToKeepUnshown` frames drawn neither drew nor showed, and of
    /// the rows that a grown atlas no longer needs. Not while a frame is being painted.
    void LetUnshownGo();
    /// The pixels of the large pictures' own textures.
    int LargePixels() const { return _largePixelCount; }

    /// About two seconds: long enough for a picture that blinks or comes back with the next step of a screen.
    static constexpr int FramesToKeepUnshown = 120;

private:
    /// A sprite's picture in a texture of its own.
    struct LargePicture {
        std::unique_ptr<DeviceTexture> Texture;
        int SpriteId = 0;
        /// The frame drawn in which it was last drawn or shown, by `Graphics::FramesDrawn`.
        int64_t LastShown = 0;
    };

    /// A picture that has been asked for, and when it last was.
    struct Placed {
        PicturePlace Place;
        /// What it takes of the atlas, its rim included; none for one with a texture of its own.
        int AtlasPixels = 0;
        int64_t LastAsked = 0;
    };

    /// A run of the atlas's columns filled down to the same row: the atlas fills from the top, each picture placed
    /// as high as it fits, so that pictures of every height share its rows.
    struct Skyline {
        int Left = 0;
        int Width = 0;
        /// The first free row, from the top.
        int Bottom = 0;
    };

    Vector2 AtlasSize() const;
    /// Starts afresh when the device has lost the atlas.
    void ForgetIfLost();
    PicturePlace AddToAtlas(const Bitmap& picture);
    /// Starts a grown atlas afresh at its first size when the pictures asked for lately fill less than half of that.
    void ShrinkAtlas();
    PicturePlace AddLarge(int spriteId, Bitmap picture);
    void DropLarge(std::vector<LargePicture>::iterator large);
    std::optional<Vector2Int> Allocate(Vector2Int size);
    /// Raises the skyline to `filled`, a run that starts at the run `at`.
    void Occupy(Skyline filled, size_t at);
    /// Forgets what lies in the atlas.
    void ClearAtlas();
    void Clear();

    DeviceTexture _atlas;
    /// From left to right, across the whole width; empty in an empty atlas.
    std::vector<Skyline> _skyline;
    std::vector<LargePicture> _largePictures;
    int _largePixelCount = 0;
    /// The frame in which the atlas last filled up.
    int _lastFullFrame = -2;
    /// The frames drawn, by `Graphics::FramesDrawn`, when the atlas last grew and last went back to its first size.
    int64_t _grownAt = 0;
    std::optional<int64_t> _shrunkAt;
    /// How long a grown atlas waits before it tries its first size again: twice as long each time that it had to grow
    /// again soon after, so that a screen which needs the room does not keep drawing everything afresh.
    int64_t _framesBeforeShrinking = FramesToKeepUnshown;
    int _generation = 0;

    std::optional<PicturePlace> _solid;
    std::unordered_map<const Glyph*, Placed> _glyphs;
    /// By instance id, width and height.
    std::map<std::tuple<int, int, int>, Placed> _sprites;
};

} // namespace Korvalen::Engine
