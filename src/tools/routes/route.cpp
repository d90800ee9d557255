/*
 * Turns a route's text into steps, one for each line with words, and has a single pilot play them
 * in order.
 */
#include "tools/routes/route.h"

#include <sstream>

#include "tools/driver/words.h"
#include "tools/routes/steps.h"

namespace tools::inline routes {
namespace {

std::vector<Step> ReadRoute(const std::filesystem::path& file) {
    std::vector<Step> steps;
    std::istringstream text(ReadFile(file));
    Location where = Location::InFile(file.string());
    where.line = 1;
    for (std::string line; std::getline(text, line); ++where.line) {
        // A comment's mark has a space after it, which a tag's has not.
        const Node words = SplitWords(line.substr(0, line.find("# ")), where);
        if (words.Size() > 0) steps.emplace_back(words);
    }
    return steps;
}

}

int PlayRoute(Driver& driver, const std::filesystem::path& file) {
    // Reading the whole file first makes an unknown verb throw before the pilot waits for the cat.
    std::vector<Step> steps = ReadRoute(file);
    Pilot pilot(driver);
    // After the level ends, the remaining steps find the pilot over and do nothing.
    for (Step& step : steps) step.Play(pilot);
    return pilot.Frames();
}

}
