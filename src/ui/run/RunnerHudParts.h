#pragma once

#include "data/run/IRunnerHud.h"
#include "foundation/util/collections/PartList.h"

#include <memory>
#include <span>
#include <vector>

namespace Korvalen::Brisklane {

class RunnerStateData;
class RunnerUiController;
struct RunHud;

/// A mode's or event's own part of the run's HUD. Its file joins the part's objects to the HUD's content under the
/// HUD's keys (`JoinRequiredPart(&RunnerUiController::Joined, ...)`), and its join adds the part, which finds them
/// there as the HUD takes it, before its first run. Each step does nothing unless the part says otherwise.
class RunnerHudPart : public IRunnerHudPart, public Engine::Trackable {
public:
    /// As the HUD takes the parts: the part finds its objects under the HUD's keys.
    virtual void OnHudJoined(RunnerUiController&) {}
    /// As a run starts, before the run's kind shows its panels; also for a run that nobody watches.
    virtual void OnRunStart(RunnerUiController&, RunnerStateData&) {}
    /// Shows or hides its panels as the run's kind asks.
    virtual void ShowPanels(const RunHud&) {}
    /// Each frame, before the HUD's shared panels of the modes.
    virtual void OnUpdate() {}
    /// Shows the run's tokens on its counter, each frame; false when it shows no counter.
    virtual bool ShowTokens(int) { return false; }
    /// As the run ends, before the HUD's own widgets end it.
    virtual void EndRun() {}
};

/// The parts that the modes' and events' joins add to the run's HUD, in the joins' order: `Each` runs one step of every
/// part, as in `parts.Each(&RunnerHudPart::EndRun)`.
class RunnerHudParts : private Enterprise::PartList<RunnerHudPart> {
public:
    using PartList::Each;

    void Add(std::unique_ptr<RunnerHudPart> part);
    /// The parts as a run's kinds look for theirs (`IRunnerHud::FindPart`).
    std::span<IRunnerHudPart* const> All() const { return _all; }
    /// The first part that shows the run's tokens on its counter; false when none does.
    bool ShowTokens(int tokens) const { return Any(&RunnerHudPart::ShowTokens, tokens); }

private:
    std::vector<IRunnerHudPart*> _all;
};

} // namespace Korvalen::Brisklane
