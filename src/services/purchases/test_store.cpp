/*
 * Plays the part of a store: Purchase opens a sheet, and its buttons lead to Complete, which
 * records a receipt and raises completed, or to Cancel, which raises failed. Receipts stay in
 * pending, mirrored in a file, until Confirm removes them. Initialize has to come before any
 * purchase, because it replaces pending with what the file holds, and an earlier Write would
 * overwrite those receipts.
 */
#include "services/purchases/test_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/sprite.h"

namespace services::inline purchases {
namespace {

/// One receipt to a line: the transaction, a space, the product.
constexpr const char* kFileName = "test-store.txt";

// Clock ticks in hex, then 32 random bits padded to eight digits. It holds no space, which Read
// relies on to split a line.
std::string NewTransaction() {
    std::random_device entropy;
    return fmt::format("{:x}-{:08x}", std::chrono::system_clock::now().time_since_epoch().count(), entropy());
}

/// Writes a whole file, or leaves the old one: the new one is flushed to the disk before it takes the old one's name.
bool WriteDurably(const std::filesystem::path& file, const std::string& text) {
    // Beside the old file, and so on the same filesystem, as a rename needs to replace it in one
    // step.
    const std::filesystem::path fresh = file.string() + ".new";
    const int descriptor = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    // A short write counts as a failure too; the old file is untouched, and the next try truncates
    // the unfinished new one.
    if (!written || !synced) return false;
    std::error_code error;
    std::filesystem::rename(fresh, file, error);
    return !error;
}

}

void StoreSettings::Describe(Type<StoreSettings>& type) {
    type.Field("products", &StoreSettings::products).Field("pictures", &StoreSettings::pictures);
}

TestStore::TestStore(StoreSettings settings, std::filesystem::path folder)
    : pictures(std::move(settings.pictures)), file(std::move(folder) / kFileName) {
    for (auto& [id, price] : settings.products) catalogue.push_back({id, std::move(price)});
}

void TestStore::Initialize(std::string_view environment) {
    LogInfo("The test store opens for {}; it takes no money", environment);
    Read();
}

// The pointer leads into catalogue, which is filled only in the constructor, so it holds for as
// long as the store does.
const Product* TestStore::Find(std::string_view id) const {
    for (const Product& product : catalogue) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

void TestStore::Purchase(std::string_view id) {
    const Product* product = Find(id);
    if (!product) return failed.Raise(id, "ProductUnavailable");
    // One sheet at a time, since selling has room for a single product.
    if (sheet && sheet->IsOpen()) return failed.Raise(id, "ExistingPurchasePending");
    // Copied, because the answer comes in a later call, when the caller's view may be gone.
    selling = product->id;
    sheet.emplace("templates/services/purchase_sheet");
    sheet->SetText("Product/Price", product->price);
    // The longest start of the id that has a picture wins, as the map holds them in order.
    std::string picture;
    // For example, "gem" sorts before "gem_large", so for "gem_large_1" the second match
    // overwrites the first.
    for (const auto& [start, each] : pictures) {
        if (product->id.starts_with(start)) picture = each;
    }
    Object* icon = sheet->Find("Product/Icon");
    if (!picture.empty() && icon && icon->Get<Image>()) icon->Get<Image>()->sprite = Asset<Sprite>(picture);
    sheet->OnClick("Choices/Buy", [this] { Complete(); });
    sheet->OnClick("Choices/Cancel", [this] { Cancel(); });
}

void TestStore::Complete() {
    sheet.reset();
    // A copy of its own, so that a listener may call Confirm, which erases the entry in pending,
    // while the signal still refers to this one.
    const Receipt receipt{NewTransaction(), selling};
    pending.push_back(receipt);
    Write();
    completed.Raise(receipt);
}

void TestStore::Cancel() {
    sheet.reset();
    failed.Raise(selling, "UserCancelled");
}

void TestStore::Confirm(std::string_view transaction) {
    // The count of erased receipts is the condition, so an unknown transaction leaves the file as
    // it is.
    if (std::erase_if(pending, [&](const Receipt& receipt) { return receipt.transaction == transaction; })) Write();
}

void TestStore::Write() const {
    std::string text;
    for (const Receipt& receipt : pending) text += receipt.transaction + " " + receipt.product + "\n";
    if (!WriteDurably(file, text)) LogError("The test store could not write {}", file.string());
}

void TestStore::Read() {
    pending.clear();
    std::ifstream in(file);
    // Words are read in pairs, so a product's id must hold no spaces. A missing file gives an
    // empty list, and a last transaction without its product is dropped.
    for (std::string transaction, product; in >> transaction >> product;) pending.push_back({transaction, product});
}

}
