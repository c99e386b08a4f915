/*
 * Owns a character's props: it makes them from templates, attaches and detaches them as a group,
 * and steps those that are not at rest. Requests by name are broadcast to the whole list, and each
 * prop decides whether it knows the name. Props that need more than a name are also kept in typed
 * slots, which point at members of the same list. Flags for what is worn keep most paired attach
 * and detach calls from being repeated, and they are cleared by Reset according to the transport
 * in use. Init must come before anything that uses the list or the slots, and AttachToCharacter
 * sees to that itself.
 */
#include "character/props/CharacterPropsController.h"

#include "character/props/HammerControllers.h"
#include "character/props/LaserGunController.h"
#include "character/props/SuitControllers.h"
#include "character/props/SwimGearController.h"
#include "character/props/transports/BicycleController.h"
#include "character/props/transports/CartController.h"
#include "character/props/transports/SkateboardController.h"
#include "character/props/transports/SurfboardController.h"
#include "data/collection/TransportData.h"
#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

using AnyProp = CharacterPropAnimationController;

DESCRIBE(CharacterPropsController, Engine::Component) {
    FIELD(Templates);
    FIELD(AutoAttach);
}

template <class Offer>
bool CharacterPropsController::Broadcast(Offer offer) {
    bool isKnown = false;
    // The prop is asked whatever the result so far, because several may know the same name and all
    // of them must react. Writing this as a short-circuiting "or" would stop at the first.
    for (const auto& prop : CharacterPropsControllers) isKnown |= offer(*prop);
    return isKnown;
}

template <class Visit>
void CharacterPropsController::ForEachPropWithAddons(Visit visit) {
    // A slot is empty when no template was of that kind, so each is tested before the visit.
    if (WingsuitController) visit(*WingsuitController);
    if (SpacesuitController) visit(*SpacesuitController);
    if (LaserGunController) visit(*LaserGunController);
}

void CharacterPropsController::Init() {
    // AttachToCharacter calls this every time; only the first call makes the props, or each
    // attachment would add another set.
    if (std::exchange(_isInited, true)) return;

    for (const auto& original : Templates) {
        const auto prop = Engine::Instantiate(original);
        // Parks the copy hidden under this object until it is attached to a character.
        prop->Detach(GetTransform());
        CharacterPropsControllers.push_back(prop);
        FillSlot(prop);
    }
    if (AutoAttach) AttachToRobber(GetTransform());
}

void CharacterPropsController::FillSlot(const Ref<AnyProp>& prop) {
    const auto fill = [&prop]<class Kind>(Ref<Kind>& slot) {
        // The first prop of a kind keeps the slot: with two surfboards among the templates, the
        // second is still in the list and hears names, but is never addressed directly.
        if (!slot) slot = prop.As<Kind>();
    };
    fill(CharacterPropAnimationControllerWithFightAction);
    fill(WingsuitController);
    fill(CartController);
    fill(SwimGearController);
    fill(SpacesuitController);
    fill(LaserGunController);
    fill(SkateboardController);
    fill(SurfboardController);
    fill(BicycleController);
}

void CharacterPropsController::AttachToCharacter(Character3DReference& characterData) {
    Init();
    for (const auto& prop : CharacterPropsControllers) {
        prop->Attach(characterData);
        // Binding follows the attachment, and is done just for props whose meshes must move with
        // the skeleton.
        if (prop->RebindSkinnedMesh) prop->BindToSkeleton(characterData);
    }
    ForEachPropWithAddons([&](auto& prop) { prop.AttachAddons(characterData); });
}

void CharacterPropsController::AttachToRobber(Engine::Transform& rootTransform) {
    // This overload hangs the props on their joints without telling their effects, and the add-ons
    // are not attached.
    for (const auto& prop : CharacterPropsControllers) prop->Attach(rootTransform);
}

void CharacterPropsController::Detach(Engine::Transform& rootTransform) {
    for (const auto& prop : CharacterPropsControllers) prop->Detach(rootTransform);
    ForEachPropWithAddons([&](auto& prop) { prop.DetachAddons(rootTransform); });
}

void CharacterPropsController::Reset(TransportType transportType) {
    // The board flag is cleared even when the skateboard is kept. With Skate, IsSkateboarding
    // survives while IsBoardAttached becomes false, so the next AttachBoard plays the skateboard's
    // trigger again instead of returning early.
    IsBoardAttached = IsWingsuitAttached = IsCartAttached = IsSwimGearAttached = IsSpacesuitAttached = false;
    const bool keepsSkateboard = transportType == TransportType::Skate;
    const bool keepsBicycle = transportType == TransportType::Bicycle;
    if (!keepsSkateboard) IsSkateboarding = false;
    if (!keepsBicycle) IsBicycleAttached = false;

    for (const auto& prop : CharacterPropsControllers) {
        const bool isKept =
            (keepsSkateboard && prop == SkateboardController) || (keepsBicycle && prop == BicycleController);
        // With Bicycle as the transport, the bicycle keeps its machine's state and visibility
        // while all the other props are hidden and reset.
        if (!isKept) prop->Hide();
    }
    ForEachPropWithAddons([](auto& prop) { prop.HideAddons(); });
}

void CharacterPropsController::OnUpdate(float deltaTime) {
    // Most of a character's props are put away and have nothing to do; asking each of them on every frame would bring
    // a dozen objects into memory for nothing. A step that shows or hides a prop is heard before the next is asked.
    for (size_t index = 0; index < CharacterPropsControllers.size(); ++index) {
        if (_restsAreStale || _rests.size() != CharacterPropsControllers.size()) RefreshRests(index);
        if (!_rests[index]) CharacterPropsControllers[index]->OnUpdate(deltaTime);
    }
    // Add-ons are not in the list and have no rest answers, so they are stepped on every frame.
    ForEachPropWithAddons([deltaTime](auto& prop) { prop.UpdateAddons(deltaTime); });
}

void CharacterPropsController::RefreshRests(size_t from) {
    _restsAreStale = false;
    _rests.resize(CharacterPropsControllers.size());
    for (size_t index = from; index < CharacterPropsControllers.size(); ++index) {
        // One that has gone is stepped, and fails there as it always did.
        const auto& prop = CharacterPropsControllers[index];
        // Registered before the prop is asked, so that any later change of its answer has
        // somewhere to be reported.
        if (prop) prop->SetStepper(Ref<CharacterPropsController>(this));
        _rests[index] = prop && prop->IsResting();
    }
}

bool CharacterPropsController::PlayProp(std::string_view name) {
    // True when at least one prop knew the name. Those that did are now shown.
    return Broadcast([&](AnyProp& prop) { return prop.Play(name); });
}

bool CharacterPropsController::PlayPropIndex(std::string_view name, int index) {
    return Broadcast([&](AnyProp& prop) { return prop.PlayIndex(name, index); });
}

bool CharacterPropsController::SetPropBool(std::string_view name, bool value) {
    return Broadcast([&](AnyProp& prop) { return prop.SetBool(name, value); });
}

bool CharacterPropsController::StopProp(std::string_view name) {
    return Broadcast([&](AnyProp& prop) { return prop.Stop(name); });
}

void CharacterPropsController::OnHelmetShow() {
    for (const auto& prop : CharacterPropsControllers) prop->OnHelmetShow();
}

void CharacterPropsController::OnHelmetHide() {
    for (const auto& prop : CharacterPropsControllers) prop->OnHelmetHide();
}

void CharacterPropsController::TriggerFightAction(int fightAction) {
    // The prop is shown directly, since a fight action does not go through the named requests that
    // would show it. Its slot must be filled.
    CharacterPropAnimationControllerWithFightAction->TryEnableProp();
    CharacterPropAnimationControllerWithFightAction->TriggerFightAction(fightAction);
}

void CharacterPropsController::SetFightIndex(int index) {
    CharacterPropAnimationControllerWithFightAction->SetFightIndex(index);
}

void CharacterPropsController::AttachBoard() {
    // The flag is exchanged first, so a second attachment neither restarts the animation nor
    // starts the effects again.
    if (std::exchange(IsBoardAttached, true)) return;
    // The skateboard answers to a name of its own. DetachBoard chooses in the same way, so
    // IsSkateboarding should not change while a board is attached.
    PlayProp(IsSkateboarding ? AttachSkateBoardTrigger : AttachBoardTrigger);
    if (IsInSurfWorld) SurfboardController->AttachFX();

    // The snowboard and the surfboard answer to the same name, and only the world's own is wanted.
    if (IsSkateboarding || !SurfboardController) return;
    for (const auto& prop : CharacterPropsControllers) {
        // In the surf world the surfboard gives true != true and is left alone, while any other
        // prop gives false != true and is asked to stop; elsewhere it is the surfboard that is
        // asked. Stop returns false for a prop that does not know the name, so a hat or a suit is
        // not hidden by this.
        if ((prop == SurfboardController) != IsInSurfWorld && prop->Stop(AttachBoardTrigger)) prop->Hide();
    }
}

void CharacterPropsController::DetachBoard() {
    // Without an attached board nothing is played, which makes a detach after a crash or a reset
    // harmless to repeat.
    if (!std::exchange(IsBoardAttached, false)) return;
    PlayProp(IsSkateboarding ? DetachSkateBoardTrigger : DetachBoardTrigger);
    if (IsInSurfWorld) SurfboardController->DetachFX();
}

void CharacterPropsController::EndSkateBoardingImmediately() {
    if (!std::exchange(IsSkateboarding, false)) return;
    // The skateboard is hidden at once, with no detach trigger. Clearing the board flag as well
    // lets a later AttachBoard start afresh and makes a late DetachBoard do nothing.
    SkateboardController->TryDisableProp();
    IsBoardAttached = false;
}

void CharacterPropsController::StartBicycling() {
    // Shares its flag with StartBicyclingImmediately, so whichever is called first wins and the
    // other does nothing until the bicycle is detached.
    if (std::exchange(IsBicycleAttached, true)) return;
    PlayProp(Brisklane::BicycleController::AttachBicycleTrigger);
}

void CharacterPropsController::StartBicyclingImmediately() {
    if (std::exchange(IsBicycleAttached, true)) return;
    PlayProp(Brisklane::BicycleController::AttachBicycleImmediatelyTrigger);
    // Beyond its own trigger, the immediate form addresses the bicycle directly, so its slot must
    // be filled. StartBicycling needs no slot, as it only broadcasts.
    BicycleController->ShowImmediately();
}

void CharacterPropsController::EndBicycling() {
    if (!std::exchange(IsBicycleAttached, false)) return;
    PlayProp(Brisklane::BicycleController::DetachBicycleTrigger);
}

void CharacterPropsController::EndBicyclingImmediately() {
    if (!std::exchange(IsBicycleAttached, false)) return;
    PlayProp(Brisklane::BicycleController::DetachBicycleImmediatelyTrigger);
    // The bicycle is told straight away, in addition to the trigger, that it has been detached.
    BicycleController->OnBicycleDetached();
}

void CharacterPropsController::AttachCart() {
    // There is no test of the flag here, unlike for the board and the bicycle: a repeated call
    // plays the trigger again.
    PlayProp(AttachCartTrigger);
    IsCartAttached = true;
}

void CharacterPropsController::DetachCart() {
    PlayProp(DetachCartTrigger);
    IsCartAttached = false;
}

void CharacterPropsController::AttachSwimGear(bool helmetOn) {
    PlayProp(AttachSwimGearTrigger);
    // The mask and the helmet exclude each other: with the helmet on, the mask is toggled to
    // false.
    SwimGearController->ToggleMask(!helmetOn);
    IsSwimGearAttached = true;
}

void CharacterPropsController::DetachSwimGear() {
    PlayProp(DetachSwimGearTrigger);
    IsSwimGearAttached = false;
}

void CharacterPropsController::AttachWingsuit(bool helmetOn) {
    PlayProp(AttachWingsuitTrigger);
    // The broadcast reaches the suit but not its add-ons, so they are given the same trigger
    // separately, along with the helmet's state.
    WingsuitController->PlayAddons(AttachWingsuitTrigger, helmetOn);
    IsWingsuitAttached = true;
}

void CharacterPropsController::DetachWingsuit() {
    WingsuitController->ToggleGlasses(true);
    PlayProp(DetachWingsuitTrigger);
    WingsuitController->PlayAddons(DetachWingsuitTrigger, false);
    IsWingsuitAttached = false;
}

void CharacterPropsController::AttachSpacesuit(bool helmetOn) {
    PlayProp(AttachSpacesuitTrigger);
    SpacesuitController->PlayAddons(AttachSpacesuitTrigger, helmetOn);
    IsSpacesuitAttached = true;
    // A gun that went on shooting while the suit was off, in a flight, is worn with it again.
    if (!IsSpaceLaserGunAttached) return;
    // Only the look is restored. OnStartShooting is not called again, because the gun is still in
    // the shooting that began with AttachSpaceLaserGun.
    PlayProp(AttachSpaceLaserGunTrigger);
    LaserGunController->PlayAddons(AttachSpaceLaserGunTrigger);
}

void CharacterPropsController::DetachSpacesuit() {
    PlayProp(DetachSpacesuitTrigger);
    // The add-ons are hidden outright here, whereas the wingsuit's are played their detach
    // trigger.
    SpacesuitController->HideAddons();
    // The gun's flag is left alone, which is how AttachSpacesuit knows later that the gun must be
    // worn again.
    IsSpacesuitAttached = false;
}

void CharacterPropsController::AttachSpaceLaserGun(bool, const Ref<LaserGunProjectiles>& projectileController,
                                                   const Ref<LaserGunWearer>& characterPathKinematics) {
    // A repeated call is dropped whole, so the projectiles and the wearer passed with the first
    // one stay in use until the gun is detached.
    if (std::exchange(IsSpaceLaserGunAttached, true)) return;
    LaserGunController->OnStartShooting(projectileController, characterPathKinematics);
    PlayProp(AttachSpaceLaserGunTrigger);
    LaserGunController->PlayAddons(AttachSpaceLaserGunTrigger);
}

void CharacterPropsController::DetachSpaceLaserGun() {
    if (!std::exchange(IsSpaceLaserGunAttached, false)) return;
    LaserGunController->OnEndShooting();
    PlayProp(DetachSpaceLaserGunTrigger);
    LaserGunController->PlayAddons(DetachSpaceLaserGunTrigger);
}

void CharacterPropsController::Pause() {
    // Just the surfboard's effects are paused from here, and only in the surf world, where
    // AttachBoard starts them.
    if (SurfboardController && IsInSurfWorld) SurfboardController->PauseFX();
}

void CharacterPropsController::Resume() {
    if (SurfboardController && IsInSurfWorld) SurfboardController->PlayFX(true);
}

void CharacterPropsController::PayToContinue() {
    BicycleController->PlayVfx();
    SkateboardController->PlayVfx();
    if (!IsInSurfWorld) return;
    // OnCrash took the board off in the surf world, so it is put back before its effects play. If
    // it is still attached, this does nothing.
    AttachBoard();
    SurfboardController->PlayFX(false);
}

void CharacterPropsController::OnCrash() {
    // In other worlds the board stays on through a crash.
    if (IsInSurfWorld) DetachBoard();
}

void CharacterPropsController::OnRunEnd() {
    // Leaving the surf world and stopping its effects go together: the flag is cleared by the
    // first call, and a second finds nothing to stop.
    if (std::exchange(IsInSurfWorld, false)) SurfboardController->StopFX(true);
}

void CharacterPropsController::TrySetSkin(const TransportData* transportData, bool isPreview) {
    for (const auto& prop : CharacterPropsControllers) {
        // The list mixes kinds, and the cast passes over props that cannot take a skin.
        if (const auto skinnable = prop.As<SkinnableCharacterPropAnimationController>())
            skinnable->TrySetSkin(transportData);
    }
    TryUpdateSkinTransportControllerVisuals(transportData, isPreview);
}

void CharacterPropsController::TryUpdateSkinTransportControllerVisuals(const TransportData* transportData,
                                                                       bool isPreview) {
    Ref<SkinnableCharacterPropAnimationController> transport;
    // No data counts as no transport: the skins have been offered by then, but effects and shadows
    // stay as they are.
    switch (transportData ? transportData->TransportType : TransportType::None) {
    case TransportType::None: return;
    case TransportType::Bicycle: transport = BicycleController; break;
    case TransportType::Skate:
        transport = SkateboardController;
        // Only the skateboard has its root joint put back to full size, whatever scale it had
        // before.
        transport->RootJointTransform->SetLocalScale(Math::One);
        break;
    // Any other transport throws, and by then TrySetSkin has already offered the skin to the
    // props.
    default: throw Engine::OutOfRangeError("transportData");
    }

    // From here on the chosen slot must be filled, as both the effects and the shadow are set on
    // it directly.
    transport->TrySetPropEffects(isPreview);
    if (isPreview) {
        transport->ShowPreviewShadow();
    } else {
        transport->ShowPropShadow();
    }
}

} // namespace Korvalen::Brisklane
