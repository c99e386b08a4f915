/*
 * Runs HTTP transfers without blocking, through a libcurl that is loaded on first use.
 * `Http::Start` queues a transfer under a lock, and the next pump takes it over, checks it, opens
 * it and lets libcurl move it along. An outcome is first recorded on the transfer and only
 * announced by `Update`, which marks it done and runs its callback. Failures of any kind arrive as
 * a response with its `Error` set. Aborting and going offline merely set flags, which the next
 * pump acts on.
 */
#include "engine/io/Http.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace Korvalen::Engine {
namespace {

constexpr long ConnectSeconds = 20;
constexpr long StallSeconds = 60;
constexpr long MaxRedirects = 8;

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

/// The HTTP library, opened when the first transfer starts: a session that sends nothing never maps it, nor the
/// dozens of libraries for protocols, names and certificates that it brings along.
class CurlLibrary {
    // Opened for good: the library keeps state of its own for the whole process.
    void* _handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    // Must stay declared between `_handle` and the function pointers: members are initialised in
    // order of declaration, and `Find` reads the one and may write the other while the pointers
    // below are being filled in.
    std::string _problem = _handle ? "" : dlerror();

    template <class Function>
    Function Find(const char* name) {
        void* found = _handle ? dlsym(_handle, name) : nullptr;
        // Keeps the first problem only. One missing function makes `Get` return null for good, so
        // callers never meet a library that is half there.
        if (!found && _problem.empty()) _problem = fmt::format("The HTTP library lacks {}", name);
        return reinterpret_cast<Function>(found);
    }

public:
    /// None when the library cannot be opened; `Problem` says why.
    static const CurlLibrary* Get() {
        const CurlLibrary& library = Static<CurlLibrary>();
        return library._problem.empty() ? &library : nullptr;
    }
    static const std::string& Problem() { return Static<CurlLibrary>()._problem; }

    decltype(&curl_easy_init) EasyInit = Find<decltype(&curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_setopt) EasySetOption = Find<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) EasyGetInfo = Find<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) EasyError = Find<decltype(&curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_easy_cleanup) EasyCleanup = Find<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_slist_append) ListAppend = Find<decltype(&curl_slist_append)>("curl_slist_append");
    decltype(&curl_slist_free_all) ListFree = Find<decltype(&curl_slist_free_all)>("curl_slist_free_all");
    decltype(&curl_multi_init) MultiInit = Find<decltype(&curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_add_handle) MultiAdd = Find<decltype(&curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) MultiRemove =
        Find<decltype(&curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) MultiPerform = Find<decltype(&curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_poll) MultiPoll = Find<decltype(&curl_multi_poll)>("curl_multi_poll");
    decltype(&curl_multi_info_read) MultiInfoRead = Find<decltype(&curl_multi_info_read)>("curl_multi_info_read");
    decltype(&curl_multi_cleanup) MultiCleanup = Find<decltype(&curl_multi_cleanup)>("curl_multi_cleanup");
};

// A `unique_ptr` calls its deleter for non-null pointers only, and those come from a library that
// did open, so `Get` is not null here.
struct CurlDeleter {
    void operator()(CURL* handle) const { CurlLibrary::Get()->EasyCleanup(handle); }
    void operator()(curl_slist* list) const { CurlLibrary::Get()->ListFree(list); }
};

struct CurlMultiDeleter {
    void operator()(CURLM* multi) const { CurlLibrary::Get()->MultiCleanup(multi); }
};

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(HttpRequest request, Http::Callback onDone)
        : _request(std::move(request)), _onDone(std::move(onDone)) {}

    bool IsDone() const override { return _isDone; }
    // `_progress` stays 0 when the server names no length, so a finished transfer reports 1 by
    // itself.
    float Progress() const override { return _isDone ? 1 : _progress.load(); }
    const HttpResponse& Response() const override { return _response; }
    void Abort() override { _isAborted = true; }

    CURL* Handle() const { return _handle.get(); }
    bool HasOutcome() const { return _hasOutcome; }

    /// Why the transfer must not start or go on; empty when it may.
    std::string_view Obstacle() const {
        if (_isAborted) return "Request aborted";
        if (!Http::IsWebUrl(_request.Url)) return "Only http and https addresses are allowed";
        if (_request.MaxResponseBytes == 0) return "The request names no bound for its response";
        if (!Http::IsOnline()) return "No Internet connection";
        // A line break inside a name or value would end the header early and let the rest pass as
        // a header of its own.
        const auto isMalformed = [](const auto& header) { return HasLineBreak(header.first + header.second); };
        if (HasLineBreak(_request.Method) || std::ranges::any_of(_request.Headers, isMalformed))
            return "Malformed request header";
        return {};
    }

    void Open() {
        _handle.reset(Curl().EasyInit());
        // Lets `CollectOutcomes` get from libcurl's handle back to this object, which therefore
        // must not move while the handle lives.
        SetOption(CURLOPT_PRIVATE, this);
        SetOption(CURLOPT_URL, _request.Url.c_str());
        SetLimits();
        SetContent();
        SetOption(CURLOPT_WRITEFUNCTION, &OnBody);
        SetOption(CURLOPT_WRITEDATA, this);
        SetOption(CURLOPT_HEADERFUNCTION, &OnHeader);
        SetOption(CURLOPT_HEADERDATA, this);
    }

    // Replaces the whole response, so a body or headers that had partly arrived are dropped and no
    // reader takes them for a complete answer.
    void Fail(std::string_view error) {
        _response = {.Error = std::string(error)};
        _hasOutcome = true;
    }

    void Conclude(CURLcode result) {
        // Comes before the result code, since a callback that refuses data makes libcurl report a
        // mere write error. The timeout below covers the total time, the connecting and the stall
        // alike.
        if (_isTooLarge) return Fail("Response too large");
        if (result == CURLE_OPERATION_TIMEDOUT) return Fail("Request timeout");
        if (result != CURLE_OK) return Fail(Curl().EasyError(result));

        long status = 0;
        Curl().EasyGetInfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        // An HTTP error keeps its status, headers and body, and gets the status line as its error,
        // such as "HTTP/1.1 404 Not Found".
        if (_response.IsHttpError()) _response.Error = _statusLine;
        _hasOutcome = true;
    }

    // Called once the handle has left the multi handle. `_isDone` is set before the callback runs,
    // so the callback already sees a finished transfer, and moving the callback out frees what it
    // captured as soon as it has run.
    void Deliver() {
        _handle.reset();
        _isDone = true;
        if (const auto onDone = std::exchange(_onDone, {})) RunLoggingErrors([&] { onDone(_response); });
    }

private:
    /// Opened by the client before a transfer starts.
    static const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

    // libcurl takes the value as an unchecked C variadic argument, so its type must be exactly
    // what the option expects: a number as `long` (hence `1L`) or `curl_off_t`, never a plain
    // `int`.
    template <class Value>
    void SetOption(CURLoption option, Value value) {
        Curl().EasySetOption(Handle(), option, value);
    }

    void SetLimits() {
        SetOption(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http, while one that
        // starts on http may move up. Lowered first because `IsWebUrl` also accepts "HTTPS".
        SetOption(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(_request.Url).starts_with("https") ? "https" : "http,https");
        SetOption(CURLOPT_FOLLOWLOCATION, 1L);
        SetOption(CURLOPT_MAXREDIRS, MaxRedirects);
        SetOption(CURLOPT_NOSIGNAL, 1L);
        SetOption(CURLOPT_QUICK_EXIT, 1L); // an abort must not wait for a name lookup
        SetOption(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.TotalMilliseconds()));
        SetOption(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        // Together with the next line: less than one byte a second on average for `StallSeconds`
        // ends the transfer, even where the total timeout would allow more.
        SetOption(CURLOPT_LOW_SPEED_LIMIT, 1L);
        SetOption(CURLOPT_LOW_SPEED_TIME, StallSeconds);
    }

    void SetContent() {
        if (!_request.Method.empty()) SetOption(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        if (_request.Body) {
            // The size is given because a body may contain zero bytes, at which libcurl would
            // otherwise stop counting. libcurl does not copy the body, so `_request` has to stay
            // unchanged until the handle is gone. An empty body passes "" since a null pointer
            // would make libcurl ask a read callback for data.
            SetOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
            SetOption(CURLOPT_POSTFIELDS, _request.Body->empty() ? "" : AsText(*_request.Body).data());
        }
        AddHeader("Expect:"); // spares a large body the round trip that asks for leave to send it
        for (const auto& [name, value] : _request.Headers) AddHeader(name + ": " + value);
        SetOption(CURLOPT_HTTPHEADER, _headers.get());
    }

    // Appending returns the head of the list, and starts a new list when given null, so ownership
    // is handed over and taken back. The text of the line is copied.
    void AddHeader(const std::string& line) { _headers.reset(Curl().ListAppend(_headers.release(), line.c_str())); }

    static size_t OnBody(char* data, size_t, size_t size, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        Bytes& body = self._response.Body;
        // Checked before anything is stored. With a bound of 10 and 8 bytes held, a piece of 2 is
        // taken, while a piece of 3 makes 11 and returns 0, which tells libcurl to stop.
        self._isTooLarge = body.size() + size > self._request.MaxResponseBytes;
        if (self._isTooLarge) return 0;
        body.insert(body.end(), data, data + size);

        curl_off_t total = 0;
        Curl().EasyGetInfo(self.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) self._progress = static_cast<float>(body.size()) / static_cast<float>(total);
        return size;
    }

    // Called with one header line at a time. The blank line that ends the headers has no colon and
    // is passed over. Only the first colon splits, so "Date: 10:30" gives the value "10:30". The
    // 201st header stops the transfer.
    static size_t OnHeader(char* data, size_t, size_t size, void* transfer) {
        constexpr size_t MaxHeaders = 200;
        auto& self = *static_cast<CurlTransfer*>(transfer);
        HttpHeaders& headers = self._response.Headers;
        const std::string_view line = Trim({data, size});
        if (line.starts_with("HTTP/")) {
            self._statusLine = line;
            headers.clear(); // they were those of a redirect
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        self._isTooLarge = headers.size() > MaxHeaders;
        return self._isTooLarge ? 0 : size;
    }

    HttpRequest _request;
    Http::Callback _onDone;
    HttpResponse _response;
    std::string _statusLine;
    // Used by libcurl without a copy, so it is declared before `_handle`: members are destroyed in
    // reverse order, and the handle goes first.
    std::unique_ptr<curl_slist, CurlDeleter> _headers;
    std::unique_ptr<CURL, CurlDeleter> _handle;
    std::atomic<float> _progress = 0;
    std::atomic<bool> _isAborted = false;
    std::atomic<bool> _isDone = false;
    // Set by the pump, some time before `_isDone`. Not atomic, since only the pumping thread uses
    // it; other threads go by `_isDone`, after which the response no longer changes.
    bool _hasOutcome = false;
    bool _isTooLarge = false;
};

/// Moves all transfers along from the main thread, a little in each frame.
class HttpClient {
public:
    // Takes the handles out while `_multi` still exists, as a transfer that its caller also holds
    // may outlive this client.
    ~HttpClient() {
        for (const auto& transfer : _active) Detach(*transfer);
    }

    std::atomic<bool> IsOnline = true;

    void Add(std::shared_ptr<CurlTransfer> transfer) {
        const std::scoped_lock lock(_newMutex);
        _new.push_back(std::move(transfer));
    }

    void Update() {
        Pump();
        Transfers finished;
        // Finished transfers leave `_active` before any callback runs, because a callback may wait
        // for transfers, which pumps and changes that list.
        std::erase_if(_active, [&](const auto& transfer) {
            if (transfer->HasOutcome()) finished.push_back(transfer);
            return transfer->HasOutcome();
        });
        for (const auto& transfer : finished) transfer->Deliver();
    }

    // Pumps at least once, even when the deadline has passed. Outcomes are recorded here, but
    // callbacks and `IsDone` wait for the next `Update`.
    void Wait(std::chrono::steady_clock::time_point deadline) {
        constexpr int PollMilliseconds = 1;
        while (Pump() && std::chrono::steady_clock::now() < deadline)
            CurlLibrary::Get()->MultiPoll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }

private:
    using Transfers = std::vector<std::shared_ptr<CurlTransfer>>;

    /// Whether anything is still under way.
    bool Pump() {
        {
            // The lock covers just the handover: `_active` belongs to the pumping thread, whereas
            // `_new` may be filled from others.
            const std::scoped_lock lock(_newMutex);
            _active.insert(_active.end(), _new.begin(), _new.end());
            _new.clear();
        }
        for (const auto& transfer : _active)
            if (!transfer->HasOutcome()) StartOrStop(*transfer);
        if (_active.empty() || !_multi) return false;

        int running = 0;
        CurlLibrary::Get()->MultiPerform(_multi.get(), &running);
        CollectOutcomes();
        return running > 0;
    }

    void StartOrStop(CurlTransfer& transfer) {
        if (const std::string_view obstacle = transfer.Obstacle(); !obstacle.empty()) {
            // Detached first, so that libcurl does not go on with a transfer that already has its
            // outcome. One that was never opened has no handle and is left alone.
            Detach(transfer);
            transfer.Fail(obstacle);
        } else if (!CurlLibrary::Get()) {
            transfer.Fail(CurlLibrary::Problem());
        } else if (!transfer.Handle()) {
            transfer.Open();
            if (!_multi) _multi.reset(CurlLibrary::Get()->MultiInit());
            CurlLibrary::Get()->MultiAdd(_multi.get(), transfer.Handle());
        }
    }

    void CollectOutcomes() {
        int waiting = 0;
        while (const CURLMsg* message = CurlLibrary::Get()->MultiInfoRead(_multi.get(), &waiting)) {
            CurlTransfer* transfer = nullptr;
            CurlLibrary::Get()->EasyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The message is read before `Detach`, since removing the handle invalidates it.
            transfer->Conclude(message->data.result);
            Detach(*transfer);
        }
    }

    void Detach(const CurlTransfer& transfer) {
        if (transfer.Handle()) CurlLibrary::Get()->MultiRemove(_multi.get(), transfer.Handle());
    }

    std::unique_ptr<CURLM, CurlMultiDeleter> _multi;
    Transfers _active;
    std::mutex _newMutex;
    Transfers _new;
};

const FrameStep HttpStep(Phase::Messages, [] { Static<HttpClient>().Update(); });

bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // The first match wins when a header was sent more than once.
    for (const auto& [key, value] : Headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

// Sends nothing yet, and does not refuse a bad request: that too comes through the callback, never
// from inside this call. The client shares ownership until delivery, so the result may be dropped.
std::shared_ptr<HttpTransfer> Http::Start(HttpRequest request, Callback onDone) {
    auto transfer = std::make_shared<CurlTransfer>(std::move(request), std::move(onDone));
    Static<HttpClient>().Add(transfer);
    return transfer;
}

Task<HttpResponse> Http::Send(HttpRequest request, Cancellation cancellation) {
    // Also aborts when the waiting task is stopped, which destroys this frame.
    struct AbortOnExit {
        std::shared_ptr<HttpTransfer> Transfer;
        // Harmless after a normal end, as the client no longer looks at a delivered transfer.
        ~AbortOnExit() { Transfer->Abort(); }
    };

    cancellation.ThrowIfCancelled();
    const AbortOnExit running{Start(std::move(request))};
    co_await Until([&running] { return running.Transfer->IsDone(); }).Unless(cancellation);
    co_return running.Transfer->Response();
}

bool Http::IsOnline() {
    return Static<HttpClient>().IsOnline;
}

void Http::SetOnline(bool online) {
    Static<HttpClient>().IsOnline = online;
}

void Http::WaitForTransfers(TimeSpan limit) {
    // Whole milliseconds: a limit of 1.5 ms waits for 1.
    const std::chrono::milliseconds duration(limit.Ticks() / TimeSpan::TicksPerMillisecond);
    Static<HttpClient>().Wait(std::chrono::steady_clock::now() + duration);
}

bool Http::IsWebUrl(std::string_view url) {
    const size_t separator = url.find("://");
    if (separator == std::string_view::npos || url.size() == separator + 3) return false;
    const std::string_view scheme = url.substr(0, separator);
    // Compared as unsigned, since the bytes of UTF-8 letters would be negative in a signed `char`
    // and pass for control characters.
    return (EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

// Done here rather than by the HTTP library, which addresses are built with long before any request, if one is ever
// sent.
std::string Http::Escape(std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        // Unsigned, so that bytes from 0x80 on give an index from 0 to 15: "é" is 0xC3 0xA9 and
        // becomes "%C3%A9". A "/" is escaped as well, so this suits one part of an address, not a
        // whole one.
        const auto byte = static_cast<unsigned char>(letter);
        if (IsUnreserved(letter)) {
            escaped += letter;
        } else {
            escaped += '%';
            escaped += Digits[byte >> 4];
            escaped += Digits[byte & 0xf];
        }
    }
    return escaped;
}

std::string Http::Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        // Needs both digits within the text. "%41" gives 4 * 16 + 1 = 65, an "A", while "%4" at
        // the end and "%zz" stay as they are, and so does "+".
        const int high = text[at] == '%' && at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
        if (low < 0) {
            plain += text[at];
            continue;
        }
        plain += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return plain;
}

} // namespace Korvalen::Engine
