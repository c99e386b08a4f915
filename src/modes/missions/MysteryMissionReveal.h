#pragma once

namespace Korvalen::Brisklane {

/// What the mission manager asks of the missions dialog, which stands above it: the dialog offers itself under this
/// class too, so that the manager reaches it without its header.
class MysteryMissionReveal {
public:
    /// A video has paid for the mystery mission, and the dialog has yet to reveal it; the missions stay as they are
    /// until it has.
    virtual bool IsMysteryMissionRevealPending() const = 0;

protected:
    ~MysteryMissionReveal() = default;
};

} // namespace Korvalen::Brisklane
