#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {

/// The ledger of the acts that pay. An act that pays, buys or claims names its one place while it runs (`Place`); what
/// moves a balance, writes a stored value or asks the store writes a line with the place open at that moment. It keeps
/// lines only while a test has it open, so that the test can hold that an act's leave, credit and mark are made at its
/// place and nowhere else. Main thread only.
class ActLedger {
public:
    struct Line {
        /// "leave" (a debit made with an event's leave), "debit", "credit", "cut" (what a credit lost to the cap of a
        /// balance), "short" (a debit refused, as more than its balance held), "mark" (a stored value) or "ask" (the
        /// store).
        std::string Kind;
        /// The account and its change ("dynamite +20"), the stored key, or the product.
        std::string What;
        /// The innermost place open when it was written, or "none".
        std::string Place;
    };

    /// Names the act's place while it lives.
    class Place {
    public:
        explicit Place(std::string_view name);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
    };

    /// Begins a new ledger, forgetting the lines of the last.
    static void Open();
    static void Close();
    static bool IsOpen();
    /// Writes a line while the ledger is open; does nothing otherwise, nor off the main thread.
    static void Write(std::string_view kind, std::string what);
    static const std::vector<Line>& Lines();
};

} // namespace Korvalen::Enterprise
