#include "desktop/plugins/DesktopActivity.h"

#include "desktop/Settings.h"
#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Format.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SetAside.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "meta/shop/purchasing/StoreRecords.h"

namespace Korvalen::Desktop {
namespace {

/// The prefixes of the account's keys for purchases that are under way. An unconfirmed one holds its transaction's id.
constexpr std::string_view Unconfirmed = "unconfirmed.";
constexpr std::string_view Pending = "pending.";

constexpr double UnlistedPrice = 0.99;

const Setting Outcome("store", "sell",
                      "What becomes of a confirmed purchase; a pending one completes at the next launch",
                      {"sell", "fail", "pend", "unavailable"});
/// A phone's store shows its sheet a moment after the game asks, while the game still takes taps.
const Setting SheetDelay("store-sheet-ms", "0",
                         "Milliseconds between a purchase's start and the store's sheet, during which the game goes on",
                         &Setting::WholeNumber);
/// A store writes its prices as it likes, which the game must draw as they are written.
const Setting WrittenPrice("price", "",
                           "The price that the store writes for every product, as it writes it; empty: each product's "
                           "own, from the catalogue");

/// A copy of the account beside the save: on a phone the account is the store's, and does not go when the game's
/// data is damaged.
constexpr const char* AccountCopyName = "store-account.json";

struct AccountState {
    bool IsChecked = false;
    bool HasWarnedOfDisk = false;
};

void RestoreAccount(Engine::KeyValueStore& account) {
    try {
        const auto copy = Engine::Files::ReadText(Engine::Files::DataFolder() / AccountCopyName,
                                                  Enterprise::Outside::MaxDocumentBytes);
        if (!copy) return;
        using Copy = std::map<std::string, std::string>;
        for (const auto& [key, value] : Json::ReadOutside<Copy>(*copy, "The copy of the store's account"))
            account.Set(key, value);
    } catch (const Engine::FormatError&) {
        // Reported: the account stands as it is.
    } catch (const Engine::IoError& error) {
        Engine::Log::Error(fmt::format("The copy of the store's account cannot be read: {}", error.what()));
    }
}

/// The account never empties once it holds anything: found empty beside a copy that is not, the save that held it was
/// lost (damaged, or its file gone), and the copy is the account.
Engine::KeyValueStore Account() {
    Engine::KeyValueStore account(StoreAccountName);
    if (!std::exchange(Engine::Static<AccountState>().IsChecked, true) && account.All().empty())
        RestoreAccount(account);
    return account;
}

void KeepAccountCopy() {
    const Engine::KeyValueStore::Entries entries = Account().All();
    const std::map<std::string, std::string> copy(entries.begin(), entries.end());
    const Engine::Files::Path file = Engine::Files::DataFolder() / AccountCopyName;
    try {
        // What stands in the copy's place that is no file (a folder, a link) would keep it from being written for
        // good, and the account with it the day the save is lost.
        if (const auto aside = Engine::SetAside::MoveUnlessFile(file))
            Engine::Log::Warning(fmt::format("{} was no file, and was set aside as {}", file.string(), *aside));
        Engine::Files::WriteText(file, Json::Serialize(copy));
    } catch (const Engine::IoError& error) {
        // The account itself is kept; a full disk only leaves the copy as it was.
        if (!std::exchange(Engine::Static<AccountState>().HasWarnedOfDisk, true)) Engine::Log::Warning(error.what());
    }
}

std::string KeyOf(std::string_view stage, std::string_view productId) {
    return fmt::format("{}{}", stage, productId);
}

double PriceOf(const std::string& productId) {
    const Engine::Node prices = Engine::Assets::LoadNode("Store/Prices");
    return prices.Has(productId) ? Engine::ParseDouble(prices[productId].Text()) : UnlistedPrice;
}

std::string FormattedPriceOf(const std::string& productId) {
    const std::string written = WrittenPrice.Value();
    return written.empty() ? Engine::Format("${0:F2}", PriceOf(productId)) : written;
}

/// As a store's own sheet names it, which says its currency where the store's list writes a bare amount: as the game's
/// screens show it.
Engine::OutsideText ShownPriceOf(const std::string& productId) {
    const Engine::OutsideText written(FormattedPriceOf(productId));
    const std::optional<Enterprise::StorePrice> price = Enterprise::StorePrice::Read(written);
    return price ? price->Text() : written;
}

void SendComplete(const std::string& productId) {
    JSONClass purchase;
    purchase["id"] = productId;
    purchase["transactionId"] = Account().Get(KeyOf(Unconfirmed, productId));
    purchase["price"] = PriceOf(productId);
    purchase["currencyId"] = "USD";
    purchase["payload"] = "no-charge";
    NativeMessages::Send("_OnBuyComplete", purchase.ToString());
}

void SendOneField(const char* method, std::string_view key, std::string_view value) {
    JSONClass message;
    message[key] = value;
    NativeMessages::Send(method, message.ToString());
}

/// The products that the game asks about: one that does not read (a `null`, one without an id) is reported and left
/// out, and the store answers for the others.
std::vector<Enterprise::StoreLoadingIapPack> ProductsAskedFor(const std::string& productsJson) {
    try {
        return Json::ReadOutside<std::vector<Enterprise::StoreLoadingIapPack>>(productsJson, "The store's products");
    } catch (const Engine::FormatError&) {
        return {};
    }
}

/// An app store that charges nothing. A purchase is delivered at every launch until the game has confirmed it.
class Store {
public:
    void LoadProducts(const std::string& productsJson) {
        JSONArray priced;
        for (const Enterprise::StoreLoadingIapPack& product : ProductsAskedFor(productsJson)) {
            const std::string& id = product.Id;
            _removesAds[id] = product.RemoveAds;
            JSONClass entry;
            entry["id"] = id;
            entry["formattedPrice"] = FormattedPriceOf(id);
            entry["price"] = PriceOf(id);
            priced.Add(entry);
        }
        NativeMessages::Send("_OnStoreDataLoad", priced.ToString());
        if (std::exchange(_hasRedelivered, true)) return;
        KeepAccountCopy();
        Redeliver();
    }

    void StartBuying(const std::string& productId) {
        if (!_removesAds.contains(productId)) return SendOneField("_OnBuyFail", productId, "FAILURE");
        if (Account().Has(KeyOf(Pending, productId))) return SendOneField("_OnBuyPending", "id", productId);
        if (Account().Has(KeyOf(Unconfirmed, productId))) return SendComplete(productId);

        NativeCard::Show({.Title = "DEVICE_STORE_TITLE",
                          .Body = "DEVICE_STORE_BODY",
                          .Detail = ShownPriceOf(productId),
                          .DetailOnOneLine = true,
                          .Accept = "DEVICE_BUY",
                          .Decline = "DEVICE_CANCEL",
                          .OpensAt = Engine::Clock::Monotonic() + TimeSpan::FromMilliseconds(SheetDelay.Number()),
                          .OnClosed = [this, productId](bool accepted) { Settle(productId, accepted); }});
    }

private:
    void Redeliver() {
        for (const auto& [productId, removesAds] : _removesAds) {
            if (Account().Remove(KeyOf(Pending, productId))) {
                KeepAccountCopy();
                Sell(productId);
            } else if (Account().Has(KeyOf(Unconfirmed, productId))) {
                SendComplete(productId);
            }
        }
    }

    void Settle(const std::string& productId, bool accepted) {
        if (!accepted) return SendOneField("_OnBuyFail", productId, "CANCELED");
        if (Outcome.Value() == "sell") return Sell(productId);
        if (Outcome.Value() != "pend") return SendOneField("_OnBuyFail", productId, "FAILURE");

        Account().Set(KeyOf(Pending, productId), "");
        KeepAccountCopy();
        SendOneField("_OnBuyPending", "id", productId);
    }

    void Sell(const std::string& productId) {
        Account().Set(KeyOf(Unconfirmed, productId), Engine::Random::Guid());
        Account().Set("paid", "");
        NativeMessages::SendFlag("_OnPaidUserStatusChanged", true);
        if (_removesAds.at(productId)) {
            Account().Set("ads-removed", "");
            NativeMessages::SendFlag("_OnAdsEnabled", false);
        }
        KeepAccountCopy();
        SendComplete(productId);
    }

    /// By the id of each product that the game has listed.
    std::map<std::string, bool> _removesAds;
    bool _hasRedelivered = false;
};

} // namespace

bool AreAdsRemoved() {
    return Account().Has("ads-removed");
}

void DesktopActivity::AnswerStore() {
    const auto store = std::make_shared<Store>();
    NativeMethodTable& purchases = AddService("getPurchaseManagerWrapper");
    purchases.Answer("isStoreAvailable", [] { return Outcome.Value() != "unavailable"; });
    purchases.Answer("isPaidUser", [] { return Account().Has("paid"); });
    purchases.Answer("startLoadingStoreDataWithType",
                     [store](Arguments call) { store->LoadProducts(TextAt(call, 0)); });
    purchases.Answer("startBuying", [store](Arguments call) { store->StartBuying(TextAt(call, 0)); });
    purchases.Answer("confirmPurchaseProcessed", [](Arguments call) {
        if (Account().Remove(KeyOf(Unconfirmed, TextAt(call, 0)))) KeepAccountCopy();
    });
}

} // namespace Korvalen::Desktop
