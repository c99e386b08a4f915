#pragma once

namespace Korvalen::Brisklane {

enum class MoveActions;

/// Keeps the moves of a run that others may later run against. The runner's movement hands it each move as it starts.
class RunMoveRecorder {
public:
    /// `z` is how far along the track the runner stands.
    virtual void SaveMove(MoveActions move, int startLane, float speed, float z) = 0;

protected:
    ~RunMoveRecorder() = default;
};

} // namespace Korvalen::Brisklane
