/*
 * Counts deeds towards the goal of the present tier, pays out when it is reached, and stores
 * itself as a JSON record under its own id. Each counted deed is saved and then shown in the row,
 * if one is attached.
 */
#include "game/achievements/achievement.h"

#include <nlohmann/json.hpp>

#include "game/achievements/ui_item.h"
#include "game/foundation/save_keys.h"

namespace game::inline achievements {
namespace {

using Json = nlohmann::ordered_json;

/// A member from 0 up to but not including `limit`; a missing one is 0.
std::optional<int> ReadCount(const Json& record, const char* name, int limit) {
    // Compared as 64 bits before narrowing, so a huge number is refused rather than wrapped.
    const Json value = record.value(name, Json(0));
    if (!value.is_number_integer()) return {};
    const auto count = value.get<int64_t>();
    return count >= 0 && count < limit ? std::optional(static_cast<int>(count)) : std::nullopt;
}

}

Achievement::Achievement(AchievementConfigItem config) : data{.config = std::move(config)} {
    Load();
}

void Achievement::SetUIItem(UIItem& row) {
    uiItem = &row;
    row.Display(data);
}

void Achievement::AddScore() {
    if (data.isAccomplished) return;
    if (++data.score >= data.Goal()) LevelUp();
    Save();
    if (uiItem) uiItem->Display(data);
}

// The reward is read before the level moves on. With a first goal of 5, the fifth deed pays
// rewards[0] and leaves score 0 at level 1.
void Achievement::LevelUp() {
    AddToKey(keys::kCoins, data.Reward());
    data.score = 0;
    data.isAccomplished = data.level == kAchievementTiers - 1;
    if (!data.isAccomplished) ++data.level;
}

void Achievement::Save() const {
    const Json record{
        {"id", ID()}, {"score", data.score}, {"level", data.level}, {"isAccomplished", data.isAccomplished}};
    Use<Store>().SetString(ID(), record.dump());
}

// All or nothing: the members change only after every field has passed. The level comes first
// because it indexes the goals.
void Achievement::Load() {
    const Json record = Json::parse(Use<Store>().GetString(ID()), nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) return;
    const std::optional<int> level = ReadCount(record, "level", kAchievementTiers);
    if (!level) return;
    const std::optional<int> score = ReadCount(record, "score", std::max(1, data.config.goals[*level]));
    const Json isAccomplished = record.value("isAccomplished", Json(false));
    if (!score || !isAccomplished.is_boolean()) return;
    data.level = *level;
    data.score = *score;
    data.isAccomplished = isAccomplished.get<bool>();
}

}
