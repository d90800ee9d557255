/*
 * Reads a text id from content, and fails the node for a nonzero id whose text is empty.
 */
#include "game/foundation/texts/text_id.h"

#include "game/foundation/texts/localization_manager.h"

namespace game::inline foundation {

void Decode(const Node& node, TextId& id) {
    const int value = node.As<int>();
    if (value != 0 && LocalizationManager::Instance().GetText(value).empty()) node.Fail("unknown text id {}", value);
    id.value = value;
}

}
