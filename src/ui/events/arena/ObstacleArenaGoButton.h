#pragma once

namespace Korvalen::Brisklane {

class BuilderGoController;

/// The arena's part of home's go button: its face with the ticket, shown in place of the plain one on the arena's yard.
class ObstacleArenaGoButton {
public:
    static ObstacleArenaGoButton Of(BuilderGoController& go) { return ObstacleArenaGoButton(go); }

    void SwitchToObstacleArena(bool inArena);

private:
    explicit ObstacleArenaGoButton(BuilderGoController& go) : _go(go) {}

    BuilderGoController& _go;
};

} // namespace Korvalen::Brisklane
