#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/prelude.h"
#include "services/rooms/wire.h"

namespace game::inline multiplayer {

/// How the arguments of a remote call travel: each C++ type as one or more of the room service's values. A vector is
/// three floats and a rotation four, so that the service needs to know nothing of space.
template <class T>
struct WireType;

template <>
struct WireType<int> {
    static void Put(std::vector<services::Value>& out, int value) { out.emplace_back(static_cast<int32_t>(value)); }
    static std::optional<int> Take(std::span<const services::Value>& in);
};

template <>
struct WireType<float> {
    static void Put(std::vector<services::Value>& out, float value) { out.emplace_back(value); }
    static std::optional<float> Take(std::span<const services::Value>& in);
};

template <>
struct WireType<bool> {
    static void Put(std::vector<services::Value>& out, bool value) { out.emplace_back(value); }
    static std::optional<bool> Take(std::span<const services::Value>& in);
};

template <>
struct WireType<std::string> {
    static void Put(std::vector<services::Value>& out, std::string value) { out.emplace_back(std::move(value)); }
    static std::optional<std::string> Take(std::span<const services::Value>& in);
};

template <>
struct WireType<services::PlayerRef> {
    static void Put(std::vector<services::Value>& out, services::PlayerRef value) { out.emplace_back(value); }
    static std::optional<services::PlayerRef> Take(std::span<const services::Value>& in);
};

template <>
struct WireType<Vec3> {
    static void Put(std::vector<services::Value>& out, Vec3 value);
    static std::optional<Vec3> Take(std::span<const services::Value>& in);
};

template <>
struct WireType<Quat> {
    static void Put(std::vector<services::Value>& out, Quat value);
    static std::optional<Quat> Take(std::span<const services::Value>& in);
};

template <class T>
using WireOf = WireType<std::remove_cvref_t<T>>;

/// The arguments of a call, flattened for the wire.
template <class... Args>
std::vector<services::Value> ToWire(Args&&... arguments) {
    std::vector<services::Value> out;
    (WireOf<Args>::Put(out, std::forward<Args>(arguments)), ...);
    return out;
}

/// What an observed behaviour writes ten times a second.
class StreamWriter {
public:
    void Write(int value) { out.I32(value); }
    void Write(float value) { out.F32(value); }
    void Write(bool value) { out.Bool(value); }
    void Write(const std::string& value);
    void Write(Vec3 value);
    void Write(Quat value);

    services::Writer out;
};

/// Reads what the owner wrote, in the same order. A stream that is short or broken throws `WireError`, and the rest
/// of it is then ignored.
class StreamReader {
public:
    explicit StreamReader(std::span<const uint8_t> bytes) : in(bytes) {}
    int Int() { return in.I32(); }
    float Float() { return in.F32(); }
    bool Bool() { return in.Bool(); }
    std::string Text();
    Vec3 Vector();
    /// Normalised, and the identity for one that has no length.
    Quat Rotation();

private:
    services::Reader in;
};

}
