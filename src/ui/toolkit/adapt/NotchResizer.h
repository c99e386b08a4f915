#pragma once

#include "engine/canvas/UiBehaviour.h"

namespace Korvalen::Brisklane {

/// Makes room for the display's cut-outs by moving the edges of headers, contents and footers.
class NotchResizer : public Engine::UiBehaviour {
public:
    struct FootersRectMode {
        Ref<Engine::RectTransform> Rect;
        /// Reaches further down instead of growing taller.
        bool BackgroundMode = false;
    };

    bool ResizeHeader = true;
    std::vector<Ref<Engine::RectTransform>> HeadersRect;
    bool ResizeContent = true;
    std::vector<Ref<Engine::RectTransform>> ContentsRect;
    bool ResizeFooter = true;
    std::vector<FootersRectMode> FootersRect;
    float AddedBottomOffset = 0;
    /// Converts pixels to canvas units; the element itself unless set.
    Ref<Engine::RectTransform> Canvas;

    /// In canvas units, as of the last resize of any instance.
    static float TopOffset();
    static float BottomOffset();

    void Resize();
    float AndroidToCanvas(int pixels) const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override { Resize(); }
    void OnDeactivated() override;

private:
    struct RectData {
        Vector2 OffsetMin;
        Vector2 OffsetMax;
        Vector2 SizeDelta;
    };

    void Reset();
    void Adjust();

    std::vector<RectData> _initialHeadersRectData;
    std::vector<RectData> _initialContentsRectData;
    std::vector<RectData> _initialFootersRectData;
};

/// Once, on a device with a notch: stretches its element over the margins and pins a close button below the notch.
class NotchExtender : public Engine::UiBehaviour {
public:
    Ref<Engine::RectTransform> CloseButton;

protected:
    void OnFirstFrame() override;
};

} // namespace Korvalen::Brisklane
