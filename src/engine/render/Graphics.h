#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawContext.h"

#include <array>
#include <string>

struct SDL_Window;

namespace Korvalen::Engine {

class Mesh;

struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    /// Changes of shader program.
    int StateChanges = 0;
    /// Clears of the depth buffer that reached the device.
    int DepthClears = 0;
};

/// What has changed on the screen since the frame before, as those who draw the overlay find it. The screen keeps its
/// picture from frame to frame, and a frame in which no camera draws onto it draws only the part that changed.
struct ScreenChanges {
    /// False for a picture that is not kept, such as a screenshot's: nothing is to be compared or remembered.
    bool IsKept = true;
    /// The whole screen is drawn in any case; what is drawn should still be remembered for the next frame.
    bool Everything = false;
    /// Of the screen, in pixels.
    Vector2 Size{0};
    /// The rectangles that hold what changed, in pixels from the bottom left; none while nothing has. Those that
    /// overlap become one, and the nearest are joined to keep within the room.
    std::array<Rect, 3> Regions;
    int RegionCount = 0;

    void Add(const Rect& pixels);

private:
    void Join(int one, int other);
};

/// An opaque picture that a frame draws over the screen's cameras of a lower depth.
struct ScreenCover {
    /// That of the camera that draws it; infinite on the overlay.
    float Depth = 0;
    /// In pixels from the bottom left.
    Rect Pixels;
};

/// The frame's picture. Nothing in the simulation depends on whether frames are drawn.
class Graphics {
public:
    /// Call before making the window (with SDL_WINDOW_OPENGL), then `Open` it.
    static void PrepareWindow();
    /// Throws an error that a player can understand when the machine has no OpenGL ES 3.
    /// Without a window, the first draw opens an offscreen device by itself.
    static void Open(SDL_Window* window);
    static void Close();
    static bool IsOpen();
    /// The device's own name for itself; empty while none is open.
    static std::string DeviceName();

    /// Draws all cameras and the overlay at the screen's size. With a window the caller then swaps its buffers;
    /// without one, this returns when the picture is finished.
    static void DrawFrame();
    /// Draws one camera into its target texture.
    static void DrawOnce(Camera& camera);
    /// Draws, in the middle of a frame, a camera that the frame left out because nothing showed its target texture.
    static void DrawDeferred(Camera& camera);
    /// How many frames have begun to be drawn, screenshots among them.
    static int64_t FramesDrawn();
    /// Draws the frame with smooth edges and returns it.
    static Bitmap Screenshot();
    /// The screen's picture as the frames drawn so far have left it; empty before the first.
    static Bitmap LastFrame();
    /// Has the next frame draw the whole screen.
    static void ForgetLastFrame();
    /// Of the last frame drawn.
    static DrawStatistics Statistics();

    /// Samples for each pixel of the screen: 0 for none, or 2, 4 or 8, of which a device that takes fewer draws as
    /// many as it can. Starts as 4 on a graphics card and 0 on a software device; setting 1 is setting 0.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);

    /// Queues a mesh for this frame, for one camera or (null) for all. The properties are copied now.
    /// With "_InstanceData" among them (three matrix rows for each), the mesh is drawn at each of those transforms.
    static void DrawMesh(Mesh& mesh, const Matrix4& transform, Material* material, int layer, Camera* camera = nullptr,
                         const PropertyBlock* properties = nullptr);

    /// Replaces the covers of the frames to come. A camera on the screen draws only the part of its view that those
    /// drawn later leave, as far as one rectangle can tell it.
    static void SetScreenCovers(std::span<const ScreenCover> covers);

    /// Raised before anything of a frame, or of a one-shot render, is drawn.
    static Event<>& Preparing();
    /// Raised when a camera has drawn its scene, for what goes on top of it.
    static Event<DrawContext&>& CameraDrawn();
    /// Raised after the last camera, before the overlay, for those who draw it to tell what changed on it.
    static Event<ScreenChanges&>& FindingChanges();
    /// Raised after the last camera.
    static Event<DrawContext&>& OverlayDrawing();
};

} // namespace Korvalen::Engine
