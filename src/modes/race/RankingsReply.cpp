#include "modes/race/RankingsReply.h"

#include "foundation/json/OutsideForms.h"
#include "foundation/json/OutsideReplies.h"
#include "foundation/util/OutsideValues.h"
#include "modes/rest/ApiClient.h"

namespace Korvalen::Brisklane {

namespace {

/// A place or its points, shown however many digits they take: a whole number from 0, written without a sign. A row
/// without it is refused.
template <class T>
struct Standing {
    static constexpr bool IsRequired = true;
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, T value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        const T read = Json::Form<T>::Read(value);
        if (read < 0 || value.AsScalarText().starts_with('-'))
            throw Outside::RefusedError("expected a count, not {}", value.AsScalarText());
        return read;
    }
};

/// The name that a row gives its player, which a row must send: empty, or null, for a player who chose none, whom the
/// screen shows as a nameless player.
template <class T>
struct PlayersName {
    static constexpr bool IsRequired = true;
    static void Write(Json::Writer& writer, const T& name) { Json::Form<T>::Write(writer, name); }
    static T Read(const Json::Value& value) { return Json::Form<T>::Read(value); }
};

constexpr Outside::Bounds PercentBounds{0, 100, true, "a share in percent"};

/// The player's place as a share of the players, from 0 to 100: none sent, or null, is 0, which shows none.
template <class T>
struct PercentShare {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, T value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        if (value.IsNull()) return 0;
        return static_cast<T>(Json::Detail::HeldFraction(Json::Form<double>::Read(value), value,
                                                         Json::Detail::FractionRule::Amount, &PercentBounds));
    }
    static T Absent() { return 0; }
};

/// The rows of a ranking, as many as its screen lists.
template <class T>
struct Rows {
    static void Write(Json::Writer& writer, const T& rows) { Json::RefusingInPlace<T>::Write(writer, rows); }
    static T Read(const Json::Value& value) {
        const Json::Detail::ListBound bound(RankingsClient::MostRowsOfARanking);
        return Json::RefusingInPlace<T>::Read(value);
    }
};

/// The claims of a reply, or a single one, which counts as a list of one; no more are read than the game can tell
/// from those it paid. Anything else in their place is a claim that was refused: the week waits for one that it can
/// pay, rather than passing for a reply that names none.
template <class T>
struct ClaimsOfAReply {
    static void Write(Json::Writer& writer, const T& claims) { Json::Form<T>::Write(writer, claims); }
    static T Read(const Json::Value& value) {
        if (value.IsNull()) return std::nullopt;
        if (value.IsArray()) {
            const Json::Detail::ListBound bound(RankingsClient::MostClaimsOfAReply);
            return Json::RefusingInPlace<typename T::value_type>::Read(value);
        }
        std::optional<WeeklyRacingRewardClaimSent> one;
        Json::Detail::KeepUnlessRefused(
            one, [&] { return std::optional(Json::Form<WeeklyRacingRewardClaimSent>::Read(value)); });
        return typename T::value_type{std::move(one)};
    }
};

} // namespace

JSON_KEYS(RankingRowSent) {
    keys.Add("id", &RankingRowSent::Id);
    keys.AddAs<PlayersName>("n", &RankingRowSent::Name);
    keys.Add("cc", &RankingRowSent::CountryCode);
    keys.AddAs<Standing>("ps", &RankingRowSent::Points);
    keys.AddAs<Standing>("p", &RankingRowSent::Place);
    // A ranking of more players than a billion is none that a server keeps, and its screen has room for no longer
    // place.
    keys.Needs("a place from 1 to a billion",
               [](const RankingRowSent& row) { return row.Place >= 1 && row.Place <= Outside::Cap; });
}

JSON_KEYS(RankingsOfAPeriod) {
    keys.AddAs<PercentShare>("gP", &RankingsOfAPeriod::GlobalShare);
    keys.AddAs<PercentShare>("cP", &RankingsOfAPeriod::LocalShare);
    keys.AddAs<Rows>("g", &RankingsOfAPeriod::Global);
    keys.AddAs<Rows>("c", &RankingsOfAPeriod::Local);
}

JSON_KEYS(RankingsOfThePeriods) {
    keys.Add("ALL_TIME", &RankingsOfThePeriods::AllTime);
    keys.Add("WEEKLY", &RankingsOfThePeriods::Weekly);
}

JSON_KEYS(RankingsReply) {
    keys.Add("rM", &RankingsReply::Rankings);
    keys.AddAs<ClaimsOfAReply>(RankingsClient::ClaimsKey, &RankingsReply::Claims);
}

RankingsReply RankingsReply::Read(std::string_view text) {
    constexpr std::string_view What = "The rankings' reply";
    auto reply = Json::ReadOutsideReply<std::optional<RankingsReply>>(text, What, RankingsClient::ReplyBounds());
    if (!reply) {
        const Engine::FormatError none("The reply is null");
        Outside::Refuse(What, none);
        throw none;
    }
    return std::move(*reply);
}

} // namespace Korvalen::Brisklane
