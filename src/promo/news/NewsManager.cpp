/*
 * Turns the native plugin's news events into readiness flags, close events and the button's
 * current picture. A button update names a file; a new handler reads it on a worker, and
 * GetButtonHandler hands it out only after the read has ended, whether or not it gave any bytes.
 * Both managers listen to the same close event and pick their own by its flag.
 */
#include "promo/news/NewsManager.h"

#include "engine/core/Task.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "platform/native/plugins/PromotionPlugins.h"

#include <algorithm>
#include <cctype>

namespace Korvalen::Enterprise {

JSON_KEYS(ManualNewsData) {
    keys.Add("img", &ManualNewsData::Image);
}

std::shared_ptr<ManualNewsButtonHandler> ManualNewsButtonHandler::Create(std::string buttonImgUrl) {
    auto handler = std::make_shared<ManualNewsButtonHandler>(std::move(buttonImgUrl));
    // The read holds the handler, which the native side may replace before the file has been read.
    Engine::RunOnWorker([handler] { handler->Read(); });
    return handler;
}

void ManualNewsButtonHandler::Read() {
    const std::lock_guard hold(_lock);
    try {
        if (auto bytes = Engine::Files::ReadBytes(_buttonImgUrl, MaxFileBytes); bytes && !bytes->empty())
            _buttonImageData = std::move(bytes);
    } catch (const std::exception&) {
        _buttonImageData.reset();
    }
    // Set last, after success and failure alike: a reader that sees true also sees the finished
    // bytes, and reads them without taking the lock.
    _done.store(true);
}

std::shared_ptr<ManualNewsButtonHandler> ManualNewsInteraction::GetButtonHandler() const {
    return CurrentButtonHandler && CurrentButtonHandler->IsDone() ? CurrentButtonHandler : nullptr;
}

AutoNewsManager::AutoNewsManager(INewsPlugin& newsPlugin) : NewsManager(newsPlugin) {
    NewsPlugin.OnAutoNewsReady.Add(this, [this](bool ready) { SetNewsReady(ready); });
    NewsPlugin.OnNewsClosed.Add(this, [this](bool manual) {
        if (!manual) OnNewsClosedAction.Raise();
    });
}

void AutoNewsManager::OpenNews() {
    NewsPlugin.OpenAutoNews();
    // Opening uses up the ready flag, which stays false until it is reported again.
    SetNewsReady(false);
}

ManualNewsManager::ManualNewsManager(INewsPlugin& newsPlugin) : NewsManager(newsPlugin) {
    NewsPlugin.InitNews();
    NewsPlugin.OnNewsClosed.Add(this, [this](bool manual) {
        if (manual) OnNewsClosedAction.Raise();
    });
    NewsPlugin.OnManualNewsReady.Add(this, [this](bool ready) { SetNewsReady(ready); });
    NewsPlugin.OnManualNewsButtonUpdate.Add(this, &ManualNewsManager::OnManualNewsButtonUpdate);
}

void ManualNewsManager::OpenNews() {
    NewsPlugin.OpenManualNews();
}

void ManualNewsManager::OnButtonImpression() {
    NewsPlugin.OnManualNewsButtonImpression();
}

void ManualNewsManager::OnManualNewsButtonUpdate(const std::string& buttonData) {
    ManualNewsData data;
    try {
        data = Json::ReadOutside<ManualNewsData>(buttonData, "The news button");
    } catch (const Engine::FormatError&) {
        // A malformed update leaves the current picture in place.
        return;
    }
    const std::string image = Json::OrEmpty(data.Image);
    // An empty text is blank too, since all_of holds for no characters. The unsigned char matters,
    // because isspace is undefined for negative values other than EOF.
    const bool isBlank = std::ranges::all_of(image, [](unsigned char c) { return std::isspace(c); });
    if (isBlank) {
        Interaction.CurrentButtonHandler = nullptr;
        return;
    }
    // The same path keeps its handler, so the file is not read again.
    if (Interaction.CurrentButtonHandler && Interaction.CurrentButtonHandler->ButtonImgUrl() == image) return;
    Interaction.CurrentButtonHandler = ManualNewsButtonHandler::Create(image);
}

} // namespace Korvalen::Enterprise
