#pragma once

namespace Korvalen::Engine {
class Material;
}

namespace Korvalen::Brisklane {

class WorldConfig;

/// What the yards ask of the run's worlds, which stand above them: the universe of worlds offers itself under this
/// class too, so that the yards reach a world without its header. To a yard, a world is only what it names.
class YardWorlds {
public:
    /// The side world of a yard's customisation index, or none.
    virtual WorldConfig* SideWorldOf(int customizationIndex) const = 0;
    /// Tells a side world that its yard came on screen (`shown`) or left it.
    virtual void YardShown(WorldConfig& world, bool shown) const = 0;
    /// The road that the yard of `world` lays while the summer sports' looks are on; none otherwise.
    virtual Engine::Material* SportsRoadMaterial(const WorldConfig& world) const = 0;

protected:
    ~YardWorlds() = default;
};

} // namespace Korvalen::Brisklane
