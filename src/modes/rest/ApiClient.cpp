#include "modes/rest/ApiClient.h"

#include "backend/net/RestCall.h"
#include "engine/io/Http.h"
#include "foundation/threading/ThreadExecutor.h"
#include "foundation/util/io/CryptoUtils.h"
#include "foundation/util/timers/TimeUtils.h"
#include "modes/race/RankingsReply.h"
#include "modes/rest/ReplyCode.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int SleepBetweenPassesMs = 500;
/// Replies at or above this code are refusals.
constexpr int FirstErrorCode = 400;

/// The code that the reply gives of itself, read by its record; none for a reply without one. A reply that is no
/// document, or whose code tells of no outcome, is no answer.
std::optional<int> ResponseCode(const std::string& reply, const Enterprise::Outside::ListBounds& bounds) {
    try {
        return ReplyCode::Read(reply, bounds);
    } catch (const Engine::FormatError& refused) {
        throw Enterprise::RestCallException("The reply is no answer: {}", refused.what());
    }
}

} // namespace

// The URL

UrlBuilder::UrlBuilder(std::string baseUrl) : _url(std::move(baseUrl)) {
    _url.reserve(2000);
}

UrlBuilder& UrlBuilder::AddQueryParameter(const std::string& name, const std::string& value) {
    _url += HasQueryParameters() ? '&' : '?';
    _url += name;
    _url += '=';
    _url += Engine::Http::Escape(value);
    return *this;
}

bool UrlBuilder::HasQueryParameters() const {
    return _url.find('?') != std::string::npos;
}

// The client

std::string& ApiClient::BaseUrl() {
    static std::string url = AppPlugin::ServerBaseUrl();
    return url;
}

ApiClient::ApiClient(std::string executorName, Enterprise::Outside::ListBounds bounds)
    : _executor(std::make_unique<Enterprise::ThreadExecutor>(std::move(executorName))), _bounds(std::move(bounds)) {
    _executor->SetSleepMillis(SleepBetweenPassesMs);
}

ApiClient::~ApiClient() = default;

void ApiClient::Get(const std::string& restPath, const std::string& signatureSetting,
                    const Enterprise::TaskFeedback<std::string>& feedback) {
    MakeRequest(restPath, std::nullopt, signatureSetting, feedback);
}

void ApiClient::Post(const std::string& restPath, const JSONNode& body, const std::string& signatureSetting,
                     const Enterprise::TaskFeedback<std::string>& feedback) {
    MakeRequest(restPath, body, signatureSetting, feedback);
}

std::string ApiClient::GetUrl(const std::string& restPath, const std::string& signatureSetting) const {
    const std::string timestamp = std::to_string(Enterprise::TimeUtils::CurrentTimeMillis());
    UrlBuilder url(BaseUrl() + restPath + "?" + AppPlugin::GetFormattedCommonQueryParams());
    url.AddQueryParameter("t", timestamp)
        .AddQueryParameter("aId", AppPlugin::AppId())
        .AddQueryParameter("s", GetSignature(timestamp, signatureSetting));
    if (EncodedAccountId) url.AddQueryParameter("acId", *EncodedAccountId);
    return url.ToString();
}

std::string ApiClient::GetSignature(const std::string& timestamp, const std::string& signatureSetting) {
    return Enterprise::CryptoUtils::Sha1(AppPlugin::Uid() + timestamp + AppPlugin::BuildSetting(signatureSetting));
}

void ApiClient::MakeRequest(const std::string& restPath, std::optional<JSONNode> body,
                            const std::string& signatureSetting, const Enterprise::TaskFeedback<std::string>& feedback,
                            std::function<void(const std::string&)> onWorker) {
    // The time is taken now, not when the worker comes round to it.
    const std::string url = GetUrl(restPath, signatureSetting);
    // What the reply's reader refuses as it checks the records is the reply's, capped as its parse's refusals are.
    Enterprise::TaskFeedback<std::string> checked = feedback;
    checked.OnFinish = [finish = feedback.OnFinish](std::string reply) {
        const Enterprise::Outside::RecordChecks checks("A server's reply");
        if (finish) finish(std::move(reply));
    };
    const Enterprise::ExecutorTaskFeedbackWrapper<std::string> callbacks(checked);
    const std::string userAgent = AppPlugin::UserAgentName();
    _executor->Post([url, body = std::move(body), callbacks, userAgent, bounds = _bounds, onWorker] {
        callbacks.OnStart();
        // Whatever fails reaches the error callback: an exception left to escape would end the worker for good.
        std::string reply;
        try {
            reply = SendRequestAndWaitForResponse(url, body, userAgent, bounds);
            if (onWorker) onWorker(reply);
        } catch (...) {
            return callbacks.OnError(std::current_exception());
        }
        callbacks.OnFinish(reply);
    });
}

std::string ApiClient::SendRequestAndWaitForResponse(const std::string& url, const std::optional<JSONNode>& jsonBody,
                                                     const std::string& userAgentName,
                                                     const Enterprise::Outside::ListBounds& bounds) {
    Enterprise::ThreadedRestCall call(url, userAgentName, RequestTimeout, jsonBody.value_or(JSONNode()));
    call.Start();
    call.WaitForResponse();
    call.CheckForError();
    const std::optional<int> code = ResponseCode(call.ResponseString(), bounds);
    if (!code) return call.ResponseString();
    switch (*code) {
    case 406: throw Enterprise::NotAcceptableRestCallException(false, "406 Not Acceptable");
    case 409: throw Enterprise::NotAcceptableRestCallException(true, "409 Not Acceptable");
    case 412: throw Enterprise::RestCallException("412 Conflict: Version mismatch");
    default:
        // A refused request is no answer: a claim that the backend turned down must not count as confirmed.
        if (*code >= FirstErrorCode) throw Enterprise::RestCallException("{} Refused", *code);
        return call.ResponseString();
    }
}

// The rankings endpoint

// A ranking's rows are under "g" (the world's) and "c" (the country's); a claim's prizes under "pRs", or "rs" in the
// older form of a claim. Nothing else of the reply is bounded but by the door's own bound.
RankingsClient::RankingsClient() : ApiClient("Korvalen.Brisklane.RankingsClient", ReplyBounds()) {}

const Enterprise::Outside::ListBounds& RankingsClient::ReplyBounds() {
    static const Enterprise::Outside::ListBounds bounds{.ByKey = {{"g", MostRowsOfARanking},
                                                                  {"c", MostRowsOfARanking},
                                                                  {ClaimsKey, MostClaimsOfAReply},
                                                                  {"pRs", MostPrizesOfAClaim},
                                                                  {"rs", MostPrizesOfAClaim}}};
    return bounds;
}

void RankingsClient::GetRankings(const Enterprise::TaskFeedback<RankingsReply>& feedback) {
    Get<RankingsReply>(RestPath, SignatureSetting, &RankingsReply::Read, feedback);
}

void RankingsClient::ClaimTournamentReward(const std::vector<std::string>& tournamentIds,
                                           const Enterprise::TaskFeedback<std::string>& feedback) {
    Post(RestPath, GetBody(tournamentIds), SignatureSetting, feedback);
}

JSONNode RankingsClient::GetBody(const std::vector<std::string>& tournamentIds) {
    JSONArray claims;
    for (const std::string& id : tournamentIds) {
        JSONClass claim;
        claim["tId"] = id;
        claims.Add(claim);
    }
    JSONClass body;
    body["rRs"] = claims;
    return body;
}

} // namespace Korvalen::Brisklane
