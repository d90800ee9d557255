#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::inline scene {
template <class T>
class Type;
}

namespace engine::inline ui {

/// The section "interface" of the settings, which says what each of these is for.
struct Theme {
    struct Font {
        static void Describe(Type<Font>& type);

        std::string file;
        std::map<std::string, int, std::less<>> faces;
    };

    static void Describe(Type<Theme>& type);

    Vec2 reference{1280, 720};
    std::vector<Font> fonts;
    std::string focus;
    std::string roundFocus;
    float focusMargin = 0;
    std::string focusSound;
};

}
