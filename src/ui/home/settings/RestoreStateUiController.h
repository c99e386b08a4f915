#pragma once

#include "data/common/StateEnterData.h"
#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

class CharacterInstance;
class ImageTextController;
class Localizer;
class TweenSequencer;

/// Shows a saved game from elsewhere beside the one on this device, and asks twice which to keep.
class RestoreStateUiController : public StateControllerUiBehaviour {
public:
    /// The question whether to keep one game and lose the other.
    struct Confirmation {
        Ref<Engine::SceneObject> Dialog;
        Ref<Localizer> Warning;
        Ref<TweenSequencer> ExitTween;
    };

    /// The orthographic camera of the old game's character.
    Ref<Engine::Camera> Camera3D;
    Ref<TweenSequencer> IntroTween;
    Ref<TweenSequencer> ShowPanelsTween;
    Ref<TweenSequencer> HidePanelsTween;
    Ref<Engine::Transform> OldGamePanel;
    Ref<Engine::Text> OldTextScore;
    Ref<Engine::Text> OldTextGoldBars;
    Ref<Engine::Text> OldTextDynamite;
    Ref<Engine::Text> OldTextDiamonds;
    Ref<ImageTextController> OldTextMultiplier;
    Ref<Engine::Transform> OldCharacterWrapper;
    Ref<Engine::Transform> OldCharacterUiPosition;
    Ref<Engine::Text> CurrentTextScore;
    Confirmation ContinueOldGame;
    Confirmation ContinueCurrentGame;
    /// The question whether to take a saved game of which some could not be used, and its note of what keeps this
    /// device's values.
    Confirmation ContinueOldGameLeftOut;
    Ref<Localizer> LeftOutNote;

    /// `leftOut` holds the keys of the saved record's fields that could not be used.
    void SetData(const RestoreGameViewData& oldGame, const RestoreGameViewData& currentGame,
                 const std::vector<std::string>& leftOut);
    /// The question whether to take the saved game that `SetData` showed.
    const Confirmation& TakingOldGame() const { return _hasLeftOut ? ContinueOldGameLeftOut : ContinueOldGame; }
    void HideDialogs();
    void ShowDialog(const Confirmation& confirmation);
    void CenterCharacterToWrapper(const CharacterInstance& character);
    /// Makes the character follow its panel through the tweens.
    void UpdateCharacterPositionAndScale();

private:
    void OnCreated() override;
    void Adjust3DCameraSize();

    bool _hasLeftOut = false;
};

} // namespace Korvalen::Brisklane
