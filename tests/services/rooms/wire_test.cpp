/*
 * Checks the wire format of room messages in both directions. Server and client messages are
 * encoded, decoded and compared with what went in. Byte sequences built by hand then go straight
 * to the decoder, which must throw WireError for each malformed one. The last test turns to the
 * encoder, which must itself refuse a name over the limit.
 */
#include "services/rooms/wire.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "services/rooms/messages.h"

namespace services {
namespace {

TEST(WireTest, MessagesComeBackAsTheyWent) {
    message::Joined joined{.room = "Zahrada 7",
                           .master = {3},
                           .maxPlayers = 5,
                           .open = false,
                           .scene = "dum1MP",
                           .properties = {{"RefTime", 12.5f}, {"RoundDuration", 600}, {"GameMode", std::string("DM")}},
                           .members = {{{3}, "Mňau", {{"Kills", 4}}}, {{9}, "Rex", {{"ready", true}}}},
                           .objects = {{1000, {3}, "CatMeal", {1, 2, 3}, {0, 0.7f, 0, 0.7f}, true}}};
    // std::get throws if the decoded variant holds another kind of message, so the kind is checked
    // along with the fields.
    auto back = std::get<message::Joined>(Decode<ServerMessage>(Encode(ServerMessage(joined))));
    EXPECT_EQ(back.room, "Zahrada 7");
    EXPECT_EQ(back.properties, joined.properties);
    ASSERT_EQ(back.members.size(), 2u);
    EXPECT_EQ(back.members[0].nickname, "Mňau");
    EXPECT_EQ(back.members[1].properties, joined.members[1].properties);
    EXPECT_EQ(back.objects[0].templateName, "CatMeal");
    EXPECT_EQ(back.objects[0].rotation, joined.objects[0].rotation);
    EXPECT_TRUE(back.objects[0].anyMayRemove);
    EXPECT_FALSE(back.open);

    message::Call call{.view = 7,
                       .method = "Chat",
                       .target = Target::Master,
                       .buffered = true,
                       .arguments = {std::string("ahoj"), PlayerRef{2}, -5, 0.25f, false}};
    auto called = std::get<message::Call>(Decode<ClientMessage>(Encode(ClientMessage(call))));
    EXPECT_EQ(called.arguments, call.arguments);
    EXPECT_EQ(called.target, Target::Master);
    EXPECT_TRUE(called.buffered);
}

/// The bytes of a call whose one argument is `value`, as a hostile client could write them.
std::vector<uint8_t> CallWith(const std::vector<uint8_t>& value) {
    // The fields go out in the order that the decoder takes them: kind, view, method, target,
    // buffered, argument count. The kind is the variant's index, so it still fits if the
    // alternatives are reordered. The count of 1 makes `value` the whole argument list.
    Writer writer;
    writer.U8(static_cast<uint8_t>(ClientMessage(message::Call{}).index()));
    writer.U32(1000);
    writer.Text("Move", Limits::nameBytes);
    writer.U8(0), writer.Bool(false), writer.U16(1);
    writer.bytes.insert(writer.bytes.end(), value.begin(), value.end());
    return writer.bytes;
}

std::vector<uint8_t> FloatBytes(float value) {
    Writer writer;
    writer.U8(1), writer.F32(value);
    return writer.bytes;
}

TEST(WireTest, RefusesWhatBreaksTheFormatOrALimit) {
    auto good = Encode(ClientMessage(message::Hello{"mirrow", "0.9", "Micka"}));
    auto trailing = good;
    trailing.push_back(0);
    // The kind, the length 65 with its low byte first, then 65 letters: the length agrees with the
    // text, so only the limit is left to refuse it.
    std::vector<uint8_t> overLong = {static_cast<uint8_t>(ClientMessage(message::Rename{}).index()), 65, 0};
    overLong.resize(overLong.size() + 65, 'a');
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"an unknown kind", {200}},
        {"cut short", {good.begin(), good.end() - 1}},
        {"bytes left over", trailing},
        {"a name over its limit", overLong},
        {"NaN", CallWith(FloatBytes(std::nanf("")))},
        {"infinity", CallWith(FloatBytes(std::numeric_limits<float>::infinity()))},
        {"a bool of 2", CallWith({3, 2})},
        {"an unknown value type", CallWith({9, 0, 0, 0, 0})},
        {"broken UTF-8", CallWith({2, 2, 0, 0xc3, 'a'})},
        {"a control character", CallWith({2, 1, 0, '\n'})},
    };
    for (const Case& bad : cases) {
        EXPECT_THROW(Decode<ClientMessage>(bad.bytes), WireError) << bad.what;
    }
    // The same frame around a valid two-byte character must pass, which shows that the refusals
    // above come from the value and not from what CallWith puts before it.
    EXPECT_NO_THROW(Decode<ClientMessage>(CallWith({2, 2, 0, 0xc3, 0xa1}))) << "á";
}

TEST(WireTest, RefusesToWriteWhatCouldNotBeRead) {
    message::Rename rename{std::string(Limits::nameBytes + 1, 'x')};
    EXPECT_THROW(Encode(ClientMessage(rename)), WireError);
}

}
}
