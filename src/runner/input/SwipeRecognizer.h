#pragma once

#include "engine/core/math/Math.h"
#include "runner/kinematics/MoveActions.h"

#include <optional>

namespace Korvalen::Brisklane {

/// Turns the path of one finger into swipes. After a swipe, a rest or a turn starts a new stroke, so that one touch
/// can make several. Positions are in inches, y up.
class SwipeRecognizer {
public:
    struct Swipe {
        MoveActions Move;
        /// Only the first swipe of a touch may wait for the runner to be ready.
        bool CanQueue;
    };

    static constexpr float VerticalAxisAngle = 75;
    static constexpr float HorizontalAxisAngle = 105;

    /// The shortest swipe.
    float MinDistance = 0.11f;
    /// While the finger is still down, a swipe up (the first) or any other must be this many times as long.
    float MinDragDistVertical = 1.5f;
    float MinDragDistHorizontal = 2;
    /// A step shorter than this share of `MinDistance` is a rest; after more than so many, the stroke starts anew.
    float MaxStatDist = 0.2f;
    int MaxAccumulations = 2;
    /// Every swipe counts as up or down.
    bool VerticalOnly = false;

    /// Takes over from any other finger.
    void Begin(int finger, Vector2 position);
    std::optional<Swipe> Move(int finger, Vector2 position);
    std::optional<Swipe> End(int finger, Vector2 position);
    void Cancel(int finger);
    void Reset() { _finger.reset(); }

private:
    void StartStroke(Vector2 start);
    void FollowFinger(Vector2 position);
    MoveActions DirectionOf(Vector2 stroke) const;
    std::optional<Swipe> TouchedToMove(Vector2 position, bool fromMove) const;

    std::optional<int> _finger;
    Vector2 _start{0};
    Vector2 _previous{0};
    float _previousDistanceFromStart = 0;
    int _restingSteps = 0;
    bool _canQueue = false;
    bool _moveHandled = false;
};

} // namespace Korvalen::Brisklane
