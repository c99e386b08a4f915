/*
 * Passes the character's animation events on to whatever he rides or wears, so that bicycle, cart,
 * suit or board moves along with him. Most handlers offer a move to a list of props, and the first
 * attached one takes it; with none attached the event does nothing here. Some handlers depend on
 * `LastAnimationIndex`, so the character's variant must have been chosen before the event arrives.
 * The intro handlers come in pairs, the start showing the transport parked and the end showing it
 * ridden.
 */
#include "character/animation/CharacterAnimationEvents.h"

#include "character/props/CharacterPropsController.h"
#include "character/props/SuitControllers.h"
#include "character/props/transports/BicycleController.h"
#include "character/props/transports/CartController.h"
#include "character/props/transports/SkateboardController.h"
#include "character/props/transports/SurfboardController.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {
namespace {

using Move = CharacterPropWithSyncedAnimations::Action;
using SkateMove = SkateboardController::Action;

enum class SyncedProp { Bicycle, Cart, Wingsuit, Spacesuit };
using enum SyncedProp;

// The values that `ChooseJump` draws for a wingsuit. They have to stay in step, or the suit would
// no longer follow the jump.
constexpr int FirstWingsuitJump = 10, SecondWingsuitJump = 11;
// `SetSlideAnimationIndex` draws 1 or 2 for a cart; 1 is the right edge, and anything else is
// taken as the left.
constexpr int CartSlideOnRightEdge = 1;

/// None unless it is attached.
CharacterPropWithSyncedAnimations* Attached(const CharacterPropsController& props, SyncedProp kind) {
    switch (kind) {
    case Bicycle: return props.IsBicycleAttached ? &*props.BicycleController : nullptr;
    case Cart: return props.IsCartAttached ? &*props.CartController : nullptr;
    case Wingsuit: return props.IsWingsuitAttached ? &*props.WingsuitController : nullptr;
    case Spacesuit: return props.IsSpacesuitAttached ? &*props.SpacesuitController : nullptr;
    }
    return nullptr;
}

/// Gives the move to the first of the props that is attached, and tells whether there was one.
bool Mirror(const CharacterAnimationEvents& events, std::initializer_list<SyncedProp> candidates, Move move) {
    // Without props the answer is false, as with nothing attached, so a caller's fallback runs in
    // both cases.
    if (!events.CharacterPropsController) return false;
    // The order of the list is the priority: if two of the candidates are attached, the later one
    // does not hear of the move.
    for (const SyncedProp kind : candidates) {
        if (auto* prop = Attached(*events.CharacterPropsController, kind)) {
            prop->SetAction(move);
            return true;
        }
    }
    return false;
}

// An attached wingsuit keeps the move from cart and bicycle even when its own index is neither of
// the two jumps; then nothing is mirrored.
void MirrorJump(const CharacterAnimationEvents& events, Move move, Move inSecondWingsuitJump) {
    if (!events.IsWingsuitAttached()) {
        Mirror(events, {Cart, Bicycle}, move);
    } else if (events.LastAnimationIndex == FirstWingsuitJump) {
        Mirror(events, {Wingsuit}, move);
    } else if (events.LastAnimationIndex == SecondWingsuitJump) {
        Mirror(events, {Wingsuit}, inSecondWingsuitJump);
    }
}

// Stops the transport's effects. A bicycle also has its prop enabled, which a skateboard does not
// need here.
void ParkTransport(const CharacterAnimationEvents& events) {
    if (events.IsBicycleAttached()) {
        events.CharacterPropsController->BicycleController->TryEnableProp();
        events.CharacterPropsController->BicycleController->StopVfx();
    } else if (events.IsSkateBoarding()) {
        events.CharacterPropsController->SkateboardController->StopVfx();
    }
}

// The skateboard has its own set of actions and cannot go through `Mirror`, so it is posed
// separately, and only if no bicycle took the move.
void PoseTransport(const CharacterAnimationEvents& events, Move bicycle, SkateMove skateboard) {
    if (!Mirror(events, {Bicycle}, bicycle) && events.IsSkateBoarding())
        events.CharacterPropsController->SkateboardController->SetAction(skateboard);
}

void ShowParked(SkinnableCharacterPropAnimationController& transport) {
    transport.TrySetDefaultSkinIfNeeded();
    transport.TryEnableProp();
    transport.StopVfx();
    transport.ShowPropShadow();
}

void ShowRidden(SkinnableCharacterPropAnimationController& transport) {
    transport.PlayVfx();
    transport.HideShadows();
}

} // namespace

void CharacterAnimationEvents::PlayProp(const std::string& name) {
    CharacterPropsController->PlayProp(name);
}

void CharacterAnimationEvents::PlayPropIndex(const std::string& name, int index) {
    CharacterPropsController->PlayPropIndex(name, index);
}

void CharacterAnimationEvents::StopProp(const std::string& name) {
    // Stopping is allowed before there are any props; the two play methods above need the
    // controller to be set.
    if (CharacterPropsController) CharacterPropsController->StopProp(name);
}

void CharacterAnimationEvents::ResetAllProps() {
    CharacterPropsController->Reset(TransportType::None);
}

void CharacterAnimationEvents::AttachBoard() {
    CharacterPropsController->AttachBoard();
    // On a skateboard the character keeps his shadow; on any other board it is switched off.
    if (!IsSkateBoarding()) DisableCharacterShadow();
}

void CharacterAnimationEvents::BicycleIntroStart() {
    BicycleController& bicycle = *CharacterPropsController->BicycleController;
    ShowParked(bicycle);
    // Given to the bicycle directly, because `Mirror` reaches only an attached one and riding does
    // not start until `BicycleIntroEnd`.
    bicycle.SetAction(Move::Intro);
    IntroStart();
}

void CharacterAnimationEvents::BicycleIntroEnd() {
    CharacterPropsController->StartBicyclingImmediately();
    ShowRidden(*CharacterPropsController->BicycleController);
    IntroEnd();
}

void CharacterAnimationEvents::SkateIntroStart() {
    SkateboardController& skateboard = *CharacterPropsController->SkateboardController;
    ShowParked(skateboard);
    // Chosen before skateboarding starts, so that the intro has the board at its alternative
    // place. `SkateIntroEnd` likewise goes back to the regular one before it attaches the board.
    skateboard.UseAlternativeAttachTransform();
    CharacterPropsController->StartSkateboarding();
    skateboard.SetAction(SkateMove::Intro);
    IntroStart();
}

void CharacterAnimationEvents::SkateIntroEnd() {
    SkateboardController& skateboard = *CharacterPropsController->SkateboardController;
    skateboard.UseRegularAttachTransform();
    CharacterPropsController->AttachBoard();
    ShowRidden(skateboard);
    IntroEnd();
}

void CharacterAnimationEvents::SlipStart() {
    Mirror(*this, {Bicycle}, Move::SlipStart);
    // Raised with or without a bicycle, since the listeners need the slip itself.
    OnSlipStart.Raise();
}

void CharacterAnimationEvents::SpecialEventOnDuck() {
    Mirror(*this, {Cart, Bicycle}, Move::Duck);
    // Ducking puts the cart back in the middle, whichever edge the last slide was on.
    if (IsCartAttached()) CharacterPropsController->CartController->GirderSlideSideIndex = CartController::MiddleSide;
}

void CharacterAnimationEvents::SpecialEventOnSmallCrash() {
    // Only the wingsuit has a small crash of its own. Cart and bicycle take the ordinary crash,
    // which gives them `HitSmall`.
    if (!Mirror(*this, {Wingsuit}, Move::CrashSmallStart)) SpecialEventOnHitCrash();
}

void CharacterAnimationEvents::SpecialEventOnLargeCrash() {
    // The cart gets the same small hit as in a small crash; the bicycle alone tells the two apart.
    if (!Mirror(*this, {Cart}, Move::HitSmall)) Mirror(*this, {Bicycle}, Move::HitLarge);
}

void CharacterAnimationEvents::SpecialEventOnSlideStart() {
    if (!IsCartAttached()) return;

    CartController& cart = *CharacterPropsController->CartController;
    const bool isOnRightEdge = LastAnimationIndex == CartSlideOnRightEdge;
    // The character's index 1 becomes the cart's 0 on the right, and his 2 becomes 1 on the left.
    // Index and side are set before the action, so that the slide starts with the right variant.
    cart.SetAnimationIndex(isOnRightEdge ? 0 : 1);
    cart.GirderSlideSideIndex = isOnRightEdge ? CartController::RightSide : CartController::LeftSide;
    cart.SetAction(Move::SlideStart);
}

void CharacterAnimationEvents::SpecialEventOnFall() {
    if (IsInSurfworld()) CharacterPropsController->SurfboardController->PlayCrashSFX();
}

void CharacterAnimationEvents::BicycleFall() {
    // Goes to the bicycle whether or not it counts as attached, then on to the general fall for
    // the surfing sound.
    CharacterPropsController->BicycleController->SetAction(Move::Fall);
    SpecialEventOnFall();
}

void CharacterAnimationEvents::SpecialEventOnLeft() {
    Mirror(*this, {Wingsuit, Cart, Bicycle}, Move::Left);
}

void CharacterAnimationEvents::SpecialEventOnRight() {
    Mirror(*this, {Wingsuit, Cart, Bicycle}, Move::Right);
}

void CharacterAnimationEvents::SpecialEventOnRunNormal() {
    Mirror(*this, {Wingsuit, Cart, Bicycle}, Move::Run);
}

void CharacterAnimationEvents::SpecialEventOnJumpDown() {
    // The one move in these handlers that reaches the spacesuit.
    Mirror(*this, {Bicycle, Wingsuit, Cart, Spacesuit}, Move::JumpDown);
}

void CharacterAnimationEvents::SpecialEventOnHitLeft() {
    Mirror(*this, {Bicycle, Wingsuit, Cart}, Move::HitLeft);
}

void CharacterAnimationEvents::SpecialEventOnHitRight() {
    Mirror(*this, {Bicycle, Wingsuit, Cart}, Move::HitRight);
}

void CharacterAnimationEvents::SpecialEventOnHitFeet() {
    Mirror(*this, {Bicycle}, Move::HitFeet);
}

void CharacterAnimationEvents::SpecialEventOnHitCrash() {
    Mirror(*this, {Cart, Bicycle}, Move::HitSmall);
}

void CharacterAnimationEvents::SpecialEventOnSpecialJumpLeft() {
    Mirror(*this, {Cart}, Move::JumpSpecialLeft);
}

void CharacterAnimationEvents::SpecialEventOnSpecialJumpRight() {
    Mirror(*this, {Cart}, Move::JumpSpecialRight);
}

void CharacterAnimationEvents::SpecialEventOnJumpLeft() {
    Mirror(*this, {Cart, Bicycle}, Move::JumpLeft);
}

void CharacterAnimationEvents::SpecialEventOnJumpRight() {
    Mirror(*this, {Cart, Bicycle}, Move::JumpRight);
}

void CharacterAnimationEvents::SpecialEventOnSlideLoop() {
    Mirror(*this, {Cart}, Move::SlideLoop);
}

void CharacterAnimationEvents::SpecialEventOnSlideOutro() {
    Mirror(*this, {Cart}, Move::SlideEnd);
}

void CharacterAnimationEvents::SpecialEventOnFallGravity() {
    // A fall uses the cart's jump actions, the same ones that an ordinary jump loop and landing
    // give it.
    Mirror(*this, {Cart}, Move::JumpLoop);
}

void CharacterAnimationEvents::SpecialEventOnFallGravityOutro() {
    Mirror(*this, {Cart}, Move::JumpEnd);
}

void CharacterAnimationEvents::SpecialEventOnJumpIntro() {
    // With index 10 the wingsuit gets `JumpStart`, with 11 `JumpStart2`. Loop and landing make the
    // same choice, so a jump stays in one variant as long as the index is not rewritten on the
    // way.
    MirrorJump(*this, Move::JumpStart, Move::JumpStart2);
}

void CharacterAnimationEvents::SpecialEventOnJumpLoop() {
    MirrorJump(*this, Move::JumpLoop, Move::JumpLoop2);
}

void CharacterAnimationEvents::SpecialEventOnJumpOutro() {
    MirrorJump(*this, Move::JumpEnd, Move::JumpEnd2);
}

void CharacterAnimationEvents::SpecialEventOnBallGroundKickStart() {
    // Kicks and checkpoints are calls on the bicycle itself instead of actions, so they need the
    // attachment test that `Mirror` would otherwise make.
    if (IsBicycleAttached()) CharacterPropsController->BicycleController->BallKickStart();
}

void CharacterAnimationEvents::SpecialEventOnBallGroundKickEnd() {
    if (IsBicycleAttached()) CharacterPropsController->BicycleController->BallKickDone();
}

void CharacterAnimationEvents::SpecialEventOnCheckpointStart() {
    if (IsBicycleAttached()) CharacterPropsController->BicycleController->CheckpointStart();
}

void CharacterAnimationEvents::SpecialEventOnCheckpointEnd() {
    if (IsBicycleAttached()) CharacterPropsController->BicycleController->CheckpointDone();
}

void CharacterAnimationEvents::SpecialEventOnGameOverIntro() {
    // Before the pose, so that the bicycle's prop is enabled by the time it is given its action.
    // `GameOverAction2` does the same again.
    ParkTransport(*this);
    PoseTransport(*this, Move::GameOverIntro1, SkateMove::GameOverIntro1);
}

void CharacterAnimationEvents::SpecialEventOnGameOverIdle1() {
    PoseTransport(*this, Move::GameOverIdle1, SkateMove::GameOverIdle1);
}

void CharacterAnimationEvents::SpecialEventOnGameOverIdle2() {
    PoseTransport(*this, Move::GameOverIdle2, SkateMove::GameOverIdle2);
}

void CharacterAnimationEvents::SpecialEventOnGameOverAction1() {
    PoseTransport(*this, Move::GameOverAction1, SkateMove::GameOverAction1);
}

void CharacterAnimationEvents::SpecialEventOnGameOverAction2() {
    ParkTransport(*this);
    PoseTransport(*this, Move::GameOverAction2, SkateMove::GameOverAction2);
}

} // namespace Korvalen::Brisklane
