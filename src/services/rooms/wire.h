#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "services/prelude.h"

namespace services::inline rooms {

/// A member of a room, as the server numbers them; 0 is nobody.
struct PlayerRef {
    int32_t id = 0;
    bool operator==(const PlayerRef&) const = default;
};

/// What a property or an argument of a remote call may hold.
using Value = std::variant<int32_t, float, std::string, bool, PlayerRef>;
using Properties = std::map<std::string, Value>;

/// Every length and count that the wire allows. A message that passes one is malformed.
struct Limits {
    static constexpr size_t nameBytes = 64;
    static constexpr size_t textBytes = 512;
    static constexpr size_t properties = 32;
    static constexpr size_t arguments = 16;
    static constexpr size_t streamBytes = 1024;
    static constexpr size_t rooms = 2000;
    static constexpr size_t listedRooms = 200;
    static constexpr size_t members = 64;
    static constexpr size_t objects = 512;
    static constexpr size_t bufferedCalls = 1024;
};

/// Thrown by `Reader` at the first byte that breaks the format or a limit.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes little-endian fields into a growing buffer.
class Writer {
public:
    void U8(uint8_t value) { bytes.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void F32(float value);
    void Bool(bool value) { U8(value ? 1 : 0); }
    void Text(const std::string& value, size_t limit);
    void Blob(const std::vector<uint8_t>& value, size_t limit);
    void Any(const Value& value);
    void Table(const Properties& value);

    std::vector<uint8_t> bytes;
};

/// Reads what `Writer` wrote, checking each length, count, tag and float before it is used.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    /// Refuses NaN and infinities, which would poison positions and clocks.
    float F32();
    bool Bool();
    std::string Text(size_t limit);
    std::vector<uint8_t> Blob(size_t limit);
    Value Any();
    Properties Table();
    /// A count of things that follow, refused beyond `limit`.
    size_t Count(size_t limit);

    bool AtEnd() const { return at == bytes.size(); }

private:
    std::span<const uint8_t> Take(size_t count);

    std::span<const uint8_t> bytes;
    size_t at = 0;
};

}
