/*
 * Turns values into little-endian bytes and back, working byte by byte so that the machine's own
 * byte order never matters. `Reader` gets its bytes through `Take`, which moves its position on,
 * so fields must be read in the order in which they were written. Texts, blobs and tables start
 * with a 16-bit count, checked against a limit on both sides. What breaks a rule ends in a
 * `WireError`.
 */
#include "services/rooms/wire.h"

#include <bit>
#include <cmath>

namespace services::inline rooms {

namespace {

/// The tags of `Value`'s alternatives on the wire, in the variant's order.
enum class Tag : uint8_t { Int, Float, Text, Bool, Player };

}

void Writer::U16(uint16_t value) {
    U8(value & 0xff);
    U8(value >> 8);
}

// The low half goes first: 0x12345678 leaves as 78 56 34 12.
void Writer::U32(uint32_t value) {
    U16(value & 0xffff);
    U16(value >> 16);
}

void Writer::F32(float value) {
    U32(std::bit_cast<uint32_t>(value));
}

// `limit` counts bytes, not characters, and must stay within 65,535, or the cast to 16 bits would
// cut the length.
void Writer::Text(const std::string& value, size_t limit) {
    if (value.size() > limit) throw WireError(fmt::format("a text of {} bytes passes {}", value.size(), limit));
    U16(static_cast<uint16_t>(value.size()));
    bytes.insert(bytes.end(), value.begin(), value.end());
}

void Writer::Blob(const std::vector<uint8_t>& value, size_t limit) {
    if (value.size() > limit) throw WireError(fmt::format("{} bytes pass {}", value.size(), limit));
    U16(static_cast<uint16_t>(value.size()));
    bytes.insert(bytes.end(), value.begin(), value.end());
}

void Writer::Any(const Value& value) {
    // The variant's index is the tag itself, so reordering `Value` without `Tag` would make
    // `Reader::Any` read the wrong type.
    U8(static_cast<uint8_t>(value.index()));
    std::visit(
        [this](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, int32_t>) I32(held);
            if constexpr (std::is_same_v<Held, float>) F32(held);
            if constexpr (std::is_same_v<Held, std::string>) Text(held, Limits::textBytes);
            if constexpr (std::is_same_v<Held, bool>) Bool(held);
            if constexpr (std::is_same_v<Held, PlayerRef>) I32(held.id);
        },
        value);
}

void Writer::Table(const Properties& value) {
    if (value.size() > Limits::properties) throw WireError(fmt::format("{} properties", value.size()));
    U16(static_cast<uint16_t>(value.size()));
    for (const auto& [key, held] : value) {
        Text(key, Limits::nameBytes);
        Any(held);
    }
}

std::span<const uint8_t> Reader::Take(size_t count) {
    // `at` never passes the size, so this subtraction cannot wrap, as `at + count` might. With 10
    // bytes and `at` at 8, a count of 3 throws and leaves `at` alone.
    if (count > bytes.size() - at) throw WireError("the message ends early");
    auto taken = bytes.subspan(at, count);
    at += count;
    return taken;
}

uint8_t Reader::U8() {
    return Take(1)[0];
}

uint16_t Reader::U16() {
    auto two = Take(2);
    return static_cast<uint16_t>(two[0] | two[1] << 8);
}

uint32_t Reader::U32() {
    // Read in a statement of its own, since `|` does not fix which of its operands is evaluated
    // first.
    uint32_t low = U16();
    return low | static_cast<uint32_t>(U16()) << 16;
}

float Reader::F32() {
    float value = std::bit_cast<float>(U32());
    if (!std::isfinite(value)) throw WireError("a float that is not finite");
    return value;
}

bool Reader::Bool() {
    uint8_t value = U8();
    if (value > 1) throw WireError("a bool that is neither 0 nor 1");
    return value == 1;
}

std::string Reader::Text(size_t limit) {
    size_t size = Count(limit);
    auto text = Take(size);
    // Names and lines end up on screens and in logs: whole UTF-8, and no control characters.
    for (size_t i = 0; i < text.size();) {
        uint8_t lead = text[i];
        // The lead byte's top bits give the length: 0xC3 shifted by 5 is 6, so two bytes; a stray
        // 0x80 matches nothing and gives 0.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size()) throw WireError("a text that is not UTF-8");
        if (lead < 0x20 || lead == 0x7f) throw WireError("a control character in a text");
        for (size_t j = 1; j < length; ++j) {
            if ((text[i + j] >> 6) != 0x2) throw WireError("a text that is not UTF-8");
        }
        i += length;
    }
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Reader::Blob(size_t limit) {
    size_t size = Count(limit);
    auto blob = Take(size);
    return {blob.begin(), blob.end()};
}

Value Reader::Any() {
    switch (static_cast<Tag>(U8())) {
        case Tag::Int: return I32();
        case Tag::Float: return F32();
        case Tag::Text: return Text(Limits::textBytes);
        case Tag::Bool: return Bool();
        case Tag::Player: return PlayerRef{I32()};
    }
    // Reached by a tag of 5 or more, which the cast lets through.
    throw WireError("a value of an unknown type");
}

Properties Reader::Table() {
    Properties table;
    for (size_t count = Count(Limits::properties); count > 0; --count) {
        std::string key = Text(Limits::nameBytes);
        // `emplace` keeps the first value and reports false for a repeated key.
        if (!table.emplace(std::move(key), Any()).second) throw WireError("a property twice");
    }
    return table;
}

size_t Reader::Count(size_t limit) {
    size_t count = U16();
    if (count > limit) throw WireError(fmt::format("a count of {} passes {}", count, limit));
    return count;
}

}
