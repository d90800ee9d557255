/*
 * Makes the interface known to the engine: PNG files load as sprites, component types get their
 * names, and the world gets its Ui system last, once the types and the loader are in place.
 */
#include "engine/ui/register.h"

#include "engine/scene/assets.h"
#include "engine/scene/type.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flourish.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"

namespace engine::inline ui {

void RegisterUi(World& world) {
    Use<Assets>().AddLoader<Sprite>(".png",
                                    [](const AssetFile& source) { return std::make_shared<Sprite>(source.file); });
    // The names are given as strings apart from the classes, so renaming a class does not rename
    // its type. A new component needs its own line here.
    Use<Types>()
        .Add<Canvas>("Canvas")
        .Add<Widget>("Widget")
        .Add<Layout>("Layout")
        .Add<Image>("Image")
        .Add<Label>("Label")
        .Add<Button>("Button")
        .Add<Toggle>("Toggle")
        .Add<Slider>("Slider")
        .Add<TextField>("TextField")
        .Add<ScrollView>("ScrollView")
        .Add<PopIn>("PopIn")
        .Add<Slideshow>("Slideshow")
        .Add<Sway>("Sway");
    world.Ensure<Ui>();
}

}
