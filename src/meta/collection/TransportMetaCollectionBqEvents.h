/*
 * Declares the static senders for the transport collection's analytics, which need no instance;
 * ride data comes either from the catalogue (TransportData) or from a priced entry (Entry).
 */
#pragma once

#include "data/collection/TransportData.h"

namespace Korvalen::Brisklane {

/// The analytics events of the transport collection.
struct TransportMetaCollectionBqEvents {
    using Entry = TransportMetaCollectionTransportConfig;

    static void AddOpenEvent(bool isLocked, const TransportData& selected, int numberOfTransportUnlocks,
                             int enterNumber);
    static void AddUnlockEvent(int multiplier);
    static void AddSelectEvent(const TransportData& previous, const TransportData& selected);
    static void AddPurchaseEvent(const Entry& purchased);
    // Here videoSequence becomes P4, next to the number of videos the ride needs.
    static void AddVideoEvent(const Entry& transport, int videoSequence);
    static void AddVideoOffersEvent(const std::string& eventId, int seqNum, const Entry& transport, int videosWatched);
};

} // namespace Korvalen::Brisklane
