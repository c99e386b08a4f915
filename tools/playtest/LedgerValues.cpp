// The ledger of the acts that pay: what each tap moved, wrote and asked of the store, and at which place.
#include "foundation/util/ActLedger.h"
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using Enterprise::ActLedger;

void RunLedger(Session&, Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word == "open") return ActLedger::Open();
    if (word == "close") return ActLedger::Close();
    throw Engine::ArgumentError("ledger takes open or close, not {}", word);
}

Reading Joined(const std::vector<std::string>& lines, std::string_view between) {
    if (lines.empty()) return std::nullopt;
    return fmt::format("{}", fmt::join(lines, between));
}

const Command Commands[] = {
    {"ledger", "open|close", &RunLedger},
};

/// "ledger": each line since `ledger open`, as "credit dynamite +20 at PurchaseHelper::ProcessPurchase".
const Value Ledger("ledger", [](std::string_view) -> Reading {
    std::vector<std::string> lines;
    for (const ActLedger::Line& line : ActLedger::Lines())
        lines.push_back(fmt::format("{} {} at {}", line.Kind, line.What, line.Place));
    return Joined(lines, " | ");
});

/// "ledger.credit", "ledger.debit", "ledger.leave", "ledger.ask", "ledger.cut": the lines of that kind, as "dynamite
/// +20 at PLACE"; "ledger.mark.KEY": the places at which the stored key was written, one for each write.
const Value Kinds("ledger.",
                  [](std::string_view rest) -> Reading {
                      const bool isMark = rest.starts_with("mark.");
                      std::vector<std::string> lines;
                      for (const ActLedger::Line& line : ActLedger::Lines()) {
                          if (isMark && line.Kind == "mark" && line.What == rest.substr(5)) lines.push_back(line.Place);
                          if (!isMark && line.Kind == rest)
                              lines.push_back(fmt::format("{} at {}", line.What, line.Place));
                      }
                      return Joined(lines, isMark ? ", " : " | ");
                  },
                  {"credit", "debit", "leave", "ask", "cut", "mark."});

} // namespace
} // namespace Korvalen::Playtest
