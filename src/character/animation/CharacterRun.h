#pragma once

#include <optional>

namespace Korvalen::Brisklane {

class CharacterRigController;

/// The run's effects that a character's clips start and stop.
enum class CharacterRunEffect { WaterSplash, WaterSplashZWrite, LavaFall, TouchLava, TouchPoison, PoisonFall };

/// What a character's clip events read of the run, which stands above the characters, and the few things that they
/// switch in it. The run manager offers itself under this class, and the characters' manager hands it to every
/// character that it loads. Whichever character plays the clip, the answers are about the run's player; with no live
/// run the reads are false and the effects play nowhere.
class CharacterRun {
public:
    // The player's movement
    virtual bool IsJumpingAfterTouchingLava() const = 0;
    /// On the ground in the middle lane inside a full pipe's loop.
    virtual bool IsAtBottomOfFullPipe() const = 0;
    virtual bool IsOnJumpRamp() const = 0;
    /// Whether the half pipe that the player goes up is on the left; nothing while there is none.
    virtual std::optional<bool> AscendingHalfPipeOnLeft() const = 0;
    virtual bool IsSlingShotting() const = 0;
    virtual bool HelmetOn() const = 0;

    // What the effects under a board or a cart read: whether a run is under way, and the rest only in one
    virtual bool IsRunning() const = 0;
    virtual bool IsOnGirder() const = 0;
    virtual bool IsOnGround() const = 0;
    virtual bool IsRunOver() const = 0;
    virtual bool IsSkateboarding() const = 0;
    virtual const CharacterRigController& PlayerRig() const = 0;

    // The kind of run and its look
    virtual bool SplashesOnFall() const = 0;
    virtual bool IsRelicRush() const = 0;

    virtual void PlayEffect(CharacterRunEffect effect) = 0;
    virtual void StopEffect(CharacterRunEffect effect) = 0;
    /// Reports through the error log when there is no run controller or it has no fight input.
    virtual void EnableFightInput() = 0;
    /// In the loop the player takes no moves and its hit stars are hidden; leaving it also leaves the corkscrew.
    virtual void SetInFullPipeLoopAnimation(bool inLoop) = 0;

protected:
    ~CharacterRun() = default;
};

} // namespace Korvalen::Brisklane
