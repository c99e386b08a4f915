#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "foundation/json/JsonRecord.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Korvalen::Enterprise {

class INewsPlugin;

/// What the native side says the home screen's news button shows: the path of a picture file it has prepared.
struct ManualNewsData {
    Json::Text Image;
    JSON_RECORD(ManualNewsData);
};

/// Reads the news button's picture file on a worker, once. The main thread looks at the bytes only once it is done.
class ManualNewsButtonHandler : public std::enable_shared_from_this<ManualNewsButtonHandler> {
public:
    /// A larger file is not read.
    static constexpr size_t MaxFileBytes = 5'000'000;

    /// Starts reading the file.
    static std::shared_ptr<ManualNewsButtonHandler> Create(std::string buttonImgUrl);
    explicit ManualNewsButtonHandler(std::string buttonImgUrl) : _buttonImgUrl(std::move(buttonImgUrl)) {}

    const std::string& ButtonImgUrl() const { return _buttonImgUrl; }
    bool IsDone() const { return _done.load(); }
    /// None when the file was missing, unreadable, larger than `MaxFileBytes` or empty.
    const std::optional<Engine::Bytes>& ButtonImageData() const { return _buttonImageData; }

private:
    void Read();

    std::string _buttonImgUrl;
    std::optional<Engine::Bytes> _buttonImageData;
    std::atomic<bool> _done = false;
    std::mutex _lock;
};

/// The news button's current picture, as the native side last named it.
class ManualNewsInteraction {
public:
    std::shared_ptr<ManualNewsButtonHandler> CurrentButtonHandler;

    /// None until the current picture has been read.
    std::shared_ptr<ManualNewsButtonHandler> GetButtonHandler() const;
};

/// One kind of news from the native side: whether it is ready, and who waits for it to close.
class NewsManager : public Engine::Trackable {
public:
    INewsPlugin& NewsPlugin;
    bool IsNewsReady() const { return _isNewsReady; }
    void SetNewsReady(bool ready) { _isNewsReady = ready; }
    /// Raised when this kind of news closes.
    Event<> OnNewsClosedAction;

    virtual void OpenNews() = 0;

protected:
    explicit NewsManager(INewsPlugin& newsPlugin) : NewsPlugin(newsPlugin) {}

private:
    bool _isNewsReady = false;
};

/// News that opens by itself, as a pop-up.
class AutoNewsManager final : public NewsManager {
public:
    explicit AutoNewsManager(INewsPlugin& newsPlugin);

    void OpenNews() override;
};

/// News that the player opens from the home screen's button, which shows a picture that the native side names.
class ManualNewsManager final : public NewsManager {
public:
    ManualNewsInteraction Interaction;

    explicit ManualNewsManager(INewsPlugin& newsPlugin);

    void OpenNews() override;
    void OnButtonImpression();
    void OnManualNewsButtonUpdate(const std::string& buttonData);
};

} // namespace Korvalen::Enterprise
