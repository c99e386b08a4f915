#pragma once

#include "engine/core/math/Curve.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"

#include <map>

namespace Korvalen::Animation {

/// A further bone for the `Bind` above it, which pulls the vertices near it.
class BindTransform : public Engine::Component {
public:
    /// The radii of its reach along its own axes.
    Vector3 Scale{1};
    Engine::Curve FallOffCurve = Engine::Curve::Linear(0, 0, 1, 1);
};

/// In its first frame, moves the object's skinned mesh onto another skeleton and paints in the weights of the
/// `BindTransform`s below it. It works on a copy of the mesh.
class Bind : public Engine::Component {
public:
    using BoneMap = std::map<std::string, Ref<Engine::Transform>>;

    /// The influences of one vertex.
    struct VertexBoneInfo {
        struct Weight {
            int index;
            float weight;
        };
        std::vector<Weight> Weights;

        void FromBoneWeight(const Engine::BoneWeight& boneWeight);
        /// Keeps the `maxWeights` largest.
        void AddWeight(int index, float weight, int maxWeights);
        void Normalize();
        void Scale(float factor);
        void ToBoneWeight(Engine::BoneWeight& boneWeight) const;
    };

    Ref<Engine::Transform> Root;
    /// When set, this object's children are moved under it afterwards.
    Ref<Engine::Transform> ParentJoint;
    /// The exponent of the added weights' falloff.
    float Strength = 1;

    /// A bone that the skeleton lacks is logged, and nothing changes.
    void BindTo(Engine::Transform& root);

    /// The name without any "prefix:".
    static std::string FixBoneName(const std::string& name);
    /// A transform whose name is taken is left out with all below it.
    static void FillHierarchy(Engine::Transform& root, BoneMap& map);
    static Ref<Engine::Transform> FindBone(const std::string& name, const BoneMap& map);
    /// Each matrix takes a vertex into the space of an added bone, whose reach is the unit sphere.
    static void BindVertices(std::span<const Vector3> vertices, std::span<Engine::BoneWeight> boneWeights,
                             std::span<const Matrix4> toBindMatrices, int bindPosesIndex, float power, float strength,
                             int maxWeights);

protected:
    void OnFirstFrame() override { BindTo(*Root); }

private:
    void AddBones(Engine::MeshData& mesh, std::vector<Ref<Engine::Transform>>& bones) const;

    std::shared_ptr<Engine::Mesh> _mesh;
};

} // namespace Korvalen::Animation
