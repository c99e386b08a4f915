#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Korvalen {

/// A loopback server as a slow or hostile one is: a path that begins with "/slow" sends one byte a second for as long
/// as the client listens, "/status/N" answers `Body` with the status N, "/cut" sends part of `Body` and closes the
/// connection, and any other path answers `Body` at once.
class TrickleServer {
public:
    inline static const std::string Body = "pixels";

    TrickleServer() {
        // Enough threads that the server never makes a client wait for another's slow answer.
        _server.new_task_queue = [] { return new httplib::ThreadPool(64); };
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path.starts_with("/status/")) {
                response.status = std::stoi(request.path.substr(8));
                return response.set_content(Body, "image/png");
            }
            if (request.path == "/cut") {
                return response.set_content_provider(Body.size() * 2, "image/png",
                                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                                         if (offset > 0) return false;
                                                         return sink.write(Body.data(), Body.size());
                                                     });
            }
            if (!request.path.starts_with("/slow")) return response.set_content(Body, "image/png");
            response.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink& sink) {
                for (int tenth = 0; tenth < 10; ++tenth) {
                    if (_stopping) return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                return sink.write("x", 1);
            });
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~TrickleServer() {
        _stopping = true;
        _server.stop();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    std::atomic<bool> _stopping = false;
    int _port = 0;
    std::jthread _thread;
};

} // namespace Korvalen
