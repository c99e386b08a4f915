#pragma once

namespace Korvalen::Desktop {

/// Whether this frame must be drawn: false while the loading screen covers the game, nothing lies over it, and it
/// looks as it did in the last frame drawn. A frame that is not drawn shows the last picture on, and need not wait
/// for its turn at the frame rate. Call once a frame, when it would be drawn.
bool FrameNeedsDrawing();

} // namespace Korvalen::Desktop
