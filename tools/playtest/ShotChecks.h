#pragma once

#include <string>

namespace Korvalen::Playtest {

/// What a player would see wrong on the screen now, as a screenshot reads it: `Failing` holds what fails it (labels
/// that do not show whole, a store's price shown without the unit that its formatter gives it, and the buttons of a
/// list that rests where its screen set it that a panel cuts), `Noted` what only notes (buttons outside lists that a
/// panel cuts, where a bubble may open over its neighbours for a moment, and rows that a panel cuts, as a list may come
/// to rest with one under its bar after a drag), each as "KEY=VALUE | ...", or empty where nothing is found.
struct ShotFindings {
    std::string Failing;
    std::string Noted;
};

ShotFindings LookAtShot();

/// What `panels.cut` reads of the buttons in lists, or of those outside them.
std::string FindCutButtons(bool inLists);

} // namespace Korvalen::Playtest
