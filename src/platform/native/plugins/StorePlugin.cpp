/*
 * Relays the native store's purchase messages as raw text and keeps the paid-user flag up to date.
 */
#include "platform/native/plugins/StorePlugin.h"

namespace Korvalen::Enterprise {

StorePlugin::StorePlugin() : NativePlugin("getPurchaseManagerWrapper") {
    Relay("_OnStoreDataLoad", OnStoreDataLoad);
    Relay("_OnBuyPending", OnBuyPending);
    Relay("_OnBuyComplete", OnBuyComplete);
    Relay("_OnBuyFail", OnBuyFail);
    Handle("_OnPaidUserStatusChanged", [this](const std::string& flag) {
        // Stored before raising, so listeners that call IsPaidUser see the new value.
        _paidUser = IsTrue(flag);
        OnPaidUserStatusChanged.Raise(IsTrue(flag));
    });
}

} // namespace Korvalen::Enterprise
