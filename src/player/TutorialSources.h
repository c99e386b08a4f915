#pragma once

namespace Korvalen::Brisklane {

// What the tutorials ask of the save-me offer, the vaults and the yards, which stand above the player: each of those
// managers offers itself under its class here too, so that the tutorials reach it without its header.

class TutorialSaveMe {
public:
    /// Lets an offer show its tutorial.
    virtual void EnableTutorial() = 0;

protected:
    ~TutorialSaveMe() = default;
};

class TutorialVaults {
public:
    virtual bool IsVaultCrackedButPrizeHasntBeenClaimed() const = 0;
    /// The metal vaults that the player has opened so far.
    virtual int OpenVaultCount() const = 0;

protected:
    ~TutorialVaults() = default;
};

class TutorialYards {
public:
    virtual bool IsCurrentYardUnlocked() const = 0;

protected:
    ~TutorialYards() = default;
};

} // namespace Korvalen::Brisklane
