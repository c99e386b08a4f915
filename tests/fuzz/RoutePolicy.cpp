// A route policy file, as the game loads it and then readies it for the path agent and the arena bots.
#include "Fuzz.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathPolicyText.h"

#include <string>

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    const std::string text(Fuzz::Text(data, size));
    std::unique_ptr<Brisklane::RunnerPathBlockPolicy> policy;
    Fuzz::Refusing([&] { policy = Brisklane::RunnerPathPolicyText::Read("Fuzz.policy", text); });
    if (!policy) return 0;
    // A damaged policy is read as it stands; readying it is what must refuse it.
    std::string error;
    Fuzz::Refusing([&] { policy->TryPrepareForRuntimeUse(error); });
    Fuzz::Refusing([&] {
        if (policy->SerializedOABotRuntimeTableVersion != 0)
            policy->TryPrepareOABotRuntimeUse(policy->SerializedOABotRuntimeTableActiveLaneCount, error);
    });
    // What was read is written in a form that reads back.
    const std::string written = Brisklane::RunnerPathPolicyText::Write(*policy);
    Brisklane::RunnerPathPolicyText::Read("Fuzz.policy", written);
    return 0;
}
