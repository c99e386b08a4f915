#include "modes/rest/ReplyCode.h"

#include "foundation/json/OutsideForms.h"
#include "foundation/json/OutsideReplies.h"

namespace Korvalen::Brisklane {

namespace {

/// The 200s answer; 400 and above refuse. A code of the 100s or the 300s, 0 or one below it tells of no outcome.
bool IsAnAnswerOrARefusal(const ReplyCode& reply) {
    const std::optional<int> code = reply.ResponseCode;
    return !code || (*code >= 200 && *code < 300) || (*code >= 400 && *code < 600);
}

/// A code that a reply may leave out, which is then none; sent, it is a whole number, and null is refused as any other
/// form is, since none would pass for an answer.
template <class T>
struct CodeIfSent;

template <class T>
struct CodeIfSent<std::optional<T>> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, const std::optional<T>& code) {
        Json::Form<std::optional<T>>::Write(writer, code);
    }
    static std::optional<T> Read(const Json::Value& value) {
        if (value.IsNull() && Json::Detail::ReadingKept()) return std::nullopt;
        if (value.IsNull()) throw Enterprise::Outside::RefusedError("expected a code, not null");
        return Json::Form<T>::Read(value);
    }
    static std::optional<T> Absent() { return std::nullopt; }
};

/// The reply read as one entry, whose code, refused, refuses it whole: a reply read as a document of tuning would keep
/// none in its place, which passes for an answer.
struct WholeReply {
    ReplyCode Read;
};

} // namespace

} // namespace Korvalen::Brisklane

namespace Korvalen::Json {

template <>
struct Form<Brisklane::WholeReply> {
    static Brisklane::WholeReply Read(const Value& value) {
        if (value.IsNull()) throw Enterprise::Outside::RefusedError("expected a reply, not null");
        const Detail::InEntry entry;
        return {Form<Brisklane::ReplyCode>::Read(value)};
    }
};

} // namespace Korvalen::Json

namespace Korvalen::Brisklane {

JSON_KEYS(ReplyCode) {
    // A code of another form (a text, a fraction, a list) refuses the reply: none would pass for an answer.
    keys.AddAs<CodeIfSent>("responseCode", &ReplyCode::ResponseCode);
    keys.Needs("a code of the 200s, which answers, or of 400 to 599, which refuses", &IsAnAnswerOrARefusal);
}

std::optional<int> ReplyCode::Read(std::string_view reply, const Enterprise::Outside::ListBounds& bounds) {
    return Json::ReadOutsideReply<WholeReply>(reply, "A server's reply", bounds).Read.ResponseCode;
}

} // namespace Korvalen::Brisklane
