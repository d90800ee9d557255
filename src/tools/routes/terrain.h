#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "tools/prelude.h"

namespace tools::inline routes {

/// The cat is a ball of this radius.
inline constexpr float kCatRadius = 0.1f;
/// The grid's cells are this wide.
inline constexpr float kCell = 0.1f;

inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

enum class Move : uint8_t { Walk, Drop, Jump };

struct Spot;

/// A way from one spot to another.
struct Link {
    Spot* to;
    Move move;
    /// In metres of walking.
    float cost;
};

/// A place where the cat can stand. A search that finds no way goes over every spot of a level's land, so a spot is
/// kept small and holds the search's own notes on it.
struct Spot {
    static constexpr uint32_t kLeapsUnknown = ~0u;

    Spot(Int2 cell, float height) : x(static_cast<int16_t>(cell.x)), z(static_cast<int16_t>(cell.y)), height(height) {}

    Int2 Cell() const { return {x, z}; }
    /// Over the middle of its cell.
    Vec3 Paws() const { return {static_cast<float>(x) * kCell, height, static_cast<float>(z) * kCell}; }

    /// The cell, which reaches three kilometres out either way.
    int16_t x, z;
    float height;
    /// What it costs to come here, for having got stuck on the way before.
    float grudge = 0;
    /// The jumps and drops from here are `leapCount` of the terrain's, from `firstLeap`; they take casts to find, while
    /// walks are looked up each time.
    uint32_t firstLeap = kLeapsUnknown;
    uint16_t leapCount = 0;

    // How the latest search came here; the notes of an earlier one count as none. In an order that packs them.
    Move move = Move::Walk;
    bool done = false;
    uint32_t search = 0;
    float cost = 0;
    Spot* from = nullptr;
};

/// Where the cat can stand and go: a grid with any number of storeys, sampled from the scenery as it is asked for.
class Terrain {
public:
    /// The spot that is most like standing here, if there is one close by.
    Spot* Nearest(Vec3 paws);
    /// The spots above and below a point, the highest first.
    std::span<Spot> ColumnAt(Vec3 point);
    std::vector<Link> Links(Spot& spot);
    /// Samples everything anew, for the scenery may have moved.
    void Forget();
    /// Starts a search, which sees none of the notes of those before it.
    uint32_t NewSearch() { return ++searches; }

    /// How far the cat gets along a straight line before it meets scenery.
    static float FreeLength(Vec3 from, Vec3 to);
    /// Whether something loose lies where the cat would stand.
    static bool IsCluttered(Vec3 paws);

private:
    /// Where a column's spots are kept, once it is sampled.
    struct Column {
        uint32_t first = 0;
        uint16_t count = 0;
        bool isSampled = false;
    };
    /// A square of columns. A search over open land samples hundreds of thousands of them, so a column costs no more
    /// than its spots and the few bytes that find them.
    struct Page {
        static constexpr int kCells = 16;
        std::array<Column, kCells * kCells> columns;
    };
    /// Spots never move once sampled, for ways point at them, and each column's lie together in one block. A column
    /// has no more spots than fit between the sky and the depths a step apart, which is fewer than a block holds.
    static constexpr size_t kSpotsInBlock = 4096;

    std::span<Spot> ColumnOf(Int2 cell);
    Column Keep(std::span<const Spot> column);
    Spot* StepFrom(const Spot& spot, Int2 heading);
    void AddLeaps(Spot& spot, Int2 heading, bool atBrink);

    std::map<std::pair<int, int>, Page> pages;
    std::vector<std::vector<Spot>> blocks;
    std::deque<Link> leaps;
    uint32_t searches = 0;
};

}
