#pragma once

#include "engine/canvas/UiBehaviour.h"

#include <optional>

namespace Korvalen::Brisklane {

/// Ends a list above a panel that its screen pins over the list's foot, such as the player's own row under a ranking,
/// while that panel shows: the list's mask then cuts its rows there, and none rests half under the panel. It moves the
/// list's bottom edge only, and puts it back where its content set it while the panel is hidden.
class ListBounds : public Engine::UiBehaviour {
public:
    Ref<Engine::RectTransform> Foot;
    /// In the list's parent's units: the room kept between the list and the panel.
    float Gap = 0;

protected:
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    /// The bottom offset that the content gave the list.
    std::optional<float> _setBottom;
};

} // namespace Korvalen::Brisklane
