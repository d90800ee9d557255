#pragma once

namespace bake::inline creatures {

/// The cubic that leaves `from` and reaches `to` with these slopes, as `t` goes from 0 to 1.
template <class T>
T Hermite(T from, T fromSlope, T to, T toSlope, float t) {
    const float rest = 1 - t;
    return (from * (1 + 2 * t) + fromSlope * t) * (rest * rest) + (to * (1 + 2 * rest) - toSlope * rest) * (t * t);
}

}
