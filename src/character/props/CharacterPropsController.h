#pragma once

#include "character/props/CharacterPropAnimationController.h"
#include "data/collection/TransportType.h"

namespace Korvalen::Brisklane {

class BicycleController;
class CartController;
class CharacterPropAnimationControllerWithFightActions;
class LaserGunController;
class LaserGunProjectiles;
class LaserGunWearer;
class SkateboardController;
class SpacesuitController;
class SurfboardController;
class SwimGearController;
class WingsuitController;
struct TransportData;

/// Owns one of each prop that a character can use, and knows which are on. A name is offered to all of them, and
/// those whose machines know it react. The operations for one kind of prop need that prop to be among the templates.
class CharacterPropsController : public Engine::Component {
public:
    static constexpr const char* AttachBoardTrigger = "AttachBoard";
    static constexpr const char* DetachBoardTrigger = "DetachBoard";
    static constexpr const char* AttachSkateBoardTrigger = "AttachSkateBoard";
    static constexpr const char* DetachSkateBoardTrigger = "DetachSkateBoard";
    static constexpr const char* AttachWingsuitTrigger = "AttachWingsuit";
    static constexpr const char* DetachWingsuitTrigger = "DetachWingsuit";
    static constexpr const char* AttachCartTrigger = "AttachCart";
    static constexpr const char* DetachCartTrigger = "DetachCart";
    static constexpr const char* AttachSwimGearTrigger = "AttachSwimGear";
    static constexpr const char* DetachSwimGearTrigger = "DetachSwimGear";
    static constexpr const char* AttachSpacesuitTrigger = "AttachSpacesuit";
    static constexpr const char* DetachSpacesuitTrigger = "DetachSpacesuit";
    static constexpr const char* AttachSpaceLaserGunTrigger = "AttachSpaceLaserGun";
    static constexpr const char* DetachSpaceLaserGunTrigger = "DetachSpaceLaserGun";

    std::vector<Ref<CharacterPropAnimationController>> Templates;
    /// For a controller that is part of a figure: it attaches the props below itself when it is created.
    bool AutoAttach = false;

    /// One for each template.
    std::vector<Ref<CharacterPropAnimationController>> CharacterPropsControllers;
    // The first prop of each kind, or none
    Ref<CharacterPropAnimationControllerWithFightActions> CharacterPropAnimationControllerWithFightAction;
    Ref<Brisklane::SwimGearController> SwimGearController;
    Ref<Brisklane::SpacesuitController> SpacesuitController;
    Ref<Brisklane::WingsuitController> WingsuitController;
    Ref<Brisklane::CartController> CartController;
    Ref<Brisklane::LaserGunController> LaserGunController;
    Ref<Brisklane::SkateboardController> SkateboardController;
    Ref<Brisklane::SurfboardController> SurfboardController;
    Ref<Brisklane::BicycleController> BicycleController;

    /// A board of any kind is on; the next two say which.
    bool IsBoardAttached = false;
    bool IsSkateboarding = false;
    bool IsInSurfWorld = false;
    bool IsWingsuitAttached = false;
    bool IsCartAttached = false;
    bool IsSwimGearAttached = false;
    bool IsSpacesuitAttached = false;
    bool IsSpaceLaserGunAttached = false;
    bool IsBicycleAttached = false;

    bool SuitHasGlasses() const { return IsWingsuitAttached || IsSpacesuitAttached; }

    void Init();
    void AttachToCharacter(Character3DReference& characterData);
    void AttachToRobber(Engine::Transform& rootTransform);
    /// Parks every prop, hidden, under `rootTransform`.
    void Detach(Engine::Transform& rootTransform);
    /// Hides everything but the given transport.
    void Reset(TransportType transportType);
    /// Steps the props that are not resting, in their order.
    void OnUpdate(float deltaTime);
    /// Called by a prop when whether it rests may have changed.
    void PropRestMayHaveChanged() { _restsAreStale = true; }

    // Each tells whether any prop knew the name.
    bool PlayProp(std::string_view name);
    bool PlayPropIndex(std::string_view name, int index);
    bool SetPropBool(std::string_view name, bool value);
    bool StopProp(std::string_view name);

    void OnHelmetShow();
    void OnHelmetHide();
    void TriggerFightAction(int fightAction);
    void SetFightIndex(int index);

    void AttachBoard();
    void DetachBoard();
    void StartSkateboarding() { IsSkateboarding = true; }
    void StartSurfing() { IsInSurfWorld = true; }
    void StopBoarding() { IsSkateboarding = IsInSurfWorld = false; }
    void EndSkateBoardingImmediately();

    void StartBicycling();
    void StartBicyclingImmediately();
    /// Only counts it as attached, for a pose that shows it by itself.
    void AttachBicycle() { IsBicycleAttached = true; }
    void EndBicycling();
    void EndBicyclingImmediately();

    void AttachCart();
    void DetachCart();
    void AttachSwimGear(bool helmetOn);
    void DetachSwimGear();
    void AttachWingsuit(bool helmetOn);
    void DetachWingsuit();
    void AttachSpacesuit(bool helmetOn);
    void DetachSpacesuit();
    void AttachSpaceLaserGun(bool helmetOn, const Ref<LaserGunProjectiles>& projectileController,
                             const Ref<LaserGunWearer>& characterPathKinematics);
    void DetachSpaceLaserGun();

    void Pause();
    void Resume();
    void PayToContinue();
    void OnCrash();
    void OnRunEnd();

    void TrySetSkin(const TransportData* transportData, bool isPreview);
    void TryUpdateSkinTransportControllerVisuals(const TransportData* transportData, bool isPreview);

protected:
    void OnCreated() override { Init(); }

private:
    template <class Offer>
    bool Broadcast(Offer offer);
    template <class Visit>
    void ForEachPropWithAddons(Visit visit);
    void FillSlot(const Ref<CharacterPropAnimationController>& prop);
    void RefreshRests(size_t from);

    /// Which of `CharacterPropsControllers` rest, from where the last change was heard.
    std::vector<bool> _rests;
    bool _restsAreStale = true;
    bool _isInited = false;
};

} // namespace Korvalen::Brisklane
