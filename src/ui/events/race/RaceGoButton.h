#pragma once

namespace Korvalen::Engine {
class SceneObject;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BuilderGoController;

/// The race's part of home's go button: the lettering it takes on the race yard. The race also gives the button its
/// plain face, which the arena's face replaces.
class RaceGoButton {
public:
    static RaceGoButton Of(BuilderGoController& go) { return RaceGoButton(go); }

    Engine::SceneObject* RaceGoImage() const;

    /// Does nothing on a button that has no race picture.
    void SetRaceImage();

private:
    explicit RaceGoButton(BuilderGoController& go) : _go(go) {}

    BuilderGoController& _go;
};

} // namespace Korvalen::Brisklane
