/*
 * Declares the stateless helpers that report the roulette's video offers and progression rewards;
 * the video ones send through the SharedEventsManager given by the caller, the progression one
 * does not.
 */
#pragma once

#include "foundation/json/JSONNode.h"

namespace Korvalen::Brisklane {

class SharedEventsManager;

/// The roulette's analytics events.
struct RouletteBqEvents {
    // The four video methods take the same arguments, so one offer's show, click and spin can be
    // matched by offer type, entry point and token event.
    static void AddWatchVideoSpinEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                       const std::string& entryPoint, const std::string& tokenEvent);
    static void AddWatchVideoShowEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                       const std::string& entryPoint, const std::string& tokenEvent);
    static void AddWatchVideoClickEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                        const std::string& entryPoint, const std::string& tokenEvent);
    static void AddWatchVideoNoFillEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                         const std::string& entryPoint, const std::string& tokenEvent);
    static Enterprise::JSONNode GetCustomData(bool isDoubler, bool isPremium, const std::string& tokenEvent);
    // Gives "doubler", "premium" or "normal"; isPremium counts only when isDoubler is false.
    static std::string GetOfferType(bool isDoubler, bool isPremium);

    static void AddRouletteProgressionRandomRewardEvent(const std::optional<std::string>& reward, int rewardAmount,
                                                        int barSeqNum, int barIteration, bool isDoubler);
    // Gives serialized JSON text, unlike GetCustomData, which gives a node.
    static std::string GetRouletteProgressionData(bool isDoubler);
};

} // namespace Korvalen::Brisklane
