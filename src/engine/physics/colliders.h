#pragma once

#include "engine/physics/collider.h"

namespace engine::inline physics {

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 size{1};
    Vec3 rotation{0};

private:
    Solid MakeSolid(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float radius = 0.5f;

private:
    Solid MakeSolid(Vec3 scale) const override;
};

/// What capsules and cylinders share: a round form along one of the object's axes.
class RoundCollider : public Collider {
public:
    static void Describe(Type<RoundCollider>& type);

    float radius = 0.5f;
    /// From end to end.
    float height = 1;
    /// 0 for X, 1 for Y, 2 for Z.
    int axis = 1;

protected:
    Solid MakeRound(Solid::Kind kind, Vec3 scale) const;
};

class CapsuleCollider : public RoundCollider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    Solid MakeSolid(Vec3 scale) const override { return MakeRound(Solid::Kind::Capsule, scale); }
};

class CylinderCollider : public RoundCollider {
public:
    static void Describe(Type<CylinderCollider>& type);

private:
    Solid MakeSolid(Vec3 scale) const override { return MakeRound(Solid::Kind::Cylinder, scale); }
};

/// The smallest convex form round some points.
class HullCollider : public Collider {
public:
    static void Describe(Type<HullCollider>& type);

    std::vector<Vec3> points;

private:
    Solid MakeSolid(Vec3 scale) const override;
};

/// Triangles, for ground that boxes and hulls cannot follow. Under a body it counts as the hull of its points.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    std::vector<Vec3> points;
    /// Three indices into `points` for each triangle.
    std::vector<int> triangles;

private:
    Solid MakeSolid(Vec3 scale) const override;
};

}
