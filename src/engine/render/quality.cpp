#include "engine/render/quality.h"

#include <algorithm>

namespace engine::inline render {
namespace {

// clang-format off
constexpr Quality kLevels[] = {
    // level, map, taps, distance, bias, highlights, trilinear, particles, scale, smooth edges
    {1, 768,  1, 0, 0.25f, false, false, 0.5f, 0.65f,  false},
    {2, 1024, 1, 0, 0.5f,  false, false, 0.7f, 0.875f, false},
    {3, 2048, 1, 0, 0.7f,  true,  false, 1,    1,      false},
    {4, 2048, 4, 3, 0.85f, true,  true,  1,    1,      false},
    {5, 2048, 4, 4, 1,     true,  true,  1,    1,      true},
};
// clang-format on

}

Quality Quality::AtLevel(int level) {
    return kLevels[std::clamp(level, kLowest, kHighest) - kLowest];
}

}
