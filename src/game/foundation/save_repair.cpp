/*
 * Checks each entry of the save against a rule for its key and rewrites the ones that break it.
 * RepairSave looks for a rule in three steps: exact names, then names that end in an item or
 * level, then reward names. A rule gives the type, the range and the fallback, and Mended decides
 * from it whether to keep, convert or replace the value. Keys that are absent from the save are
 * not created.
 */
#include "game/foundation/save_repair.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "game/foundation/first_run.h"
#include "game/foundation/save_keys.h"

namespace game::inline foundation {
namespace {

using namespace keys;

// Bounds are doubles, which hold every int exactly, so one comparison serves both whole and real
// numbers.
constexpr double kMost = std::numeric_limits<int>::max();
// The last index of kLanguages, which has 14 entries; adding a language means raising this too, or
// its saved id is reset to 0.
constexpr double kLastLanguage = 13;
constexpr double kLastCatType = 4;
// Also limits the keys that are a bare number, in NumberedRule.
constexpr double kLastSkin = 14;
constexpr double kMostStars = 3;

enum class Kind { Int, Float, String };

/// What one key may hold.
struct Rule {
    Kind kind;
    StoreValue fallback;
    double least = 0;
    double most = kMost;
};

// Negative numbers are refused unless the caller lowers `least`, as the costume does to allow its
// -1.
Rule Int(int fallback, double least = 0, double most = kMost) {
    return {Kind::Int, fallback, least, most};
}

Rule Flag(int fallback = 0) {
    return Int(fallback, 0, 1);
}

/// Counters and states of the game's own, which may hold any whole number.
Rule Count() {
    return Int(0, std::numeric_limits<int>::min());
}

Rule Fraction(float fallback) {
    return {Kind::Float, fallback, 0, 1};
}

// The numeric bounds play no part here: Mended accepts any string for this kind.
Rule Text() {
    return {Kind::String, std::string()};
}

// The coins rule is built on each call, outside the static map, which is filled once and would
// freeze the starting amount.
std::optional<Rule> ExactRule(std::string_view key) {
    // What a new save starts with depends on the edition.
    if (key == kCoins) return Int(GameSetting::GetInitialCoins());
    // clang-format off
    static const std::map<std::string_view, Rule, std::less<>> kRules{
        {kSkin, Int(0, 0, kLastSkin)},     {kCatType, Int(1, 0, kLastCatType)},
        {kHat, Int(0)},                    {kGlasses, Int(0)},           {kFlag, Int(0)},
        {kCollar, Int(0)},                 {kPendant, Int(0)},           {kClothes, Int(0)},
        {kHouse, Int(0)},                  {kCostume, Int(-1, -1)},      {kFreeCollar, Flag()},
        {kLanguage, Int(0, 0, kLastLanguage)}, {kPickLanguage, Flag(1)},
        {kQuality, Fraction(0)},           {kSoundVolume, Fraction(1)},  {kMusicVolume, Fraction(0.8f)},
        {"first", Flag()},                 {kMemory, Int(0)},            {"Tutorial", Flag()},
        {kSinglePlayer, Flag()},           {kServer, Flag()},            {kOldPurchasesCounted, Flag()},
        {kLoginName, Text()},              {"PlayerName", Text()},       {kPanelName, Text()},
        {kAdsOff, Fraction(0)},            {kAdCounter, Count()},        {"showToast", Count()},
        {"remindValue", Count()},          {"removeads", Count()},       {kPromotion, Count()},
        {"index", Count()},                {"indexNahoda", Count()},     {"Update", Count()},
        {"MY_REWARD_KEY", Count()},        {"vyber", Count()},           {"goldCoins", Count()},
        {"zmacklytlacitko", Count()},      {"xp", {Kind::Float, 0.0f, -kMost, kMost}},
        {kCreditedPurchases, Text()},
    };
    // clang-format on
    const auto found = kRules.find(key);
    if (found == kRules.end()) return {};
    return found->second;
}

/// The number that ends a key, if the rest of it is `prefix`.
std::optional<int> NumberAfter(std::string_view key, std::string_view prefix) {
    // Only digits up to the very end will do: "cepice12" gives 12, while "cepice", "cepice1x",
    // "cepice-1" and a number too big for an int give nothing.
    if (!key.starts_with(prefix) || key.size() == prefix.size()) return {};
    int number = 0;
    const auto [end, error] = std::from_chars(key.data() + prefix.size(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size() || number < 0) return {};
    return number;
}

/// The items of a family that a new save owns.
struct Family {
    std::string_view word;
    int ownedFromStart;
};

constexpr Family kFamilies[] = {{"", 2},       {kHat, 2},     {kGlasses, 1}, {kFlag, 1},   {kCollar, 1},
                                {kPendant, 1}, {kClothes, 1}, {kHouse, 0},   {kCostume, 0}};

std::optional<Rule> NumberedRule(std::string_view key) {
    for (const Family& family : kFamilies) {
        const std::optional<int> item = NumberAfter(key, family.word);
        // A family with an empty word matches any key that is just a number, so numbers above
        // kLastSkin are passed over and stay unknown.
        if (!item || (family.word.empty() && *item > kLastSkin)) continue;
        // The fallback depends on the item: hats 0 and 1 fall back to owned, hat 2 to not owned.
        // It matters only when the stored value is unusable.
        return Flag(*item < family.ownedFromStart ? 1 : 0);
    }
    if (NumberAfter(key, "vypnout")) return Count();
    if (key.starts_with("starsForLevel")) return Int(0, 0, kMostStars);
    return {};
}

/// The daily and timed rewards keep a key for each calendar, with its number after "_".
std::optional<Rule> RewardRule(std::string_view key) {
    // Without "_" the name is the whole key. "LastReward" and "LastReward_2" both pass, but
    // "LastReward_x" is refused by the next check.
    const std::string_view name = key.substr(0, key.find('_'));
    if (name.size() != key.size() && !NumberAfter(key, fmt::format("{}_", name))) return {};
    if (name == "LastReward" || name == "DebugTime") return Count();
    if (name == "LastRewardTime" || name == "TimedRewardsTime") return Text();
    return {};
}

std::optional<double> AsNumber(const StoreValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* real = std::get_if<float>(&value)) return *real;
    const auto& text = std::get<std::string>(value);
    double number = 0;
    // The whole text must be a number, so "12a" fails. Texts such as "inf" and "nan" do parse,
    // which is why Mended also asks for a finite value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

/// What the key should hold instead, if what it holds will not do.
std::optional<StoreValue> Mended(const Rule& rule, const StoreValue& value) {
    if (rule.kind == Kind::String) {
        if (std::holds_alternative<std::string>(value)) return {};
        return rule.fallback;
    }
    const std::optional<double> number = AsNumber(value);
    // The range is checked before the cast below, because casting a double that an int cannot hold
    // is undefined. A fraction such as 2.5 is refused where a whole number is due.
    const bool usable = number && std::isfinite(*number) && *number >= rule.least && *number <= rule.most &&
                        (rule.kind == Kind::Float || std::trunc(*number) == *number);
    if (!usable) return rule.fallback;
    const StoreValue converted =
        rule.kind == Kind::Int ? StoreValue(static_cast<int>(*number)) : StoreValue(static_cast<float>(*number));
    // Variants are equal only if they hold the same type, so a language saved as 3.0 or "3"
    // differs from the int 3 and is rewritten, while an int 3 is left alone.
    if (converted == value) return {};
    return converted;
}

/// Enough of a value to know it by in the log.
std::string Shown(const StoreValue& value) {
    constexpr size_t kLongest = 40;
    std::string shown = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "...";
    return shown;
}

}

void RepairSave(Store& store) {
    // Changes are collected first and stored after the loop, so the store is not modified while
    // its entries are being walked.
    std::vector<std::pair<std::string, StoreValue>> mended;
    for (const auto& [key, value] : store.All()) {
        std::optional<Rule> rule = ExactRule(key);
        if (!rule) rule = NumberedRule(key);
        if (!rule) rule = RewardRule(key);
        if (!rule) continue;
        if (std::optional<StoreValue> instead = Mended(*rule, value)) {
            LogWarning("The saved \"{}\" was \"{}\", which it cannot hold; it is now {}.", key, Shown(value),
                       Shown(*instead));
            mended.emplace_back(key, std::move(*instead));
        }
    }
    for (auto& [key, value] : mended) store.Set(key, std::move(value));
}

}
