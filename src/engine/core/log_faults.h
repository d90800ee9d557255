#pragma once

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace engine::inline core {

/// Runs `work`. If it meets faulty content, that is logged and the caller carries on.
template <class Work>
void LogFaults(Work&& work) {
    try {
        work();
    } catch (const ContentError& error) {
        LogError("{}", error.what());
    }
}

}
