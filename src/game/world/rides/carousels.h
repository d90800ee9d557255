#pragma once

#include <array>
#include <string_view>

namespace game::inline world {

/// The rides that seat the cat, each of which seats it its own way.
struct Carousels {
    enum class Type { Carousel, CeilingFan, Gramophone };
};

constexpr auto EnumNames(Carousels::Type) {
    return std::array<std::string_view, 3>{"Carousel", "CeilingFan", "Gramophone"};
}

}
