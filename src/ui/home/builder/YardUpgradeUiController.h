/*
 * Declares the controller that the builder's state drives: Init on entry, OnUpdate while open,
 * OnYardStateExit on leaving. The scene's objects are public references filled through the
 * description in the source file, while the visit's data, pictures and tutorial progress are
 * private. CanCloseScene and the event tell the outside how far the animations have come.
 */
#pragma once

#include "engine/core/Dep.h"
#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class Animator;
class Graphic;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BaseGameState;
class BuilderAnimationController;
class BuilderCameraController;
class CurrencyBarController;
class CurrencyState;
class DeliveryPackageController;
class GameActionButton;
class HomeController;
class HomeScreenSwipeController;
class HomeUiController;
class Localizer;
class MultiplierEffectController;
class ScorePanelController;
class TutorialManager;
class YardElementLevelUiController;
class YardManager;
class YardUpgradeMultiplierEffectEvents;
struct YardElementImages;

/// The builder's screen: a row for each of the yard's elements, the score panel, and the builder's tutorial.
class YardUpgradeUiController : public StateControllerUiBehaviour {
public:
    /// What it gets on every visit.
    struct Setup {
        Dep<YardManager> Yards;
        Dep<TutorialManager> Tutorials;
        std::shared_ptr<CurrencyState> Currencies;
        // Not owned, and may be null. It is read as late as the exit hint, so the state has to
        // live through the visit.
        const BaseGameState* PreviousState = nullptr;
        // Init hands this to the animator. The controller's own copy turns false when the
        // selection has opened.
        bool AnimateYardSelection = false;
    };

    Ref<GameActionButton> CloseButton;
    Ref<Localizer> TitleText;
    /// These two are by track index.
    std::vector<Ref<GameActionButton>> ElementUpgradeButton;
    // Its length sets how many tracks are looked at. ElementUpgradeButton must cover each of those
    // that exists, since it is read with at(). The member bears its type's name, so the type needs
    // its namespace in front, as with several members below.
    std::vector<Ref<Brisklane::YardElementLevelUiController>> YardElementLevelUiController;
    Ref<CurrencyBarController> CurrencyBar;
    Ref<Brisklane::ScorePanelController> ScorePanelController;
    Ref<Engine::SceneObject> LeaderboardButtonGO;
    // May be empty; UpdateScoreMultiplierEffect then does nothing.
    Ref<MultiplierEffectController> ScorePanelMultiplierEffectController;
    Ref<YardUpgradeMultiplierEffectEvents> ScorePanelMultiplierEffectEvents;
    Ref<Engine::Animator> Animator;
    Ref<BuilderAnimationController> AnimationController;

    Ref<Brisklane::HomeUiController> HomeUiController;
    Ref<Brisklane::HomeController> HomeController;
    Ref<Brisklane::HomeScreenSwipeController> HomeScreenSwipeController;
    Ref<BuilderCameraController> BuilderCamera;
    Ref<Brisklane::DeliveryPackageController> DeliveryPackageController;
    Ref<Brisklane::DeliveryPackageController> DoubledDeliveryPackageController;

    // On from the moment a hint is scheduled until it starts to show, so that the player can't act
    // in between.
    Ref<Engine::SceneObject> TouchBlocker;
    Ref<Engine::Animator> FirstCellButton;
    std::vector<Ref<Engine::Graphic>> DimPlates;
    std::vector<Ref<Engine::Graphic>> DimPlatesForExit;
    Ref<Engine::Transform> TargetUpgradeButton;
    Ref<Engine::Transform> TargetExitButton;

    Audio::AudioEventObject AudioEventOpen;
    Audio::AudioEventObject AudioEventClose;
    Audio::AudioEventObject AudioEventPurchase;

    /// The screen has gone, so the state may leave.
    bool CanCloseScene = false;
    // True from TriggerYardUpgrade to TriggerBackToEmpty, longer than IsYardUpgrading when the
    // rows refresh in between.
    bool BuildAnimationActive = false;
    /// The spark has reached the multiplier.
    Event<> OnUpdateScoreMultiplierText;

    void Init(const Setup& setup);
    void OnUpdate() override;
    void OnYardStateExit(bool deactivateHomeScreen);
    // Needs the images that Init loads, so it must not be called before Init or after
    // OnYardStateExit.
    void UpdateYardElements();

    bool IsYardUpgrading() const;
    void TriggerYardUpgrade();
    /// After an upgrade: back to the rows, or out of the builder when the yard is finished.
    void TriggerBackToEmpty();
    void CloseYardCustomization();
    void ShowBuilderTutorial(bool show);

    void SetScorePanelVisibility(bool visible);
    void InitScorePanel(bool leaderboardsAllowed, int64_t multiplier, int64_t highScore);
    void UpdateScoreMultiplierEffect();
    void SetBuyButtonsInteractable(bool interactable);

    // For the screen's clips.
    void OnPlayYardSelectionSoundOpen() { AudioEventOpen.Play(); }
    void OnPlayYardSelectionSoundClose() { AudioEventClose.Play(); }

protected:
    void OnCreated() override;

private:
    using Plates = std::vector<Ref<Engine::Graphic>>;
    // The two Due steps wait for the delay. UpgradeDue becomes Upgrading when its hint shows, the
    // end of an upgrade makes that ExitDue, and showing the exit hint returns to None.
    enum class TutorialStep { None, UpgradeDue, Upgrading, ExitDue };

    /// Where the hand points from, and how long it waits.
    struct Hint {
        Ref<Engine::Transform> Target;
        Vector2 Offset;
        float Rotation;
        float Delay;
    };

    void OnYardCutomizationHide();
    void OnUpgradeYardUI();
    void ScheduleTutorial(TutorialStep step, float delay);
    void UpdateTutorial();
    void ShowBuilderExitTutorial();
    void DisableTutorial();
    void HideDimPlates();
    Engine::Task<> DimAndPoint(Plates plates, Hint hint);

    Setup _setup;
    // Set by Init and emptied on exit.
    Dep<YardElementImages> _yardElementImages;
    TutorialStep _tutorialStep = TutorialStep::None;
    // Seconds left before a due step shows its hint.
    float _tutorialDelay = 0;
    // Kept so that ShowBuilderTutorial can stop a dimming that is still running.
    Engine::Task<> _dimRoutine;
};

} // namespace Korvalen::Brisklane
