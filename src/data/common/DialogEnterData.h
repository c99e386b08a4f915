#pragma once

#include "engine/core/Payload.h"
#include "engine/core/text/OutsideText.h"
#include "foundation/json/JSONNode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvalen::Enterprise {
struct PurchasePack;
}

namespace Korvalen::Brisklane {

enum class GameAction;

/// A rewarded video to show, the actions that follow it, and how it is reported.
struct WatchVideoDialogData : Engine::Record {
    GameAction SuccessAction{};
    GameAction FailAction{};
    bool CloseOnMainStateExit = false;
    JSONNode EventCustomData;
    JSONNode SuccessEventCustomData;
    std::string AnalyticsEntryPoint;
    std::string AnalyticsOfferType;
    std::optional<std::int64_t> AnalyticsSeqNumOrVideo;
    Payload SuccessActionData;
    bool UseRentItemAnalytics = false;
    std::string AnalyticsItemId;
    std::string AnalyticsScreenId;
};

struct InfoDialogData : Engine::Record {
    std::string LocalisationKey;
    std::string ClickableTextUrl;
};

/// The pack that the player picked, and the bigger one offered instead.
struct UpsaleData : Engine::Record {
    std::string SelectedAmountText;
    Engine::OutsideText SelectedPriceText;
    std::shared_ptr<Enterprise::PurchasePack> SelectedPurchasePack;
    std::string OfferedAmountText;
    Engine::OutsideText OfferedPriceText;
    std::shared_ptr<Enterprise::PurchasePack> OfferedPurchasePack;
};

} // namespace Korvalen::Brisklane
