/*
 * Builds the parts of the running game, drives them through each frame and takes them down in
 * reverse order. The parts find each other through `Use`, so one can be used only after the line
 * that adds it; the settings files, for instance, are found through `Assets`. `Frame` moves the
 * clock first, then runs the physics steps that are due, the callbacks and routines of the frame,
 * the drawing, and lastly the clean-up. An exception from a system's stage is logged and does not
 * stop the systems after it.
 */
#include "engine/scene/world.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/settings.h"
#include "engine/scene/template.h"
#include "engine/scene/types.h"

namespace engine::inline scene {
namespace {

std::vector<std::filesystem::path> AssetRoots(std::vector<std::filesystem::path> roots) {
    for (const char* folder : {"assets", "baked", "photos"}) roots.push_back(weakly_canonical(ShareFolder() / folder));
    return roots;
}

Node LoadSetting(const std::string& name) {
    const auto file = Use<Assets>().FindFile(name);
    if (!file) throw ContentError(Location::InFile(name), "the file is missing; the game's assets are not installed");
    return Node::Load(*file);
}

}

World::World(const WorldOptions& options) {
    if (TryUse<World>()) throw std::logic_error("there can be only one world at a time");
    try {
        // The world is listed like its parts but must not delete itself, hence the deleter that
        // does nothing.
        Provide(std::shared_ptr<World>(this, [](World*) {}));
        Add<Clock>();
        Add<Random>(options.seed);
        Add<Types>();
        Add<Assets>(AssetRoots(options.extraAssets), options.variant)
            .AddLoader<Template>(
                ".yaml", [](const AssetFile& source) { return std::make_shared<Template>(Node::Load(source.file)); });
        Add<Vocabulary>(LoadSetting("settings/tags.yaml").As<std::vector<std::string>>(),
                        LoadSetting("settings/layers.yaml").As<std::vector<std::string>>());
        Add<Settings>(options.settings);
        Add<Scheduler>();
        Add<Lifecycle>();
        Add<Scenes>(LoadSetting("settings/scenes.yaml"));
    } catch (...) {
        // No destructor runs for a world whose constructor throws, so its parts are withdrawn
        // here. Otherwise `TryUse<World>` would still find it and the next world would be refused.
        RemoveParts();
        throw;
    }
}

World::~World() {
    // Objects and assets lean on the systems, so they go first.
    Use<Scenes>().DestroyAll();
    Use<Scheduler>() = {};
    Use<Assets>().Clear();
    RemoveParts();
}

void World::Frame(double seconds, const std::function<void()>& draw) {
    Clock& clock = Use<Clock>();
    ++clock.frame;
    clock.realDelta = static_cast<float>(seconds);
    clock.realNow += seconds;
    // Only the scaled time slows down: at a scale of 0.5, a frame of 0.02 seconds adds 0.02 to
    // `realNow` but 0.01 to `now`. Physics follows `now`, so it slows down as well.
    clock.delta = clock.realDelta * clock.scale;
    clock.now += seconds * clock.scale;

    Lifecycle& lifecycle = Use<Lifecycle>();
    Scheduler& scheduler = Use<Scheduler>();
    Use<Scenes>().Advance();
    lifecycle.StartNew();
    RunStage(&System::OnInput);
    while (clock.physicsNow + Clock::kPhysicsStep <= clock.now) StepPhysics();
    RunStage(&System::AfterPhysics);

    lifecycle.Tick(&Component::OnFrame);
    scheduler.RunCalls();
    scheduler.ResumeRoutines(Wait::Stage::Frame);
    RunStage(&System::OnAnimate);
    lifecycle.Tick(&Component::OnLateFrame);

    RunStage(&System::OnPresent);
    if (draw) draw();
    scheduler.ResumeRoutines(Wait::Stage::FrameEnd);
    lifecycle.Sweep();
    RunStage(&System::OnFrameEnd);
}

void World::NotifyPause(bool paused) {
    Use<Lifecycle>().Announce([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    Use<Lifecycle>().Announce([](Component& component) { component.OnApplicationQuit(); });
}

void World::StepPhysics() {
    Clock& clock = Use<Clock>();
    clock.physicsNow += Clock::kPhysicsStep;
    clock.inPhysicsStep = true;
    // Whatever runs in a step measures its time by the step.
    const float frameDelta = std::exchange(clock.delta, Clock::kPhysicsStep);
    RunStage(&System::BeforePhysicsStep);
    Use<Lifecycle>().Tick(&Component::OnPhysicsStep);
    RunStage(&System::OnPhysicsStep);
    Use<Scheduler>().ResumeRoutines(Wait::Stage::PhysicsStep);
    clock.delta = frameDelta;
    clock.inPhysicsStep = false;
}

void World::RunStage(void (System::*stage)()) {
    // Goes by index because a part that is added during a stage can make `systems` grow, which
    // would invalidate iterators. A system added so is run in the same stage.
    for (size_t i = 0; i < systems.size(); ++i) {
        try {
            (systems[i]->*stage)();
        } catch (const std::exception& error) {
            LogError("{}: {}", NameOf(typeid(*systems[i])), error.what());
        }
    }
}

void World::RemoveParts() {
    for (; !parts.empty(); parts.pop_back()) {
        // The part goes before its listing does, so that its destructor can still reach it, and
        // the parts added before it, through `Use`.
        parts.back().owned.reset();
        parts.back().withdraw();
    }
}

}
