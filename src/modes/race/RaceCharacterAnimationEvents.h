#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class MainCharacterAnimationController;

/// What a playable character's machine asks of the race on the race's result: the place on the podium and a random
/// pose for it. It sits beside the character's `CharacterAnimationEvents` and moves the same animation controller.
class RaceCharacterAnimationEvents : public Engine::Component {
public:
    void SetRacePlace(int place);
    void SetRandomRaceAction();

private:
    MainCharacterAnimationController& Animation() const;
};

} // namespace Korvalen::Brisklane
