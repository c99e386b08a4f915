#pragma once

#include "data/common/Nickname.h"
#include "flow/states/StateControllerBehaviour.h"
#include "modes/race/PowerupType.h"
#include "ui/run/race/RaceScreenCamera.h"

namespace Korvalen::Engine {
class Animator;
class Camera;
class Canvas;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BoosterUiController;
class BuilderCameraController;
class CurrencyController;
class CurrencyState;
class FlagImage;
class GameActionButton;
class Localizer;
class TutorialGoController;
class TweenSequencer;
struct RaceOpponent;

/// The overlay of the lobby before a race or a daily contest: the racers' names and flags over their heads, the two
/// boosters, the dynamite balance, the title and the countdown. The home scene's animator plays the lobby; this screen
/// sets its two switches, "CanOpenSearchForPlayers" and "StartCountDown".
class RaceUiController : public StateControllerUiBehaviour {
public:
    static constexpr float Bot1FlagOffset = 440;
    static constexpr float PlayerFlagOffset = 390;
    static constexpr float Bot2FlagOffset = 340;

    bool FlagsVisible = false;
    Ref<GameActionButton> CloseButton;
    Ref<Brisklane::TutorialGoController> TutorialGoController;
    Ref<BoosterUiController> HelmetBoosterController;
    Ref<BoosterUiController> OverdriveBoosterController;
    Ref<Engine::Canvas> Canvas;
    Ref<Engine::Text> CoundownTxt;
    Ref<Engine::Text> SearchingTxt;
    /// Takes the lobby's screen away as the run starts, while its scene still shows.
    Ref<TweenSequencer> LeaveSequence;
    Ref<CurrencyController> DynamiteAmount;
    Ref<Localizer> TitleTxt;
    Ref<Engine::SceneObject> PlayerFlag, Bot1Flag, Bot2Flag;
    Ref<Engine::Text> PlayerName, Bot1Name, Bot2Name;
    Ref<FlagImage> PLayerFlagImg, Bot1FlagImg, Bot2FlagImg;
    Ref<Engine::SceneObject> ButtonStartWithHelmetForVideo, ButtonStartWithHelmetForDynamites;
    Ref<Engine::SceneObject> ButtonStartWithOverdriveForVideo, ButtonStartWithOverdriveForDynamites;
    Ref<Engine::Camera> UiCamera;
    Ref<BuilderCameraController> BuilderCamera;
    std::shared_ptr<Brisklane::CurrencyState> CurrencyState;
    Ref<Engine::Transform> PlayerHeadJoint, Bot1HeadJoint, Bot2HeadJoint;
    /// The race controller mutes the game's music on it.
    Event<> OnCountdownStart;

    void Init(const Ref<Engine::Animator>& animator, const Ref<Engine::Camera>& uiCamera,
              const Ref<BuilderCameraController>& builderCamera);
    void ResetForRace(bool forVideo);
    void ResetForTimeTrial();
    void ResetForSurvival();
    void UpdatePowerupButtons(bool forVideo, bool helmetSelected, bool overdriveSelected);
    void SetPlayer(const std::optional<Nickname>& name, const std::string& countryCode);
    void SetBot1(const RaceOpponent& player);
    void SetBot2(const RaceOpponent& player);
    void SetFlagsVisibility(bool visible);
    void SetPricesForPowerups(int helmetPrice, int sprintPrice);
    void PowerupSelected(PowerupType type, bool forVideo);
    /// For a booster that was paid for before the lobby: both its buttons go.
    void PowerupSelectedGeneral(PowerupType type);
    void EnablePowerupButtons(bool enable);
    void StartCountDown();
    void UpdateCoundownLabel(int count);
    void StartRace();
    /// Fades the screen out as the run takes over.
    void Leave();
    void CloseSceene(bool instant);
    void DeInit();
    void ShowTutorialHandOnConsumableButton(PowerupType type);
    void SetAnimatorSpeed(float speed);
    void OnUpdate() override;

protected:
    void OnCreated() override;

private:
    void Reset(bool forVideo);
    void ResetForContest(bool showsOverdrive);
    BoosterUiController& Booster(PowerupType type) const;
    void UpdateFlagPosition();
    void PlaceFlag(Engine::SceneObject& flag, const Engine::Transform& head, float offset) const;
    /// The count stands over the road just above the boosters, or, where the racers reach down to it, beside them.
    void PlaceCountdown();
    /// The share of the screen that the racers' figures and shadows take, from 0 to 1 across and up; none while no
    /// racer stands.
    std::optional<Rect> RacersOnScreen() const;

    Ref<Engine::Animator> _animator;
    RaceScreenCamera _screenCamera;
    /// The count's place in the content.
    std::optional<Vector2> _countdownPlace;
};

} // namespace Korvalen::Brisklane
