#pragma once

#include "data/collection/Customization.h"
#include "engine/core/Event.h"

#include <string>

namespace Korvalen::Brisklane {

class RunnerStateData;
class WorldMusicData;

// What the services ask of the collections, the shop, the missions and the run, which stand above them: each of those
// managers offers itself under its class here too, so that the services reach it without its header. A world and the
// runner's movement, which are no managers, are handed to the music under theirs.

class ServiceYards {
public:
    /// The index of the yard that home shows; -1 before one is chosen.
    virtual int SelectedYardIndex() const = 0;
    virtual int GetAllYardUpgradesCount() const = 0;
    virtual bool IsYardDone(int yardIndex) const = 0;

protected:
    ~ServiceYards() = default;
};

class ServiceCharacters {
public:
    /// The carousel's, or "".
    virtual std::string GetCenterCharacterId() const = 0;
    virtual int NumberOfAllCharacterUpgrades() const = 0;

protected:
    ~ServiceCharacters() = default;
};

class ServiceCustomizations {
public:
    /// None for an index that the type does not have.
    virtual const Customization* GetByIndex(CustomizationType type, int index) const = 0;

protected:
    ~ServiceCustomizations() = default;
};

class ServiceVaults {
public:
    /// The metal vaults that the player has opened so far.
    virtual int OpenVaultCount() const = 0;

protected:
    ~ServiceVaults() = default;
};

class ServiceMissions {
public:
    /// Every mission completed so far, over all sets.
    virtual int CompletedMissionCount() const = 0;

protected:
    ~ServiceMissions() = default;
};

class ServicePrices {
public:
    /// The gold bars that one dynamite is worth.
    virtual int BricksForDynamite() const = 0;

protected:
    ~ServicePrices() = default;
};

/// A world of the run, as its music reads it.
class ServiceWorld {
public:
    /// The world's music in the run's current look. Throws for a world that has no music.
    virtual WorldMusicData* MusicOfActiveReskin() const = 0;
    /// False when the world's music waits to be started by a scripted moment.
    virtual bool PlaysMusicOnEnter() const = 0;

protected:
    ~ServiceWorld() = default;
};

/// The moments of the runner's movement that change the music.
class ServiceRunnerMovement {
public:
    virtual Event<>& CrashStarted() = 0;
    virtual Event<>& FallStarted() = 0;
    virtual Event<>& TunnelTransitionStarted() = 0;

protected:
    ~ServiceRunnerMovement() = default;
};

class ServiceRuns {
public:
    virtual bool IsBannerAllowedInRun() const = 0;
    /// The data of the run under way or last played; none before the first.
    virtual RunnerStateData* CurrentRunData() const = 0;
    /// The world that the runner is in now. Throws when no run is loaded.
    virtual ServiceWorld& CurrentRunWorld() const = 0;

protected:
    ~ServiceRuns() = default;
};

} // namespace Korvalen::Brisklane
