/*
 * Connects animation clips to code: the descriptions register methods under the names that clips
 * call, and those methods raise events that other objects listen to. For the Go button it also
 * manages a listener's three handlers as one set, keyed by the owner.
 */
#include "ui/home/HomeAnimationEvents.h"

namespace Korvalen::Brisklane {

DESCRIBE(BuilderAnimationController, Engine::Component) {
// Registers one instance of the Relay template under the clip's name. RELAY(CameraMove,
// OnCameraMove) makes the text "CameraMove" call Relay with a pointer to OnCameraMove, which
// raises that event. The first argument must match the clips letter for letter, while the second
// can be renamed freely along with its member.
#define RELAY(ClipEvent, Raised)                                                                                       \
    type.Method(#ClipEvent, &BuilderAnimationController::Relay<&BuilderAnimationController::Raised>)
    RELAY(CameraMove, OnCameraMove);
    RELAY(CharacterSelectionHide, OnCharacterSelectionHide);
    RELAY(PlayCharacterSelectionSoundOpen, OnPlayCharacterSelectionSoundOpen);
    RELAY(PlayCharacterSelectionSoundClose, OnPlayCharacterSelectionSoundClose);
    RELAY(SelectButtonChange, OnSelectButtonChange);
    RELAY(GoToNextCharacter, OnGoToNextCharacter);
    RELAY(GoToPreviousCharacter, OnGoToPreviousCharacter);
    RELAY(ShowSelectedLightDelegate, OnShowSelectedLight);
    RELAY(YardCutomizationHide, OnYardCutomizationHide);
    RELAY(UpgradeYardUI, OnUpgradeYardUI);
    RELAY(IdleEnter, OnIdleEnter);
    RELAY(LoadCharacter, OnLoadCharacter);
    RELAY(YardSelectionOpen, OnYardSelectionOpen);
    RELAY(CharacterSelectionOpen, OnCharacterSelectionOpen);
#undef RELAY
}

DESCRIBE(BackgroundAnimatorController, Engine::Component) {
    METHOD(BackgroundSwitchOnAnimationFinished);
}

DESCRIBE(GoButtonAnimationEvents, Engine::Component) {
    METHOD(FlippedButton);
    METHOD(SpecialButtonAnimationStarted);
    METHOD(SpecialButtonAnimationFinished);
}

void GoButtonAnimationEvents::Subscribe(const Trackable* owner, Handler flipped, Handler specialStarted,
                                        Handler specialFinished) {
    // Dropping the old set first means that subscribing twice does not run a handler twice per
    // moment.
    Unsubscribe(owner);
    OnButtonFlipped.Add(owner, std::move(flipped));
    OnSpecialButtonAnimationStarted.Add(owner, std::move(specialStarted));
    OnSpecialButtonAnimationFinished.Add(owner, std::move(specialFinished));
}

void GoButtonAnimationEvents::Unsubscribe(const Trackable* owner) {
    // Removal goes by owner, so it also takes away handlers that the same owner added to these
    // events directly.
    OnButtonFlipped.RemoveAll(owner);
    OnSpecialButtonAnimationStarted.RemoveAll(owner);
    OnSpecialButtonAnimationFinished.RemoveAll(owner);
}

} // namespace Korvalen::Brisklane
