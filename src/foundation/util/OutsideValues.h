#pragma once

#include "engine/core/Error.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The one rule for a value that a document, a server's reply or a saved record gives: an amount, price, count or
/// interval lies from 0 to `Cap`, and an id names something the game has. A reader that meets any other value refuses
/// the entry that holds it, alone, reports it through `Refuse`, and goes on with the rest of what it reads.
namespace Korvalen::Enterprise::Outside {

/// The most that one outside value, or a balance that credits reach, may be: the two together still fit in 32 bits.
inline constexpr int Cap = 1'000'000'000;

/// The most that one document from outside may weigh, checked before a byte of it is parsed: a configuration document,
/// the hub's, a server's reply. The game's own configuration weighs some 20 kB; one of this size costs a worker some
/// tens of milliseconds and megabytes to parse.
inline constexpr std::size_t MaxDocumentBytes = std::size_t{2} << 20;

/// The most bytes that a text from outside may hold where a record keeps it: a name, an address, a title or a
/// signature, which the game stores, sends and draws. The game's own are within a hundred; one of a megabyte would
/// weigh on every save that keeps it.
inline constexpr std::size_t MostBytesOfAText = 2048;
/// The most bytes of an id from outside: a tournament's, an offer's or an event's, which the game stores to know it
/// again. The game's own are within forty.
inline constexpr std::size_t MostBytesOfAnId = 256;

constexpr bool IsAmount(std::int64_t value) {
    return value >= 0 && value <= Cap;
}

/// Thrown for a value that breaks the rule. Its text names the value and, as it passes out through the JSON reader,
/// the keys that lead to it; the JSON forms of `Json::Refusing` drop the entry that it leaves.
class RefusedError : public Engine::FormatError {
public:
    using FormatError::FormatError;

    /// The same refusal, seen from one record further out: `key` leads to it.
    RefusedError Within(std::string_view key) const;
    /// The same refusal, seen from the list that holds it at `index`.
    RefusedError AtIndex(std::size_t index) const;
};

/// Gives `value` when it is an amount; otherwise throws a RefusedError that names `what`.
int Amount(std::int64_t value, std::string_view what);
/// The amount that `text` writes in plain digits, within the rule; otherwise throws a RefusedError that names `what`: a
/// sign (even "-0"), a space, a "+", a fraction or an exponent says that the writer meant something other than an
/// amount.
int AmountOfText(std::string_view text, std::string_view what);
/// Gives `value` when it is an amount of at least 1, as an interval or cooldown between two acts must be: one of 0
/// would repeat the act at every chance. Otherwise throws a RefusedError that names `what`.
int Interval(std::int64_t value, std::string_view what);
/// The bounds of a number with a fraction from outside, which say what it means: a share, a weight or factor, an
/// interval that its record bounds by what it holds back. `Least` is taken only where `TakesLeast` says so: an interval
/// of 0 would repeat its act at every chance.
struct Bounds {
    double Least;
    double Most;
    bool TakesLeast;
    std::string_view Meaning;
};

/// A share or a probability.
inline constexpr Bounds ShareBounds{0, 1, true, "a share"};
/// A weight, or an amount with a fraction.
inline constexpr Bounds AmountBounds{0, Cap, true, "an amount"};
/// The most that a factor from outside may multiply what the game pays by: the game's own go to 5, and one of a
/// million would fill a balance to the cap with one reward.
inline constexpr double MostFactor = 100;
/// A factor that multiplies a reward: from `1 / MostFactor`, and at most `MostFactor`. One nearer 0 pays nothing once
/// the reward is rounded to the float that it is kept in (1e-300 is 0 there), after the player has watched its video.
inline constexpr Bounds FactorBounds{1 / MostFactor, MostFactor, true, "a factor"};

/// Gives `value` when it is finite and within `bounds`, and was `written` without a sign where it cannot be below 0
/// (not even "-0.0"); otherwise throws a RefusedError that names what it should have been.
double Fraction(double value, std::string_view written, const Bounds& bounds);

/// Gives `value` when it is an amount of at least 1, as what an offer or a prize pays in a currency must be: a deal of
/// 0 takes its price and pays nothing. Otherwise throws a RefusedError that names `what`.
int Paid(std::int64_t value, std::string_view what);
/// Gives `id` when it can name something: neither empty nor past `MostBytesOfAnId`. Otherwise throws a RefusedError
/// that names `what`.
const std::string& Id(const std::string& id, std::string_view what);
/// The first forty bytes or so of `text`, cut between two letters, for a report to show of a text of any length.
std::string_view Shown(std::string_view text);
/// Throws a RefusedError that names `what` and `id` (as much as `Shown` gives) unless the game `knows` it.
void Known(bool knows, std::string_view what, std::string_view id);

/// Throws a RefusedError when a document of `bytes` weighs more than `MaxDocumentBytes`.
void CheckWeight(std::size_t bytes);

/// Reports `entry` as refused for `reason`, as a handled failure through the log hub; the game goes on without it.
/// Within one document (`OneDocument`) only the first `MostReportsOfADocument` are reported one by one.
void Refuse(std::string_view entry, const std::exception& reason);
/// How many refusals `Refuse` has met on this thread so far, each counted whether it was reported one by one or not: a
/// reader that tells of a stored field itself learns from it that the field passed over an entry that it could not use.
std::size_t RefusalsMet();

/// A document of a million refused entries weighs no more than a document may, but as many reports would cost minutes
/// and gigabytes: past these, a document's refusals are counted, and told of in one report as it ends.
inline constexpr int MostReportsOfADocument = 20;
/// Each refusal costs the reader some microseconds, and no document that the game is meant to read holds anywhere near
/// this many values that it cannot use: past them the document is refused whole, and its reader keeps what it had.
inline constexpr int MostRefusalsOfADocument = 10'000;
/// The most entries of one list or map from outside that are read, where its form names no fewer (`Json::AtMost`): a
/// document within its weight may list 700,000 empty records, which would cost a worker half a second and hundreds of
/// megabytes to read, while no list that the game keeps comes near this. The entries past it are passed over unread.
inline constexpr std::size_t MostEntriesOfAList = 10'000;

/// The most values that one document from outside keeps, its lists and records among them: within its weight and every
/// list's bound, a document of lists nested a hundred deep keeps a million, which cost a worker 0.8 s and 430 MB to
/// parse in the development build, while the bundled configuration holds some 1,500. One that would keep more is
/// refused whole as it is parsed, and its reader keeps what it had.
inline constexpr std::size_t MostValuesOfADocument = 100'000;

/// The most entries that a list or map of a document read key by key keeps: for the value of a member named in `ByKey`,
/// its own bound (a ranking's rows, a reply's claims), and for any other array `MostEntriesOfAList`. A bound falls only
/// on what its reader lists, never on the fields of a record: an object is a record unless its reader names it as a
/// map, so that a reply whose object has many members still gives the ranking that follows them.
struct ListBounds {
    std::vector<std::pair<std::string, std::size_t>> ByKey;

    /// The bound of an array that is the value of the member `key`, or of an element of a list for an empty one.
    std::size_t Of(std::string_view key) const;
    /// The bound of an object that is the value of the member `key`: none unless `ByKey` names it as a map.
    std::optional<std::size_t> OfMap(std::string_view key) const;
};

/// While it lives, the refusals reported on this thread are those of the one document named `what`.
class OneDocument {
public:
    explicit OneDocument(std::string_view what) : OneDocument(what, true) {}
    ~OneDocument();
    OneDocument(const OneDocument&) = delete;
    OneDocument& operator=(const OneDocument&) = delete;

    /// Whether a refusal is still reported one by one; counts it either way, and throws a RefusedError for the whole
    /// document past `MostRefusalsOfADocument`.
    bool TakesAnotherReport();

protected:
    OneDocument(std::string_view what, bool refusesWhole);

private:
    std::string _what;
    int _refusals = 0;
    bool _refusesWhole;
    OneDocument* _outer;
};

/// While it lives, the refusals that the checks of a document's records report on this thread, once the document has
/// been read (a listener of the configuration, the handler of a reply or of a native message), are counted as those
/// of `what` and reported as a document's are. It never refuses the document whole: what its checks refused is left
/// out already, and the rest stands.
class RecordChecks : public OneDocument {
public:
    explicit RecordChecks(std::string_view what) : OneDocument(what, false) {}
};

/// Reports `text`, stored or sent as `entry`, as refused for being no `expected` ("32-bit whole number").
void RefuseText(std::string_view entry, std::string_view text, std::string_view expected);

/// What `parse` reads of `text`, a value that the game stored or was sent as text (a preference, a scalar of a tree):
/// none for no text at all, and none, reported through `RefuseText`, for a text that is no such value, so that a
/// damaged "12abc" keeps the caller's default and is told of, never read as 0 in silence. `entry` gives the value's
/// name for the report, and is called only for one, so that reading a sound value, as a screen may every frame,
/// allocates nothing.
template <class Value, class Entry>
std::optional<Value> Parsed(std::optional<std::string_view> text, const Entry& entry,
                            std::optional<Value> (*parse)(std::string_view), std::string_view expected) {
    if (!text || text->empty()) return std::nullopt;
    std::optional<Value> read = parse(*text);
    if (!read) RefuseText(entry(), *text, expected);
    return read;
}

/// `value` when it is an amount; otherwise reports `entry` (the field, named by its keys) as refused and gives
/// `fallback`, the default that an optional field keeps.
int AmountOr(std::int64_t value, int fallback, std::string_view entry);

/// `balance` plus `amount`, which never wraps: a credit stops at `Cap` (or leaves a balance already past it), and a
/// debit stops at the smallest 32-bit value.
int Credit(int balance, int amount);

} // namespace Korvalen::Enterprise::Outside
