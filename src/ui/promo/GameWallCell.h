#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/core/Task.h"
#include "engine/core/math/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvalen::Engine {
class Camera;
class Image;
class Material;
class Sprite;
class Text;
class Texture;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class GameWallOffer;
class IDownloadManager;
class IPreferences;
struct PromoOfferEventData;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskGameWallHelper;
class GameActionButton;

namespace GameWallEvents {
using CellImpressionHandler = std::function<void(const Enterprise::PromoOfferEventData&)>;
/// The picture of a built-in game by its id, or null.
using CellGetImageHandler = std::function<Engine::Sprite*(const std::string& offerId)>;
} // namespace GameWallEvents

/// One tile of the game wall. A tap fires `GameWall` with the tile's offer and place.
class GameWallCell : public Engine::UiBehaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr const char* DefaultName = "Korvalen Game";

    Ref<Engine::Image> Icon;
    Engine::Sprite* DefaultIcon = nullptr;
    /// May be left out.
    Ref<Engine::Text> Label;
    Ref<GameActionButton> Button;
    Engine::Camera* Camera = nullptr;
    GameWallEvents::CellGetImageHandler ImageHandler;
    /// Row (x) and column (y).
    Vector2Int Index{0};
    std::shared_ptr<Enterprise::GameWallOffer> CellData;

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    virtual void OnUpdate();
    virtual void Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                      Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences,
                      Vector2Int index, Engine::Camera* camera);
    virtual void Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                         Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences);
    /// After the app comes back: the player may have installed an app meanwhile.
    virtual void ResumeState() {}

    float PressParam() const { return _pressParam; }
    /// Whether the icon shows the offer's own picture yet.
    bool HasLoadedIcon() const { return _iconTexture != nullptr; }

protected:
    void StartLoadingIcon(Enterprise::IDownloadManager* downloadManager);
    void StopLoadingIcon() { _iconLoading.Stop(); }

private:
    Engine::Task<> LoadIcon(Enterprise::IDownloadManager* downloadManager, std::string url);

    Engine::Task<> _iconLoading;
    std::shared_ptr<Engine::Texture> _iconTexture;
    std::shared_ptr<Engine::Sprite> _iconSprite;
    float _pressParam = 0;
    bool _isPressed = false;
};

/// Shows the download mark of an app that is not installed, with the ad label when the wall wants one.
class GameWallCellDownload : public GameWallCell {
public:
    /// May be left out.
    Ref<Engine::Image> DownloadIcon;
    Engine::Sprite* DownloadIconWithAd = nullptr;
    /// The word "ad" in the player's language, shown on the mark with the ad label. May be left out.
    Ref<Engine::SceneObject> AdLabel;

    void ResumeState() override { CheckInstalled(); }

protected:
    void SetUpDownloadIcon(bool isAdLabelOnGameWall, bool hideWhenInstalled);
    void CheckInstalled();

private:
    bool _hideWhenInstalled = false;
};

class GameWallCellAd : public GameWallCellDownload {
public:
    void Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
              Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences, Vector2Int index,
              Engine::Camera* camera) override;
    void Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                 Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences) override;
};

class GameWallCellApp : public GameWallCellDownload {
public:
    void Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
              Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences, Vector2Int index,
              Engine::Camera* camera) override;
    void Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                 Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences) override;
};

class GameWallCellCrossPromo : public GameWallCellDownload {
public:
    Ref<Engine::SceneObject> Badge;

    void Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
              Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences, Vector2Int index,
              Engine::Camera* camera) override;
    void Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                 Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences) override;
};

class GameWallCellMiniGame : public GameWallCell {
public:
    Ref<Engine::SceneObject> Badge;
    Ref<Engine::SceneObject> LevelLock;
    Ref<Engine::SceneObject> CurrencyLock;
    Ref<Engine::SceneObject> AdLock;
    Engine::Material* GreyIconMaterial = nullptr;

    void Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
              Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences, Vector2Int index,
              Engine::Camera* camera) override;
};

/// The wall's gold bars: the amount while they can be taken, else the time until they can.
class GameWallCellReward : public GameWallCell {
public:
    Ref<Engine::SceneObject> RewardActive;
    Ref<Engine::Text> CurrencyAmount;
    Ref<Engine::SceneObject> RewardInactive;
    Ref<Engine::Text> TimerText;
    int RewardAmount = 0;
    /// Set by the panel before `Init`.
    BrskGameWallHelper* GameWallHelper = nullptr;

    void Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
              Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences, Vector2Int index,
              Engine::Camera* camera) override;
    void OnUpdate() override { CheckAndAdjustVisibility(); }
    void ConsumeReward();
    void CheckAndAdjustVisibility();
};

} // namespace Korvalen::Brisklane
