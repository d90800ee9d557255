#include "services/rooms/enet_host.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "support/free_port.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A listening host and two clients on loopback, connected one after the other so that each has its own number.
class EnetHostTest : public testing::Test {
protected:
    EnetHostTest() {
        for (int attempt = 0; !server && attempt < 20; ++attempt) server = EnetHost::Listen("127.0.0.1", FreePort(), 8);
        for (auto& client : clients) {
            client = EnetHost::Connect("127.0.0.1", server->Port());
            const size_t before = peers.size();
            while (peers.size() == before && Clock::now() < deadline) {
                EnetHost::Event event;
                while (server->Poll(event, 0)) {
                    if (event.kind == EnetHost::Event::Kind::Connected) peers.push_back(event.peer);
                }
                client->Poll(event, 0);
                std::this_thread::sleep_for(1ms);
            }
        }
        EXPECT_EQ(peers.size(), clients.size());
    }

    /// What a client has received in the next few milliseconds, one letter a message.
    std::string Heard(EnetHost& client, std::chrono::milliseconds during = 30ms) {
        std::string heard;
        auto until = Clock::now() + during;
        while (Clock::now() < until) {
            EnetHost::Event event;
            server->Poll(event, 0);
            while (client.Poll(event, 0)) {
                if (event.kind == EnetHost::Event::Kind::Received) heard.append(event.bytes.begin(), event.bytes.end());
            }
            std::this_thread::sleep_for(1ms);
        }
        return heard;
    }

    static std::vector<uint8_t> Letter(char letter) { return {static_cast<uint8_t>(letter)}; }

    Clock::time_point deadline = Clock::now() + 5s;
    std::unique_ptr<EnetHost> server;
    std::array<std::unique_ptr<EnetHost>, 2> clients;
    std::vector<PeerId> peers;
};

TEST_F(EnetHostTest, WhatIsHeldBackStaysThroughEveryPollAndGoesOutInOrderWhenFlushed) {
    server->HoldBack();
    server->Send(peers[0], Letter('a'), Channel::Reliable);
    server->Send(peers[0], Letter('b'), Channel::Stream);
    server->SendMany(peers, Letter('c'), Channel::Reliable);
    // Hearing polls the server too, and each poll services ENet, which would send whatever it had been given.
    EXPECT_EQ(Heard(*clients[0]), "");
    EXPECT_EQ(Heard(*clients[1]), "");

    server->Flush();
    EXPECT_EQ(Heard(*clients[0]), "abc");
    EXPECT_EQ(Heard(*clients[1]), "c");
    // Until the next hold, what is sent goes at once.
    server->Send(peers[1], Letter('d'), Channel::Reliable);
    EXPECT_EQ(Heard(*clients[1]), "d");
}

TEST_F(EnetHostTest, WhatIsLetGoForSomePeersLeavesBeforeTheFlushAndTheRestWaitsForIt) {
    server->HoldBack();
    server->SendMany(peers, Letter('a'), Channel::Stream);
    server->LetGo(std::span(peers.data(), 1));
    server->Send(peers[0], Letter('b'), Channel::Reliable);
    EXPECT_EQ(Heard(*clients[0]), "a");
    EXPECT_EQ(Heard(*clients[1]), "");

    server->Flush();
    EXPECT_EQ(Heard(*clients[0]), "b");
    EXPECT_EQ(Heard(*clients[1]), "a");
}

TEST_F(EnetHostTest, AServerTakesInABurstOfManyDatagramsWholeInOrderAndWithoutWaiting) {
    // Each in a datagram of its own, more of them than ENet reads at a time and than fit one system call.
    constexpr int kCount = 300;
    for (int i = 0; i < kCount; ++i) {
        std::vector<uint8_t> bytes(1000, static_cast<uint8_t>(i));
        bytes[0] = static_cast<uint8_t>(i >> 8);
        clients[0]->Send(1, bytes, Channel::Stream);
    }
    clients[0]->Flush();

    std::vector<int> heard;
    auto begun = Clock::now();
    EnetHost::Event event;
    // A long wait would be spent in full only if the host slept on its socket while datagrams that it had already
    // taken in were still waiting to be handed out.
    while (heard.size() < kCount && server->Poll(event, 500)) {
        if (event.kind != EnetHost::Event::Kind::Received) continue;
        ASSERT_EQ(event.bytes.size(), 1000u);
        heard.push_back(event.bytes[0] << 8 | event.bytes[999]);
    }
    EXPECT_LT(Clock::now() - begun, 400ms);
    ASSERT_EQ(heard.size(), size_t{kCount});
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(heard[i], i);
}

TEST_F(EnetHostTest, APeerThatIsDroppedHearsWhatWasHeldForItFirstAndOneThatLeavesIsForgotten) {
    server->HoldBack();
    server->SendMany(peers, Letter('a'), Channel::Reliable);
    server->Drop(peers[0], "testing");
    clients[1]->DisconnectAll();
    bool left = false;
    while (!left && Clock::now() < deadline) {
        EnetHost::Event event;
        while (server->Poll(event, 1)) left |= event.kind == EnetHost::Event::Kind::Disconnected;
    }
    EXPECT_TRUE(left);
    server->Send(peers[1], Letter('b'), Channel::Reliable);
    server->Flush();

    const std::string heard = Heard(*clients[0], 50ms);
    EXPECT_THAT(heard, testing::StartsWith("a"));
    EXPECT_THAT(heard, testing::HasSubstr("testing"));
}

TEST_F(EnetHostTest, ANewcomerInTheSlotOfOneWhoLeftHasANumberOfItsOwnAndHearsNothingSentToTheOneBefore) {
    clients[0]->DisconnectAll();
    bool left = false;
    while (!left && Clock::now() < deadline) {
        EnetHost::Event event;
        while (server->Poll(event, 1)) left |= event.kind == EnetHost::Event::Kind::Disconnected;
    }
    ASSERT_TRUE(left);
    // ENet seats the newcomer in the lowest free slot, the one just left.
    clients[0] = EnetHost::Connect("127.0.0.1", server->Port());
    PeerId newcomer = 0;
    while (newcomer == 0 && Clock::now() < deadline) {
        EnetHost::Event event;
        while (server->Poll(event, 0)) {
            if (event.kind == EnetHost::Event::Kind::Connected) newcomer = event.peer;
        }
        clients[0]->Poll(event, 0);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_NE(newcomer, 0u);
    EXPECT_NE(newcomer, peers[0]);
    EXPECT_NE(newcomer, peers[1]);

    server->Send(peers[0], Letter('a'), Channel::Reliable);
    server->Send(newcomer, Letter('b'), Channel::Reliable);
    server->Flush();
    EXPECT_EQ(Heard(*clients[0]), "b");
}

TEST(EnetHostSlotsTest, AServerTakesMoreNewcomersAtOnceThanItWalksAndStillHearsTheLastWhenTheFirstHaveGone) {
    std::unique_ptr<EnetHost> server;
    for (int attempt = 0; !server && attempt < 20; ++attempt) server = EnetHost::Listen("127.0.0.1", FreePort(), 4095);
    // More than one service takes in, all at once, so that the slots that the server walks must grow as they come.
    std::vector<std::unique_ptr<EnetHost>> clients(600);
    for (auto& client : clients) client = EnetHost::Connect("127.0.0.1", server->Port());
    std::set<PeerId> peers;
    std::string heard;
    auto serve = [&] {
        EnetHost::Event event;
        while (server->Poll(event, 0)) {
            if (event.kind == EnetHost::Event::Kind::Connected) peers.insert(event.peer);
            if (event.kind == EnetHost::Event::Kind::Disconnected) peers.erase(event.peer);
            if (event.kind == EnetHost::Event::Kind::Received) heard.append(event.bytes.begin(), event.bytes.end());
        }
        for (auto& client : clients) {
            while (client->Poll(event, 0)) {
            }
        }
        std::this_thread::sleep_for(1ms);
    };
    auto deadline = Clock::now() + 10s;
    while (peers.size() < clients.size() && Clock::now() < deadline) serve();
    ASSERT_EQ(peers.size(), clients.size());

    // The first leave, which frees the lowest slots; the last, in the highest, are heard and hear.
    for (size_t i = 0; i < 590; ++i) clients[i]->DisconnectAll();
    while (peers.size() > 10 && Clock::now() < deadline) serve();
    clients.erase(clients.begin(), clients.begin() + 590);
    ASSERT_EQ(peers.size(), 10u);
    for (auto& client : clients) {
        client->Send(1, std::vector<uint8_t>{'x'}, Channel::Reliable);
        client->Flush();
    }
    std::vector<PeerId> left(peers.begin(), peers.end());
    server->SendMany(left, std::vector<uint8_t>{'y'}, Channel::Reliable);
    server->Flush();
    size_t answered = 0;
    while ((heard.size() < 10 || answered < 10) && Clock::now() < deadline) {
        EnetHost::Event event;
        while (server->Poll(event, 0)) {
            if (event.kind == EnetHost::Event::Kind::Received) heard.append(event.bytes.begin(), event.bytes.end());
        }
        for (auto& client : clients) {
            while (client->Poll(event, 0)) answered += event.kind == EnetHost::Event::Kind::Received;
        }
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(heard, std::string(10, 'x'));
    EXPECT_EQ(answered, 10u);
}

}
}
