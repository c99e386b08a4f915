#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// The character screen, on its content.
class CharacterScreenTest : public EngineTest {
protected:
    std::string Tone(std::string_view button) {
        const auto face =
            Need(Root->GetTransform().Find(std::string(button) + "/Face")).Owner().GetComponent<Engine::Image>();
        const Engine::Sprite* sprite = face ? face->Sprite() : nullptr;
        return sprite ? sprite->Name : "none";
    }

    Ref<Engine::SceneObject> Root;
};

TEST_F(CharacterScreenTest, TheWaysToAnEventsOwnScreenAreNeutralNotRed) {
    // Red closes; the pass and the arena each sell or win their character on a screen of their own.
    Root = Spawn("from: TemplatedScenes/CharacterSelection");
    for (const char* button : {"LavaPass", "Arena"})
        EXPECT_EQ(Tone(std::string("Canvas/Content/Offer/") + button), "blue") << button;
}

} // namespace
} // namespace Korvalen::Brisklane
