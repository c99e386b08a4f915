#include "foundation/util/OutsideValues.h"
#include "foundation/util/StoreWeight.h"

#include "engine/core/text/Parse.h"
#include "foundation/logging/KvLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace Korvalen::Enterprise::Outside {

namespace {

thread_local OneDocument* InnermostDocument = nullptr;
/// The most that a document read on this thread may weigh.
thread_local std::size_t MostBytesOfADocument = MaxDocumentBytes;
/// Every refusal met on this thread, reported one by one or counted.
thread_local std::size_t Refusals = 0;

/// How a step of the path joins what lies within it: a key takes a dot, an index none, and a reason a colon.
std::string_view Joint(std::string_view inner) {
    return inner.starts_with('"') ? "." : inner.starts_with('[') ? "" : ": ";
}

/// The most of an entry's name or of a reason that a report keeps. A report is read by a person and kept by the log
/// and the crash reporter, while a name or a reason may quote a text from outside of any length.
constexpr std::size_t MostBytesOfAReportsPart = 1024;

/// `text`, or its start and "..." where it is longer than a report keeps, cut between two letters.
std::string Told(std::string_view text) {
    if (text.size() <= MostBytesOfAReportsPart) return std::string(text);
    std::size_t end = MostBytesOfAReportsPart;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

} // namespace

RefusedError RefusedError::Within(std::string_view key) const {
    const std::string_view inner = what();
    return RefusedError("{:?}{}{}", key, Joint(inner), inner);
}

RefusedError RefusedError::AtIndex(std::size_t index) const {
    const std::string_view inner = what();
    return RefusedError("[{}]{}{}", index, Joint(inner), inner);
}

int Amount(std::int64_t value, std::string_view what) {
    if (!IsAmount(value)) throw RefusedError("{} is {}, outside 0 to {}", what, value, Cap);
    return static_cast<int>(value);
}

int AmountOfText(std::string_view text, std::string_view what) {
    constexpr std::size_t Shown = 40;
    const bool isDigits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int64_t> amount = isDigits ? Engine::TryParseLong(text) : std::nullopt;
    if (!amount) throw RefusedError("{} {:?} is no amount", what, text.substr(0, Shown));
    return Amount(*amount, what);
}

int Interval(std::int64_t value, std::string_view what) {
    if (value < 1 || value > Cap) throw RefusedError("{} is {}, outside 1 to {}", what, value, Cap);
    return static_cast<int>(value);
}

double Fraction(double value, std::string_view written, const Bounds& bounds) {
    constexpr std::size_t Shown = 40;
    const bool isSigned = written.starts_with('-') && bounds.Least >= 0;
    const bool isAboveLeast = bounds.TakesLeast ? value >= bounds.Least : value > bounds.Least;
    if (!std::isfinite(value) || isSigned || !isAboveLeast || value > bounds.Most)
        throw RefusedError("expected {} {} {} to {}, not {}", bounds.Meaning, bounds.TakesLeast ? "from" : "above",
                           bounds.Least, bounds.Most, written.substr(0, Shown));
    return value;
}

int Paid(std::int64_t value, std::string_view what) {
    if (value < 1 || value > Cap) throw RefusedError("{} pays {}, outside 1 to {}", what, value, Cap);
    return static_cast<int>(value);
}

const std::string& Id(const std::string& id, std::string_view what) {
    if (id.empty()) throw RefusedError("{} is empty", what);
    if (id.size() > MostBytesOfAnId)
        throw RefusedError("{} holds {} bytes, more than the {} of an id", what, id.size(), MostBytesOfAnId);
    return id;
}

std::string_view Shown(std::string_view text) {
    constexpr std::size_t Most = 40;
    if (text.size() <= Most) return text;
    std::size_t end = Most;
    // Not within a letter: a byte of the form 10xxxxxx goes on the one before.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void Known(bool knows, std::string_view what, std::string_view id) {
    if (knows) return;
    const std::string_view shown = Shown(id);
    throw RefusedError("{} \"{}{}\" is unknown", what, shown, shown.size() < id.size() ? "..." : "");
}

void CheckWeight(std::size_t bytes) {
    if (bytes > MostBytesOfADocument)
        throw RefusedError("it weighs {} bytes, more than the {} that a document may", bytes, MostBytesOfADocument);
}

namespace {
thread_local int StoresBeingRead = 0;
} // namespace

StoreWeight::StoreWeight() : _outer(std::exchange(MostBytesOfADocument, MaxStoreBytes)) {
    ++StoresBeingRead;
}

StoreWeight::~StoreWeight() {
    MostBytesOfADocument = _outer;
    --StoresBeingRead;
}

bool StoreWeight::IsReadingTheStore() {
    return StoresBeingRead > 0;
}

void Refuse(std::string_view entry, const std::exception& reason) {
    ++Refusals;
    if (InnermostDocument && !InnermostDocument->TakesAnotherReport()) return;
    KvLog::Report.NotifyException(Engine::FormatError("{} was refused: {}", Told(entry), Told(reason.what())));
}

std::size_t RefusalsMet() {
    return Refusals;
}

OneDocument::OneDocument(std::string_view what, bool refusesWhole)
    : _what(what), _refusesWhole(refusesWhole), _outer(std::exchange(InnermostDocument, this)) {}

OneDocument::~OneDocument() {
    InnermostDocument = _outer;
    // A document refused whole is reported as such.
    if (_refusesWhole && _refusals > MostRefusalsOfADocument) return;
    if (const int unreported = _refusals - MostReportsOfADocument; unreported > 0)
        KvLog::Report.NotifyException(
            Engine::FormatError("{} had {} more values refused, not reported one by one", _what, unreported));
}

bool OneDocument::TakesAnotherReport() {
    if (++_refusals > MostRefusalsOfADocument && _refusesWhole)
        throw RefusedError("it holds more than {} values that cannot be used", MostRefusalsOfADocument);
    return _refusals <= MostReportsOfADocument;
}

std::size_t ListBounds::Of(std::string_view key) const {
    if (!key.empty())
        for (const auto& [named, most] : ByKey)
            if (named == key) return std::min(most, MostEntriesOfAList);
    return MostEntriesOfAList;
}

std::optional<std::size_t> ListBounds::OfMap(std::string_view key) const {
    const bool isNamed =
        !key.empty() && std::ranges::any_of(ByKey, [&](const auto& bound) { return bound.first == key; });
    return isNamed ? std::optional(Of(key)) : std::nullopt;
}

void RefuseText(std::string_view entry, std::string_view text, std::string_view expected) {
    // A huge text is told of by its start: the report is read by a person.
    constexpr std::size_t Shown = 80;
    const std::string_view shown = text.substr(0, Shown);
    Refuse(entry, RefusedError("{:?}{} is no {}", shown, text.size() > Shown ? "..." : "", expected));
}

int AmountOr(std::int64_t value, int fallback, std::string_view entry) {
    try {
        return Amount(value, "Its value");
    } catch (const RefusedError& refused) {
        Refuse(entry, refused);
        return fallback;
    }
}

int Credit(int balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    if (amount > 0) return static_cast<int>(std::min<std::int64_t>(sum, std::max(balance, Cap)));
    return static_cast<int>(std::max<std::int64_t>(sum, std::numeric_limits<int>::min()));
}

} // namespace Korvalen::Enterprise::Outside
