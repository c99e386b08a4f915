#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Korvalen::Brisklane {

class YardElementController;

// What the characters, the yards and the purchases ask of home and of the yard builder, which stand above them: each
// of those screens is also one of these, and hands itself to the manager that holds it as the machine starts it.

/// Home, as the end of a rent meets it.
class HomeScreen {
public:
    /// The rented skin whose removal waits until the player is back on home; empty for none.
    virtual std::string& PendingSkinRemoval() = 0;
    /// Lets home's hit area for the character take the selected character's model, once home has its screen.
    virtual void ShowSelectedCharacterInHitArea() = 0;

protected:
    ~HomeScreen() = default;
};

/// The yard builder, while it is the current screen.
class YardBuilderScreen {
public:
    /// Whether it is playing a build, which the end of a rent waits for.
    virtual bool IsBuildAnimationActive() const = 0;
    /// Plays the upgrade of `element`, and at the character's celebration the spark that flies to the multiplier.
    virtual void AnimateElementUpgrade(const Ref<YardElementController>& element) = 0;
    /// Plays the build that has just been paid for.
    virtual void TriggerYardUpgrade() = 0;
    /// What follows a step, also one that was bought with money.
    virtual void SucessfulYardUpgrade() = 0;

protected:
    ~YardBuilderScreen() = default;
};

} // namespace Korvalen::Brisklane
