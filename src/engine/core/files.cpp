/*
 * Reads and replaces whole files, finds the shared data folder and manages temporary folders.
 * Writing goes through a uniquely named draft that is renamed over the target.
 */
#include "engine/core/files.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/core/content_error.h"

namespace engine::inline core {
namespace fs = std::filesystem;
namespace {

std::string UniqueWord() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

}

std::string ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(Location::InFile(file.string()), "the file cannot be read");
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies in the target's own folder, since a rename cannot cross file systems.
    const fs::path draft = file.string() + "." + UniqueWord();
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a late write failure shows in the stream's state before the
    // rename.
    stream.close();
    std::error_code error;
    if (stream) fs::rename(draft, file, error);
    if (!stream || error) {
        fs::remove(draft, error);
        throw std::runtime_error(file.string() + ": the file cannot be written");
    }
}

fs::path ShareFolder() {
    // For a program at /opt/x/bin/game this gives /opt/x/share/mirrow.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "mirrow";
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / ("mirrow-" + UniqueWord())) {
    fs::create_directory(path);
}

TemporaryFolder::~TemporaryFolder() {
    // The error code overload is used because an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}
