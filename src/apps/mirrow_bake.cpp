#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/interface/plan.h"
#include "bake/pipeline/oven.h"
#include "bake/pipeline/source_tree.h"
#include "bake/places/place.h"
#include "bake/props/plan.h"
#include "bake/sound/jobs.h"
#include "bake/surfaces/surfaces.h"
#include "engine/core/files.h"

namespace {

namespace fs = std::filesystem;
using namespace bake;

/// Those with the slowest jobs come first, so that no core is left with one at the end.
const std::vector<Planner> kPlanners = {
    // One line for each folder of the baker.
    PlanPlaces, PlanSounds, PlanInterface, PlanSurfaces, PlanProps,
};

fs::path CacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "mirrow-bake";
    const char* home = std::getenv("HOME");
    if (home && access(home, W_OK) == 0) return fs::path(home) / ".cache" / "mirrow-bake";
    return ShareFolder().parent_path() / "mirrow-bake" / "cache";
}

/// The build writes these as it links this program.
std::map<std::string, std::string> CodeDigests() {
    std::map<std::string, std::string> digests;
    for (const Node& folder : Node::Load(ShareFolder().parent_path() / "mirrow-bake" / "code.yaml")) {
        digests[folder.Key()] = folder.Text();
    }
    return digests;
}

int Run(OvenSettings settings, bool verbose) {
    const bool oneLine = isatty(STDOUT_FILENO) && !verbose;
    const char* eraseLine = oneLine ? "\r\033[K" : "";
    settings.sources = fs::weakly_canonical(ShareFolder() / "assets");
    settings.baked = ShareFolder() / "baked";
    settings.code = CodeDigests();
    settings.progress = [&](const Job& job, float seconds, size_t done, size_t total) {
        fmt::print("{}[{}/{}] {} ({:.1f} s){}", eraseLine, done, total, job.name, seconds, oneLine ? "" : "\n");
        std::fflush(stdout);
    };
    const BakeReport report = Bake(kPlanners, settings);
    fmt::print("{}{} baked, {} from the cache, {} up to date, {} failed\n", eraseLine, report.baked, report.restored,
               report.upToDate, report.errors.size());
    std::fflush(stdout);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv) {
    OvenSettings settings{.cache = CacheFolder()};
    settings.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    bool verbose = false;

    CLI::App app("Bakes the recipes in assets/ into the models, textures, sounds and levels that the game loads.");
    app.add_option("--only", settings.only, "Run only the jobs with this in their names; * and ? are wildcards");
    app.add_option("-j,--jobs", settings.threads, "How many jobs to run at once")->check(CLI::PositiveNumber);
    app.add_option("--cache", settings.cache, "Where results are kept for all checkouts")->capture_default_str();
    app.add_flag("-v,--verbose", verbose, "Give each job a line of its own");
    std::string filter;
    CLI::App* props = app.add_subcommand("props", "List the props with their sizes");
    props->add_option("filter", filter, "Only those with this in their names");
    CLI11_PARSE(app, argc, argv);
    try {
        if (*props) {
            SourceTree sources(ShareFolder() / "assets");
            fmt::print("{}", ListProps(sources, filter));
            return EXIT_SUCCESS;
        }
        return Run(settings, verbose);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
