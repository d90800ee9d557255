#include <regex>
#include <source_location>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/save_keys.h"
#include "game/multiplayer/avatar/prenosinfa.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"
#include "game/multiplayer/network.h"
#include "game/multiplayer/views/network_view.h"
#include "game/world/creatures/spider.h"
#include "services/rooms/room_host.h"
#include "support/room_server.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using services::Caller;
using services::PlayerRef;
using services::RoomClient;
using services::RoomState;
using services::Target;
using services::message::Member;
using testing::Contains;

constexpr const char* kGarden = "dum1MPZahrada";

/// This game in a match, on a real server on loopback, with a bare client of the room service for another player,
/// which speaks to it as the other player's game would.
class MatchTest : public TestGame {
protected:
    explicit MatchTest(services::Impairment connection = {}) {
        server = StartRoomServer(port, services::RateLimit{}, connection);
        WriteFile(data.Path() / "settings.yaml", fmt::format("game: {{roomServer: 127.0.0.1, roomPort: {}}}\n", port));
        Restart();
        driver->Step();
        Use<Store>().SetInt(keys::kOldPurchasesCounted, 1);

        peer.DeclareTemplate("TARNEVO1");
        peer.DeclareTemplate("CatMeal");
        for (const char* method : {"OnNewCommunication", "OnWeightChange", "OnCostumeChange", "doSkoreReset",
                                   "OnIdleAnimationStart", "OnIdleAnimationEnd"}) {
            peer.DeclareMethod(method, Caller::Owner);
        }
        peer.SetNickname("Bob");
        peer.SetApplication(Use<Network>().Application());
        peer.SetJoinLobbyOnConnect(false);
        peer.events.streamed = [this](PlayerRef, uint32_t view, std::span<const uint8_t> data) {
            heard[view].assign(data.begin(), data.end());
        };
        peer.Connect({"127.0.0.1", port}, "0.9");
        Network& network = Use<Network>();
        network.SetNickname("Anna");
        network.SetJoinLobbyOnConnect(false);
        network.SetSceneSync(true);
        network.Connect("0.9");
        Until([&] { return network.IsConnected() && peer.State() == RoomState::Connected; });
    }

    /// Plays the game and services the other player until `done`, or fails after `seconds` of real time, which is
    /// long enough for a build with the sanitizers, which plays several times slower.
    template <class Done>
    void Until(Done done, float seconds = 30, std::source_location where = std::source_location::current()) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (!done()) {
            peer.Service();
            driver->Step();
            if (std::chrono::steady_clock::now() > deadline) {
                for (const LogLine& line : driver->log.Take()) std::printf("log: %s\n", line.text.c_str());
            }
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited too long at line " << where.line();
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Plays for a while in real time, which is what the network runs on.
    void Wait(float seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (std::chrono::steady_clock::now() < until) {
            peer.Service();
            driver->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    /// This game makes a room for a match in the garden and goes there, as the lobby would have it.
    void StartMatch() {
        Network& network = Use<Network>();
        network.CreateRoom({.name = "Garden", .properties = {{"RoundDuration", 600}, {"GameMode", std::string("DM")}}});
        Until([&] { return network.InRoom(); });
        Use<Store>().SetInt(keys::kSinglePlayer, 0);
        network.LoadLevel(kGarden);
        Until([&] { return FindObject("Anna_Player") != nullptr; });
    }

    static RoomMultiplayerMenu& Match() { return *Ref(FindObject("#Room")->Get<RoomMultiplayerMenu>()); }

    /// What the other player's cat streams: its looks and gait, then where it is.
    std::vector<uint8_t> BobsState(Vec3 at, int hat, float vertical) {
        services::Writer out;
        out.Bool(true), out.Bool(false), out.Bool(false);
        for (int item : {1, 2, 0, hat, 0, 0, 0, 0}) out.I32(item);
        out.Text("Zadnyskate", 64);
        for (float part : {0.0f, 0.0f, 0.0f, 0.0f}) out.F32(part);
        out.Bool(true), out.F32(vertical), out.F32(0);
        for (float part : {at.x, at.y, at.z, 0.0f, 0.0f, 0.0f, 1.0f}) out.F32(part);
        return out.bytes;
    }

    std::optional<int> Kills(PlayerRef player) const {
        for (const Member& member : Use<Network>().Players()) {
            if (member.player == player) return IntProperty(member.properties, "Kills");
        }
        return std::nullopt;
    }

    uint16_t port = 0;
    std::unique_ptr<services::RoomHost> server;
    RoomClient peer;
    std::map<uint32_t, std::vector<uint8_t>> heard;
};

TEST_F(MatchTest, ThisPlayersCatStartsOnASpawnPointAndALateJoinerSeesItAndIsSeenDressedAndWalking) {
    StartMatch();
    Object& anna = *FindObject("Anna_Player");
    const std::vector<Object*> spawns = FindObjects("Match/Spawns", Include::Inactive)[0]->Children();
    EXPECT_TRUE(std::ranges::any_of(spawns, [&](Object* spawn) {
        return glm::distance(spawn->Position(), anna.Position()) < 0.05f;
    })) << "a networked cat starts on a spawn point, not at the single player's start";
    Until([] { return Match().IsInitialized(); });
    EXPECT_THAT(VisibleTexts(), Contains(testing::AnyOf("10:00", "09:59")));

    peer.JoinRoom("Garden");
    Until([&] { return peer.State() == RoomState::InRoom && Use<Network>().Players().size() == 2; });
    peer.Create("TARNEVO1", {0, 0, 0}, {0, 0, 0, 1});
    Until([] { return FindObject("Bob") != nullptr; });
    Object& bob = *FindObject("Bob");
    const uint32_t view = bob.Get<NetworkView>()->Number();
    EXPECT_FALSE(bob.Get<NetworkView>()->IsMine());
    peer.Call(view, "OnNewCommunication", Target::All, true, {});
    const Vec3 there = anna.Position() + Vec3(1, 0, 0.5f);
    Until([&] {
        peer.Stream(view, BobsState(there, 2, 1.6f));
        return glm::distance(bob.Child(0).Position(), there) < 0.05f;
    });
    Object& model = *bob.Find("Model");
    Equipment& wardrobe = *Ref(model.Get<Equipment>());
    EXPECT_TRUE(wardrobe.Hats()[2]->IsActiveSelf()) << "the copy wears what its owner chose";
    // It walks as its owner's does, once the owner has said that it streams its gait.
    Animator& animator = *Ref(model.Get<Animator>());
    Until([&] {
        peer.Stream(view, BobsState(there, 2, 1.6f));
        return animator.GetFloat("Vertical") > 1.5f;
    });
    EXPECT_THAT(VisibleTexts(), Contains("Bob")) << "with its player's name above it";

    // The other player hears where this one's cat is.
    const uint32_t annas = anna.Parent()->Get<NetworkView>()->Number();
    Until([&] { return heard[annas].size() > 28; });
    const std::span<const uint8_t> pose = std::span<const uint8_t>(heard[annas]).last(28);
    services::Reader stream(pose);
    const Vec3 streamed{stream.F32(), stream.F32(), stream.F32()};
    EXPECT_LT(glm::distance(streamed, anna.Position()), 0.05f);
}

TEST_F(MatchTest, AnyCatThatShovesTheRoundaboutsBarSetsItTurningInEveryGame) {
    StartMatch();
    Until([] { return Match().IsInitialized(); });
    int pushesHeard = 0;
    peer.DeclareMethod("Push", Caller::Anyone);
    peer.events.call = [&](PlayerRef, uint32_t, const std::string& method, const std::vector<services::Value>&) {
        pushesHeard += method == "Push";
    };
    peer.JoinRoom("Garden");
    Until([&] { return peer.State() == RoomState::InRoom && Use<Network>().Players().size() == 2; });
    ClipPlayer& roundabout = *Ref(FindObject("Roundabout")->Get<ClipPlayer>());
    EXPECT_FALSE(roundabout.IsPlaying()) << "nothing moves by itself";

    // This player's cat runs into the bar: it turns here, and the other game is told once.
    FindObject("Anna_Player")->SetPosition(FindObject("Roundabout/PushBar")->Position());
    Until([&] { return roundabout.IsPlaying() && pushesHeard > 0; });
    Wait(0.5f);
    EXPECT_EQ(pushesHeard, 1);

    // The other player's shove sets it turning here.
    roundabout.Stop();
    peer.Call(FindObject("Roundabout/PushBar")->Get<NetworkView>()->Number(), "Push", Target::All, false, {});
    Until([&] { return roundabout.IsPlaying(); });
}

TEST_F(MatchTest, ABoardsButtonGoesAgainWhenTheCatWalksAwayFromIt) {
    StartMatch();
    Until([] { return Match().IsInitialized(); });
    Object& cat = *FindObject("Anna_Player");
    const Vec3 board = FindObject("Skateboard1")->Position();
    cat.SetPosition(board);
    Until([] { return IsShown("SkateInButton"); });
    cat.SetPosition(board - Vec3(2, 0, 0));
    Until([] { return !IsShown("SkateInButton"); });
}

TEST_F(MatchTest, PointsGoToThePlayersKillsAndAStarvingCatPaysAtTheBowl) {
    StartMatch();
    Until([] { return Match().IsInitialized(); });
    // The score starts afresh a moment after the cat appears; that goes by first, in the game's time and the network's.
    driver->Play(2.5f);
    Wait(0.5f);
    const PlayerRef me = Use<Network>().LocalPlayer();
    Object& model = *FindObject("Anna_Player")->Find("Model");
    model.Send("prenos", 50);
    Until([&] { return Kills(me) == 50; });

    prenosinfa& companion = *Ref(model.Get<prenosinfa>());
    *companion.FindField<float>("jidlo") = 0.5f;
    // Hunger and the bowl keep the game's time, which a busy machine plays slower than the clock on the wall.
    EXPECT_TRUE(driver->PlayUntil(
        [&] { return companion.IsStarving() && FindObject("Starving") && FindObject("Starving")->IsActive(); }, 2));
    Until([&] { return Kills(me) == 0; });
    const Object& bowl = *FindObject("#Respawn");
    EXPECT_LT(std::abs(model.Parent()->Position().z - bowl.Position().z), 0.05f) << "sent to the feeding place";
    EXPECT_THAT(VisibleTexts(), Contains("Your cat is starving! Time for a meal."));
    model.Send("prenos", 30);
    Wait(0.5f);
    EXPECT_EQ(Kills(me), 0) << "what it earns while it starves is taken away, down to nothing";
    EXPECT_TRUE(driver->PlayUntil([&] { return !companion.IsStarving(); }, 10.5f)) << "ten seconds at the bowl";
    EXPECT_FLOAT_EQ(companion.Food(), 180);

    // The garden's spider, pounced on until it dies, is a meal for the cat that hurt it.
    Object& spider = *FindObject("Spider");
    Ref(model.Get<CatMovement>())->IsInPunch = true;
    for (int pounce = 0; pounce < 5 && spider.Name() == "Spider"; ++pounce) {
        Ref(spider.Get<PavoukLife>())->OnTriggerEnter(*Ref(model.Get<Collider>()));
    }
    EXPECT_EQ(spider.Name(), "deadSpider");
    EXPECT_FLOAT_EQ(companion.Food(), 240);
}

TEST_F(MatchTest, AMasterWhoLeavesBeforeTheRoundStartsIsSucceededAndALateRoundEndsForAllAtOnce) {
    peer.CreateRoom({.name = "Garden", .properties = {{"RoundDuration", 600}, {"GameMode", std::string("DM")}}});
    Until([&] { return peer.State() == RoomState::InRoom; });
    Network& network = Use<Network>();
    network.JoinRoom("Garden");
    Until([&] { return network.InRoom(); });
    Use<Store>().SetInt(keys::kSinglePlayer, 0);
    driver->Load(kGarden);
    Until([] { return FindObject("Anna_Player") != nullptr; });
    peer.LeaveRoom();
    Until([] { return Match().IsInitialized(); }, 7);
    EXPECT_TRUE(network.IsMaster());
    EXPECT_TRUE(IntProperty(network.RoomProperties(), "Team1Score").has_value()) << "the successor opened the round";

    // The round is made to end in a few seconds, as it would for one who joins near its end.
    network.SetRoomProperties({{"RefTime", network.ServerTime() - 597}});
    Until([] { return std::ranges::count(VisibleTexts(), "Anna is the winner!") == 1; }, 8);
    EXPECT_EQ(Match().RoundTimeLeft(), 0);
    Until([] { return Use<Scenes>().Active().Name() == "menu"; }, 10);
    EXPECT_EQ(network.State(), RoomState::Disconnected);
}

TEST_F(MatchTest, GoingToTheBackgroundFlipsThePauseAndComingBackLeavesIt) {
    StartMatch();
    Until([] { return Match().IsInitialized(); });
    // Long enough that the cat's own pause would be allowed; a match has only its own.
    driver->Play(3);
    const auto paused = [] { return FindObjects("MatchPauseMenu", Include::Inactive).at(0)->IsActiveSelf(); };
    ASSERT_FALSE(paused());
    for (const auto& [background, shown] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
        Use<World>().NotifyPause(background);
        driver->Step();
        EXPECT_EQ(paused(), shown) << (background ? "to the background" : "back");
        for (const Object* own : FindObjects("PauseMenu", Include::Inactive)) EXPECT_FALSE(own->IsActive());
    }
}

/// A screen that fills itself when asked, and offers three sizes.
class FullScreen : public engine::Display {
public:
    Int2 Size() const override { return {1280, 720}; }
    unsigned Activate() override { return 0; }
    void Present() override {}
    bool IsFullScreen() const override { return full; }
    void SetFullScreen(bool on, Int2 size) override { full = on, asked = size; }
    std::vector<Int2> Resolutions() const override { return {{800, 600}, {1280, 720}, {1920, 1080}}; }

    bool full = false;
    Int2 asked{};
};

TEST_F(MatchTest, PAtAKeyboardFillsTheScreenAtTheMiddleOfItsSizesAndGoesBackToTheWindow) {
    auto display = std::make_unique<FullScreen>();
    FullScreen& screen = *display;
    Use<Renderer>().SetDisplay(std::move(display));
    StartMatch();
    Until([] { return Match().IsInitialized(); });
    driver->Press(Key::P);
    EXPECT_TRUE(screen.full);
    EXPECT_EQ(screen.asked, Int2(1280, 720));
    driver->Press(Key::P);
    EXPECT_FALSE(screen.full);
}

/// The same, with everything that the server sends 200 ms late and one stream in twenty lost.
class PoorNetworkMatchTest : public MatchTest {
protected:
    PoorNetworkMatchTest() : MatchTest({.delayMs = 200, .streamLoss = 0.05f}) {}
};

TEST_F(PoorNetworkMatchTest, AnotherPlayersCatStillWalksSmoothlyAndTheRoundKeepsTime) {
    StartMatch();
    Until([] { return Match().IsInitialized(); });
    const auto roundBegan = std::chrono::steady_clock::now();
    peer.JoinRoom("Garden");
    Until([&] { return peer.State() == RoomState::InRoom && Use<Network>().Players().size() == 2; });
    peer.Create("TARNEVO1", {0, 0, 0}, {0, 0, 0, 1});
    Until([] { return FindObject("Bob") != nullptr; });
    Object& bob = *FindObject("Bob");
    const uint32_t view = bob.Get<NetworkView>()->Number();
    const Vec3 start = FindObject("Anna_Player")->Position() + Vec3(0, 0, 1);

    // Bob walks a metre a second along x for three seconds, telling where he is ten times a second, as a game does,
    // and then stands there. His copy is watched frame by frame until it has caught up with him.
    struct Seen {
        float x;
        float frameSeconds;
    };
    std::vector<Seen> seen;
    const auto began = std::chrono::steady_clock::now();
    auto told = began - 1s;
    auto frameBegan = began;
    for (float walked = 0; walked < 3.6f || (std::abs(seen.back().x - 3) > 0.05f && walked < 8);) {
        walked = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
        if (std::chrono::steady_clock::now() - told >= 100ms) {
            told = std::chrono::steady_clock::now();
            peer.Stream(view, BobsState(start + Vec3(std::min(walked, 3.0f), 0, 0), 0, 1.6f));
        }
        peer.Service();
        driver->Step();
        const auto now = std::chrono::steady_clock::now();
        seen.push_back({bob.Child(0).Position().x - start.x, std::chrono::duration<float>(now - frameBegan).count()});
        frameBegan = now;
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_NEAR(seen.back().x, 3, 0.1f) << "it gets where its owner went";
    // From its first step to its last it glides: it never leaps, and never stops for long on the way. A busy machine
    // plays fewer frames in a second, and a copy that keeps pace then goes further in each.
    const auto first = std::ranges::find_if(seen, [](const Seen& at) { return at.x > 0.05f; });
    const auto last = std::ranges::find_if(seen, [](const Seen& at) { return at.x > 2.95f; });
    ASSERT_LT(first, last);
    int still = 0, longestStill = 0;
    for (auto at = first + 1; at < last; ++at) {
        const float step = at->x - (at - 1)->x;
        EXPECT_LT(step, std::max(0.06f, 2 * at->frameSeconds)) << "a leap, " << at - seen.begin() << " frames in";
        still = step < 0.001f ? still + 1 : 0;
        longestStill = std::max(longestStill, still);
    }
    EXPECT_LT(longestStill, 12) << "frames standing still on the way";

    // The countdown shows what is left of the round by the wall clock, late news or not.
    const float left = 600 - std::chrono::duration<float>(std::chrono::steady_clock::now() - roundBegan).count();
    const std::vector<std::string> texts = VisibleTexts();
    const auto countdown = std::ranges::find_if(
        texts, [](const std::string& text) { return std::regex_match(text, std::regex("[0-9][0-9]:[0-5][0-9]")); });
    ASSERT_NE(countdown, texts.end());
    const int shown = std::stoi(countdown->substr(0, 2)) * 60 + std::stoi(countdown->substr(3, 2));
    EXPECT_NEAR(shown, left, 2) << *countdown;
}

TEST(SortPlayers, PutsTheHighestFirstAndThoseWithoutAScoreLast) {
    auto player = [](int id, std::optional<int> kills) {
        Member member{.player = {id}, .nickname = std::to_string(id)};
        if (kills) member.properties["Kills"] = *kills;
        return member;
    };
    std::vector<Member> players{player(1, 30), player(2, std::nullopt), player(3, 45), player(4, 45), player(5, 0)};
    std::ranges::sort(players, &RoomMultiplayerMenu::SortPlayers);
    std::vector<int> order;
    for (const Member& member : players) order.push_back(member.player.id);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 5, 2}));
}

}
}
