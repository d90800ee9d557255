#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/files.h"
#include "support/free_port.h"
#include "support/process.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

/// A game in a driver of its own, on its own save, that finds the test's room server.
/// Between commands it goes on playing at the pace of a real clock, as a game that nobody touches does, so that the
/// network never finds it gone quiet.
class Friend {
public:
    Friend(const std::filesystem::path& data, uint16_t port, int seed)
        : game((engine::WriteFile(data / "settings.yaml",
                                  fmt::format("game: {{roomServer: 127.0.0.1, roomPort: {}}}\n", port)),
                std::vector<std::string>{MIRROW_BIN "/mirrow-drive", "--data", data.string(), "--seed",
                                         std::to_string(seed)})) {
        pump = std::thread([this] {
            while (!quitting) {
                std::this_thread::sleep_for(50ms);
                std::lock_guard hold(lock);
                if (!quitting && std::chrono::steady_clock::now() - lastAsked > 150ms) Say("wait 0.1");
            }
        });
    }

    ~Friend() { Quit(); }

    /// Ends its script, as a player who quits the game.
    void Quit() {
        quitting = true;
        if (pump.joinable()) pump.join();
        game.Close();
        EXPECT_TRUE(game.Ended(30)) << "the game quits at the end of its script";
    }

    /// Says a command and gives the answer, which must be a good one.
    json Ask(const std::string& command) {
        std::lock_guard hold(lock);
        return Say(command);
    }

    std::vector<std::string> Texts() { return Ask("texts").value("texts", std::vector<std::string>()); }
    bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }
    std::string Scene() { return Ask("step 1").value("scene", ""); }

    /// The objects that match, with their names and places.
    json Find(const std::string& target) { return Ask("find \"" + target + "\"").value("objects", json::array()); }

    /// Whether the object of this name, somewhere under `root`, is active.
    bool IsActiveUnder(const std::string& root, const std::string& name) {
        for (const json& object : Find(name)) {
            if (object.value("path", "").starts_with(root + "/")) return object.value("active", false);
        }
        return false;
    }

    /// Plays at the pace of a real clock until `done`, or fails after `seconds`.
    template <class Done>
    bool Until(Done done, float seconds, const std::string& what) {
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
             std::chrono::steady_clock::now() < deadline;) {
            if (done()) return true;
            Ask("wait 0.1");
        }
        ADD_FAILURE() << "waited too long for " << what;
        return false;
    }

    /// Logs in at the lobby under the name that the game offers, and tells that name.
    std::string LogIn() {
        Ask("load menu");
        Ask("wait 1");
        Ask("tap OnlineButton");
        Until([&] { return !Find("LoginButton").empty() && Find("LoginButton")[0].value("active", false); }, 20,
              "the lobby");
        Ask("wait 0.5");
        const json field = Find("NameField");
        const std::string name = field.empty() ? "" : field[0].value("text", "");
        Ask("tap LoginButton");
        Until([&] { return !Find("TablePanel").empty() && Find("TablePanel")[0].value("active", false); }, 20,
              "the lobby's rooms");
        return name;
    }

private:
    json Say(const std::string& command) {
        lastAsked = std::chrono::steady_clock::now();
        game.Write(command);
        std::optional<std::string> line = game.ReadLine(120);
        lastAsked = std::chrono::steady_clock::now();
        if (!line) {
            ADD_FAILURE() << "no answer to " << command;
            return json::object();
        }
        json answer = json::parse(*line, nullptr, false);
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << *line;
        return answer;
    }

    Process game;
    std::mutex lock;
    std::chrono::steady_clock::time_point lastAsked = std::chrono::steady_clock::now();
    std::atomic<bool> quitting = false;
    std::thread pump;
};

/// Three friends meet in a room: one builds it at the lobby, another joins there, and the third comes late through the
/// quick table over the menu. They see each other dressed and
/// walking, chat, eat and starve; the one who built the room leaves; and the round ends for the two who are left at
/// one moment.
class Friends : public testing::Test {
protected:
    Friends()
        : server(
              {MIRROW_BIN "/mirrow-rooms", "--address", "127.0.0.1", "--port", std::to_string(port), "--leap", "5"}) {
        std::this_thread::sleep_for(300ms);
    }

    /// Moves the server's clock ahead in leaps, until about `left` seconds are left of a round that shows `shown`.
    void HurryTo(const std::string& shown, int left) {
        const int minutes = std::stoi(shown.substr(0, 2)), seconds = std::stoi(shown.substr(3, 2));
        for (int leap = 0; leap < (minutes * 60 + seconds - left) / 5; ++leap) {
            server.Signal(SIGUSR1);
            std::this_thread::sleep_for(20ms);
        }
    }

    uint16_t port = FreePort();
    Process server;
    engine::TemporaryFolder anna, bob, cleo;
};

/// The countdown among what a game shows.
std::string Countdown(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (text.size() == 5 && text[2] == ':' && std::isdigit(text[0]) && std::isdigit(text[4])) return text;
    }
    return "";
}

TEST_F(Friends, MeetPlayAndEndTheRoundTogether) {
    ASSERT_TRUE(server.Started());
    Friend a(anna.Path(), port, 1), b(bob.Path(), port, 2), c(cleo.Path(), port, 3);
    a.Ask("store cepice int 2");
    b.Ask("store cepice int 3");
    b.Ask("store skin int 2");
    const std::string annaName = a.LogIn();
    const std::string bobName = b.LogIn();

    // Anna builds a house in the garden, and Bob sees it listed and joins it.
    a.Ask("tap ChooseButton");
    a.Ask("wait 0.5");
    // Escape turns the pages of maps, as more houses come before the garden.
    for (int page = 0; page < 3 && !a.Find("Map Garden").empty() && !a.Find("Map Garden")[0].value("active", false);
         ++page) {
        a.Ask("key Escape down");
        a.Ask("key Escape up");
        a.Ask("wait 0.2");
    }
    a.Ask("tap \"Map Garden\"");
    a.Ask("wait 0.2");
    a.Ask("tap CreateButton");
    a.Until([&] { return !a.Find(annaName + "_Player").empty(); }, 30, "Anna's cat");
    b.Until([&] { return !b.Find("Join").empty(); }, 20, "Anna's house in Bob's lobby");
    b.Ask("tap Join");
    b.Until([&] { return !b.Find(bobName + "_Player").empty(); }, 30, "Bob's cat");

    // Each sees the other's cat, dressed as its player chose, with its name over it.
    a.Until([&] { return !a.Find(bobName + "/Mover").empty(); }, 30, "Bob's cat on Anna's screen");
    b.Until([&] { return !b.Find(annaName + "/Mover").empty(); }, 30, "Anna's cat on Bob's screen");
    a.Until([&] { return a.IsActiveUnder(bobName, "HatPartyHat"); }, 20, "Bob's party hat on Anna's screen");
    EXPECT_FALSE(a.IsActiveUnder(bobName, "HatBeanie"));
    b.Until([&] { return b.IsActiveUnder(annaName, "HatBeanie"); }, 20, "Anna's beanie on Bob's screen");
    a.Until([&] { return a.Shows(bobName); }, 20, "Bob's name");

    // Bob walks, and Anna sees him walk.
    const auto where = [](Friend& who, const std::string& target) {
        const json objects = who.Find(target);
        return objects.empty() ? std::vector<float>{} : objects[0].at("position").get<std::vector<float>>();
    };
    const std::vector<float> before = where(a, bobName + "/Mover");
    b.Ask("key W down");
    b.Ask("wait 1.5");
    b.Ask("key W up");
    a.Ask("wait 1");
    const std::vector<float> after = where(a, bobName + "/Mover");
    const std::vector<float> own = where(b, bobName + "_Player");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_GT(std::hypot(after[0] - before[0], after[2] - before[2]), 0.5f) << "Anna sees Bob walk";
    EXPECT_LT(std::hypot(after[0] - own[0], after[2] - own[2]), 0.2f) << "to where he is on his own screen";

    // Cleo comes late, through the quick table over the menu, and finds both there.
    c.Ask("load menu");
    c.Ask("wait 1");
    c.Ask("tap QuickTableButton");
    c.Until([&] { return !c.Find("Join").empty(); }, 20, "the house on Cleo's quick table");
    const json field = c.Find("QuickTable/Box/NameField");
    const std::string cleoName = field.empty() ? "" : field[0].value("text", "");
    c.Ask("tap RandomButton");
    c.Until([&] { return !c.Find(cleoName + "_Player").empty(); }, 30, "Cleo's cat");
    c.Until([&] { return !c.Find(annaName + "/Mover").empty() && !c.Find(bobName + "/Mover").empty(); }, 30,
            "the others on Cleo's screen");

    // Bob says hello, and the others read it under his name, as he wrote it.
    b.Ask("tap RoomChat/Panel/Line");
    b.Ask("type \"hello <b>all</b>\"");
    b.Ask("step 2");
    b.Ask("tap RoomChat/Panel/Send");
    for (Friend* who : {&a, &c}) {
        who->Until(
            [&] {
                return std::ranges::any_of(who->Texts(), [&](const std::string& text) {
                    return text.find("[" + bobName + "]: hello <b>all</b>") != std::string::npos;
                });
            },
            20, "Bob's line");
    }

    // Bob eats a meal that he walks into, and Cleo, left alone, starves.
    const std::filesystem::path meal = bob.Path() / "meal.route";
    engine::WriteFile(meal, "push CatMeal*\n");
    const auto food = [](Friend& who) {
        for (const json& bar : who.Find("FoodBar")) {
            if (bar.value("active", false)) return bar.value("value", 0.0f);
        }
        return 0.0f;
    };
    b.Until([&] { return !b.Find("#multiItem").empty(); }, 30, "a meal");
    const float hungry = food(b);
    b.Ask("route " + meal.string());
    EXPECT_GT(food(b), hungry + 0.1f) << "a meal feeds the cat that eats it";
    // Her food lasts two minutes of play, which her game plays through as fast as it can. Meals come meanwhile, from
    // her game and, the longer that takes on the wall clock, from the others' too; she waits where none is laid out,
    // by the fence behind the first spawn point, so that none lands under her.
    c.Ask("place \"" + cleoName + "_Player\" 8 0 0.8");
    bool starved = false;
    for (int seconds = 0; seconds < 240 && !starved; seconds += 5) {
        c.Ask("step 300");
        starved = c.Shows("Your cat is starving! Time for a meal.");
    }
    EXPECT_TRUE(starved) << "food " << food(c) << "; " << ::testing::PrintToString(c.Texts());

    // Anna, who built the house, goes; the round goes on for the others, and ends for both at once.
    a.Quit();
    b.Until([&] { return b.Find(annaName + "/Mover").empty(); }, 30, "Anna to go");
    HurryTo(Countdown(b.Texts()), 8);
    // Each game is watched by a thread of its own. A busy machine answers slowly, so what is known of the moment that
    // the final screen came is that it was after the last look that did not find it and before the one that did.
    struct Moment {
        std::chrono::steady_clock::time_point after, before;
    };
    const auto watch = [](Friend& who) {
        std::optional<Moment> seen;
        auto looked = std::chrono::steady_clock::now();
        for (const auto deadline = looked + 40s; !seen && std::chrono::steady_clock::now() < deadline;) {
            const auto asked = std::chrono::steady_clock::now();
            who.Ask("wait 0.05");
            for (const std::string& text : who.Texts()) {
                if (text.ends_with("is the winner!")) seen = Moment{looked, std::chrono::steady_clock::now()};
            }
            looked = asked;
        }
        return seen;
    };
    std::optional<Moment> bobEnds, cleoEnds;
    std::thread bobsWatch([&] { bobEnds = watch(b); });
    cleoEnds = watch(c);
    bobsWatch.join();
    ASSERT_TRUE(bobEnds && cleoEnds) << "the round ended for both";
    const auto seconds = [](auto span) { return std::chrono::duration<float>(span).count(); };
    const float apart =
        std::max({0.0f, seconds(bobEnds->after - cleoEnds->before), seconds(cleoEnds->after - bobEnds->before)});
    EXPECT_LT(apart, 0.5f);
    std::printf("The round ended at most %.2f s apart on the two screens, at least %.2f s\n",
                std::max(seconds(bobEnds->before - cleoEnds->after), seconds(cleoEnds->before - bobEnds->after)),
                apart);
    b.Until([&] { return b.Scene() == "menu"; }, 15, "Bob back in the menu");
    c.Until([&] { return c.Scene() == "menu"; }, 15, "Cleo back in the menu");
}

}
