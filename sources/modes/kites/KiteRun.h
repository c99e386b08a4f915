/* Two final types that take all their behaviour from their bases. */
class KiteRun final : public RaceLikeRun {};
class KiteRunState final : public RunModeState {};
