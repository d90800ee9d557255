/*
 * Exercises scenes, templates, references, routines, timed calls and settings from outside, by
 * spawning objects from YAML and reading back what became of them. The component under test writes
 * a line into a diary at its callbacks, and a test empties that diary before the part it judges,
 * so the order of the lines is itself checked. Requests such as loads and destruction take effect
 * while the world steps, so expectations follow a Step or a Play. Faults are compared as logged
 * text with the source and line they name.
 */
#include "engine/scene/binding.h"
#include "engine/scene/find.h"
#include "engine/scene/settings.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

enum class Mood { Calm, Cross };

// The argument only picks the overload, so its value is unused. The names stand in the order of
// the enumerators, which is why "cross" in YAML reads as Mood::Cross.
constexpr auto EnumNames(Mood) {
    return std::array{"calm", "cross"};
}

struct Stats {
    static void Describe(Type<Stats>& type) { type.Field("lives", &Stats::lives).Field("mood", &Stats::mood); }

    int lives = 9;
    Mood mood = Mood::Calm;
};

/// Writes down all that happens to it.
struct Probe : Component {
    static void Describe(Type<Probe>& type) {
        type.Field("friends", &Probe::friends)
            .Field("stats", &Probe::stats)
            .Field("click", &Probe::click)
            .Field("spawns", &Probe::spawns)
            .Method("Feed", &Probe::Feed)
            .Method("Nap", &Probe::Nap);
    }

    // Puts the owner's name first, as in "a ring", so one diary can tell several probes apart.
    void Note(std::string_view what) { Use<Diary>().lines.push_back(fmt::format("{} {}", Owner().Name(), what)); }
    void Feed(int lives) { stats.lives += lives; }
    void Ring() { Note("ring"); }

    Routine Doze(float seconds) {
        co_await Seconds(seconds);
        Note("stirs");
    }

    // Waits for a nested routine and then for the end of that same frame. "stirs" and "wakes"
    // therefore land in one frame, which shows that finishing the inner routine costs no extra
    // frame.
    Routine Nap(float seconds) {
        co_await Doze(seconds);
        co_await FrameEnd();
        Note("wakes");
    }

    void OnCreate() override {
        // Noted before the spawn, because creating the instance runs its own callbacks at once. In
        // the other order "kitten create" would come before "a create".
        Note("create");
        Instantiate(spawns);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSceneLoaded(const Scene& scene, LoadMode) override { Note("hears " + scene.Name()); }

    std::vector<Ref<Probe>> friends;
    Stats stats;
    Binding click;
    Asset<Template> spawns;
};

class SceneTest : public TestWorld {
protected:
    SceneTest() { Use<Types>().Add<Probe>("Probe"); }

    // Hands over the lines and leaves the diary empty, so two calls in a row never report the same
    // event twice.
    std::vector<std::string> Happened() { return std::exchange(diary.lines, {}); }

    // The step lets OnStart run, and the notes of creating, enabling and starting are then thrown
    // away. A test that begins here sees only what it causes itself.
    Probe& StartedProbe() {
        Probe& probe = *Spawn("{name: a, Probe: {}}").Get<Probe>();
        Step();
        Happened();
        return probe;
    }

    Diary& diary = world.Add<Diary>();
};

TEST_F(SceneTest, ALoadDestroysThenCreatesThenAnnouncesThenStarts) {
    Write("kitten.yaml", "Probe:");
    AddScene("home", R"(objects:
      - {name: a, Probe: {spawns: kitten}}
      - {name: off, Probe: {enabled: false}}
      - {name: asleep, active: false, Probe: {}})");
    // Both old objects are stepped and their notes dropped before the load. "kept" has thus
    // started already, and afterwards it hears of the scene without a second start.
    Spawn("{name: old, Probe: {}}");
    Spawn("{name: kept, Probe: {}}").KeepAcrossLoads();
    Step();
    Happened();

    Use<Scenes>().Load("home");
    Step();
    // A spawned kitten is created and enabled inside its maker's creation, so it also hears of the
    // scene and starts before "a". The disabled "off" is created but goes no further, and the
    // inactive "asleep" is not even created.
    EXPECT_THAT(Happened(), ElementsAre("old disable", "old destroy", "a create", "kitten create", "kitten enable",
                                        "a enable", "off create", "kept hears home", "kitten hears home",
                                        "a hears home", "kitten start", "a start"));
}

TEST_F(SceneTest, LoadsReportProgressAndBadOnesChangeNothing) {
    AddScene("home", "objects: [{name: sofa}]");
    AddScene("shop", "objects: [{name: till}]");
    AddScene("torn", "objects: [");
    const auto progress = Use<Scenes>().LoadAsync("home");
    Use<Scenes>().LoadAsync("shop", LoadMode::Additive);
    Step();
    EXPECT_EQ(progress->fraction, 1);
    // Reading can be complete, with a fraction of 1, while the scene is still not in place. Both
    // halves must be false here; three more steps bring in both scenes.
    EXPECT_FALSE(progress->done || FindObject("sofa"));
    Step(3);
    EXPECT_TRUE(progress->done && FindObject("sofa") && FindObject("till"));

    // One good request and two bad ones share a step. The shop goes, while the missing and the
    // malformed scene are logged and leave "home" active with its sofa.
    Use<Scenes>().Unload("shop");
    Use<Scenes>().Load("attic");
    Use<Scenes>().Load("torn");
    Step();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("'attic' is not in the build"), HasSubstr("torn.yaml:1")));
    EXPECT_EQ(Use<Scenes>().Active().Name(), "home");
    EXPECT_TRUE(FindObject("sofa") && !FindObject("till"));
}

TEST_F(SceneTest, InstancesOverrideTheirTemplateAndCopiesRemapReferences) {
    Write("pair.yaml", R"(
      Probe: {friends: [twin], stats: {lives: 3}}
      children: [{name: twin, Probe: {friends: [..], click: {target: .., method: Feed, argument: 2}}}])");
    // The street has its own "twin" beside the one in the template, so the template's reference
    // must resolve within the template. "stats.mood" overrides one nested field and keeps lives at
    // 3, and "at" changes the template's child instead of adding another.
    Object& street = Spawn(R"(children:
      - {name: twin, Probe: {}}
      - {name: pair, template: pair, Probe: {stats.mood: cross}, children: [{at: twin, position: [0, 2, 0]}]})");
    Probe& original = *street.Find("pair")->Get<Probe>();
    // Points outside the tree that is copied below, in contrast to friends[0], which points inside
    // it.
    original.friends.emplace_back(street.Child(0).Get<Probe>());

    Probe& copy = *Instantiate(original.Owner(), {.position = Vec3(5, 0, 0)}).Get<Probe>();
    // The inner reference now leads to the copy's own twin: 5 from the copy's position plus the
    // twin's offset of 2 upwards. The outer reference still names the same probe as in the
    // original.
    EXPECT_EQ(copy.friends[0]->Owner().Position(), Vec3(5, 2, 0));
    EXPECT_EQ(copy.friends[1], original.friends[1]);
    EXPECT_EQ(copy.stats.mood, Mood::Cross);
    // The twin's binding targets its parent, so this must feed the copy and not the original: 3 +
    // 2 = 5, while the original stays at 3.
    copy.friends[0]->click.Invoke();
    EXPECT_EQ(copy.stats.lives, 5);
    EXPECT_EQ(original.stats.lives, 3);

    street.Destroy();
    Step();
    // The copy does not hang below the street and outlives it. Its reference to the destroyed twin
    // then tests as empty.
    EXPECT_FALSE(copy.friends[1]);
}

TEST_F(SceneTest, FaultsAreLoggedWithTheirLineAndTheRestIsBuilt) {
    Write("loop.yaml", "template: loop");
    Write("striking_clock.yaml", "template: clock\nProbe: {}");
    Write("clock.yaml", "scale: 3");
    const std::pair<const char*, const char*> cases[] = {
        {"Prob: {}", "test:2: unknown component 'Prob'"},
        {"Probe: {live: 1}", "test:2: unknown field 'live'"},
        {"Probe: {stats: {mood: glad}}", "test:2: unknown name 'glad'"},
        {"Probe: {friends: [nobody]}", "test:2: unknown reference 'nobody'"},
        {"Probe: {spawns: nothing}", "test:2: unknown asset 'nothing'"},
        {"Probe: {click: Fed}", "test:2: unknown method 'Fed'"},
        {"tag: Playr", "test:2: unknown tag 'Playr'"},
        {"layer: Attic", "test:2: unknown layer 'Attic'"},
        {"template: loop", "loop.yaml:1: the template 'loop' contains itself"},
        {"template: [clock, striking_clock]", "striking_clock.yaml:1: the template 'clock' is applied already"},
    };
    for (const auto& [line, error] : cases) {
        // The faulty text is the second line of three, so reading a scale of 2 shows that building
        // went on after it. In the last case this also beats the scale of 3 that comes from the
        // clock template.
        EXPECT_EQ(Spawn(fmt::format("name: a\n{}\nscale: 2", line)).Scale().x, 2);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(SceneTest, RoutinesOutliveDisablingButNotDeactivation) {
    Probe& probe = StartedProbe();
    probe.SetEnabled(false);
    probe.Owner().Send("Nap", 0.5f);
    // At 60 frames a second, 29 frames are just short of the half second; the next step completes
    // it.
    Step(29);
    EXPECT_THAT(Happened(), ElementsAre("a disable"));
    Step();
    EXPECT_THAT(Happened(), ElementsAre("a stirs", "a wakes"));

    probe.Run(probe.Nap(0.5f));
    probe.Owner().SetActive(false);
    // Activating again does not revive the routine. The probe itself is still disabled, so neither
    // switch adds a line to the diary.
    probe.Owner().SetActive(true);
    Play(1);
    EXPECT_THAT(Happened(), IsEmpty());
}

TEST_F(SceneTest, TimedCallsOutliveDeactivationButNotCancellingOrDestruction) {
    Probe& probe = StartedProbe();
    // Rings first after 0.5 seconds and then every second, so two seconds hold the rings at 0.5
    // and 1.5. The one due at 2.5 is cancelled below.
    probe.Repeat(0.5f, 1, &Probe::Ring);
    probe.Owner().SetActive(false);
    Play(2);
    EXPECT_THAT(Happened(), ElementsAre("a disable", "a ring", "a ring"));

    probe.Cancel(&Probe::Ring);
    probe.After(3, &Probe::Ring);
    // Destruction is due after two seconds and the ring after three, so the ring must be lost with
    // its probe. The object is inactive already, hence no second "disable".
    probe.Owner().Destroy(2);
    Play(4);
    EXPECT_THAT(Happened(), ElementsAre("a destroy"));
}

TEST_F(SceneTest, FollowingADeadReferenceIsLoggedAndPlayGoesOn) {
    Probe& probe = StartedProbe();
    // Follows an empty reference inside a timed call. The log names the component that asked for
    // the call, and the next call due at the same time must still run.
    probe.After(0, [] { Ref<Probe>()->Ring(); });
    probe.After(0, &Probe::Ring);
    Step();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("test:1: Probe on 'a'")));
    EXPECT_THAT(Happened(), ElementsAre("a ring"));
}

TEST_F(SceneTest, ChangingParentsKeepsThePlaceInTheWorld) {
    Object& table = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    Object& vase = Spawn("{position: [3, 1, 0]}");
    vase.SetParent(&table);
    // The vase stands 2 to the right of the table and 1 above it. Turned by 90 degrees, the
    // table's forward is world x, and its scale of 2 halves distances, which gives (0, 0.5, 1) in
    // its space.
    EXPECT_LT(glm::distance(vase.LocalPosition(), Vec3(0, 0.5f, 1)), 1e-5f);
    EXPECT_LT(glm::distance(vase.Forward() + vase.Scale(), Vec3(1, 1, 2)), 1e-5f);
    table.Move(kUp);
    EXPECT_LT(glm::distance(vase.Position(), Vec3(3, 2, 0)), 1e-5f);
}

TEST_F(SceneTest, ThePlayersSettingsOverrideWhereTheyAreSound) {
    Write("settings/pet.yaml", "{lives: 7, mood: calm}");
    Write("settings.yaml", "pet:\n  lives: many\n  mood: cross\npets: {}");
    const auto stats = Settings(folder.Path() / "settings.yaml").Read<Stats>("pet");
    // "many" is no number, so lives falls back to the 7 of the defaults file, not to the 9 in the
    // struct. The sound mood beside it is still taken.
    EXPECT_EQ(stats.lives, 7);
    EXPECT_EQ(stats.mood, Mood::Cross);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("settings.yaml:4: unknown section"), HasSubstr("settings.yaml:2: ")));
}

}
}
