#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class EventButton;
class GameController;
class LevelBlockBehaviour;
class LevelBlockWithLane;

/// The template of a side world's button on the runner debug panel.
class RunnerDebugButtonController : public Engine::Component {
public:
    Ref<Engine::Text> Text;
    Ref<Engine::Image> Image;
    Ref<Brisklane::EventButton> EventButton;
};

/// During a run: the current and previous block with their fail rates, the camera's field of view, the runner's speed
/// and the skill estimate, with god mode, time-scale, field-of-view and world-origin buttons. It has no frame hook of
/// its own; whoever drives it calls `OnUpdate`.
class RunnerDebugController : public Engine::Component {
public:
    static constexpr float InfoPanelLeftInset = 22;
    static constexpr float InfoPanelTopOffset = 200;
    static constexpr float InfoPanelVerticalSpacing = 10;
    static constexpr float MissingInfoPanelHeight = 35;

    Ref<Engine::Text> CurrentLevelBlockText;
    Ref<Engine::Text> PreviousLevelBlockText;
    Ref<Engine::Text> CurrentSpeedText;
    Ref<Engine::Text> SkillDescriptionText;
    Ref<Engine::Image> GodModeImage;
    Ref<Engine::Image> SpeedUpImage;
    Ref<Engine::Image> SpeedNormalImage;
    Ref<Engine::Image> SpeedDownImage;
    Ref<Engine::Text> FovValue;
    Ref<RunnerDebugButtonController> SpecialSideWorldButtonPrefab;
    Ref<Engine::RectTransform> SpecialSideWorldButtonWrapper;
    Ref<Engine::SceneObject> AdvancedSettingsPanel;

    void StartRun(const Ref<GameController>& gameController, bool showDebugSettings);
    void EndRun();
    void ToggleRunDebug(bool isVisible);
    void OnUpdate();

    void ToggleGodMode();
    void OffsetTo000();
    void SpeedUp();
    void SlowDown();
    void SpeedNormal();
    void FovUp() { DebugAdjustFov(1); }
    void FovDown() { DebugAdjustFov(-1); }
    void FovNormal() { DebugSetCameraToNormal(); }
    void DebugAdjustFov(int difference);
    void DebugSetCameraToNormal();

    void ApplyLeftAlignedInfoLayout();
    static Engine::RectTransform* GetInfoPanelRect(const Ref<Engine::Text>& text);
    static void PositionInfoPanel(Engine::RectTransform* panel, float leftInset, float anchoredHeight);
    static float GetInfoPanelHeight(const Engine::RectTransform* panel);
    /// The level-block line for a block, as the panel shows it.
    static std::string LevelBlockLine(const GameController& game);

protected:
    void OnCreated() override;

private:
    void ChangeColorOfSpeedButtons();

    Ref<GameController> _gameController;
    /// The block whose line the panel shows, and the pooled object that lays it: the line is made again only when the
    /// run moves on to another, so that the overlay allocates nothing in an ordinary frame.
    const LevelBlockBehaviour* _shownBehaviour = nullptr;
    const LevelBlockWithLane* _shownBlock = nullptr;
    std::vector<Ref<RunnerDebugButtonController>> _specialSideWorldButtons;
};

} // namespace Korvalen::Brisklane
