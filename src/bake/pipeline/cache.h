#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/prelude.h"

namespace bake::inline pipeline {

/// What one run of a job read and wrote.
struct Receipt {
    /// The fingerprint of each input.
    std::map<std::string, std::string> inputs;
    /// The digest of each output, by its path.
    std::map<std::string, std::string> outputs;
};

/// Everything baked lately on this machine, by whichever checkout. Any number of bakers may use it at once, and any
/// of its files may vanish at any time.
class Cache {
public:
    /// While it lives, other bakers that want the same job wait, and then find it done.
    class Claim {
    public:
        explicit Claim(const std::filesystem::path& folder);
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

    private:
        int descriptor;
    };

    explicit Cache(std::filesystem::path root) : root(std::move(root)) {}

    /// A `key` stands for a job's name and code.
    Claim ClaimJob(const std::string& key) const { return Claim(ReceiptFolder(key)); }
    std::vector<Receipt> Receipts(const std::string& key) const;
    /// Stores a receipt, or marks it and its outputs as used just now.
    void Keep(const std::string& key, const Receipt& receipt) const;

    /// Stores an output and returns its digest.
    std::string Put(std::string_view bytes) const;
    /// An output, unless it is gone or damaged.
    std::optional<std::string> Get(const std::string& digest) const;

    /// Drops what was used longest ago until the rest fits.
    void Trim(uintmax_t maxBytes) const;

private:
    std::filesystem::path ReceiptFolder(const std::string& key) const { return root / "receipts" / key; }
    std::filesystem::path OutputFile(const std::string& digest) const { return root / "outputs" / digest; }

    std::filesystem::path root;
};

}
