#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {

class IDisplayObstructionsPlugin;

/// A camera cut-out or system bar, in pixels from the display's top left corner.
struct DisplayObstruction {
    bool IsTransparent = false;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    std::string ToString() const;
    JSON_RECORD(DisplayObstruction);
};

/// Insets from the display's edges, in pixels.
struct DisplaySafeArea {
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;

    JSON_RECORD(DisplaySafeArea);
};

struct DisplayObstructionsInfo {
    Json::Text Orientation;
    std::vector<DisplayObstruction> Obstructions;
    DisplaySafeArea SafeArea;

    std::string ToString() const;
    JSON_RECORD(DisplayObstructionsInfo);
};

/// Keeps what the platform last said about the display's obstructions.
class DisplayObstructionsManager : public Engine::Trackable {
public:
    Event<const DisplayObstructionsInfo&> OnInfoChanged;

    explicit DisplayObstructionsManager(IDisplayObstructionsPlugin& plugin);

    /// Asks the platform on first use.
    const DisplayObstructionsInfo& Info();

    /// A blank text is a display without obstructions; malformed JSON throws.
    static DisplayObstructionsInfo ParseInfo(std::string_view infoJson);

private:
    void ApplyInfoChange(const std::string& newInfo);

    IDisplayObstructionsPlugin& _plugin;
    std::optional<DisplayObstructionsInfo> _currentInfo;
};

} // namespace Korvalen::Enterprise
