#pragma once

#include "services/links/links.h"

namespace services::inline links {

/// Hands links to the system's opener, as a single argument and never through a shell. With `dryRun` it only logs them.
class SystemLinks : public Links {
public:
    explicit SystemLinks(bool dryRun) : dryRun(dryRun) {}
    bool Open(std::string_view url) override;

private:
    bool dryRun;
};

}
