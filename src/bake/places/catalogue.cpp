/*
 * Builds each prop when it is first asked for, measures it for the arranger and keeps it under its
 * name and its `with`, so that variants of one prop are separate articles.
 */
#include "bake/places/catalogue.h"

namespace bake::inline places {
namespace {

constexpr float kFlush = 0.012f;
constexpr float kThickestMat = 0.03f;

void Measure(Article& article) {
    for (const PropPart& part : article.prop.parts) {
        for (const Solid& solid : part.solids) {
            const Bounds box{-solid.size / 2.0f, solid.size / 2.0f};
            // The box round the solid once it is turned, in the prop's own frame.
            article.bulk.push_back(box.Transformed(Compose(part.pivot + solid.center, solid.rotation, Vec3(1))));
        }
    }
    for (const Batch& batch : article.prop.parts[0].batches) {
        for (const Corner& corner : batch.shape.corners) {
            if (corner.position.y > kFlush) continue;
            // The larger of the two distances, not the diagonal: a corner at (0.3, 0.4) gives 0.4.
            // Only the first part counts, and only near its foot.
            article.baseRadius =
                std::max({article.baseRadius, std::abs(corner.position.x), std::abs(corner.position.z)});
        }
    }
}

}

bool Article::HangsOnWall() const {
    return prop.bounds.min.z > -kFlush;
}

bool Article::HangsFromCeiling() const {
    return prop.bounds.max.y < kFlush && prop.bounds.min.y < -kThickestMat;
}

bool Article::IsMat() const {
    return !prop.IsLoose() && prop.bounds.Size().y < kThickestMat;
}

const Article& Catalogue::Find(const Node& name, const Node& with) {
    const std::string key = name.Text() + (with.IsNull() ? "" : with.ToYaml());
    if (const auto found = built.find(key); found != built.end()) return found->second;

    // The plan's own recipe comes before a shared prop of the same name.
    const Node* recipe = own.Find(name.Text());
    Article article{.hasTemplate = !recipe && with.IsNull()};
    try {
        article.prop =
            recipe ? BuildRecipe(sources, *recipe, name.Text(), with) : BuildProp(sources, name.Text(), with);
    } catch (const ContentError& error) {
        // Thrown again from the name, so that the error points at the entry that asked for the
        // prop.
        name.Fail("{}", error.what());
    }
    Measure(article);
    return built[key] = std::move(article);
}

}
