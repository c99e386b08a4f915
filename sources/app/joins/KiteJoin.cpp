// Adds nothing to `RunMode` and cannot be derived from.
class KiteSprintRun final : public RunMode {};
