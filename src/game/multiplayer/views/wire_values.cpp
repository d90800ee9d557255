/*
 * Converts between C++ values and the two wire forms: typed values for remote calls, and raw bytes
 * for streams. `Take` moves the span past what it used, so arguments are taken one after another
 * and leftovers can be noticed. Streams are read in the order of writing, and a rotation goes as
 * x, y, z, w in both forms.
 */
#include "game/multiplayer/views/wire_values.h"

#include <algorithm>

namespace game::inline multiplayer {
namespace {

template <class T>
std::optional<T> TakeOne(std::span<const services::Value>& in) {
    // The span moves on only when the value is of exactly the type asked for; an int is not taken
    // for a float.
    if (in.empty()) return std::nullopt;
    const T* held = std::get_if<T>(&in.front());
    if (!held) return std::nullopt;
    in = in.subspan(1);
    return *held;
}

/// The longest text that a stream carries.
constexpr size_t kStreamText = services::Limits::nameBytes;

}

std::optional<int> WireType<int>::Take(std::span<const services::Value>& in) {
    return TakeOne<int32_t>(in);
}
std::optional<float> WireType<float>::Take(std::span<const services::Value>& in) {
    return TakeOne<float>(in);
}
std::optional<bool> WireType<bool>::Take(std::span<const services::Value>& in) {
    return TakeOne<bool>(in);
}
std::optional<std::string> WireType<std::string>::Take(std::span<const services::Value>& in) {
    return TakeOne<std::string>(in);
}
std::optional<services::PlayerRef> WireType<services::PlayerRef>::Take(std::span<const services::Value>& in) {
    return TakeOne<services::PlayerRef>(in);
}

void WireType<Vec3>::Put(std::vector<services::Value>& out, Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) out.emplace_back(value[axis]);
}

std::optional<Vec3> WireType<Vec3>::Take(std::span<const services::Value>& in) {
    // Works on a copy, so a vector with only two floats fails without using up either.
    std::span<const services::Value> rest = in;
    Vec3 value;
    for (int axis = 0; axis < 3; ++axis) {
        auto part = TakeOne<float>(rest);
        if (!part) return std::nullopt;
        value[axis] = *part;
    }
    in = rest;
    return value;
}

void WireType<Quat>::Put(std::vector<services::Value>& out, Quat value) {
    for (float part : {value.x, value.y, value.z, value.w}) out.emplace_back(part);
}

std::optional<Quat> WireType<Quat>::Take(std::span<const services::Value>& in) {
    std::span<const services::Value> rest = in;
    float parts[4];
    for (float& part : parts) {
        auto taken = TakeOne<float>(rest);
        if (!taken) return std::nullopt;
        part = *taken;
    }
    Quat value(parts[3], parts[0], parts[1], parts[2]);
    float length = glm::length(value);
    // Written as a negation so that a NaN length is refused too. A call with such a rotation
    // fails, whereas a stream reads it as the identity.
    if (!(length > 1e-6f)) return std::nullopt;
    in = rest;
    return value / length;
}

void StreamWriter::Write(const std::string& value) {
    // Cut a long one where a character begins, or the other side would refuse the whole stream.
    size_t length = std::min(value.size(), kStreamText);
    while (length < value.size() && (static_cast<uint8_t>(value[length]) & 0xC0) == 0x80) --length;
    out.Text(value.substr(0, length), kStreamText);
}

void StreamWriter::Write(Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) out.F32(value[axis]);
}

void StreamWriter::Write(Quat value) {
    for (float part : {value.x, value.y, value.z, value.w}) out.F32(part);
}

std::string StreamReader::Text() {
    return in.Text(kStreamText);
}

Vec3 StreamReader::Vector() {
    Vec3 value;
    for (int axis = 0; axis < 3; ++axis) value[axis] = in.F32();
    return value;
}

Quat StreamReader::Rotation() {
    // Separate declarations are read from left to right; as constructor arguments the reads would
    // have no fixed order.
    float x = in.F32(), y = in.F32(), z = in.F32(), w = in.F32();
    Quat value(w, x, y, z);
    float length = glm::length(value);
    return length > 1e-6f ? value / length : Quat(1, 0, 0, 0);
}

}
