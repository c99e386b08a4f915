#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BaseMissionController;

/// Pictures a mission: by its own icon, or by the items that it asks for.
class MissionCellIconController : public Engine::Component {
public:
    Ref<Engine::Image> SingleItemMissionIcon;
    Ref<Engine::SceneObject> MultipleItemMissionPanel;
    std::vector<Ref<Engine::Image>> MultipleItemMissionIcons;

    void Show(const BaseMissionController& mission);
    void SetRegularIcon(Engine::Sprite* icon);
    void SetMultipleImages(const std::vector<Engine::Sprite*>& icons);
};

} // namespace Korvalen::Brisklane
