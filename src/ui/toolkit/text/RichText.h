#pragma once

#include "engine/canvas/text/Text.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

/// A label with pictures in its lines: "[0]" places the first of `SpritesInfo`, and "[[0]]" the first of `PanelsInfo`.
/// A tag that cannot be served stays as text.
class RichText : public Engine::Text {
public:
    /// `Offset` is in units of the picture's size.
    struct SpriteInfo {
        Engine::Sprite* Sprite = nullptr;
        Vector2 Offset{0};
        float Scale = 1;
    };

    struct PanelInfo {
        Ref<Engine::RectTransform> Panel;
        Vector2 Offset{0};
        float Scale = 1;
    };

    bool ParseImages = true;
    bool ParsePanels = false;
    std::vector<SpriteInfo> SpritesInfo;
    std::vector<PanelInfo> PanelsInfo;
    /// They show the icons, in order. In content they default to the atlas images among the element's children.
    std::vector<Ref<AtlasImage>> ImageComponents;

    /// With its tags.
    const std::string& Content() const override { return IsPlain() ? Text::Content() : _unformatedText; }
    void SetContent(std::string_view text) override;
    /// Places no pictures either.
    void SetPlainContent(const Engine::OutsideText& text) override;
    /// An index outside the list is ignored.
    void SetSpriteInfo(int index, Vector2 offset, std::optional<float> scale = {});

    /// Also reads the tags again.
    void SetVerticesDirty() override;

protected:
    void PopulateMesh(Engine::UiMesh& mesh) override;
    void OnCreated() override { SetAlignsByGeometry(true); }
    void OnDeactivated() override;

private:
    /// An element that stands in the room that a <quad> tag reserves.
    struct Inline {
        Ref<Engine::RectTransform> Element;
        float Aspect = 1;
        Vector2 Offset{0};
        float Scale = 1;
        int ByteOffset = 0;
    };

    std::string ParseText(std::string_view text);
    std::optional<Inline> TakeIcon(int index);
    std::optional<Inline> TakePanel(int index) const;
    void PositionInlines();

    std::string _unformatedText;
    std::vector<Inline> _inlines;
    size_t _usedImages = 0;
    bool _isParsing = false;
};

} // namespace Korvalen::Brisklane
