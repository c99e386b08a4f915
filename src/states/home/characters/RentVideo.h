#pragma once

#include "flow/states/BaseGameState.h"

#include <string>

namespace Korvalen::Brisklane {

class BrskVideoClipManager;
class SharedEventsManager;

/// What the screens that lend a character for a video have in common.
struct RentVideo {
    const BaseGameState& Screen;
    SharedEventsManager& Events;
    std::string CharacterId;

    void Report(std::string_view eventId) const;
    /// Shows the video, after which `VideoReward` is fired with `rewardData`, or tells the player why there is none.
    void Play(BrskVideoClipManager& videos, const Payload& rewardData) const;
};

} // namespace Korvalen::Brisklane
