#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::inline core {

enum class LogLevel { Info, Warning, Error };

/// Writes a line to standard error, the log file and every `LogCapture`. Any thread may call it.
void Log(LogLevel level, std::string_view text);
/// From now on, also writes the log to `file`, which starts afresh.
void LogToFile(const std::filesystem::path& file);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Hands over the lines collected so far.
    std::vector<LogLine> Take();
    /// Hands over the texts of the errors, and drops the other lines.
    std::vector<std::string> TakeErrors();

private:
    friend void Log(LogLevel level, std::string_view text);

    std::vector<LogLine> lines;
};

}
