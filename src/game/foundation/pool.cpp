/*
 * Reuses objects in two ways. `Pool` drops an item from its list when it hands it out, so the item
 * must come back through ReturnItem. `ParticlePool` keeps every item listed and treats an inactive
 * one as free, so nothing has to be returned.
 */
#include "game/foundation/pool.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"

namespace game::inline foundation {
namespace {

bool IsFree(const Object* item) {
    // An empty reference does not count as free, so it is passed over.
    return item && !item->IsActive();
}

}

void Pool::Describe(Type<Pool>& type) {
    type.Field("itemPrefab", &Pool::itemPrefab);
}

void Pool::Initialize(int length) {
    // Clearing only forgets the earlier items; it does not destroy them.
    list.clear();
    for (int i = 0; i < length; ++i) list.emplace_back(InitializeItem(*itemPrefab));
}

Object& Pool::GetItem() {
    const auto free = std::ranges::find_if(list, IsFree);
    const bool found = free != list.end();
    Object& item = found ? **free : InitializeItem(*itemPrefab);
    if (found) list.erase(free);
    item.SetActive(true);
    return item;
}

void Pool::ReturnItem(Object& item) {
    list.emplace_back(item);
    item.SetActive(false);
}

void Pool::Reset() {
    for (Object* item : list) {
        if (item) item->SetActive(false);
    }
}

Object& Pool::InitializeItem(const Object& original) {
    // The copy becomes a sibling of the original, then is moved to the parent's origin and
    // switched off to wait in the list.
    Object& item = Instantiate(original, {.parent = original.Parent()});
    item.SetLocalPosition(Vec3(0));
    item.SetActive(false);
    return item;
}

void UIPool::Describe(Type<UIPool>& type) {
    type.Extends<Pool>();
}

Object& UIPool::InitializeItem(const Object& original) {
    return Instantiate(original, {.parent = original.Parent()});
}

void ParticlePool::Describe(Type<ParticlePool>& type) {
    type.Field("effect", &ParticlePool::effect)
        .Field("count", &ParticlePool::count)
        .Field("isExpandable", &ParticlePool::isExpandable);
}

Object* ParticlePool::GetItem() {
    const auto free = std::ranges::find_if(pool, IsFree);
    // The item is still inactive, so the caller must activate it before asking again, or it will
    // get the same one.
    if (free != pool.end()) return *free;
    return isExpandable ? Grow() : nullptr;
}

void ParticlePool::OnStart() {
    for (int i = 0; i < count; ++i) Grow();
}

Object* ParticlePool::Grow() {
    Object* item = Instantiate(effect);
    // If no copy could be made, nothing is added to the list and GetItem passes the null on.
    if (!item) return nullptr;
    item->SetActive(false);
    return pool.emplace_back(item);
}

}
