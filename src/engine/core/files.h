#pragma once

#include <filesystem>
#include <string>

namespace engine::inline core {

/// All of a file's bytes. Throws a `ContentError` if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Replaces `file` in one step, making its folder if need be, so that nobody ever sees half of it. Throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// The folder that holds "assets" and "baked": share/mirrow, beside the running program's own folder.
std::filesystem::path ShareFolder();

/// A new, empty folder that is removed with all that is in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}
