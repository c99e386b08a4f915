#pragma once

namespace Korvalen::Brisklane {

/// What an invisible trigger on the track asks of the run. The placeable knows it as `RunnerTrigger::TriggerType`.
enum class RunnerTriggerType {
    Tutorial,
    EndOfVanSequence,
    LookBackTrigger,
    RobberStopPoint,
    CoonFightLevelStart,
    Checkpoint,
    CoonTunnelEntrance,
    RaceFinish = 8,
    AudioOutro,
    TimeTrialCheckpoint,
    StartBoarding,
    EndBoarding,
    SurvivalCheckpoint,
    StartWingsuit,
    EndWingsuit,
    StartCart,
    EndCart,
    StartSwim,
    EndSwim,
    StartSpacesuit,
    EndSpacesuit,
    StartBicycle,
    EndBicycle,
};

} // namespace Korvalen::Brisklane
