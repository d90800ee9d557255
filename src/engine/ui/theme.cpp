/*
 * Registers the fields of a theme and of its fonts with the type system, each under the name of
 * the member that holds it.
 */
#include "engine/ui/theme.h"

#include "engine/scene/type.h"

namespace engine::inline ui {

void Theme::Font::Describe(Type<Font>& type) {
    type.Field("file", &Font::file).Field("faces", &Font::faces);
}

void Theme::Describe(Type<Theme>& type) {
    type.Field("reference", &Theme::reference)
        .Field("fonts", &Theme::fonts)
        .Field("focus", &Theme::focus)
        .Field("roundFocus", &Theme::roundFocus)
        .Field("focusMargin", &Theme::focusMargin)
        .Field("focusSound", &Theme::focusSound);
}

}
