/*
 * Keeps the home screen's news button in step with the handler that the news manager currently
 * offers. Refresh runs every frame and returns early unless the handler has changed. New picture
 * bytes are decoded in a task and then shown, with the default picture standing in when there are
 * no bytes or they are refused. The remembered handler and bytes prevent repeated work, and Clear
 * forgets them, so the next Refresh starts afresh.
 */
#include "ui/home/ManualNewsButtonController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Log.h"
#include "engine/render/PictureBound.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "promo/news/NewsManager.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

namespace {

/// The button is a square of 160 units on home, some 180 pixels on a 1080x2400 screen.
constexpr Engine::PictureBound Bound{
    .MaxSide = 1024, .MaxPixels = 1024 * 1024, .MaxFileBytes = Enterprise::ManualNewsButtonHandler::MaxFileBytes};

} // namespace

DESCRIBE(ManualNewsButtonController, Engine::Component) {
    REQUIRED(RawImageComponent);
    REQUIRED(DefaultImage);
    REQUIRED(GameActionButton);
}

// Only a pointer is kept, so the manager must outlive this component's use of it. Until this call,
// Refresh does nothing.
void ManualNewsButtonController::Initialize(Enterprise::ManualNewsManager& news) {
    _manualNewsManager = &news;
    Refresh();
}

bool ManualNewsButtonController::IsShown() const {
    return GameActionButton->IsEnabled();
}

void ManualNewsButtonController::OnActivated() {
    // Forgetting the handler makes Refresh show the picture anew, which counts as another
    // impression.
    Clear();
    Refresh();
}

void ManualNewsButtonController::OnDeactivated() {
    Clear();
}

void ManualNewsButtonController::Clear() {
    // Stopped first, so that a decode still under way does not bring the button back after it was
    // cleared.
    _loading.Stop();
    GameActionButton->SetEnabled(false);
    RawImageComponent->SetEnabled(false);
    // The image lets go of the sprite before the members below release it.
    RawImageComponent->SetSprite(nullptr);
    _currentButtonHandler = nullptr;
    _currentButtonImage.reset();
    _currentButtonImageTexture = nullptr;
    _currentButtonSprite = nullptr;
}

void ManualNewsButtonController::Show(Engine::Sprite* picture) {
    GameActionButton->SetEnabled(picture != nullptr);
    RawImageComponent->SetEnabled(picture != nullptr);
    RawImageComponent->SetSprite(picture);
    if (picture && _manualNewsManager) _manualNewsManager->OnButtonImpression();
}

Engine::Task<std::shared_ptr<Engine::Texture>> ManualNewsButtonController::LoadTexture(Engine::Bytes bytes) {
    // The task owns its bytes, so they stay valid while it waits, even if the handler goes away.
    Engine::BoundedPicture picture = co_await Engine::DecodeOnWorker(std::move(bytes), Bound);
    if (!picture.Pixels) {
        Engine::Log::Warning(fmt::format("The news button's picture is refused: {}", picture.Refusal));
        co_return nullptr;
    }
    co_return std::make_shared<Engine::Texture>(std::move(*picture.Pixels));
}

void ManualNewsButtonController::Refresh() {
    if (!_manualNewsManager) return;
    const auto handler = _manualNewsManager->Interaction.GetButtonHandler();
    if (handler == _currentButtonHandler) return;
    _currentButtonHandler = handler;
    if (!handler) return Clear();

    const std::optional<Engine::Bytes>& bytes = handler->ButtonImageData();
    // A new handler with the same bytes keeps the picture, or the load already under way, and adds
    // no impression.
    if (bytes && _currentButtonImage && *bytes == *_currentButtonImage) return;
    _currentButtonImage = bytes;
    // Ends the load of the older picture, which could otherwise finish later and replace the newer
    // one. Until the new one is decoded, the button stays as it was.
    _loading.Stop();
    if (!bytes) return Show(DefaultImage);
    _loading = ShowPicture(*bytes);
}

Engine::Task<> ManualNewsButtonController::ShowPicture(Engine::Bytes bytes) {
    std::shared_ptr<Engine::Texture> texture = co_await LoadTexture(std::move(bytes));
    // Bytes that are no picture show the default picture rather than an empty one.
    _currentButtonSprite = texture ? Engine::Sprite::Create(texture) : nullptr;
    // Moved only after the sprite has been created from it.
    _currentButtonImageTexture = std::move(texture);
    Show(_currentButtonSprite ? _currentButtonSprite.get() : DefaultImage);
}

} // namespace Korvalen::Brisklane
