// Store purchases through the real meta server: the stand-in store's dialog, its signed receipt,
// the grant by PurchaseIAP or PurchaseSpecialOffer, a purchase interrupted by killing the client
// and finished at the next start, and receipts that must grant nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "MetaAdapterTestSupport.h"
#include "app/TaskApi.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "platform/Engine.h"
#include "store_service/MetaStore.h"

namespace Torvane::Core::Adapters {
namespace {

namespace fs = std::filesystem;
using Result = PurchaseApiResult;
using Testing::ShippedPresets;

// Counts the two grant notices separately, so a grant announced through the wrong event shows up
// as a wrong pair and not just as a wrong total.
struct ShopEvents final : IShopPurchaseEvents {
  int iap = 0, offers = 0;
  void IAPPurchased() override { ++iap; }
  void SpecialOfferPurchased() override { ++offers; }
};

// One start of the game on a device folder, signed in as the client's account.
struct Device {
  // Held by reference, so the client must outlive the Device. Tests build several Devices in turn
  // on one client to play successive starts of the same account.
  MetaTests::TestClient& client;
  // Each kept purchase is a line with the product id, a space and the receipt. A later Device on
  // the same folder picks up what an earlier one left here. Members are built in declaration
  // order, so this stays above the store that is constructed from it.
  fs::path pending;
  Platform::Engine engine;
  TaskApi tasks;
  View::Testing::RecordingViews views;
  Profile profile;
  Api::PurchaseApi purchaseApi;
  Api::Store::MetaStore store;
  PurchaseAdapter adapter;
  ShopEvents shop;
  bool initFailed = false;

  Device(MetaTests::TestClient& c, const fs::path& folder)
      : client(c),
        pending(folder / "store-pending.txt"),
        engine(Platform::EngineOptions{folder / "engine", 0.5f}),
        store(c.api, &views, pending, "en") {
    profile.presetsHolder = &ShippedPresets();
    purchaseApi.taskApi = &tasks;
    // Added before ConnectStore, so an initialisation failure raised during the connection is not
    // missed. The listener captures this, so a Device must stay where it was built.
    purchaseApi.PurchaseEvent.AddListener([this](const Api::PurchaseEvent& e, const std::any&) {
      if (e == Api::PurchaseEvent::PurchasesInitFail) initFailed = true;
    });
    adapter.presets = &ShippedPresets();
    adapter.purchaseApi = &purchaseApi;
    adapter.profile = &profile;
    adapter.metaServerApi = &c.api;
    adapter.shopEvents = &shop;
    adapter.views = &views;
    // The adapter gets all its pointers before it starts, and it starts before the store is
    // connected, because connecting can already deliver purchases left over from an earlier start.
    adapter.Start();
    purchaseApi.ConnectStore(&store);
    // Either outcome ends the wait, so this passes for a store that fails to initialise too. A
    // test that cares which one happened reads initFailed.
    EXPECT_TRUE(Pump([this] { return purchaseApi.IsInitialized() || initFailed; }));
  }
  // Drives the client's threads, the engine and the tasks from the test's own thread until done()
  // holds. The condition is tested first, so one that already holds returns true without running a
  // frame; false means the bound ran out.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      client.threads.PumpOnce();
      engine.Frame();
      tasks.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // The id must be one of the shop's presets, since the result of Find is dereferenced unchecked.
  // Being in the presets is separate from having a price: gems_medium is found here although the
  // server does not sell it.
  std::shared_ptr<const PurchaseAdapter::IAPItem> Item(const std::string& id) const {
    return *ShippedPresets().ShopSettings.Get()->Iap->Items.Find(id);
  }
  std::shared_ptr<const PurchaseAdapter::Offer> FirstOffer() const {
    return ShippedPresets().ShopSettings.Get()->Offers->Items.front();
  }
};

// Asks the server for the balance instead of reading the local profile, so a grant that was only
// applied on the client would not count.
std::int32_t ServerGems(MetaTests::TestClient& client) {
  return client
      .Call<Api::Wire::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<Api::Wire::GetPlayerMetaDataRequest>())
      .reply->MetaData->Gems;
}

class StorePurchases : public MetaTests::KeyedServerTest {
 protected:
  Testing::RecordingLog log;
  void SetUp() override {
    // gems_medium stays unpriced: listed by the store, not sold.
    const fs::path prices = dir / "prices.txt";
    // Prices are in hundredths: 99 is listed as $0.99 and 299 as $2.99. The temporary stream
    // closes at the end of this statement, so the file is complete before the server starts.
    std::ofstream(prices) << "gems_small 99\ngems_large 999\nstarter_offer 299\n";
    server = std::make_unique<MetaTests::ServerProcess>(
        dir / "data", std::vector<std::string>{"--store-key-file", keyFile, "--store-prices", prices.string()});
  }
  // A second start of the game of the same account.
  std::unique_ptr<MetaTests::TestClient> SameAccount(const std::string& id, const std::string& password) {
    auto client = std::make_unique<MetaTests::TestClient>(server->Url());
    // The stored identity has to be in place before SignIn, so that the new client signs in to the
    // existing account and sees its balance.
    client->host.registered = true;
    client->host.userId = CommonsEntity::CoreGame::PlayerId(id);
    client->host.password = password;
    EXPECT_TRUE(client->SignIn());
    return client;
  }
};

TEST_F(StorePurchases, TheStoreListsTheShopsProductsWithPricesInThePlayersLanguage) {
  auto client = SignedIn();
  struct Case {
    std::string locale, small;
  };
  // An empty locale gives the same prices as "en", while "de" uses a decimal comma and puts the
  // sign last.
  for (const Case& c : std::vector<Case>{{"en", "$0.99"}, {"", "$0.99"}, {"de", "0,99 $"}}) {
    auto request = std::make_shared<Api::Wire::StoreProductsRequest>();
    request->Locale = c.locale;
    auto reply = client->Call<Api::Wire::StoreProductsResponse>("StoreProducts", request).reply;
    ASSERT_TRUE(reply);
    // Each product becomes one string, such as "gems_small $0.99" or "gems_medium -", so a single
    // comparison checks order, availability and price together.
    std::vector<std::string> listed;
    for (const auto& p : reply->Products)
      listed.push_back(p->ProductId + (p->AvailableToPurchase ? " " + p->LocalizedPrice : " -"));
    EXPECT_EQ(listed, (std::vector<std::string>{"gems_small " + c.small, "gems_medium -",
                                                "gems_large " + (c.locale == "de" ? std::string("9,99 $") : "$9.99"),
                                                "starter_offer " + (c.locale == "de" ? std::string("2,99 $") : "$2.99")}))
        << c.locale;
  }
  // The listing only marks the product as unavailable; a purchase request sent anyway must be
  // refused by the server itself.
  auto unpriced = std::make_shared<Api::Wire::StorePurchaseRequest>();
  unpriced->ProductId = "gems_medium";
  EXPECT_EQ(client->Call<Api::Wire::StorePurchaseResponse>("StorePurchase", unpriced).error->Status,
            Api::ErrorApiCodeEnum::ErrorParams);
}

TEST_F(StorePurchases, ThePlayerConfirmsOrDeclinesAndOnlyASoldPurchaseIsGranted) {
  struct Case {
    const char* what;
    bool offer;
    std::string product;
    // The player's answer in the store's dialog: 1 Buy, 2 Cancel, 3 closes it; 0 no dialog.
    int answer;
    bool sold;
    // The expected change in the server's balance, 0 when nothing is sold.
    std::int32_t gems;
  };
  for (const Case& c : std::vector<Case>{
           {"confirmed", false, "gems_small", 1, true, 110},
           {"confirmed offer", true, "", 1, true, 300},
           {"declined", false, "gems_small", 2, false, 0},
           {"dialog closed", false, "gems_large", 3, false, 0},
           {"not for sale", false, "gems_medium", 0, false, 0},
       }) {
    SCOPED_TRACE(c.what);
    auto client = SignedIn();
    const std::int32_t before = ServerGems(*client);
    // Each case has its own folder, so a purchase kept by one case cannot be delivered in the
    // next.
    Device device(*client, dir / c.what);
    auto data =
        c.offer ? device.adapter.MakePurchaseData(device.FirstOffer()) : device.adapter.MakePurchaseData(device.Item(c.product));
    // Stays empty until the callback runs, which tells "not answered yet" apart from "answered
    // with a failure".
    std::optional<std::pair<bool, Result>> stored;
    data->InitPurcahseGooglePlayAction([&](bool ok, Result r) { stored.emplace(ok, r); });
    if (c.answer == 0) {
      EXPECT_TRUE(device.views.InfoPopups.empty());
    } else {
      // Nothing is pumped between the purchase call and this check, so the dialog has to be raised
      // within the call itself.
      ASSERT_EQ(device.views.InfoPopups.size(), 1u);
      const auto& dialog = device.views.InfoPopups[0];
      EXPECT_EQ(dialog.Title, "Confirm purchase");
      EXPECT_EQ(std::make_pair(dialog.Button1, dialog.Button2), std::make_pair(std::string("Buy"), std::string("Cancel")));
      (c.answer == 1 ? dialog.Action1 : c.answer == 2 ? dialog.Action2 : dialog.Close)();
    }
    ASSERT_TRUE(device.Pump([&] { return stored.has_value(); }));
    EXPECT_EQ(*stored, std::make_pair(c.sold, c.sold ? Result::Success : Result::FailedGooglePlay));
    // A sold purchase stays pending until its grant is finished. This is the state that a client
    // killed between the two steps leaves behind.
    EXPECT_EQ(device.store.PendingPurchases().size(), c.sold ? 1u : 0u);
    if (c.sold) {
      std::optional<bool> granted;
      data->FinishPusrchaseGooglePlayAction([&](bool ok) { granted = ok; });
      ASSERT_TRUE(device.Pump([&] { return granted.has_value(); }));
      EXPECT_TRUE(*granted);
      EXPECT_EQ(device.profile.PlayerMeta.Get()->Gems, before + c.gems) << "the profile takes the server's";
    }
    EXPECT_EQ(ServerGems(*client), before + c.gems);
    // As (items, offers): a confirmed item gives (1, 0), a confirmed offer (0, 1) and an unsold
    // case (0, 0).
    EXPECT_EQ(std::make_pair(device.shop.iap, device.shop.offers),
              std::make_pair(c.sold && !c.offer ? 1 : 0, c.sold && c.offer ? 1 : 0));
    EXPECT_TRUE(device.store.PendingPurchases().empty());
  }
}

TEST_F(StorePurchases, APurchaseInterruptedBeforeItsGrantIsGrantedOnceAtTheNextStart) {
  // Carries the child's account id and password to the parent, and its arrival also tells the
  // parent that the receipt is held.
  int line[2];
  ASSERT_EQ(::pipe(line), 0);
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) {
    // The first run of the game: buys, confirms, holds the receipt, then waits to be killed
    // before it asks for the grant.
    TestProcesses::DieWithParent(parent);
    ::close(line[0]);
    MetaTests::TestClient client(server->Url());
    // The child leaves through _exit with a distinct code per failed step, so it never runs the
    // parent's test teardown or destructors. The parent prints the raw wait status, where Linux
    // shows exit code 4 as 1024.
    if (!client.SignIn()) ::_exit(3);
    Device device(client, dir / "device");
    std::optional<bool> stored;
    device.adapter.PurchaseIAP([&](bool ok, Result) { stored = ok; }, *device.Item("gems_small"));
    if (device.views.InfoPopups.size() != 1) ::_exit(4);
    device.views.InfoPopups[0].Action1();
    if (!device.Pump([&] { return stored.has_value(); }) || !*stored) ::_exit(5);
    // The parent splits this line with >>, so neither the id nor the password may contain
    // whitespace.
    const std::string ready = client.host.userId.ToString() + " " + client.host.password + "\n";
    if (::write(line[1], ready.data(), ready.size()) != static_cast<ssize_t>(ready.size())) ::_exit(6);
    for (;;) ::pause();
  }
  ::close(line[1]);
  // The parent has closed its own write end, so if the child exits without writing, the read meets
  // the end of the pipe instead of waiting forever.
  std::istringstream ready(TestProcesses::ReadFirstLine(line[0]));
  ::close(line[0]);
  const int status = TestProcesses::StopChild(child, SIGKILL, "the first run");
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the first run ended before the kill: " << status;
  std::string id, password;
  ASSERT_TRUE(ready >> id >> password);

  auto client = SameAccount(id, password);
  // Read after the kill and before the next start, so the interrupted purchase is not yet in this
  // balance.
  const std::int32_t before = ServerGems(*client);
  {
    std::ifstream file(dir / "device" / "store-pending.txt");
    std::string product;
    file >> product;
    EXPECT_EQ(product, "gems_small") << "the sold purchase was kept before the kill";
  }
  {
    Device next(*client, dir / "device");
    // No purchase is made in this run: the single notice comes from the kept receipt, delivered
    // once the store is connected.
    ASSERT_TRUE(next.Pump([&] { return next.shop.iap == 1; }));
    EXPECT_EQ(next.profile.PlayerMeta.Get()->Gems, before + 110);
    EXPECT_TRUE(next.store.PendingPurchases().empty());
  }
  Device third(*client, dir / "device");
  third.Pump([] { return false; }, std::chrono::seconds(2));  // nothing left to grant; a stray call would finish
  EXPECT_EQ(third.shop.iap, 0);
  EXPECT_EQ(ServerGems(*client), before + 110);
}

TEST_F(StorePurchases, AReplayedForgedOrOtherAccountsReceiptGrantsNothing) {
  auto client = SignedIn();
  auto other = SignedIn();
  const std::string me = client->host.userId.ToString();
  // Buys by calling the server directly, so the receipt is sold but enters no device's pending
  // file and is not granted.
  auto sold = [&](MetaTests::TestClient& c, const std::string& product) {
    auto request = std::make_shared<Api::Wire::StorePurchaseRequest>();
    request->ProductId = product;
    return c.Call<Api::Wire::StorePurchaseResponse>("StorePurchase", request).reply->Receipt;
  };
  // A receipt granted once already, through the popup's grant step.
  std::string granted;
  {
    Device device(*client, dir / "granted");
    std::optional<bool> stored, done;
    device.adapter.PurchaseIAP([&](bool ok, Result) { stored = ok; }, *device.Item("gems_small"));
    device.views.InfoPopups.at(0).Action1();
    ASSERT_TRUE(device.Pump([&] { return stored.has_value(); }));
    // Copied out before the grant, because the replay case needs the receipt after this device is
    // gone.
    granted = device.adapter.SoldPurchases().at("gems_small").Receipt;
    device.adapter.GrantIAP(*device.Item("gems_small"), [&](bool ok) { done = ok; });
    ASSERT_TRUE(device.Pump([&] { return done.has_value(); }));
  }
  // Taken after the genuine grant, so its gems are already included and every case below must
  // leave exactly this balance.
  const std::int32_t before = ServerGems(*client);
  const std::string theirs = sold(*other, "gems_small");
  // A genuine receipt of a cheaper product, its product changed: the signature no longer fits.
  std::string tampered = sold(*client, "gems_small");
  // Both patterns are 12 characters, 10 for the id and 2 colons, so the receipt keeps its length
  // and only the product field changes.
  tampered.replace(tampered.find(":gems_small:"), 12, ":gems_large:");
  struct Case {
    const char* what;
    std::string line;
  };
  // The last case pairs a genuine, unused receipt with a different product id on the line, so the
  // mismatch alone must be enough to refuse it.
  for (const Case& c : std::vector<Case>{
           {"replayed", "gems_small " + granted},
           {"another account's", "gems_small " + theirs},
           {"tampered", "gems_large " + tampered},
           {"made up", "gems_large r7:gems_large:" + me + ":" + std::string(64, '0')},
           {"another product's", "starter_offer " + sold(*client, "gems_small")},
       }) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir / c.what;
    fs::create_directories(folder);
    // Planted before the Device is built, in the pending file's own format, so the store treats
    // the line as a purchase left from an earlier start.
    std::ofstream(folder / "store-pending.txt") << c.line << "\n";
    Device device(*client, folder);
    ASSERT_TRUE(device.Pump([&] { return device.store.PendingPurchases().empty(); })) << "a refused receipt is dropped";
    EXPECT_EQ(std::make_pair(device.shop.iap, device.shop.offers), std::make_pair(0, 0));
    EXPECT_EQ(ServerGems(*client), before);
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_TRUE(log.warnings.back().starts_with("The meta server refused a store receipt")) << log.warnings.back();
  }
}

TEST(StoreNotServed, PricesAreADashAndEveryPurchaseFailsAtOnce) {
  Testing::RecordingLog log;
  const fs::path dir = MetaTests::TempFolder("store-not-served");
  MetaTests::ServerProcess server(dir / "data");  // no store key: the store is not served
  MetaTests::TestClient client(server.Url());
  ASSERT_TRUE(client.SignIn());
  Device device(client, dir);
  EXPECT_TRUE(device.initFailed);
  EXPECT_EQ(device.adapter.GetPrice("gems_small"), "-");
  std::optional<std::pair<bool, Result>> stored;
  device.adapter.PurchaseIAP([&](bool ok, Result r) { stored.emplace(ok, r); }, *device.Item("gems_small"));
  // Compared without pumping, so the failure has to be reported before PurchaseIAP returns.
  EXPECT_EQ(stored, std::make_pair(false, Result::FailedGooglePlay));
  EXPECT_TRUE(device.views.InfoPopups.empty());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
