#pragma once

#include <map>

#include "bake/props/prop.h"

namespace bake::inline places {

/// A prop, with what placing it needs to know.
struct Article {
    Prop prop;
    /// Whether the kit has a template of exactly this.
    bool hasTemplate = true;
    /// The boxes that nothing else may share.
    std::vector<Bounds> bulk;
    /// How far from its origin it touches what it stands on.
    float baseRadius = 0;

    bool HangsOnWall() const;
    bool HangsFromCeiling() const;
    /// A rug, which other things stand on without saying so.
    bool IsMat() const;
};

/// The kit's props and a plan's own, each built once.
class Catalogue {
public:
    /// `own` is a map of recipes by name.
    Catalogue(Sources& sources, Node own) : sources(sources), own(std::move(own)) {}

    const Article& Find(const Node& name, const Node& with = {});

private:
    Sources& sources;
    /// A copy, so that a catalogue may be made from a node that goes before it.
    const Node own;
    std::map<std::string, Article> built;
};

}
