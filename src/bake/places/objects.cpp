#include "bake/places/objects.h"

namespace bake::inline places {
namespace {

/// A tenth of a millimetre is exact enough, and keeps the file easy to read.
Vec3 Tidy(Vec3 vector) {
    return glm::round(vector * 1e4f) / 1e4f + 0.0f;
}

}

Node BoxObject(const std::string& name, const std::string& component, const Bounds& box) {
    return Node::Map(
        {{"name", name}, {component, Node::Map({{"center", Tidy(box.Center())}, {"size", Tidy(box.Size())}})}});
}

Node StandingObject(const std::string& name, const Stand& stand) {
    Node object = Node::Map({{"name", name}, {"position", Tidy(stand.position)}});
    if (stand.turn != 0) object.Set("rotation", Tidy(kUp * stand.turn));
    if (stand.scale != 1) object.Set("scale", stand.scale);
    return object;
}

}
