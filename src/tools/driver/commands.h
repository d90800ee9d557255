#pragma once

#include <string>

#include "tools/driver/driver.h"

namespace tools::inline driver {

/// Carries out one line of docs/driver.md's language, and answers with one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);

}
