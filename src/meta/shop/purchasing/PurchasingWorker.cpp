#include "meta/shop/purchasing/PurchasingWorker.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "foundation/json/TreeForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(OlderSpecialOffer) {
    keys.AddAs<Json::Id>("diapid", &OlderSpecialOffer::IapId);
}

namespace {

/// The text stored under `key`, or none where there is none to read.
std::optional<std::string> StoredText(const char* key) {
    std::optional<std::string> text = UserPrefs::GetStringOrNull(key);
    if (text && text->empty()) return std::nullopt;
    return text;
}

} // namespace

void PurchasingWorker::ClearPrefs() {
    UserPrefs::Remove(OldProcessingSpecialOffers);
    UserPrefs::Remove(ProcessingPurchasesPrefKey);
}

ProcessingPurchases PurchasingWorker::LoadOldProcessingSpecialOffers() const {
    const std::optional<std::string> text = StoredText(OldProcessingSpecialOffers);
    if (!text) return {};
    using Stored = std::vector<Json::InText::RecordOrNone<OlderSpecialOffer>>;
    Stored offers;
    try {
        offers = Json::ReadKept<Stored>(*text, fmt::format("The stored \"{}\"", OldProcessingSpecialOffers));
    } catch (const Engine::FormatError& refused) {
        SavedDataDamage::Report(OldProcessingSpecialOffers,
                                fmt::format("the offers under way are no list: {}", refused.what()));
        UserPrefs::Remove(OldProcessingSpecialOffers);
        return {};
    }
    ProcessingPurchases purchases;
    std::size_t lost = 0;
    for (const auto& offer : offers) {
        // An offer kept without its product id was never one that a store could end, as older versions read it.
        if (offer.Record && offer.LeftOut.empty() && offer.Record->IapId.empty()) continue;
        if (!offer.Record || offer.Record->IapId.empty()) {
            ++lost;
            continue;
        }
        const std::string& iapId = offer.Record->IapId;
        purchases[iapId] = {
            .ProcessingId = "specialOffer", .TypeId = "special-offer", .IapId = iapId, .Data = offer.Text};
    }
    if (lost > 0) {
        SavedDataDamage::Report(OldProcessingSpecialOffers,
                                fmt::format("{} of its offers under way name no product", lost));
        // What was set back is kept in its place, so that it is told once.
        std::string kept;
        for (const auto& [iapId, purchase] : purchases) kept += (kept.empty() ? "" : ",") + purchase.Data;
        UserPrefs::SetString(OldProcessingSpecialOffers, "[" + kept + "]");
    }
    return purchases;
}

ProcessingPurchases PurchasingWorker::LoadProcessingPurchases() const {
    const std::optional<std::string> text = StoredText(ProcessingPurchasesPrefKey);
    if (!text) return {};
    bool setBack = false;
    ProcessingPurchases purchases = ProcessingPurchaseParser::ToPurchases(*text, ProcessingPurchasesPrefKey, setBack);
    // What was set back is kept in its place, so that it is told once.
    if (setBack) UserPrefs::SetString(ProcessingPurchasesPrefKey, ProcessingPurchaseParser::ToText(purchases));
    return purchases;
}

void PurchasingWorker::SaveProcessingPurchases(const ProcessingPurchases& purchases, bool writeToDisk) {
    UserPrefs::SetString(ProcessingPurchasesPrefKey, ProcessingPurchaseParser::ToText(purchases));
    if (writeToDisk) UserPrefs::Save();
}

} // namespace Korvalen::Enterprise
