/*
 * Runs a character with its animation machine, props, materials and sounds through whole scenes,
 * and checks what can be observed from outside: events heard, states, active objects and shared
 * materials. The fixture loads one hero and attaches the props to it. Tests ask for actions
 * through the animation controller and then play frames, since the results show only as the
 * manager is stepped. Events write their names into one list, so a missing, doubled or misplaced
 * event shows up as a wrong sequence.
 */
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterOutlineController.h"
#include "character/model/CharacterRimLightController.h"
#include "character/model/HelmetAddOnController.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/transports/BicycleController.h"
#include "character/props/transports/SkateboardController.h"
#include "character/props/transports/SurfboardController.h"
#include "data/collection/TransportData.h"
#include "media/audio/AudioEventManager.h"
#include "meta/collection/Character3DManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Controller = MainCharacterAnimationController;
using Action = Controller::Action;
using HitAction = Controller::HitAction;

/// The shipped character, with the shipped machine and props.
class CharacterTest : public EngineTest {
protected:
    // Order matters here: the list is assigned before Init, and "orrin" is loaded from the manager
    // only after that. The props are attached last, as they need a hero to go to.
    CharacterTest() {
        Audio::AudioEventManager::Init(16);
        Characters.CharacterList = Engine::Assets::Load<CharacterCustomizationList>("Data/CharacterList");
        Characters.Init();
        Hero = Characters.LoadNewCharacter("orrin");
        Hero->AttachPropsController(Characters.CharacterPropsController);
    }

    // Steps whole frames at 60 a second, rounded up, so 0.25 seconds are 15 frames and any time
    // above zero is at least one. The late update follows the update within each frame.
    void Play(float seconds) {
        for (int frame = 0; frame < Math::CeilToInt(seconds * 60); ++frame) {
            Frames();
            Characters.OnUpdate();
            Characters.OnLateUpdate();
        }
    }

    // The reset clears what an earlier round of a loop left behind; the 12 frames after it let the
    // start action take hold before a test asks for more.
    void StartRunning() {
        Hero->Reset();
        Control().SetAnimationAction(Action::Start);
        Play(0.2f);
    }

    /// Has the event write its name into `Heard`.
    void Listen(Event<>& event, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event fires.
        // Listeners stay on for the whole test, so loops must empty `Heard` between rounds.
        event.Add(&Characters, [this, name] { Heard.push_back(name); });
    }

    Controller& Control() const { return *Hero->MainCharacterAnimationController; }
    CharacterAnimationEvents& Events() const { return *Hero->CharacterAnimationEvents; }
    CharacterPropsController& Props() const { return *Characters.CharacterPropsController; }
    // Looks at the first layer alone; what other layers play does not show here.
    std::string State() const { return Hero->AnimationStateMachine->Layers[0].CurrentState->Name; }

    // Declared before `Hero`, and so destroyed after it.
    Character3DManager Characters;
    Ref<CharacterInstance> Hero;
    std::vector<std::string> Heard;
};

// Asks the whole hierarchy, so a component below an inactive parent counts as hidden even if its
// own object is active.
bool IsShown(const Engine::Component& component) {
    return component.Owner().IsActiveInHierarchy();
}

/// Whether the line from `from` to `to` passes through the ellipsoid, or starts inside it.
bool IsBlocked(Vector3 from, Vector3 to, Vector3 centre, Vector3 radii) {
    // Dividing by the radii turns the ellipsoid into a unit ball, and the rest solves for the
    // share of the way at which the line meets it. From (0, 0, 2) to (0, 0, -2) with radii of 1
    // and the centre at 0: a = 16, b = -16, c = 3, the discriminant is 64, and the line enters at
    // (16 - 8) / 32 = 0.25.
    const Vector3 start = (from - centre) / radii, way = (to - from) / radii;
    const float c = glm::dot(start, start) - 1;
    if (c <= 0) return true;
    const float a = glm::dot(way, way), b = 2 * glm::dot(start, way);
    const float discriminant = b * b - 4 * a * c;
    // The nearer hit must lie before `to`, and b < 0 means that the line heads towards the ball
    // rather than away from it. If both points are the same, the discriminant is 0 and the
    // division by a = 0 is never reached.
    return discriminant > 0 && (-b - std::sqrt(discriminant)) / (2 * a) < 1 && b < 0;
}

TEST_F(CharacterTest, TheMachineHasEveryParameterThatTheGameSets) {
    // Parameters are looked up by the enum's own names, so renaming an enumerator without the
    // machine's parameter, or the other way round, fails here with a negative index.
    for (const auto parameter : Engine::EnumValues<Controller::Parameter>())
        EXPECT_GE(Hero->AnimationStateMachine->FindParameterIndex(Engine::EnumName(parameter)), 0)
            << Engine::EnumName(parameter);
}

TEST_F(CharacterTest, EveryIntroEndsOnceAndOnItsTransport) {
    Listen(Events().OnIntroStart, "start");
    Listen(Events().OnIntroEnd, "end");
    for (const auto transport : {TransportType::None, TransportType::Bicycle, TransportType::Skate}) {
        Hero->Reset();
        Heard.clear();
        Control().SetHasSelectedTransport(transport != TransportType::None);
        Control().SetSelectedTransport(transport);
        Control().SetAnimationAction(Action::Intro);
        Play(0.5f);
        // A slide asked for in the middle of the intro must not cut it short, end it twice or
        // leave the character in another state than the run.
        Control().SetAnimationAction(Action::Duck);
        Play(1.6f);

        EXPECT_THAT(Heard, testing::ElementsAre("start", "end"));
        EXPECT_EQ(State(), "Run");
        EXPECT_EQ(IsShown(*Props().BicycleController), transport == TransportType::Bicycle);
        EXPECT_EQ(IsShown(*Props().SkateboardController), transport == TransportType::Skate);
    }
}

TEST_F(CharacterTest, LeavingDuringTheIntroDoesNotStartTheRun) {
    Listen(Events().OnIntroEnd, "end");
    Control().SetAnimationAction(Action::Intro);
    Play(0.5f);
    Hero->Reset();
    // The intro is over within 2.1 seconds in the test above, so 0.5 and 2 seconds are enough for
    // a leftover end event to be heard.
    Play(2);
    EXPECT_THAT(Heard, testing::IsEmpty());
}

TEST_F(CharacterTest, EveryCrashAndFallEndsOnceWhateverElseIsAsked) {
    Listen(Events().OnCrashEnd, "crash");
    Listen(Events().OnFallEnd, "fall");
    // Asks for a lane change and for boarding shortly after the hit or fall, then waits long
    // enough for a second end event to come. The exchange hands the list over and leaves it empty
    // for the next round.
    const auto playOut = [this] {
        Play(0.1f);
        Control().SetAnimationAction(Action::Left);
        Control().StartBoarding(true, false);
        Play(3);
        return std::exchange(Heard, {});
    };

    using enum HitAction;
    for (const HitAction hit : {Crash, CrashSmall, CrashSide, CrashLarge, OutOfBreath}) {
        StartRunning();
        Control().SetAnimationAction(Action::Hit);
        // The kind of hit is set after the action but before any frame is played, so the machine
        // sees both together.
        Control().SetAnimationHitAction(hit);
        EXPECT_THAT(playOut(), testing::ElementsAre("crash")) << static_cast<int>(hit);
    }
    for (const Action fall : {Action::Fall, Action::FallLava, Action::FallRelic}) {
        StartRunning();
        Control().SetAnimationAction(fall);
        EXPECT_THAT(playOut(), testing::ElementsAre("fall")) << static_cast<int>(fall);
    }
}

TEST_F(CharacterTest, ASlideLastsThroughALaneChangeWhichDoesNotPlayLate) {
    Listen(Events().OnDuckStart, "down");
    Listen(Events().OnDuckEnd, "up");
    StartRunning();
    Control().SetAnimationAction(Action::Duck);
    Play(0.2f);
    Control().SetAnimationAction(Action::Left);
    Play(0.4f);
    // 0.6 seconds into the slide, with the lane change asked for at 0.2, the slide must not have
    // ended.
    EXPECT_THAT(Heard, testing::ElementsAre("down"));

    Play(0.25f);
    EXPECT_THAT(Heard, testing::ElementsAre("down", "up"));
    // Had the lane change been kept waiting, it would play now, after the slide, instead of the
    // run.
    EXPECT_EQ(State(), "Run");
}

TEST_F(CharacterTest, ABicycleThatWasPutAwayComesBackAndLeavesByItself) {
    StartRunning();
    Props().Reset(TransportType::None);
    Control().AttachBicycle();
    Play(1);
    EXPECT_TRUE(IsShown(*Props().BicycleController));
    // An active object is not enough: with its root joint scaled to nothing, the bicycle would be
    // shown but could not be seen.
    EXPECT_FALSE(Props().BicycleController->IsRootJointScaleCollapsed());

    Props().Reset(TransportType::Bicycle);
    Play(0.5f);
    EXPECT_TRUE(IsShown(*Props().BicycleController));

    Control().DetachBicycle();
    Play(0.5f);
    EXPECT_FALSE(IsShown(*Props().BicycleController));
}

TEST_F(CharacterTest, OnlyTheWorldsOwnBoardIsShown) {
    const auto shownProps = [this] {
        return std::ranges::count_if(Props().CharacterPropsControllers,
                                     [](const auto& prop) { return IsShown(*prop); });
    };
    // An unknown trigger is answered with false and must not bring out any prop.
    EXPECT_FALSE(Props().PlayProp("NoSuchTrigger"));
    EXPECT_EQ(shownProps(), 0);

    for (const bool isSurfing : {false, true}) {
        // Puts away the board of the round before, without which the count of one below would not
        // hold. The world is set before attaching, as that is when the board is chosen.
        Props().Reset(TransportType::None);
        Props().IsInSurfWorld = isSurfing;
        Props().AttachBoard();
        EXPECT_EQ(shownProps(), 1);
        EXPECT_EQ(IsShown(*Props().SurfboardController), isSurfing);
    }
}

TEST_F(CharacterTest, ASkinReplacesTheLastOneAndTheOtherTransportKeepsItsDefault) {
    // Lets a frame pass before looking, so that the count is taken after the change of skin has
    // settled. Inactive objects are included because no board has been attached and shown here.
    const auto boardMeshes = [this] {
        Frames();
        return Props().SkateboardController->BoardJointTransform->GetComponentsInChildren<Engine::MeshRenderer>(
            Engine::Search::IncludeInactive);
    };
    for (const TransportData* item : Engine::Assets::Require<TransportCustomizationList>("Data/TransportList").List) {
        Props().TrySetSkin(item, false);
        const bool isBoard = item->TransportType == TransportType::Skate;
        ASSERT_EQ(boardMeshes().size(), 1u);
        // An item for another transport sends the board back to its default mesh, even if the item
        // before it had put a different skin on.
        EXPECT_EQ(boardMeshes().front()->GetMesh()->Name, isBoard ? item->Name : "DuckBoard");
    }
}

/// Swaps a field of a shared asset for the length of a test.
template <class T>
class Swapped {
public:
    // The old value is moved out as the new one goes in, and the destructor puts it back even when
    // an assertion or exception leaves the scope early. The field is held by reference and must
    // outlive this object.
    Swapped(T& field, T value) : _field(field), _kept(std::exchange(field, std::move(value))) {}
    ~Swapped() { _field = std::move(_kept); }

private:
    T& _field;
    T _kept;
};

TEST_F(CharacterTest, ASkinThatFailsToLoadLeavesTheOldOneOnAndIsTriedAgain) {
    std::vector<TransportData*> boards;
    for (TransportData* item : Engine::Assets::Require<TransportCustomizationList>("Data/TransportList").List)
        if (item->TransportType == TransportType::Skate) boards.push_back(item);
    // One board to wear and another that fails are needed.
    ASSERT_GE(boards.size(), 2u);
    const auto boardMeshes = [this] {
        Frames();
        std::vector<std::string> names;
        for (const auto& mesh :
             Props().SkateboardController->BoardJointTransform->GetComponentsInChildren<Engine::MeshRenderer>(
                 Engine::Search::IncludeInactive))
            names.push_back(mesh->GetMesh()->Name);
        return names;
    };
    Props().TrySetSkin(boards[0], false);
    {
        // The path leads to no asset, so the load throws. The scope's end restores the real
        // template before the second try.
        const Swapped unfinished(boards[1]->Template, {"Transports/Nowhere"});
        EXPECT_ANY_THROW(Props().TrySetSkin(boards[1], false));
        EXPECT_THAT(boardMeshes(), testing::ElementsAre(boards[0]->Name));
    }
    // If the failed skin had been remembered as the current one, this call could take it as
    // already on and change nothing.
    Props().TrySetSkin(boards[1], false);
    EXPECT_THAT(boardMeshes(), testing::ElementsAre(boards[1]->Name));
}

TEST_F(CharacterTest, ACharacterThatFailsToLoadLeavesTheOldModelAndIsTriedAgain) {
    // Held so that the test can tell afterwards whether the old model is still alive, not merely
    // still pointed to.
    const Ref<Character3DReference> before = Hero->CharacterData;
    CharacterData& outfit = *Characters.CharacterList->GetById("smart_penguin_orrin");
    {
        std::vector<AssetReference> addOns = outfit.Addons;
        // The broken add-on goes in front of the real one, so the load fails with the outfit only
        // partly built.
        addOns.insert(addOns.begin(), {"Characters/Nowhere"});
        const Swapped unfinished(outfit.Addons, addOns);
        EXPECT_ANY_THROW(Hero->Load(outfit, false));
        // A destruction put off to the end of the frame would show only after this.
        Frames();
        EXPECT_TRUE(before);
        EXPECT_EQ(Hero->CharacterData.Get(), before.Get());
        EXPECT_EQ(Hero->GetCustomization().Id, "orrin");
    }
    // Exactly one add-on: the failed try must have left nothing behind that is counted again.
    EXPECT_EQ(Hero->Load(outfit, false)->LoadedAddOns.size(), 1u);
    EXPECT_EQ(Hero->GetCustomization().Id, "smart_penguin_orrin");
}

TEST_F(CharacterTest, TheHelmetHidesGlassesAndASuitsGlassesKeepThemHidden) {
    const auto model = Characters.LoadNewCharacter("smart_penguin_orrin")->CharacterData;
    const AddOnController& glasses = *model->LoadedAddOns.at(0);
    EXPECT_FALSE(model->Helmet->IsVisible());

    model->OnHelmetShow();
    // With true the glasses stay hidden after the helmet is gone; only the call with false brings
    // them back.
    model->OnHelmetHide(true);
    EXPECT_FALSE(IsShown(glasses));
    model->OnHelmetHide(false);
    EXPECT_TRUE(IsShown(glasses));
}

TEST_F(CharacterTest, EveryCharacterOfTheCatalogueLoads) {
    for (const std::string& id : Characters.CharacterList->GetAllIds())
        EXPECT_NO_THROW(Hero->Load(*Characters.CharacterList->GetById(id), false)) << id;
    EXPECT_FALSE(Hero->CharacterPropsController());
}

TEST_F(CharacterTest, TheFaceIsLeftOutOnlyWhereTheHeadHidesAllOfIt) {
    // The head's ball at rest (Models/Cast/Figure), a little within its flat faces; nothing else is taken to hide.
    const Vector3 head{0, 0.9f, 0}, headRadii = Vector3{0.31f, 0.27f, 0.27f} * 0.96f;
    const Character3DReference& model = *Hero->CharacterData;
    const Engine::SkinnedMeshRenderer& face = *model.FaceRenderer;
    // Judged from the head's bone, about the way the face looks.
    const Vector3 bone =
        Math::TransformPoint(model.GetTransform().WorldToLocal(), model.CharacterRigController->HeadJoint->Position());
    for (const char* id : {"orrin", "lumi", "bodo", "pip", "ferro", "nell", "Robber"}) {
        const auto& vertices =
            Engine::Assets::Require<Engine::Mesh>(fmt::format("Models/Faces/{}", id)).Data().Vertices;
        float widest = 0;
        for (const float distance : {1.2f, 2.0f, 4.0f, 1000.0f}) {
            for (int pitch = -90; pitch <= 90; pitch += 3) {
                for (int yaw = 0; yaw < 360; yaw += 3) {
                    const Vector3 viewer = bone + distance * (Math::Euler(pitch, yaw, 0) * Math::Forward);
                    const float angle = Math::Angle(viewer - bone, face.Front);
                    // Only the widest angle matters, so directions that cannot raise it skip the
                    // costly test of every vertex. There are 61 * 120 = 7320 directions for each
                    // of the four distances.
                    if (angle <= widest) continue;
                    const auto shows = [&](Vector3 vertex) { return !IsBlocked(vertex, viewer, head, headRadii); };
                    // A single vertex in view is enough for the face to count as seen from there.
                    if (std::ranges::any_of(vertices, shows)) widest = angle;
                }
            }
        }
        // If a face could be seen at a wider angle than this limit, leaving it out beyond the
        // limit would be noticeable. The hero's one limit has to do for all the faces listed.
        EXPECT_LE(widest, face.SeenWithin) << id;
    }
}

TEST_F(CharacterTest, BotsGetInstancesAndMaterialsOfTheirOwn) {
    const auto racer = Characters.LoadOrRepositionCharacter("orrin", {}, BotType::Race);
    const auto rival = Characters.LoadOrRepositionCharacter("orrin", {}, BotType::ObstacleArena, true);
    EXPECT_NE(racer, Hero);
    // Asking again for the race bot gives the same instance back, whereas the arena call below,
    // with its last argument true, gives a new one each time.
    EXPECT_EQ(Characters.LoadOrRepositionCharacter("orrin", {}, BotType::Race), racer);
    EXPECT_NE(Characters.LoadOrRepositionCharacter("orrin", {}, BotType::ObstacleArena, true), rival);
    EXPECT_FALSE(rival->CharacterData->Helmet || rival->CharacterData->SpeedPS);

    racer->CharacterData->RimLightController->SetAlpha(0.5f);
    const Engine::Material& ghost = *racer->CharacterData->BodyRenderer->SharedMaterial();
    // The alpha goes into the colour channels: 0.5 multiplies red, green and blue, while the
    // colour's own alpha stays 1.
    EXPECT_EQ(ghost.GetColor("_MultiplyColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(racer->CharacterData->FaceRenderer->SharedMaterial(), &ghost) << "the face fades with the body";
    EXPECT_NE(Hero->CharacterData->BodyRenderer->SharedMaterial()->Shader(), ghost.Shader());
}

TEST_F(CharacterTest, ABotMayBeDestroyedByItsOwnAnimation) {
    const auto bot = Characters.LoadNewCharacter("pip", BotType::ObstacleArena);
    // The handler destroys the bot from within the bot's own event, so the code that steps the
    // characters has to cope with one vanishing under it.
    bot->CharacterAnimationEvents->OnObstacleArenaBotOutroAnimationEnd.Add(&Characters,
                                                                           &Character3DManager::DestroyBots);
    bot->MainCharacterAnimationController->SetIsBot(true);
    bot->MainCharacterAnimationController->SetAnimationAction(Action::ObstacleArenaRunEnd);
    Play(2);

    // The reference turns false once its object is destroyed, though the test still holds it.
    EXPECT_FALSE(bot);
    EXPECT_THAT(Characters.LoadedCharacters(), testing::ElementsAre(Hero));
}

TEST_F(CharacterTest, TheTutorialsOutlineGoesWithItsState) {
    const Character3DReference& model = *Hero->CharacterData;
    // Kept as pointers, so that the end of the test can ask for the very same shared materials and
    // not just equal ones.
    const Engine::Material *normal = model.BodyRenderer->SharedMaterial(), *face = model.FaceRenderer->SharedMaterial();
    Control().SetAnimationTutorialAction(Controller::TutorialAction::CharacterStart);
    Play(0.2f);
    EXPECT_TRUE(model.BodyRenderer->SharedMaterial()->Shader()->HasOutlinePass);
    EXPECT_TRUE(model.FaceRenderer->SharedMaterial()->Shader()->HasOutlinePass) << "round the muzzle too";

    Hero->Reset();
    // No frame is played after the reset, so the outline has to go at once.
    EXPECT_EQ(model.BodyRenderer->SharedMaterial(), normal);
    EXPECT_EQ(model.FaceRenderer->SharedMaterial(), face);
}

TEST_F(CharacterTest, TheShadowStaysOnTheRoadAndFadesAndShrinksWithHeight) {
    CharacterRigController& rig = *Hero->CharacterData->CharacterRigController;
    const Vector3 size = rig.ShadowRenderer->GetTransform().LocalScale();
    const auto shadowAt = [&](float height, bool isRoad) {
        Characters.SetCharacterPosition(Hero, {1, height, 5});
        rig.SetGround({1, 0, 5}, Math::Up, isRoad);
        // An update of zero seconds makes the result depend on height and ground alone. Position
        // and ground must both be set before it.
        rig.OnUpdate(0);
        return std::pair(rig.ShadowRenderer->Intensity(), rig.ShadowRenderer->GetTransform().LocalScale().x / size.x);
    };
    rig.SetRunningMode(true);

    EXPECT_EQ(shadowAt(0.01f, true), std::pair(1.0f, 1.0f));
    EXPECT_TRUE(Math::Approximately(rig.ShadowRenderer->GetTransform().Position(), {1, 0.01f, 5}));
    // At the top of a jump, two units up, it is fainter and smaller, but there.
    const auto [intensity, scale] = shadowAt(2.01f, true);
    // Height counts from 0.01, where the shadow is still whole, so 2.01 is two units up. The
    // bounds below then keep the fade per unit under about 0.4 and the shrinking above about 0.1.
    EXPECT_NEAR(intensity, 1 - 2 * rig.RunningShadowFade, 1e-4f);
    EXPECT_NEAR(scale, 1 - 2 * rig.RunningShadowShrink, 1e-4f);
    EXPECT_GT(intensity, 0.2f);
    EXPECT_LT(scale, 0.8f);
    // Back on the ground it has its size again, and over a hole none.
    EXPECT_EQ(shadowAt(0.01f, true), std::pair(1.0f, 1.0f));
    EXPECT_EQ(shadowAt(0, false).first, 0);
}

TEST_F(CharacterTest, ALoopThatIsStoppedAndStartedInOneFrameGoesOn) {
    auto* grind = Engine::Assets::Load<Audio::AbstractAudioEventData>("Audio/Move/Grind");
    Events().PlayLoopAudioEvent(2, grind);
    // Taken before the stop, so that the check is on the voice that was playing and not on a new
    // one in its place.
    const auto voice = Audio::AudioEventManager::AudioEventPoolUsed().back();

    Events().StopLoopAudioEvent(2);
    Events().PlayLoopAudioEvent(2, grind);
    // A stop that is carried out only on update would silence the voice here, despite the second
    // start.
    Events().OnUpdate();
    EXPECT_FALSE(voice->IsStoppingOrStopped());

    Characters.DeactivateCharacter(Hero);
    // Once its character is put away, the voice must both stop and be marked for deletion, as
    // nobody is left to do that later.
    EXPECT_TRUE(voice->IsStoppingOrStopped() && voice->IsAutoDelete());
    EXPECT_THROW(Events().StopLoopAudioEvent(4), Engine::OutOfRangeError);
}

} // namespace
} // namespace Korvalen::Brisklane
