/*
 * Loads one asset, photographs it according to its kind and returns labelled cells. Photograph
 * picks a Shoot method: meshes and props are drawn through Portraits into one square target, while
 * scenes, elements and sprites are captured from the screen. Subjects shown over time go through
 * Perform, which brings a temporary copy to life and advances it by clip poses or loop steps.
 */
#include "sheet/Studio.h"

#include "engine/anim/AnimationClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Cast.h"
#include "engine/core/Loop.h"
#include "engine/input/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace Korvalen::Sheet {

using namespace Engine;

namespace {

constexpr float SettledSeconds = 1;

/// Destroys an object of the scene when it goes out of scope.
struct Temporary {
    Ref<SceneObject> Object;

    // Runs when an exception unwinds too, so a subject that fails does not leave its copy or
    // canvas in the next subject's picture.
    ~Temporary() { DestroyNow(Object); }
};

// Keeps a reference to the options, so they must outlive it. CellSize must already be positive,
// because _target is created from it; Run settles that beforehand.
class Shoot {
public:
    // Props/Tree gives the name Tree. Without a slash, rfind returns npos and npos + 1 wraps to 0,
    // so the whole path is the name.
    Shoot(const std::string& path, const Options& options)
        : _options(options), _name(path.substr(path.rfind('/') + 1)), _target(options.CellSize, options.CellSize),
          _clip(options.Clip.empty() ? nullptr : &Assets::Require<AnimationClip>(options.Clip)) {}

    std::vector<Cell> Cells;

    void Model(Mesh& mesh) {
        for (float angle : Angles())
            AddView(angle, "", [&](const PortraitView& view) { Portraits::Draw(mesh, view, _target); });
    }

    void Prop(SceneObject& original) {
        // Only particles without a mesh get times by default; a prop with a mesh is drawn once per
        // angle, as it stands, unless times or a clip are given.
        const bool isEffect =
            original.GetComponentInChildren<ParticleSystem>() && !original.GetComponentInChildren<MeshRenderer>();
        const std::vector<float> times = Times(isEffect ? std::vector{0.08f, 0.2f, 0.4f, 0.7f} : std::vector<float>{});
        Bounds frame = Portraits::Measure(original);
        const auto draw = [&](SceneObject& subject, float angle, const std::string& note) {
            AddView(angle, note, [&](const PortraitView& view) { Portraits::Draw(subject, view, _target, &frame); });
        };
        if (times.empty()) {
            if (frame.Extents == Math::Zero) return;
            for (float angle : Angles()) draw(original, angle, "");
            return;
        }
        // A first performance just measures, growing frame over all the times. The draw lambda
        // holds frame by reference, so the pictures that follow share one framing and can be
        // compared.
        Perform(original, nullptr, times,
                [&](SceneObject& subject, float) { frame.Encapsulate(Portraits::Measure(subject)); });
        if (_clip) frame.Extents *= 1.25f;
        // One angle by default here, since each angle already yields a picture per time. Each
        // performance starts from a fresh copy, so every angle shows the same moments.
        for (float angle : Angles(1))
            Perform(original, nullptr, times,
                    [&](SceneObject& subject, float time) { draw(subject, angle, Seconds(time)); });
    }

    void Scene(SceneObject& original) {
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
        ShootScreen(original, nullptr);
    }

    /// An element of its own size fills a square picture; one that stretches gets a whole screen.
    void Element(SceneObject& original) {
        const RectTransform& rect = *RectTransform::Of(original);
        const float extent = std::max(rect.SizeDelta().x, rect.SizeDelta().y);
        // Stretching anchors, a missing size or a Canvas of its own each mean that there is no
        // element size to fit a square picture to.
        const bool isWholeScreen =
            rect.AnchorMin() != rect.AnchorMax() || extent <= 0 || original.GetComponent<Canvas>();
        if (isWholeScreen)
            Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
        else
            Screen::SetSize(_options.CellSize, _options.CellSize);

        const Temporary backdrop{SceneObject::Create("Backdrop")};
        const auto camera = backdrop.Object->AddComponent<Camera>();
        camera->Clear = ClearMode::SolidColor;
        camera->BackgroundColor = _options.View.Background;
        camera->Depth = -100;

        const Temporary canvas{SceneObject::Create<RectTransform>("Canvas")};
        canvas.Object->AddComponent<Canvas>();
        const auto scaler = canvas.Object->AddComponent<CanvasScaler>();
        // An element 200 units long gets a reference of 230, which leaves a margin around it.
        if (!isWholeScreen) scaler->ReferenceResolution = Vector2(extent * 1.15f);
        _centers = !isWholeScreen;
        ShootScreen(original, &canvas.Object->GetTransform());
    }

    void Picture(Sprite& sprite) {
        const Temporary holder{SceneObject::Create<RectTransform>(_name)};
        // The holder is only the template that Perform copies and activates; being inactive, it
        // does not show up itself.
        holder.Object->SetActive(false);
        holder.Object->AddComponent<Image>()->SetSprite(&sprite);
        RectTransform::Of(*holder.Object)->SetSize(sprite.Size());
        Element(*holder.Object);
    }

private:
    static std::string Seconds(float time) { return fmt::format(" {:.2f}s", time); }

    std::vector<float> Angles(size_t count = 2) const {
        return !_options.Angles.empty() ? _options.Angles
               : count == 1             ? std::vector{30.0f}
                                        : std::vector{30.0f, 210.0f};
    }

    // Times from the command line win over the clip, and the clip wins over the fallback.
    std::vector<float> Times(std::vector<float> fallback) const {
        if (!_options.Times.empty()) return _options.Times;
        if (!_clip) return fallback;
        std::vector<float> times;
        // A loop ends where it starts, so its end is left out: 8 frames of a 2-second loop fall at
        // 0, 0.25 and so on to 1.75. Other clips use 7 gaps and reach 2. The floor of 1 keeps a
        // single frame from dividing by zero.
        const int gaps = std::max(1, _clip->IsLooping() ? _options.Frames : _options.Frames - 1);
        for (int i = 0; i < _options.Frames; ++i) times.push_back(_clip->Length * i / gaps);
        return times;
    }

    /// Brings a copy to life and shows it to `look` at each of the times.
    template <class Look>
    void Perform(SceneObject& original, const Ref<Transform>& parent, const std::vector<float>& times,
                 const Look& look) {
        // The copy stays inactive until it is placed, so it comes to life with its final anchors
        // and position.
        const Temporary copy{InstantiateInactive(&original, parent)};
        if (RectTransform* rect = RectTransform::Of(*copy.Object); rect && _centers) {
            rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
            // Centres the rectangle rather than its pivot: pivot (0, 0) and size 100 by 40 give
            // (-50, -20).
            rect->SetAnchoredPosition((rect->Pivot() - 0.5f) * rect->SizeDelta());
        }
        copy.Object->SetActive(true);
        // The parents match only for a system on the copy's root; one found deeper is not started
        // here.
        if (const auto particles = copy.Object->GetComponentInChildren<ParticleSystem>();
            particles && particles->GetTransform().Parent() == parent)
            particles->Play();
        // Counts the steps already taken, so each time adds only the difference: 0.08 s needs 5
        // steps and 0.2 s needs 12, which is 7 more.
        int frame = 0;
        for (float time : times) {
            if (_clip)
                _clip->Sample(*copy.Object, time);
            else
                for (; frame < Math::RoundToInt(time * 60); ++frame) Loop::Step();
            // The steps may have destroyed the copy, in which case this time gives no picture.
            if (copy.Object) look(*copy.Object, time);
        }
    }

    void ShootScreen(SceneObject& original, const Ref<Transform>& parent) {
        const std::vector<float> times = Times({SettledSeconds});
        Perform(original, parent, times, [&](SceneObject&, float time) {
            // Posing by a clip runs no loop step, so the canvases are brought up to date here
            // before the capture.
            Canvas::ForceUpdate();
            Cells.push_back({Graphics::Screenshot(), _name + (times.size() > 1 ? Seconds(time) : "")});
        });
    }

    template <class Draw>
    void AddView(float angle, const std::string& note, const Draw& draw) {
        PortraitView view = _options.View;
        view.Yaw = angle;
        // Reset before drawing so that the label counts the triangles of this view alone.
        Painter::Statistics() = {};
        draw(view);
        const std::string detail = note.empty() ? fmt::format(" / {}", Painter::Statistics().Triangles) : note;
        Cells.push_back({_target.ReadPixels(), _name + detail});
    }

    const Options& _options;
    std::string _name;
    RenderTexture _target;
    const AnimationClip* _clip;
    bool _centers = false;
};

} // namespace

std::vector<Cell> Photograph(const std::string& path, const Options& options) {
    Object* subject = Assets::LoadObject(path);
    Shoot shoot(path, options);
    if (auto* mesh = Engine::CastTo<Mesh>(subject)) {
        shoot.Model(*mesh);
    } else if (auto* sprite = Engine::CastTo<Sprite>(subject)) {
        shoot.Picture(*sprite);
    } else if (auto* object = Engine::CastTo<SceneObject>(subject)) {
        // The camera test comes first: a screen that brings its own camera is shot as a scene,
        // without Element's backdrop and canvas.
        if (object->GetComponentInChildren<Camera>())
            shoot.Scene(*object);
        else if (RectTransform::Of(*object))
            shoot.Element(*object);
        else
            shoot.Prop(*object);
    }
    // Returning a member does not move it implicitly; without std::move the bitmaps would be
    // copied.
    return std::move(shoot.Cells);
}

} // namespace Korvalen::Sheet
