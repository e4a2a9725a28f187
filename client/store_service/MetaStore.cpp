/*
 * Drives a purchase from the product list to a confirmed receipt, with a small text file as its
 * memory. Initialize fills products_ and must run before a purchase can start; InitiatePurchase
 * then asks the player, Sell asks the server, and Deliver hands the receipt to the listener. What
 * was sold but not confirmed lives only in the pending file, which is read afresh for each use and
 * rewritten whole on each change. Answers come back through callbacks that check alive_ before
 * touching the object.
 */
#include "store_service/MetaStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/Log.h"
#include "meta_wire/StoreRecords.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Api::Store {

namespace {
// Flushes a file or a folder to the disk. fsync works on the file behind the descriptor, so a
// fresh one also covers data written through a stream closed earlier. A path that can't be opened
// is passed over without a report.
void SyncPath(const std::filesystem::path& path, int flags) {
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

MetaStore::MetaStore(MetaServerApi& api, Core::View::IViews* views, std::filesystem::path pendingFile, std::string locale)
    : api_(api), views_(views), pendingFile_(std::move(pendingFile)), locale_(std::move(locale)) {}

// The callbacks hold their own shared copy of this flag, so they can still read it once the
// store's members are gone.
MetaStore::~MetaStore() { *alive_ = false; }

// Looks the facade up on first use rather than in the constructor. A null result isn't remembered
// as final: the next call tries again.
Core::View::IViews* MetaStore::Views() {
  if (views_ == nullptr) views_ = Core::DependencyInjection::Resolve<Core::View::Views>();
  return views_;
}

void MetaStore::Initialize(const std::vector<std::string>& consumableIds, IStoreListener& listener) {
  listener_ = &listener;
  auto request = std::make_shared<Wire::StoreProductsRequest>();
  request->Locale = locale_;
  // The id list is captured by value because the caller's vector may have grown or gone by the
  // time the answer arrives.
  api_.StoreProducts(
      request,
      [this, alive = alive_, consumableIds](const std::shared_ptr<Wire::StoreProductsResponse>& reply) {
        if (!*alive) return;
        for (const auto& info : reply->Products) {
          // Keeps only products that were asked for. If the server lists "a" and "b" and the ids
          // hold just "a", products_ gets "a" alone.
          if (!info || std::find(consumableIds.begin(), consumableIds.end(), info->ProductId) == consumableIds.end()) continue;
          products_[info->ProductId] = Product{info->ProductId, info->AvailableToPurchase, info->LocalizedPrice};
        }
        if (products_.empty()) {
          listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "the store sells none of the products");
          return;
        }
        // Must come before the deliveries below: a listener can confirm a purchase only through
        // the controller it receives here.
        listener_->OnInitialized(*this, *this);
        // Purchases sold before a crash or a restart and never confirmed.
        for (const auto& purchase : PendingPurchases()) Deliver(purchase);
      },
      [this, alive = alive_](const ServerError& error) {
        if (!*alive) return;
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, error.Data);
      });
}

const Product* MetaStore::FindProduct(const std::string& id) const {
  auto found = products_.find(id);
  return found == products_.end() ? nullptr : &found->second;
}

void MetaStore::InitiatePurchase(const std::string& id) {
  const Product* product = FindProduct(id);
  if (listener_ == nullptr || product == nullptr || !product->AvailableToPurchase) {
    // The id may be unknown, so the listener gets a placeholder product that carries the id, no
    // price and no availability.
    if (listener_ != nullptr) listener_->OnPurchaseFailed(Product{id, false, ""}, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (busy_) {
    listener_->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  auto* views = Views();
  if (views == nullptr) {
    listener_->OnPurchaseFailed(*product, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  // Set only after the checks above, so their early returns can't leave the store blocked. The
  // decline path or the server's answer clears it.
  busy_ = true;
  // One answer per dialog: Buy, Cancel and closing it all end it.
  auto answered = std::make_shared<bool>(false);
  auto decline = [this, alive = alive_, answered, id] {
    if (!*alive || *answered) return;
    *answered = true;
    // Cleared before the listener is told, so the listener may start another purchase from inside
    // its callback.
    busy_ = false;
    listener_->OnPurchaseFailed(*FindProduct(id), PurchaseFailureReason::UserCancelled);
  };
  auto buy = [this, alive = alive_, answered, id] {
    if (!*alive || *answered) return;
    *answered = true;
    Sell(id);
  };
  // decline is passed twice, for the Cancel button and for closing. The shared answered flag makes
  // a close that follows Buy do nothing.
  views->ShowInfoPopup(ConfirmTitle, id + " - " + product->LocalizedPriceString, BuyButton, buy, CancelButton, decline, decline,
                       true);
}

// Runs only after InitiatePurchase found the product. Nothing removes entries from products_, so
// the lookups in both answers still find it.
void MetaStore::Sell(const std::string& id) {
  auto request = std::make_shared<Wire::StorePurchaseRequest>();
  request->ProductId = id;
  api_.StorePurchase(
      request,
      [this, alive = alive_, id](const std::shared_ptr<Wire::StorePurchaseResponse>& reply) {
        if (!*alive) return;
        busy_ = false;
        PurchasedProduct purchase{*FindProduct(id), reply->Receipt};
        // Kept before anyone hears of it: a crash from here on hands it again at the next start.
        auto pending = PendingPurchases();
        pending.push_back(purchase);
        WritePending(pending);
        Deliver(purchase);
      },
      [this, alive = alive_, id](const ServerError& error) {
        if (!*alive) return;
        busy_ = false;
        // ErrorParams is reported as the product being unavailable; every other status counts as
        // the store being unavailable.
        const bool refused = error.Status == ErrorApiCodeEnum::ErrorParams;
        listener_->OnPurchaseFailed(
            *FindProduct(id), refused ? PurchaseFailureReason::ProductUnavailable : PurchaseFailureReason::PurchasingUnavailable);
      });
}

void MetaStore::Deliver(const PurchasedProduct& purchase) {
  if (listener_->ProcessPurchase(purchase) == ProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

void MetaStore::ConfirmPendingPurchase(const PurchasedProduct& purchase) {
  auto pending = PendingPurchases();
  // Matches by receipt, since one product can be pending several times: with "gems r1" and "gems
  // r2" in the file, confirming r1 leaves "gems r2".
  std::erase_if(pending, [&](const PurchasedProduct& p) { return p.Receipt == purchase.Receipt; });
  WritePending(pending);
}

void MetaStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
  // The loop runs over a copy of the list, so a Deliver that confirms a purchase can rewrite the
  // file meanwhile. Without a listener nothing is handed over, yet done still gets true.
  if (listener_ != nullptr)
    for (const auto& purchase : PendingPurchases()) Deliver(purchase);
  if (done) done(true, "");
}

std::vector<PurchasedProduct> MetaStore::PendingPurchases() const {
  std::vector<PurchasedProduct> purchases;
  // A missing file simply yields no lines, hence an empty list.
  std::ifstream in(pendingFile_);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    PurchasedProduct purchase;
    // Each line is an id and a receipt separated by a space. "gems r1" gives both fields; a line
    // with only "gems" is skipped.
    if (!(fields >> purchase.Definition.DefinitionId >> purchase.Receipt)) continue;
    // Fills in the current price and availability. A product the server no longer lists keeps its
    // bare id, so its receipt is still handed over.
    if (const Product* known = FindProduct(purchase.Definition.DefinitionId)) purchase.Definition = *known;
    purchases.push_back(purchase);
  }
  return purchases;
}

void MetaStore::WritePending(const std::vector<PurchasedProduct>& purchases) const {
  // A new file beside the old one, flushed to the disk, then put in its place: the file is
  // always the old list or the new one.
  const auto folder = pendingFile_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  const auto temporary = std::filesystem::path(pendingFile_.string() + ".new");
  {
    // Truncation discards whatever an interrupted write left under the temporary name. The inner
    // scope closes the stream before the sync and the rename.
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& p : purchases) out << p.Definition.DefinitionId << ' ' << p.Receipt << '\n';
    out.flush();
    // Thrown before the rename, so a failed write leaves the previous list in place.
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  SyncPath(temporary, O_RDONLY);
  std::filesystem::rename(temporary, pendingFile_);
  // The rename is a change to the folder, so the folder is synced as well. A bare file name has no
  // parent path, and "." stands for it.
  SyncPath(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace Torvane::Api::Store
