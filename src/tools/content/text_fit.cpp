#include "tools/content/text_fit.h"

#include <map>
#include <set>

#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui.h"
#include "game/foundation/texts/languages.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/foundation/texts/localized_labels.h"

namespace tools::inline content {
namespace {

/// What fills "{0}" when nothing says: as wide as a price or a purse of coins usually is.
constexpr std::string_view kSampleValue = "9999";

/// A label whose texts the code chooses: the file and the object that hold it, the ids that it may show, and what
/// the code puts in place of "{0}".
struct ChosenByCode {
    std::string_view file;
    std::string_view label;
    int first = 0;
    int last = first;
    int step = 1;
    std::string_view value = kSampleValue;
};

constexpr ChosenByCode kChosenByCode[] = {
    {"templates/hud/quest_row", "Objective", 5000, 5999},
    {"templates/avatar", "CoinLine", 4010},
    {"templates/achievements/row", "Title", 6001, 6099, 2},
    {"templates/achievements/row", "Description", 6002, 6098, 2, "100"},
    {"templates/menu/level_face", "Name", 1100, 1199},
    {"templates/menu/wardrobe", "CategoryTitle", 301, 308},
    {"templates/menu/loot_boxes", "BoxName", 220, 222},
    {"templates/menu/loot_boxes", "Loot", 200, 206},
    {"templates/menu/loot_boxes", "Price", 8010},
    {"templates/menu/loot_boxes", "BuyButton", 8011},
    {"templates/menu/rewards/day", "Title", 7011, 7011, 1, "7"},
    {"templates/menu/rewards/corner", "TimeDue", 7013, 7013, 1, "23:59:59"},
    {"templates/menu/rewards/corner", "GiftButton/Countdown", 7017},
    {"templates/multiplayer/cat", "Starving/Countdown", 4014, 4014, 1, " 0:59"},
    {"templates/multiplayer/score_row", "Score", 4003, 4003, 1, "999"},
    {"templates/lobby/room_entry", "Players", 9014, 9014, 1, "08/08"},
    {"templates/lobby/room_entry", "MapName", 9015, 9015, 1, "The Castle in the Woods"},
    {"templates/lobby/map_button", "Name", 1100, 1199},
    {"templates/lobby/table_map", "TableMap", 1100, 1199},
    {"templates/dance/song", "Name", 10100, 10199},
    {"templates/dance/song", "Level", 10020, 10029},
    {"scenes/dancing_club", "Praise", 10000, 10009},
};

/// Templates that the code copies into a list, with the room that each copy has there. Others are measured on a
/// screen of the smallest size.
constexpr std::pair<std::string_view, Vec2> kRooms[] = {
    {"templates/achievements/row", {986, 106}},
};

/// A label that shows texts of the game, and the objects above it that must be shown for it to be seen.
struct Shown {
    Label* label;
    /// Where a fault is reported.
    const Component* source;
    std::vector<int> ids;
    std::string value;
    bool upperCase = false;
    std::vector<const Object*> hidden;
};

std::vector<const Object*> HiddenAbove(const Object& object, const Object& top) {
    std::vector<const Object*> hidden;
    for (const Object* above = &object; above && above != &top; above = above->Parent()) {
        if (!above->IsActiveSelf()) hidden.push_back(above);
    }
    std::ranges::sort(hidden);
    return hidden;
}

/// The widgets at the top of each tree of them, and every canvas, for a canvas is placed on the screen wherever it is.
void FindRoots(Object& object, bool underWidget, std::vector<Widget*>& roots) {
    Widget* widget = object.Get<Widget>();
    if (widget && (!underWidget || dynamic_cast<Canvas*>(widget))) roots.push_back(widget);
    for (Object* child : object.Children()) FindRoots(*child, underWidget || widget, roots);
}

std::vector<Shown> FindShown(Object& top, std::string_view file, const TextTable& english) {
    std::vector<Shown> shown;
    top.ForEach(Include::Inactive, [&](Object& object) {
        // The game gives a widget to whatever draws and has none, as it creates it.
        if (object.Get<Graphic>() && !object.Get<Widget>()) object.Add<Widget>();
        Label* label = object.Get<Label>();
        if (!label) return;
        const LocalizedText* text = object.Get<LocalizedText>();
        if (text && text->textId != 0) {
            shown.push_back({label, text, {text->textId}, text->displayTextValue, text->isUpperCase});
        }
        for (const ChosenByCode& chosen : kChosenByCode) {
            if (chosen.file != file || !object.Matches(chosen.label)) continue;
            Shown& entry = shown.emplace_back(Shown{label, label, {}, std::string(chosen.value)});
            for (int id = chosen.first; id <= chosen.last; id += chosen.step) {
                if (!english.Find(id).empty()) entry.ids.push_back(id);
            }
        }
    });
    for (Shown& entry : shown) entry.hidden = HiddenAbove(entry.label->Owner(), top);
    std::erase_if(shown, [](const Shown& entry) { return entry.ids.empty(); });
    return shown;
}

std::string TextIn(const TextTable& table, const TextTable& english, const Shown& shown, int id) {
    const std::string& own = table.Find(id);
    std::string text = WithLineBreaks(own.empty() ? english.Find(id) : own);
    text = FormatText(text, shown.value.empty() ? kSampleValue : shown.value);
    return shown.upperCase ? ToUpperCase(text) : text;
}

}

void CheckTextsFit(Object& top, std::string_view file) {
    const TextTable english = ReadTexts(kLanguages.front().code).value_or(TextTable());
    std::vector<Shown> labels = FindShown(top, file, english);
    if (labels.empty()) return;

    std::vector<Widget*> roots;
    FindRoots(top, false, roots);
    std::set<std::vector<const Object*>> panels;
    for (const Shown& shown : labels) panels.insert(shown.hidden);

    Ui& ui = Use<Ui>();
    const auto listed = std::ranges::find(kRooms, file, &std::pair<std::string_view, Vec2>::first);
    const Vec2 room = listed != std::end(kRooms) ? listed->second : ui.ReferenceSize();
    const std::string shownLanguage = ui.GetFonts().Language();
    // For each label and text: the first text that overflowed, then the languages in which it does.
    std::map<std::pair<const Shown*, int>, std::vector<std::string>> overflowing;
    Arrangement arrangement;
    for (const Language& language : kLanguages) {
        const TextTable table = ReadTexts(language.code).value_or(TextTable());
        ui.SetLanguage(language.tag);
        for (const std::vector<const Object*>& panel : panels) {
            // Each label is arranged with its first text; the code puts the others in the same box.
            for (const Shown& shown : labels) shown.label->text = TextIn(table, english, shown, shown.ids.front());
            const Showing shownWith = [&](const Object& object) {
                return object.IsActiveSelf() || std::ranges::binary_search(panel, &object);
            };
            arrangement.Survey(roots, room, shownWith);
            for (const Shown& shown : labels) {
                if (shown.hidden != panel) continue;
                for (const int id : shown.ids) {
                    shown.label->text = TextIn(table, english, shown, id);
                    if (!shown.label->Overflows()) continue;
                    std::vector<std::string>& where = overflowing[{&shown, id}];
                    if (where.empty()) where.push_back(shown.label->ShownText());
                    where.emplace_back(language.code);
                }
            }
        }
    }
    for (const auto& [key, where] : overflowing) {
        key.first->source->Report(fmt::format("text {} does not fit its label in {}: \"{}\"", key.second,
                                              fmt::join(where.begin() + 1, where.end(), ", "), where.front()));
    }
    ui.SetLanguage(shownLanguage);
}

}
