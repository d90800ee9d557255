#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine::inline scene {

/// Makes objects from templates, without waking them. Each fault is logged with its file and line and passed over.
class TemplateReader {
public:
    /// `name` is for a template that gives none.
    std::unique_ptr<Object> Build(const Template& source, std::string name);
    /// Builds the `objects` of a scene file below the scene's hidden top.
    void BuildScene(const Template& source, Object& top);

    /// Every asset that the fields named; some more than once.
    const std::vector<std::shared_ptr<AssetSlot>>& NamedAssets() const { return assets; }

private:
    struct UnreadFields {
        Component* component;
        const Node* fields;
    };
    /// A file's fields are read once all its objects exist, so that references may point forwards.
    using Unread = std::vector<UnreadFields>;

    void ApplyFile(const Template& source, Object& object);
    void ApplyBases(const Node& names, Object& object);
    void Apply(const Node& description, Object& object, Unread& unread);
    void ApplyEntry(const Node& entry, Object& object, Unread& unread);
    void ApplyChildren(const Node& children, Object& parent, Unread& unread);
    void ApplyComponents(const Node& entry, Object& object, Unread& unread);
    void ReadFields(const Unread& unread, Object& scope);

    std::vector<const Template*> applying;
    /// Which templates each object has had, as one given twice would hold two of its model and its colliders.
    std::vector<std::pair<const Object*, const Template*>> applied;
    std::vector<std::shared_ptr<AssetSlot>> assets;
};

}
