#pragma once

#include <string>

namespace Korvalen::Playtest {

/// What a player would see wrong on the screen now, as a screenshot reads it: `Failing` holds the keys that fail it
/// (labels that do not show whole, and buttons that a panel cuts where no scrolling of the player's put them), `Noted`
/// those that only note (rows that a panel cuts, as a list may come to rest with one under its bar after a drag), each
/// as "KEY=VALUE | ...", or empty where nothing is found.
struct ShotFindings {
    std::string Failing;
    std::string Noted;
};

ShotFindings LookAtShot();

} // namespace Korvalen::Playtest
