/*
 * Command-line program that bakes assets, with two side tasks. With no subcommand, main fills
 * OvenSettings from the options and Run passes them with the planners to Bake, printing progress
 * as jobs finish and then a summary. The `sheet` subcommand draws baked models into a PNG, and
 * `props` prints a list; both return before Run is reached. Options are bound by reference to
 * locals of main, so defaults must be set before the options are added and values read after
 * parsing.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/creatures/jobs.h"
#include "bake/effects/plan.h"
#include "bake/interface/plan.h"
#include "bake/pipeline/oven.h"
#include "bake/pipeline/source_tree.h"
#include "bake/places/place.h"
#include "bake/props/plan.h"
#include "bake/sheets/sheet.h"
#include "bake/sound/jobs.h"
#include "bake/surfaces/surfaces.h"
#include "engine/core/files.h"

namespace {

namespace fs = std::filesystem;
using namespace bake;

/// Those with the slowest jobs come first, so that no core is left with one at the end.
const std::vector<Planner> kPlanners = {
    // One line for each folder of the baker.
    PlanPlaces, PlanCreatures, PlanSounds, PlanInterface, PlanSurfaces, PlanProps, PlanEffects,
};

// The first usable place wins: XDG_CACHE_HOME, then HOME, then a folder beside the share folder.
// With XDG_CACHE_HOME=/tmp/c the result is /tmp/c/mirrow-bake. An empty variable counts as unset.
fs::path CacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "mirrow-bake";
    const char* home = std::getenv("HOME");
    // A HOME that is set but cannot be written to, as some build accounts have, falls through to
    // the folder beside the share folder.
    if (home && access(home, W_OK) == 0) return fs::path(home) / ".cache" / "mirrow-bake";
    return ShareFolder().parent_path() / "mirrow-bake" / "cache";
}

/// The build writes these as it links this program.
std::map<std::string, std::string> CodeDigests() {
    // Maps a folder's key in code.yaml to its digest text. Run hands the map to the oven as
    // `settings.code`.
    std::map<std::string, std::string> digests;
    for (const Node& folder : Node::Load(ShareFolder().parent_path() / "mirrow-bake" / "code.yaml")) {
        digests[folder.Key()] = folder.Text();
    }
    return digests;
}

// Stores references to `options` and `file` inside the app, which writes to them while parsing, so
// both must outlive the parse. The returned pointer is owned by `app`, and main tests it to learn
// whether the subcommand was used.
CLI::App* AddSheetCommand(CLI::App& app, SheetOptions& options, fs::path& file) {
    CLI::App* sheet = app.add_subcommand("sheet", "Draw baked models side by side, with their triangle counts");
    const auto list = [&](const char* name, auto& values, const char* help) {
        // Takes one comma-separated argument for each use of the option. Without
        // allow_extra_args(false) a list would go on swallowing words: in `--angles 0,90 fox`,
        // "fox" has to be left for the patterns.
        sheet->add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    sheet->add_option("patterns", options.patterns, "Only models with one of these in their paths");
    sheet->add_option("-o,--output", file, "The PNG to write")->capture_default_str();
    list("--angles", options.angles, "Degrees round from the front, a picture from each");
    sheet->add_option("--pitch", options.pitch, "Degrees above the level");
    sheet->add_option("--size", options.size, "The side of a picture, in pixels")->check(CLI::Range(16, 4096));
    sheet->add_option("--columns", options.columns, "Pictures to a row");
    sheet->add_flag("--coats", options.coats, "Each model in every texture of its own texture's folder");
    list("--overlays", options.overlays, "Each texture of a folder over the model's, with its namesake of a second");
    list("--clips", options.clips, "Frames of the clips with these names; '*' for all");
    sheet->add_option("--frames", options.frames, "How many frames of a clip")->check(CLI::PositiveNumber);
    list("--shapes", options.shapes, "Blend shape weights, from 0 to 100");
    list("--hide", options.hidden, "Objects of the models to leave out");
    sheet->add_option("--focus", options.focus, "An object or a bone to look at");
    sheet->add_option("--zoom", options.zoom, "How many times nearer to look at it")->check(CLI::PositiveNumber);
    list("--wear", options.worn,
         "Put on each model, in turn, the models that fit PATTERN, at its BONE: BONE=PATTERN or BONE*SCALE=PATTERN");
    return sheet;
}

// Takes the settings by value, since it completes its own copy with the folders, the code digests
// and the progress callback.
int Run(OvenSettings settings, bool verbose) {
    const bool oneLine = isatty(STDOUT_FILENO) && !verbose;
    // Returns to the start of the line and clears it, so that each message replaces the last. It
    // is used only on a terminal without --verbose; in a pipe or a file the codes would end up in
    // the text.
    const char* eraseLine = oneLine ? "\r\033[K" : "";
    settings.sources = fs::weakly_canonical(ShareFolder() / "assets");
    settings.baked = ShareFolder() / "baked";
    settings.code = CodeDigests();
    // Captures locals of Run by reference, so the callback must not be called once Run has
    // returned.
    settings.progress = [&](const Job& job, float seconds, size_t done, size_t total) {
        fmt::print("{}[{}/{}] {} ({:.1f} s){}", eraseLine, done, total, job.name, seconds, oneLine ? "" : "\n");
        // A one-line message ends without a newline, and a line-buffered terminal would hold it
        // back until a flush.
        std::fflush(stdout);
    };
    const BakeReport report = Bake(kPlanners, settings);
    fmt::print("{}{} baked, {} from the cache, {} up to date, {} failed\n", eraseLine, report.baked, report.restored,
               report.upToDate, report.errors.size());
    // Pushes the summary out before the errors go to stderr, so that the two keep their order when
    // both streams lead to one place.
    std::fflush(stdout);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    // One failed job is enough to make the exit code a failure, even though the others were baked.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv) {
    OvenSettings settings{.cache = CacheFolder()};
    // hardware_concurrency may return 0 when the count is unknown. The check on --jobs does not
    // cover this default, so it is raised to 1 here.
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
    SheetOptions sheetOptions;
    fs::path sheetFile = "sheet.png";
    const CLI::App* sheet = AddSheetCommand(app, sheetOptions, sheetFile);
    // On bad arguments or --help this macro returns from main with CLI11's own exit code, so
    // nothing below runs.
    CLI11_PARSE(app, argc, argv);
    try {
        // A CLI::App converts to true if its subcommand was given on the command line.
        if (*sheet) {
            WriteFile(fs::absolute(sheetFile), DrawSheet(sheetOptions).ToPng());
            return EXIT_SUCCESS;
        }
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
