#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// Turns the moments that the home scene's clips mark into events.
class BuilderAnimationController : public Engine::Component {
public:
    Event<> OnCameraMove;
    Event<> OnCharacterSelectionHide;
    Event<> OnPlayCharacterSelectionSoundOpen;
    Event<> OnPlayCharacterSelectionSoundClose;
    Event<> OnSelectButtonChange;
    Event<> OnGoToNextCharacter;
    Event<> OnGoToPreviousCharacter;
    Event<> OnShowSelectedLight;
    Event<> OnYardCutomizationHide;
    Event<> OnUpgradeYardUI;
    Event<> OnIdleEnter;
    Event<> OnLoadCharacter;
    Event<> OnYardSelectionOpen;
    Event<> OnCharacterSelectionOpen;

    /// What a clip event calls; the description gives each its name.
    template <Event<> BuilderAnimationController::* Moment>
    void Relay() {
        (this->*Moment).Raise();
    }
};

/// Announces that the character screen's backdrop covers the yard.
class BackgroundAnimatorController : public Engine::Component {
public:
    Event<> OnBackgroundSwitched;

    void BackgroundSwitchOnAnimationFinished() { OnBackgroundSwitched.Raise(); }
};

/// The moments of the Go button's clips, each with the id that the clip gives.
class GoButtonAnimationEvents : public Engine::Component {
public:
    using Handler = std::function<void(int)>;

    Event<int> OnButtonFlipped;
    Event<int> OnSpecialButtonAnimationStarted;
    Event<int> OnSpecialButtonAnimationFinished;

    /// Replaces the owner's earlier handlers.
    void Subscribe(const Trackable* owner, Handler flipped, Handler specialStarted, Handler specialFinished);
    void Unsubscribe(const Trackable* owner);

    void FlippedButton(int id) { OnButtonFlipped.Raise(id); }
    void SpecialButtonAnimationStarted(int id) { OnSpecialButtonAnimationStarted.Raise(id); }
    void SpecialButtonAnimationFinished(int id) { OnSpecialButtonAnimationFinished.Raise(id); }
};

} // namespace Korvalen::Brisklane
