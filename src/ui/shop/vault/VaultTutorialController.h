#pragma once

#include "engine/core/Dep.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/buttons/KvSelectable.h"

namespace Korvalen::Engine {
class Animator;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class TutorialManager;
class VaultManager;

/// Leads a new player through their first vault: crack it, blast it open, take its items. It lifts the buttons above a
/// blocker of all other touches, and moves on each time the shop reports the player's action with `NextStep`.
class VaultTutorialController : public Engine::Component {
public:
    /// The two parts that are lifted, and what marks their places meanwhile.
    Ref<Engine::Transform> ButtonContainer;
    Ref<Engine::Transform> LootboxInfoButton;
    Ref<Engine::Transform> VaultButtonRectTransformPlaceHolder;
    Ref<Engine::Transform> InfoButtonRectTransformPlaceHolder;

    Ref<Engine::Transform> CountdownLabel;
    Ref<Engine::Transform> FreeVaultPanel;
    Ref<Engine::Transform> PremiumVaultPanel;
    Ref<Engine::Transform> HelperHandPosition;
    Ref<Engine::SceneObject> TouchBlocker;
    Ref<Engine::Graphic> BackgroundDimmer;
    /// The first two have the bool "StartPulsate".
    Ref<Engine::Animator> CrackAnimator;
    Ref<Engine::Animator> OpenNowAnimator;
    Ref<Engine::Animator> ButtonsAnimator;
    Ref<KvSelectable> CrackButtonGameAction;
    Ref<KvSelectable> FreeOpenNowButtonGameAction;
    /// How a part pops in, from 0 to 1.
    Engine::Curve ScaleCurveX;
    Engine::Curve ScaleCurveY;

    bool TutorialInProgress = false;
    bool TutorialFreeOpenNowInProgress = false;
    /// The name of the state that the player came from, for analytics.
    std::string PreviousState;

    void Init(Dep<TutorialManager> tutorialManager, Dep<VaultManager> vaultManager);
    void StartVaultTutorial();
    void NextStep() { _isNextStepReady = true; }
    /// Brings in the free vault and the diamond vault, once the first vault has been opened.
    void HandleVaultOpeningEndLogic();
    void ReParentButtons();

protected:
    void OnDestroyed() override;

private:
    void OnFixedStep() override;

    Engine::Task<> Run();
    Engine::Task<> TeachCracking();
    Engine::Task<> TeachOpeningNow();
    Engine::Task<> TeachTakingItems();
    Engine::Task<> PromptForButton(Ref<Engine::Animator> pulse, int step);
    Engine::Task<> Dim();
    Engine::Task<> PopIn(Ref<Engine::Transform> part);
    Engine::Task<> RevealAfter(Ref<Engine::Transform> part, float seconds);
    Engine::Wait WaitForNextStep();
    bool NextStepReady() { return std::exchange(_isNextStepReady, false); }

    void LiftButtons();
    void UpdateReParentedComponentsRectTransforms();
    void UpdateTutorialHandPosition();
    void OnUpdateResolution(const Rect& resolution) { UpdateTutorialHandPosition(); }
    void EnableAnimators(bool enable);
    void SetButtonTransitions(KvSelectable::TransitionType transition);

    Dep<TutorialManager> _tutorialManager;
    Dep<VaultManager> _vaultManager;
    /// Set while the parts are lifted.
    Ref<Engine::Transform> _initialButtonsParent;
    Ref<Engine::Transform> _initialLootBoxInfoButtonParent;
    bool _isNextStepReady = false;
};

} // namespace Korvalen::Brisklane
