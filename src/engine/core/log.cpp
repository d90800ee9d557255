/*
 * Sends log lines to standard error, an optional file and the live captures. One mutex guards the
 * logger, its sinks, the list of captures and their lines. Captures enter the list when
 * constructed and leave it when destroyed.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace engine::inline core {
namespace {

struct Outlets {
    Outlets() {
        logger.set_pattern("%^%l%$: %v");
        // Info is the lowest level logged here, so each line is flushed as it is written.
        logger.flush_on(spdlog::level::info);
    }

    std::mutex mutex;
    // The single-threaded sinks do no locking of their own; they rely on the mutex above.
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<LogCapture*> captures;
};

Outlets& TheOutlets() {
    static Outlets outlets;
    return outlets;
}

}

void Log(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Outlets& outlets = TheOutlets();
    const std::scoped_lock lock(outlets.mutex);
    outlets.logger.log(kLevels[static_cast<int>(level)], text);
    for (LogCapture* capture : outlets.captures) capture->lines.push_back({level, std::string(text)});
}

void LogToFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true);
        sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
        const std::scoped_lock lock(TheOutlets().mutex);
        auto& sinks = TheOutlets().logger.sinks();
        // Keeps the standard error sink, which is first, and drops the file of an earlier call.
        sinks.resize(1);
        sinks.push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        // This takes the mutex again through Log. The lock above is out of scope by now, so it
        // cannot deadlock.
        LogWarning("There will be no log file: {}", error.what());
    }
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(TheOutlets().mutex);
    std::erase(TheOutlets().captures, this);
}

std::vector<LogLine> LogCapture::Take() {
    const std::scoped_lock lock(TheOutlets().mutex);
    return std::exchange(lines, {});
}

std::vector<std::string> LogCapture::TakeErrors() {
    std::vector<std::string> errors;
    // Take holds the lock just while it swaps the lines out; the sorting afterwards works on a
    // private list.
    for (LogLine& line : Take()) {
        if (line.level == LogLevel::Error) errors.push_back(std::move(line.text));
    }
    return errors;
}

}
