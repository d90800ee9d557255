/*
 * Stores outputs, and the receipts that list them, as files named by the digest of their own
 * bytes. Receipts lie in a folder for each job, while outputs share one folder, so equal bytes
 * from different jobs are stored once. A file's modification time records its last use: Keep
 * renews it, and Trim drops the oldest first.
 */
#include "bake/pipeline/cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "bake/pipeline/digest.h"
#include "engine/core/content_error.h"
#include "engine/core/files.h"

namespace bake::inline pipeline {
namespace fs = std::filesystem;
namespace {

constexpr char kInputMark = '<';
constexpr char kOutputMark = '>';
/// The least room that a file takes on a disk.
constexpr uintmax_t kBlockBytes = 4096;

// The maps are sorted, so equal receipts give equal text and hence the same file name. The name
// ends the line because it may contain spaces.
std::string Format(const Receipt& receipt) {
    std::string text;
    for (const auto& [name, word] : receipt.inputs) text += fmt::format("{} {} {}\n", kInputMark, word, name);
    for (const auto& [name, word] : receipt.outputs) text += fmt::format("{} {} {}\n", kOutputMark, word, name);
    return text;
}

Receipt Parse(const std::string& text) {
    Receipt receipt;
    std::istringstream lines(text);
    char mark = 0;
    for (std::string word, name; std::getline(lines >> mark >> word >> std::ws, name);) {
        (mark == kInputMark ? receipt.inputs : receipt.outputs)[name] = word;
    }
    return receipt;
}

/// Every file of the cache is named by its digest, which tells a whole one from a damaged or half-written one.
std::optional<std::string> ReadIntact(const fs::path& file) {
    try {
        std::string bytes = ReadFile(file);
        if (Digest(bytes) == file.filename()) return bytes;
    } catch (const ContentError&) {
        // Another baker has trimmed it away.
    }
    return std::nullopt;
}

bool Touch(const fs::path& file) {
    std::error_code error;
    fs::last_write_time(file, fs::file_time_type::clock::now(), error);
    return !error;
}

}

Cache::Claim::Claim(const fs::path& folder) {
    fs::create_directories(folder);
    // Locks the folder itself, so no lock file is needed. Close-on-exec matters because a child
    // process that inherited the descriptor would keep the lock held.
    descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // Without the lock a job is at worst baked twice.
    if (descriptor >= 0) flock(descriptor, LOCK_EX);
}

Cache::Claim::~Claim() {
    if (descriptor >= 0) close(descriptor);
}

std::vector<Receipt> Cache::Receipts(const std::string& key) const {
    std::vector<Receipt> receipts;
    std::error_code ignored;
    // With an error code to fill, a folder that does not exist simply yields no receipts.
    for (const auto& entry : fs::directory_iterator(ReceiptFolder(key), ignored)) {
        if (const auto text = ReadIntact(entry.path())) receipts.push_back(Parse(*text));
    }
    return receipts;
}

void Cache::Keep(const std::string& key, const Receipt& receipt) const {
    const std::string text = Format(receipt);
    const fs::path file = ReceiptFolder(key) / Digest(text);
    // Writes only if the file is missing or damaged, or vanishes between the reading and the
    // touching.
    if (!ReadIntact(file) || !Touch(file)) WriteFile(file, text);
    for (const auto& [path, digest] : receipt.outputs) Touch(OutputFile(digest));
}

std::string Cache::Put(std::string_view bytes) const {
    std::string digest = Digest(bytes);
    WriteFile(OutputFile(digest), bytes);
    return digest;
}

std::optional<std::string> Cache::Get(const std::string& digest) const {
    return ReadIntact(OutputFile(digest));
}

void Cache::Trim(uintmax_t maxBytes) const {
    struct Entry {
        fs::path file;
        fs::file_time_type used;
        uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator at(root, error); at != end(at); at.increment(error)) {
        const uintmax_t bytes = at->file_size(error);
        // Small files are counted as a whole block, so a receipt of 300 bytes adds 4096. An entry
        // whose size cannot be read is passed over.
        if (!error) entries.push_back({at->path(), at->last_write_time(error), std::max(bytes, kBlockBytes)});
    }
    std::ranges::sort(entries, std::greater{}, &Entry::used);
    uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.bytes;
        // The newest come first and the total never shrinks, so once one file is over, all older
        // ones go too. With room for 12000, files of 6000, 7000 and 4096 bytes leave only the
        // first, though the third would still fit.
        if (total <= maxBytes) continue;
        fs::remove(entry.file, error);
        fs::remove(entry.file.parent_path(), error); // Only if it is empty now.
    }
}

}
