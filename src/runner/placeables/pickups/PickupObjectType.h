/*
 * Declares the payloads that a pick-up can carry, as components behind one virtual call. A Pickup
 * holds them in weighted entries and calls GetPickedUpBy on the one it draws, so a new kind of
 * reward needs only a new subclass and no change to the pick-up itself.
 */
#pragma once

#include "data/common/CurrencyType.h"
#include "data/run/PickupBoostType.h"
#include "engine/scene/Component.h"
#include <map>

namespace Korvalen::Brisklane {

class CharacterBoostController;

/// What a pick-up grants.
class PickupObjectType : public Engine::Component {
public:
    // Does nothing by default, so a payload without an override is collected with no reward.
    virtual void GetPickedUpBy(CharacterBoostController& boosts) {}
};

class PickupObjectGoldBar : public PickupObjectType {
public:
    int Count = 1;

    /// Adds to the run's gold and tells the missions.
    static void Collect(int goldBars, bool byMagnet = false, bool inJetPack = false);
    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

class PickupObjectBoost : public PickupObjectType {
public:
    using BoostType = PickupBoostType;

    BoostType Boost = BoostType::Plane;

    /// The boosts that can also be bought.
    static const std::map<BoostType, CurrencyType>& CurrencyByBoost();
    // Empty for a boost that CurrencyByBoost does not list.
    static std::optional<std::string> TryGetCurrencyIdByBoostType(BoostType boost);

    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

class PickupObjectDiamond : public PickupObjectType {
public:
    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

class PickupObjectToken : public PickupObjectType {
public:
    // The amount before the event's double-up, which is applied on collection.
    int RewardTokenAmount = 1;

    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

class PickupObjectLavaToken : public PickupObjectType {
public:
    // Multiplied by the run's difficulty on collection.
    int Count = 1;

    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

class PickupObjectOverdrive : public PickupObjectType {
public:
    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

class PickupObjectHealth : public PickupObjectType {
public:
    // Points added to the current health, up to the survival maximum.
    static constexpr float HealthIncreaseWithPickUp = 4;

    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

} // namespace Korvalen::Brisklane
