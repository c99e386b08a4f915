#pragma once

#include "foundation/json/JSONNode.h"
#include "foundation/threading/TaskFeedback.h"
#include "foundation/util/OutsideValues.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {
class ThreadExecutor;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

struct RankingsReply;

/// A query string built one parameter at a time, each value percent-encoded.
class UrlBuilder {
public:
    explicit UrlBuilder(std::string baseUrl);

    UrlBuilder& AddQueryParameter(const std::string& name, const std::string& value);
    bool HasQueryParameters() const;
    const std::string& ToString() const { return _url; }

private:
    std::string _url;
};

/// A client of the backend's signed endpoints. Each instance has a worker thread of its own that runs its requests one
/// after another; the callbacks come back on the thread that made the request, which must keep running its looper,
/// with the reply's text for its handler to read through its record (`Json::ReadOutside`).
class ApiClient {
public:
    static constexpr TimeSpan RequestTimeout = TimeSpan::FromTicks(120 * TimeSpan::TicksPerSecond);
    /// Shared by every client; callers set it just before each request.
    static std::string& BaseUrl();

    /// Sent as "acId" when set.
    std::optional<std::string> EncodedAccountId;

    virtual ~ApiClient();

    /// `signatureSetting` names the setting that holds the signing constant.
    void Get(const std::string& restPath, const std::string& signatureSetting,
             const Enterprise::TaskFeedback<std::string>& feedback);
    void Post(const std::string& restPath, const JSONNode& body, const std::string& signatureSetting,
              const Enterprise::TaskFeedback<std::string>& feedback);
    /// A GET whose reply `read` makes into its record on the worker, so that a reply of thousands of rows costs no
    /// frame of the thread that asked; a reply that `read` refuses whole reaches `OnError`.
    template <class Reply>
    void Get(const std::string& restPath, const std::string& signatureSetting, Reply (*read)(std::string_view),
             const Enterprise::TaskFeedback<Reply>& feedback);

    std::string GetUrl(const std::string& restPath, const std::string& signatureSetting) const;
    static std::string GetSignature(const std::string& timestamp, const std::string& signatureSetting);
    /// On the worker: blocks until the answer is in, and gives its text; throws for a failure, for a text that is no
    /// document, and for a refusal, which the reply's code tells, read with no list or map of it past its bound of
    /// `bounds`.
    static std::string SendRequestAndWaitForResponse(const std::string& url, const std::optional<JSONNode>& jsonBody,
                                                     const std::string& userAgentName,
                                                     const Enterprise::Outside::ListBounds& bounds);

protected:
    /// `bounds` bound every list and map of the endpoint's answers, as they are read: the most that its screens show
    /// of one, or that its reader uses.
    ApiClient(std::string executorName, Enterprise::Outside::ListBounds bounds);

private:
    /// `onWorker` is handed the reply's text on the worker, before the feedback hears of it; what it throws is an
    /// error.
    void MakeRequest(const std::string& restPath, std::optional<JSONNode> body, const std::string& signatureSetting,
                     const Enterprise::TaskFeedback<std::string>& feedback,
                     std::function<void(const std::string&)> onWorker = {});

    std::unique_ptr<Enterprise::ThreadExecutor> _executor;
    Enterprise::Outside::ListBounds _bounds;
};

/// The rankings endpoint: the race rankings, and the claim of weekly-race rewards.
class RankingsClient : public ApiClient {
public:
    static constexpr const char* RestPath = "/rest/apps/rankings/v1/users";
    static constexpr const char* SignatureSetting = "signing.rankings";
    /// The rows of one ranking that are read: the best and the player's neighbours below them, which its screen shows
    /// however far the player scrolls. A longer list is read no further.
    static constexpr std::size_t MostRowsOfARanking = 200;
    /// The claims of finished tournaments that are read: the game pays the first that it has not paid, and remembers
    /// fewer paid ones than this.
    static constexpr std::size_t MostClaimsOfAReply = 65;
    static constexpr const char* ClaimsKey = "rRs";
    /// The prizes of one claim that are read: a prize pays one currency, and the game has far fewer.
    static constexpr std::size_t MostPrizesOfAClaim = 16;

    RankingsClient();

    /// The lists of its replies that are read, each to its bound, by the keys that hold them.
    static const Enterprise::Outside::ListBounds& ReplyBounds();

    void GetRankings(const Enterprise::TaskFeedback<RankingsReply>& feedback);
    void ClaimTournamentReward(const std::vector<std::string>& tournamentIds,
                               const Enterprise::TaskFeedback<std::string>& feedback);
    static JSONNode GetBody(const std::vector<std::string>& tournamentIds);
};

template <class Reply>
void ApiClient::Get(const std::string& restPath, const std::string& signatureSetting, Reply (*read)(std::string_view),
                    const Enterprise::TaskFeedback<Reply>& feedback) {
    // Filled on the worker before the finish is posted to the thread that asked, which then takes it.
    auto readReply = std::make_shared<std::optional<Reply>>();
    const Enterprise::TaskFeedback<std::string> text(
        feedback.OnStart, feedback.OnCancel,
        [readReply, finish = feedback.OnFinish](std::string) {
            if (finish) finish(std::move(**readReply));
        },
        feedback.OnError);
    MakeRequest(restPath, std::nullopt, signatureSetting, text,
                [readReply, read](const std::string& reply) { *readReply = read(reply); });
}

} // namespace Korvalen::Brisklane
