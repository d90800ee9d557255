#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// One weight's cut of a costume: a mesh baked on the creature's own skeleton, which it wears over its body. The mesh
/// is loaded only while the costume is worn.
class Outfit : public Component {
public:
    static void Describe(Type<Outfit>& type);

    void Check() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// A model's path and the name of its mesh, `PATH#NAME`. As an `Asset` it would be loaded with the avatar.
    std::string mesh;
    /// The weight's build, from 0 to 100 for each of the body's blend shapes.
    std::vector<float> blendShapes;
};

}
