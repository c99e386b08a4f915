#pragma once

#include <memory>
#include <string>

namespace Korvalen::Brisklane {

class RunnerPathBlockPolicy;

/// The policy files of `content/Policies/`: one field or record a line, in the order of the policy's fields, the
/// edges ascending by number. The trainer writes them; the game only reads them.
namespace RunnerPathPolicyText {

/// Throws a content error naming `file` and the line for text that is not a policy. Damaged values are read as they
/// stand, for the policy's own checks to report.
std::unique_ptr<RunnerPathBlockPolicy> Read(const std::string& file, const std::string& text);
std::string Write(const RunnerPathBlockPolicy& policy);

} // namespace RunnerPathPolicyText

} // namespace Korvalen::Brisklane
