/*
 * Describes the vault data's fields to the asset system and derives further values from them:
 * running sums of weights, the range of amounts per currency, and time spans. The derived members
 * are not described, so they hold their defaults until `Reset` or `Init` has run.
 */
#include "data/shop/VaultConfig.h"

#include "data/common/CurrencyTable.h"
#include "engine/assets/Describe.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(VaultType, Metal, Diamond, Wood);

DESCRIBE(VaultItem) {
    FIELD(CurrencyType);
    FIELD(Amount);
    FIELD(RelativeProbability);
    type.Shorthand({"CurrencyType", "Amount", "RelativeProbability"});
}

DESCRIBE(VaultRewardConfig) {
    FIELD(VaultItems);
}

DESCRIBE(PremiumVaultRewardConfig, VaultRewardConfig) {}

DESCRIBE(VaultConfig) {
    FIELD(VaultCrackTimeInMinutes);
    FIELD(FreeVaultCrackTimeInMinutes);
    FIELD(FreeVaultCrackTimeInMinutesPaidUsers);
    FIELD(VaultBuyPrice);
    FIELD(DiamontVaultOriginalPrice);
    FIELD(SpeedUpPrice);
    FIELD(ProbabilityPerVault);
    FIELD(ProbabilityPerMin);
    FIELD(IsFreeVaultEnabled);
}

std::string VaultItem::ToString() const {
    return fmt::format("Amount: {} RelativeProbability: {} CurrencyType: {}", Amount, RelativeProbability,
                       Engine::EnumName(CurrencyType));
}

void VaultRewardConfig::AddVaultItem(CurrencyType currencyType, int amount, int probability) {
    // The new item's running sum stays 0, and `ProbabilitySum` leaves it out, until the next
    // `Reset`.
    VaultItems.push_back({currencyType, amount, probability});
}

void VaultRewardConfig::Reset(const std::set<CurrencyType>& bannedVaultItemTypes) {
    ProbabilitySum = 0;
    for (VaultItem& item : VaultItems) {
        // With weights 5, 3 and 2 and the second item banned, the sums become 5, unchanged and 7,
        // and the total is 7. Whoever reads the sums must skip the banned types too.
        if (bannedVaultItemTypes.contains(item.CurrencyType)) continue;
        ProbabilitySum += item.RelativeProbability;
        item.AbsoluteProbability = ProbabilitySum;
    }
}

void PremiumVaultRewardConfig::EvaluateMinMaxes() {
    PremiumMinMaxes.clear();
    for (const auto& currency : CurrencyTable::AllCurrencies) {
        // The bounds start inverted so that the first match replaces both: amounts 5, 20 and 10
        // give {5, 20}. A currency without items keeps a minimum above its maximum.
        int min = std::numeric_limits<int>::max();
        int max = std::numeric_limits<int>::min();
        for (const VaultItem& item : VaultItems) {
            if (item.CurrencyType != currency.CurrencyType) continue;
            min = std::min(min, item.Amount);
            max = std::max(max, item.Amount);
        }
        PremiumMinMaxes[currency.Id] = {min, max};
    }
}

// Must run once the minutes are filled in, and again after they change; 90 minutes become a span
// of an hour and a half.
void VaultConfig::Init() {
    VaultOriginalCrackTime = TimeSpan::FromMinutes(VaultCrackTimeInMinutes);
    FreeVaultCrackTime = TimeSpan::FromMinutes(FreeVaultCrackTimeInMinutes);
    FreeVaultCrackTimePaidUsers = TimeSpan::FromMinutes(FreeVaultCrackTimeInMinutesPaidUsers);
}

} // namespace Korvalen::Brisklane
