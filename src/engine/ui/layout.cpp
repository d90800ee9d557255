#include "engine/ui/layout.h"

#include "engine/scene/type.h"

namespace engine::inline ui {

void Layout::Describe(Type<Layout>& type) {
    type.Field("flow", &Layout::flow)
        .Field("columns", &Layout::columns)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align);
}

std::vector<Layout::Cell> Layout::Cells(Vec2 size, const Showing* survey) const {
    const Rect room = padding.Inside({Vec2(0), size});
    std::vector<Cell> cells = Measured(room.size, survey);
    flow == Flow::Grid ? PlaceInGrid(cells, room) : PlaceInLine(cells, room);
    return cells;
}

Vec2 Layout::ContentSize(Vec2 given, const Showing* survey) const {
    return Extent(Measured(padding.Inside({Vec2(0), given}).size, survey)) + padding.Total();
}

std::vector<Layout::Cell> Layout::Measured(Vec2 room, const Showing* survey) const {
    room[Axis()] = 0;
    std::vector<Cell> cells;
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        Widget* child = Owner().Child(index).Get<Widget>();
        if (child && TakesPart(*child, survey) && !child->floats) {
            cells.push_back({child, {Vec2(0), child->Measure(room, survey)}});
        }
    }
    return cells;
}

Int2 Layout::GridCounts(size_t cells) const {
    const int across = std::max(columns, 1);
    return {across, (static_cast<int>(cells) + across - 1) / across};
}

Vec2 Layout::Extent(const std::vector<Cell>& cells) const {
    if (cells.empty()) return Vec2(0);
    Vec2 largest(0);
    Vec2 sum(-spacing);
    for (const Cell& cell : cells) {
        largest = glm::max(largest, cell.rect.size);
        sum += cell.rect.size + spacing;
    }
    if (flow == Flow::Grid) return (largest + spacing) * Vec2(GridCounts(cells.size())) - spacing;
    largest[Axis()] = sum[Axis()];
    return largest;
}

void Layout::PlaceInLine(std::vector<Cell>& cells, Rect room) const {
    const int axis = Axis();
    const auto stretches = [&](const Cell& cell) { return cell.widget->anchor.Stretches(axis); };
    const auto sharers = std::ranges::count_if(cells, stretches);
    const float spare = room.size[axis] - Extent(cells)[axis];
    const float towardsStart = axis == 0 ? align.min.x : 1 - align.min.y;
    float along = sharers > 0 ? 0 : spare * towardsStart;
    for (Cell& cell : cells) {
        const float length = stretches(cell) ? std::max(spare, 0.0f) / sharers : cell.rect.size[axis];
        cell.rect = room;
        cell.rect.size[axis] = length;
        cell.rect.min[axis] = axis == 0 ? room.min.x + along : room.Max().y - along - length;
        along += length + spacing[axis];
    }
}

void Layout::PlaceInGrid(std::vector<Cell>& cells, Rect room) const {
    if (cells.empty()) return;
    const Int2 counts = GridCounts(cells.size());
    const Vec2 extent = Extent(cells);
    const Vec2 pitch = (extent + spacing) / Vec2(counts);
    const Vec2 corner = room.min + (room.size - extent) * align.min;
    for (int index = 0; index < std::ssize(cells); ++index) {
        cells[index].rect = {corner + pitch * Vec2(index % counts.x, counts.y - 1 - index / counts.x), pitch - spacing};
    }
}

}
