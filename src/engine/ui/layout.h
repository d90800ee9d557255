#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace engine::inline ui {

enum class Flow { Row, Column, Grid };
constexpr auto EnumNames(Flow) {
    return std::array{"row", "column", "grid"};
}

/// Gives each active child widget a cell, in reading order, within which its anchor places it. In a row or a column,
/// children that stretch along it share the room that is left; a grid's cells are all as large as its largest child.
class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    struct Cell {
        Widget* widget;
        Rect rect;
    };

    std::vector<Cell> Cells(Vec2 size, const Showing* survey = nullptr) const;
    /// The size that just holds the children. `given` is zero on the axes that are not decided yet.
    Vec2 ContentSize(Vec2 given, const Showing* survey = nullptr) const;

    Flow flow = Flow::Row;
    int columns = 3;
    Vec2 spacing{12};
    Insets padding;
    /// Where the children gather when there is room to spare.
    Anchor align;

private:
    /// The children with the sizes that they ask for.
    std::vector<Cell> Measured(Vec2 room, const Showing* survey) const;
    Vec2 Extent(const std::vector<Cell>& cells) const;
    void PlaceInLine(std::vector<Cell>& cells, Rect room) const;
    void PlaceInGrid(std::vector<Cell>& cells, Rect room) const;
    int Axis() const { return flow == Flow::Row ? 0 : 1; }
    Int2 GridCounts(size_t cells) const;
};

}
