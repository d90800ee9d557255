/*
 * Answers ray queries against a site by copying its solid fixtures into an Embree scene. The
 * constructor adds the geometry and commits it once; after that Cast finds the nearest hit and
 * IsBlocked only whether there is one. Fixtures changed later are not noticed.
 */
#include "bake/places/tracer.h"

#include <embree3/rtcore.h>

namespace bake::inline places {
namespace {

/// Faces are moved out by this much, so that a leaf or a curtain, which has no thickness, shows a front both ways.
constexpr float kSwell = 0.0002f;

RTCRay MakeRay(Vec3 from, Vec3 direction, float reach) {
    return {from.x, from.y, from.z, 0, direction.x, direction.y, direction.z, 0, reach, ~0u, 0, 0};
}

}

struct Tracer::Scene {
    ~Scene() {
        rtcReleaseScene(handle);
        rtcReleaseDevice(device);
    }

    void Add(const Fixture& fixture) {
        const Shape& shape = fixture.shape;
        RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* points = static_cast<Vec3*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), shape.corners.size()));
        auto* indices = static_cast<uint32_t*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(uint32_t), shape.Triangles()));
        // The two sides of a leaf that share their positions end up 0.4 mm apart. Shell fixtures
        // stay exactly where they are.
        for (const Corner& corner : shape.corners) {
            *points++ = corner.position + corner.normal * (fixture.isShell ? 0 : kSwell);
        }
        std::ranges::copy(shape.indices, indices);
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(handle, geometry);
        // The scene holds its own reference once the geometry is attached, so this one can go.
        rtcReleaseGeometry(geometry);
        // Embree numbers geometries from 0 in the order they are attached, so this list must grow
        // by one with each of them for Cast to look up a hit by its `geomID`.
        isShell.push_back(fixture.isShell);
    }

    /// One thread, as the jobs already run side by side.
    RTCDevice device = rtcNewDevice("threads=1");
    RTCScene handle = rtcNewScene(device);
    /// For each geometry.
    std::vector<bool> isShell;
};

Tracer::Tracer(const Site& site) : scene(std::make_unique<Scene>()) {
    // Robust mode keeps rays from slipping through the edges between neighbouring triangles.
    rtcSetSceneFlags(scene->handle, RTC_SCENE_FLAG_ROBUST);
    for (const Zone& zone : site.zones) {
        for (const Fixture& fixture : zone.fixtures) {
            if (fixture.IsSolid() && !fixture.shape.indices.empty()) scene->Add(fixture);
        }
    }
    rtcCommitScene(scene->handle);
}

Tracer::~Tracer() = default;

std::optional<Tracer::Hit> Tracer::Cast(Vec3 from, Vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{.ray = MakeRay(from, direction, reach)};
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scene->handle, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    const Vec3 outward(query.hit.Ng_x, query.hit.Ng_y, query.hit.Ng_z);
    // Embree shortens `tfar` to the hit, counted in lengths of `direction`. The normal is not of
    // unit length, but only its sign against the ray matters here.
    return Hit{query.ray.tfar, glm::dot(outward, direction) > 0, scene->isShell[query.hit.geomID]};
}

bool Tracer::IsBlocked(Vec3 from, Vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = MakeRay(from, direction, reach);
    rtcOccluded1(scene->handle, &context, &ray);
    // Embree reports a hit by setting `tfar` to minus infinity.
    return ray.tfar < 0;
}

}
