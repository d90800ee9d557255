#pragma once

#include "engine/core/node.h"

namespace engine::inline scene {

/// The description of an object and all below it, or of a scene's objects, in the form of docs/scenes.md.
class Template {
public:
    explicit Template(Node root) : root(std::move(root)) {}

    const Node& Root() const { return root; }

private:
    Node root;
};

}
