/*
 * Turns the names that scripts use into objects, points and values of the running game.
 * FindTargets does the matching, inactive objects included, and the other lookups by target narrow
 * its list to the first active or visible match. Nothing is remembered between calls, so each
 * answer holds for the moment it was asked.
 */
#include "tools/driver/targets.h"

#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "tools/driver/driver.h"

namespace tools::inline driver {
namespace {

Widget* FirstShown(std::string_view target) {
    // Visibility depends on the layout, so that is settled before any widget is asked.
    Use<Ui>().Arrange();
    for (const Object* object : FindTargets(target)) {
        auto* widget = object->Get<Widget>();
        if (widget && object->IsActive() && widget->IsVisible()) return widget;
    }
    return nullptr;
}

}

std::vector<Object*> FindTargets(std::string_view target) {
    if (!target.starts_with('>')) return FindObjects(target, Include::Inactive);
    std::vector<Object*> found;
    for (const Button* button : FindComponents<Button>(Include::Inactive)) {
        // The method name is compared whole: ">play" finds a click bound to "play" but not one
        // bound to "playAgain".
        if (button->click.method == target.substr(1)) found.push_back(&button->Owner());
    }
    return found;
}

Object& FirstActive(std::string_view target) {
    for (Object* object : FindTargets(target)) {
        if (object->IsActive()) return *object;
    }
    throw DriverError(fmt::format("nothing active matches '{}'", target));
}

Vec2 PressPoint(std::string_view target) {
    const Widget* widget = FirstShown(target);
    if (!widget) throw DriverError(fmt::format("nothing visible matches '{}'", target));
    const Vec2 point = widget->VisibleRect().Center();
    // The topmost widget at the point counts as a hit if it is the target, lies inside it or
    // contains it. Where no widget is found at all, the point is returned without complaint.
    const Widget* top = Use<Ui>().WidgetAt(point);
    // A button may be named by its own object, by the panel round it or by its label.
    const bool reached = top && (top->Owner().IsWithin(widget->Owner()) || widget->Owner().IsWithin(top->Owner()));
    if (top && !reached) throw DriverError(fmt::format("'{}' is covered by '{}'", target, top->Owner().Path()));
    return point;
}

bool IsShown(std::string_view target) {
    return FirstShown(target) != nullptr;
}

Node ReadField(std::string_view target, std::string_view field) {
    if (!target.starts_with('@')) throw DriverError("a field belongs to a component; name one as @Component");
    // Just the first active match is searched. If it lacks the field, later matches are not tried
    // and the error below is thrown.
    for (const auto& component : FirstActive(target).Components()) {
        const TypeInfo& type = component->GetType();
        if (type.name != target.substr(1)) continue;
        // The cast to void* gives the address of the complete object, whichever base the component
        // pointer refers to.
        const FieldRef found = type.Locate(dynamic_cast<void*>(component.get()), field);
        if (found.value) return found.codec->write(found.value);
    }
    throw DriverError(fmt::format("'{}' has no field '{}'", target, field));
}

std::vector<std::string> VisibleTexts() {
    Use<Ui>().Arrange();
    std::vector<std::string> texts;
    for (const Label* label : Use<Ui>().VisibleLabels()) texts.push_back(label->ShownText());
    return texts;
}

}
