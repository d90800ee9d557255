/*
 * Runs the cloud clock through the real curl client against a local HTTPS server, so that
 * certificate trust, the time limit, the size limit and the parsing are tested together. The path
 * asked for selects a good reply or a particular fault in Answer. Ask lists the paths as clocks in
 * order and steps the world until the clock has either a time or no clock left to try. The last
 * tests need no reply from the server: one falls back on the device, the other covers the reading
 * and writing of moments.
 */
#include "game/commerce/network_clock.h"

#include "game/commerce/https_server.h"
#include "services/http/curl_http.h"
#include "support/test_world.h"

namespace game {
namespace {

using testing_support::HttpsServer;

constexpr std::string_view kTime = "2026-03-14T09:26:53.589793-05:00";

// Runs on the server's threads while the test steps the world, so it uses only its argument and
// constants.
HttpsServer::Reply Answer(const std::string& path) {
    // Three seconds outlast the one-second timeout that Ask sets.
    if (path == "/slow") return {.body = R"({"currentDateTime":"2026-03-14T09:26:53-05:00"})", .delaySeconds = 3};
    // The 100,000 digits go far beyond the 4096 bytes that Ask allows.
    if (path == "/huge") return {.body = R"({"datetime":")" + std::string(100'000, '1') + R"("})"};
    if (path == "/garbled") return {.body = R"({"currentDateTime":"14 March, about half past nine"})"};
    if (path == "/missing") return {.body = "", .status = 404};
    // Has the time only under the second key, so the empty first one must not count as a fault.
    if (path == "/old") return {.body = R"({"currentDateTime":"","datetime":"2026-03-14T14:26:53Z"})"};
    return {.body = fmt::format(R"({{"currentDateTime":"{}","dayOfTheWeek":"Saturday"}})", kTime)};
}

class NetworkClock : public TestWorld {
protected:
    NetworkClock() { world.Add<CurlHttp>(); }

    /// Asks the clocks at these paths in turn, and waits for the outcome.
    CloudClockBuilder& Ask(std::vector<std::string> paths, bool trusted = true) {
        ClockSettings settings{.maxRetries = 2, .timeoutSeconds = 1, .maxBytes = 4096};
        for (const std::string& path : paths) settings.cloudClockList.push_back({path, server.Url(path)});
        if (trusted) settings.certificates = server.Certificate();
        CloudClockBuilder& clock = world.Add<CloudClockBuilder>(settings, &Use<CurlHttp>());
        clock.InitializeCloudClock();
        // The request takes real time, so each frame sleeps a little. The cap of 1200 frames, at
        // least six seconds, turns a clock that never settles into a failed check instead of a
        // hang.
        for (int frame = 0; frame < 60 * 20 && clock.GetState() == CloudClockBuilder::State::Initializing; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return clock;
    }

    // The base class is built first, so its folder is there to receive the certificate.
    HttpsServer server{folder.Path(), &Answer};
};

TEST_F(NetworkClock, ReadsTheTimeAndCountsTheFramesOn) {
    CloudClockBuilder& clock = Ask({"/api/timezone/EST"});
    ASSERT_EQ(clock.GetState(), CloudClockBuilder::State::Initialized);
    const Moment said = *ParseMoment(kTime);
    EXPECT_GE(clock.Now(), said);
    // The half minute leaves room for a slow machine; the clock may run on from the server's time
    // but not lie before it.
    EXPECT_LT(clock.Now(), said + std::chrono::seconds(30));

    const Moment before = clock.Now();
    Play(2);
    EXPECT_NEAR(std::chrono::duration<double>(clock.Now() - before).count(), 2, 0.05);
}

TEST_F(NetworkClock, EachFaultOfAClockPassesOnToTheNext) {
    // The server's own certificate is not trusted unless it is named.
    EXPECT_EQ(Ask({"/api/timezone/EST"}, false).GetState(), CloudClockBuilder::State::FailedToInitialize);
    EXPECT_THAT(Errors(),
                testing::ElementsAre(testing::StartsWith("Error Loading Cloud Clock: /api/timezone/EST Error:")));

    for (const char* faulty : {"/slow", "/huge", "/garbled", "/missing"}) {
        SCOPED_TRACE(faulty);
        EXPECT_EQ(Ask({faulty}).GetState(), CloudClockBuilder::State::FailedToInitialize);
        CloudClockBuilder& clock = Ask({faulty, "/old"});
        ASSERT_EQ(clock.GetState(), CloudClockBuilder::State::Initialized);
        EXPECT_LT(clock.Now() - *ParseMoment("2026-03-14T14:26:53Z"), std::chrono::seconds(30));
        // Once when it was asked alone, and once before the next clock answered.
        const std::string failed = "Error Loading Cloud Clock: " + std::string(faulty) + " Error:";
        // Exactly two also means that retries of a clock add no errors of their own.
        EXPECT_THAT(Errors(), testing::ElementsAre(testing::StartsWith(failed), testing::StartsWith(failed)));
    }
}

TEST_F(NetworkClock, WithNoClocksTheDeviceTells) {
    // With an empty list nothing is fetched, so no HTTP service is given.
    CloudClockBuilder& clock = world.Add<CloudClockBuilder>(ClockSettings{}, nullptr);
    clock.InitializeCloudClock();
    EXPECT_EQ(clock.GetState(), CloudClockBuilder::State::Initialized);
    EXPECT_LT(std::chrono::abs(clock.Now() - DeviceNow()), std::chrono::seconds(1));
}

TEST(Moments, ReadWhatTheyWriteAndRefuseTheRest) {
    const Moment moment = *ParseMoment("2026-12-29T14:23:16.1234567+01:30");
    // 14:23 at +01:30 is 12:53 in UTC. Moments keep microseconds, so the seventh digit, 7, comes
    // back as 0.
    EXPECT_EQ(FormatMoment(moment), "2026-12-29T12:53:16.1234560+00:00");
    EXPECT_EQ(ParseMoment(FormatMoment(moment)), moment);
    EXPECT_EQ(ParseMoment("2026-12-29T14:23:16Z"), ParseMoment("2026-12-29T09:23:16-05:00"));
    // Besides plain text these have a day or an hour out of range, no offset, a point without
    // digits, trailing text, or a space in place of the T.
    for (const char* wrong : {"", "yesterday", "2026-02-30T10:00:00Z", "2026-12-29T25:00:00Z", "2026-12-29T10:00:00",
                              "2026-12-29T10:00:00.Z", "2026-12-29T10:00:00Z junk", "2026-12-29 10:00:00Z"}) {
        EXPECT_EQ(ParseMoment(wrong), std::nullopt) << wrong;
    }
}

}
}
