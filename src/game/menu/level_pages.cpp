/*
 * Builds the map's pages from the scenes of the build and keeps the names on them at one size.
 * OnCreate cuts the list of levels into pages, hands each page to the main menu and fills it
 * through AddCard, which inscribes the card's faces and sets up its lock. From then on MatchNames
 * runs on each late frame, but it does its work only when what it last matched has changed.
 */
#include "game/menu/level_pages.h"

#include "engine/scene/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/sprite.h"
#include "engine/ui/widget.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/texts/localized_labels.h"
#include "game/menu/level_card.h"
#include "game/menu/main_menu.h"

namespace game::inline menu {
namespace {

/// These have buttons of their own.
constexpr std::array kOffTheMap{kDanceScene, kHolidayLevel, kCoinShopScene};

std::vector<std::string> LevelsOfTheBuild() {
    const Scenes& scenes = Use<Scenes>();
    std::vector<std::string> levels;
    for (int index = 0; index < scenes.BuildCount(); ++index) {
        const std::string name = scenes.NameAt(index);
        if (IsLevelScene(name) && std::ranges::count(kOffTheMap, name) == 0) levels.push_back(name);
    }
    return levels;
}

/// The level played just before this one, which may be off the map, as the holiday is.
std::string PlayedBefore(std::string_view level) {
    // The holiday level counts here although it has no card: with the scenes A, holiday, B in the
    // build, B is opened by a star in the holiday level. The result is empty if no such level
    // comes first.
    const Scenes& scenes = Use<Scenes>();
    std::string before;
    for (int index = 0; index < scenes.BuildCount(); ++index) {
        const std::string name = scenes.NameAt(index);
        if (name == level) break;
        if (IsLevelScene(name) && name != kDanceScene && name != kCoinShopScene) before = name;
    }
    return before;
}

template <class T>
T& PartOf(Object& card, std::string_view name) {
    const Object& part = *Ref(card.Find(name));
    return *Ref(part.Get<T>());
}

}

void LevelPages::Describe(Type<LevelPages>& type) {
    type.Field("names", &LevelPages::names)
        .Field("page", &LevelPages::pageTemplate)
        .Field("card", &LevelPages::cardTemplate)
        .Field("cardsToAPage", &LevelPages::cardsToAPage)
        .Field("fewLevels", &LevelPages::fewLevels)
        .Field("largeCardSize", &LevelPages::largeCardSize)
        .Field("pager", &LevelPages::pager);
}

void LevelPages::Check() {
    for (const std::string& level : LevelsOfTheBuild()) {
        if (!names.contains(level)) Report(fmt::format("the level '{}' has no name", level));
    }
}

void LevelPages::Inscribe(Object& face, const std::string& level, int index) const {
    PartOf<Label>(face, "Number").text = std::to_string(index + 1);
    auto& name = PartOf<LocalizedText>(face, "Name");
    const auto named = names.find(level);
    // A level without a name gets text id 0 and still has its card; Check reports it.
    name.textId = {named != names.end() ? named->second : 0};
    name.OnLanguageChange();
    const std::string picture = "postcards/" + level;
    // Without a picture of its own, the card keeps the one from the template.
    if (Use<Assets>().Has<Sprite>(picture)) PartOf<Image>(face, "Picture").sprite = picture;
}

void LevelPages::OnCreate() {
    const std::vector<std::string> levels = LevelsOfTheBuild();
    const int count = static_cast<int>(levels.size());
    // The step has to be above zero, or the loop would never end.
    for (int first = 0; first < count; first += cardsToAPage) {
        Object& page = *Ref(Instantiate(pageTemplate, {&Owner()}));
        Ref(Owner().GetInParents<mainmenu>())->AddMapPage(page);
        int& columns = page.Get<Layout>()->columns;
        // A short page gets fewer columns: 8 levels at 6 to a page leave 2 for the second page, so
        // a template with 3 columns is cut to 2 there.
        columns = std::min(columns, count - first);
        for (int index = first; index < std::min(first + cardsToAPage, count); ++index) {
            Object& card = AddCard(page, levels, index);
            if (count <= fewLevels) card.Get<Widget>()->size = largeCardSize;
        }
    }
    pager->SetActive(count > cardsToAPage);
}

void LevelPages::OnLateFrame() {
    MatchNames();
}

void LevelPages::MatchNames() {
    const std::vector<Object*> pages = Owner().Children();
    const auto page = std::ranges::find_if(pages, [](const Object* each) { return each->IsActiveSelf(); });
    if (page == pages.end()) return;
    std::vector<Label*> labels;
    // The page's address starts the key, so that turning to another page counts as a change even
    // if its texts and widths are the same.
    std::string shown = fmt::format("{}", static_cast<const void*>(*page));
    for (Object* card : (*page)->Children()) {
        for (Object* face : card->Children()) {
            Label& label = PartOf<Label>(*face, "Name");
            labels.push_back(&label);
            // A hidden face adds nothing to the key, but its label is already in the list and gets
            // the shared size too.
            if (!face->IsActiveSelf()) continue;
            shown += fmt::format("|{}|{}", Ref(label.Get<Widget>())->Size().x, label.text);
        }
    }
    if (labels.empty() || shown == matched) return;
    // Taken once, before the first match, because afterwards the labels hold the shrunken size.
    if (nameSize <= 0) nameSize = labels.front()->size;

    float shared = nameSize;
    for (Label* label : labels) {
        if (!label->Owner().IsActive()) continue;
        // A card that has not been laid out yet is matched on a later frame.
        if (Ref(label->Get<Widget>())->Size().x <= 0) return;
        // Each name is measured from its full size, so that names shrunk for a long title can grow
        // again when the texts get shorter.
        label->size = nameSize;
        shared = std::min(shared, label->FittedSize());
    }
    for (Label* label : labels) label->size = shared;
    // Recorded only after the sizes are set. The early return above leaves the old key in place,
    // so the next frame tries again.
    matched = std::move(shown);
}

Object& LevelPages::AddCard(Object& page, std::span<const std::string> levels, int index) const {
    Object& card = *Ref(Instantiate(cardTemplate, {&page}));
    for (Object* face : card.Children()) Inscribe(*face, levels[index], index);

    // The lock has to be found before its object is renamed below, since "Start" is the name it is
    // looked up by.
    LevelLock& lock = PartOf<LevelLock>(card, "Start");
    // The first card is given no requirement, even if a level off the map comes before it in the
    // build.
    if (index > 0) lock.levelRequired = PlayedBefore(levels[index]);
    // The button now carries the scene's name, which is what mainmenu::LoadLevel reads from the
    // button it is given.
    lock.Owner().SetName(levels[index]);
    return card;
}

}
