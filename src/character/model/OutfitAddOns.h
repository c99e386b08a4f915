#pragma once

#include "character/model/AddOnController.h"

namespace Korvalen::Brisklane {

/// Clothes that follow the character's skeleton.
class SkinnedAddOnController : public AddOnController {
public:
    bool HideBody = false;
    bool HideHands = false;

    bool RequiresHandsRoot() const override { return HideHands; }
    void Init(Character3DReference& characterData) override;
};

/// Clothes with rigid parts, such as a rucksack, that ride on one bone.
class BoneParentedAddOnController : public SkinnedAddOnController {
public:
    /// From the model's root joint.
    std::string TargetBonePath = "c_root_00_uJnt/c_spine_00_uJnt";
    std::vector<Ref<Engine::Transform>> Parts;
    bool HidePartsOnJetPack = false;

    void Init(Character3DReference& characterData) override;
    void OnJetPackStart() override { SetPartsActive(false); }
    void OnJetPackEnd() override { SetPartsActive(true); }
    void SetPartsActive(bool active);
};

/// Clothes that come off while a suit is worn.
class SkirtAddOnController : public SkinnedAddOnController {
public:
    void SetActive(bool active) override;
};

/// Gives some of the model's own meshes another material.
class RecolouringAddOnController : public AddOnController {
public:
    Engine::Material* Material = nullptr;

    void ChangeMaterials(const Engine::Transform& graphics);
    virtual bool CanChangeMaterial(const Engine::Renderer& renderer) const = 0;
};

/// Recolours the body, but not the hands, the bucket or the eyes.
class DressAddOnController : public RecolouringAddOnController {
public:
    void Init(Character3DReference& characterData) override;
    bool CanChangeMaterial(const Engine::Renderer& renderer) const override;
};

/// Recolours the hands.
class HandsAddOnController : public RecolouringAddOnController {
public:
    void Init(Character3DReference& characterData) override;
    bool CanChangeMaterial(const Engine::Renderer& renderer) const override;
};

/// Something worn on the head.
class HeadwareAddOnController : public AddOnController {
public:
    void Init(Character3DReference& characterData) override;
};

/// Headwear that gives way to the helmet and to a suit's own glasses.
class GlassesAddOnController : public HeadwareAddOnController {
public:
    void OnHelmetShow() override { SetActive(false); }
    void OnHelmetHide(bool suitHasGlasses) override;
    void SetActive(bool active) override;
};

/// Headwear that gives way to the helmet, unless it is made to fit under it.
class HatAddOnController : public HeadwareAddOnController {
public:
    bool ForceActiveOnHelmet = false;

    void OnHelmetShow() override;
    void OnHelmetHide(bool suitHasGlasses) override;
};

} // namespace Korvalen::Brisklane
