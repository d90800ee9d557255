#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Hands out copies of an object, beside it in the hierarchy, and takes them back for reuse.
class Pool : public Component {
public:
    static void Describe(Type<Pool>& type);

    void Initialize(int length);
    /// Switched on; a new one if none is free.
    Object& GetItem();
    void ReturnItem(Object& item);
    /// Switches off the free items.
    void Reset();

protected:
    virtual Object& InitializeItem(const Object& original);

private:
    Ref<Object> itemPrefab;
    std::vector<Ref<Object>> list;
};

/// A pool of interface rows, which keep the original's place and whether it is switched on.
class UIPool : public Pool {
public:
    static void Describe(Type<UIPool>& type);

private:
    Object& InitializeItem(const Object& original) override;
};

/// Copies of one effect. An effect is free again once it has switched itself off.
class ParticlePool : public Component {
public:
    static void Describe(Type<ParticlePool>& type);

    /// Still switched off; nothing if all are in use and the pool may not grow.
    Object* GetItem();

    /// The one that was created last.
    static inline Ref<ParticlePool> current;

private:
    void OnCreate() override { current = this; }
    void OnStart() override;
    Object* Grow();

    Asset<Template> effect;
    int count = 10;
    bool isExpandable = false;
    std::vector<Ref<Object>> pool;
};

}
