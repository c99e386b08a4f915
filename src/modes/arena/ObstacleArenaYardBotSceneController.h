/*
 * Declares a component that gets its collaborators through one Init call and has separate calls
 * for visibility and for animation.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

// Forward declarations are enough, as Init names these types only by reference.
class Character3DManager;
class CharacterManager;
class ObstacleArenaManager;
class YardController;

/// The opponents who wait in the arena's yard.
class ObstacleArenaYardBotSceneController : public Engine::Component {
public:
    void Init(CharacterManager& characters, Character3DManager& models, ObstacleArenaManager& arena,
              YardController& yard);
    void Show();
    void Hide();
    void PlayBotAnimation();
    void PlayPlayerAnimation();
};

} // namespace Korvalen::Brisklane
