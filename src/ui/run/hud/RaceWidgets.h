#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AbstractCharacterPathKinematics;
class FlagImage;
class GameController;
class ImageTextController;
class KvSelectable;
struct RaceRunData;

/// The player's place in a race.
class CurrentPlaceUiController : public Engine::Component {
public:
    Ref<Brisklane::GameController> GameController;
    Ref<ImageTextController> CurrentPlaceText;

    void OnUpdate();
    /// A tie counts for the player.
    int GetCurrentPlace() const;
};

/// The track as an upright line, with a marker for each runner.
class PlayerMapController : public Engine::Component {
public:
    Ref<Brisklane::GameController> GameController;
    Ref<Engine::RectTransform> PlayerImageTransform;
    std::vector<Ref<Engine::RectTransform>> BotImageTransform;
    Ref<Engine::SceneObject> ThreeCheckpointsPanel;
    Ref<Engine::SceneObject> FourCheckpointsPanel;

    void OnRunStart(RunnerMode mode);
    void OnUpdate();

private:
    void Place(Engine::RectTransform& marker, const AbstractCharacterPathKinematics& runner) const;
};

/// A booster of the race lobby, with its two ways to pay.
class BoosterUiController : public Engine::Component {
public:
    Ref<KvSelectable> Button;
    Ref<Engine::SceneObject> SelectButton;
    Ref<Engine::SceneObject> SelectVideoButton;
    Ref<Engine::SceneObject> Checkmark;
    Ref<Engine::Text> PriceText;

    void SetInteractable(bool enable);
    void Toggle(bool active, bool forVideo);
    void ToggleGeneral(bool active);
    void SetPrice(int price);
    Engine::Transform& GetSelectButtonTransform() const;
};

/// One row of a race's result.
class PlayerTimeController : public Engine::Component {
public:
    Ref<Engine::Text> NameText;
    Ref<Engine::Text> TimeText;
    Ref<Brisklane::FlagImage> FlagImage;
    Color NormalNameTextColor;
    Color HighlightedNameTextColor;
    Audio::AudioEventObject AudioEventOnAppear;

    void SetRunData(const RaceRunData& result);
};

} // namespace Korvalen::Brisklane
