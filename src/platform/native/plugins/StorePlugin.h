#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// In-app purchases. The events carry the store's JSON texts unparsed.
class IStorePlugin {
public:
    Event<const std::string&> OnBuyComplete;
    Event<const std::string&> OnBuyPending;
    Event<const std::string&> OnBuyFail;
    Event<const std::string&> OnStoreDataLoad;

    virtual ~IStorePlugin() = default;

    virtual bool IsPaidUser() const = 0;
    virtual bool IsStoreAvailable() = 0;
    /// Takes a JSON list of the products to load.
    virtual void StartLoadingStoreData(const std::string& iapIds) = 0;
    /// Ends in one of the complete, pending and fail events.
    virtual void StartBuying(const std::string& iapId, const std::optional<std::string>& typeId,
                             const std::optional<std::string>& configJson) = 0;
    /// Call it once the goods are granted; until then the store delivers the purchase again.
    virtual void ConfirmPurchaseProcessed(const std::string& iapId, const std::string& transactionId) = 0;
};

class StorePlugin : public NativePlugin, public IStorePlugin {
public:
    Event<bool> OnPaidUserStatusChanged;

    StorePlugin();

    void Initialize() { _paidUser = ReadPaidUserFromPlatform(); }
    bool ReadPaidUserFromPlatform() const { return Call<bool>("isPaidUser"); }

    bool IsPaidUser() const override { return _paidUser; }
    bool IsStoreAvailable() override { return Call<bool>("isStoreAvailable"); }
    void StartLoadingStoreData(const std::string& iapIds) override { Call("startLoadingStoreDataWithType", {iapIds}); }
    void StartBuying(const std::string& iapId, const std::optional<std::string>& typeId,
                     const std::optional<std::string>& configJson) override {
        Call("startBuying", {iapId, typeId, configJson});
    }
    void ConfirmPurchaseProcessed(const std::string& iapId, const std::string&) override {
        Call("confirmPurchaseProcessed", {iapId});
    }

private:
    bool _paidUser = false;
};

} // namespace Korvalen::Enterprise
