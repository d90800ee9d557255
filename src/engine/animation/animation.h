#pragma once

#include <map>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/system.h"
#include "engine/scene/type.h"

namespace engine::inline animation {

class Animated;

/// Runs every animator and clip player, and knows the kinds of state behaviour that controllers may name.
class Animation : public System {
public:
    template <class T>
    Animation& AddBehaviour(std::string name) {
        behaviours[std::move(name)] = [](const Node& fields) {
            auto behaviour = std::make_shared<T>();
            for (const Node& field : fields.RequireMap()) DescriptionOf<T>().ReadField(field, behaviour.get(), {});
            return behaviour;
        };
        return *this;
    }

    /// From an entry whose key is the kind. Throws a `ContentError` if it cannot.
    std::shared_ptr<StateBehaviour> MakeBehaviour(const Node& entry) const;

    /// It stays on the list until it stops running.
    void Enlist(Animated& animated);
    void OnAnimate() override;

private:
    std::map<std::string, std::function<std::shared_ptr<StateBehaviour>(const Node&)>> behaviours;
    std::vector<Ref<Animated>> running;
};

}
