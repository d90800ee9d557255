#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "services/prelude.h"

namespace services::inline http {

struct HttpRequest {
    /// Only https is followed.
    std::string url;
    /// The whole exchange, connection included.
    float timeoutSeconds = 8;
    /// A longer answer is cut off and counts as a failure.
    size_t maxBytes = 16 * 1024;
    /// A file of certificates to trust in place of the system's; empty for the system's.
    std::filesystem::path certificates;
};

struct HttpAnswer {
    /// Whether a whole answer came with a status of 2xx.
    bool ok = false;
    long status = 0;
    std::string body;
    /// What went wrong, for the log.
    std::string error;
};

/// Asks servers for things without holding up a frame: the answer is handed to `done` on the main loop, in a later
/// frame. A request still out when this goes is dropped, and its `done` is never called.
class Http {
public:
    virtual ~Http() = default;
    virtual void Get(HttpRequest request, std::function<void(HttpAnswer)> done) = 0;
};

}
