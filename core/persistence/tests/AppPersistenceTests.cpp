// The persistence service inside the application: installed through the adapter table, it
// reads the persistent adapters at start-up and writes a changed one within a frame on the
// Persistence thread.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "app/AdaptersManager.h"
#include "app/App.h"
#include "app/AppQuarnHelper.h"
#include "data_keepers/IntHolder.h"
#include "persistence/adapters/GameConverterTable.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "persistence/binary/ClassConverter.h"
#include "platform/Engine.h"
#include "PersistenceTestSupport.h"

namespace Torvane::Persistence::AppTesting {

// A persistent adapter at a position of the creation table only this test program uses.
class Wallet final : public Core::GameAdapter {
 public:
  Common::DataKeepers::IntHolder Coins;
  bool IsPersistent() const override { return true; }
  void Write(BinaryDataWriter& w, BinarySerializer& s) override { s.WriteSelf(w, *this); }
  void Read(BinaryDataReader& r, BinarySerializer& s) override { s.ReadSelf(r, *this); }
};
TORVANE_ADAPTER(Wallet, 3);

class WalletConverter final : public ClassConverter<std::shared_ptr<Wallet>> {
 public:
  void WriteObj(BinaryDataWriter& w, const std::shared_ptr<Wallet>& v) override {
    w.WriteHolder<int, Common::DataKeepers::IntHolder>(v->Coins);
  }
  std::shared_ptr<Wallet> ReadObj(BinaryDataReader& r, std::shared_ptr<Wallet> v) override {
    r.ReadHolder<int, Common::DataKeepers::IntHolder>(v->Coins);
    return v;
  }
};
TORVANE_GAME_CONVERTER(WalletConverter, 1);

namespace {

class AppPersistence : public Testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    Core::QuarnHelper::ProcessStart();
    StartApp();
  }
  void TearDown() override {
    StopApp();
    TempFolderTest::TearDown();
  }
  void StartApp() {
    engine.emplace(Platform::EngineOptions{folder, 0.1f});
    Core::App::Get<Core::AdaptersManager>();
    Core::App::Instance().Initialize();
    Core::App::Instance().Start();
  }
  void StopApp() {
    if (Core::App* app = Core::App::Existing()) app->Destroy();
    engine.reset();
  }
  Wallet& TheWallet() { return *Core::App::Get<Core::AdaptersManager>()->Get<Wallet>(); }
  // Frames until the file holds `bytes` (the flush runs on its own thread), at most 5 s.
  bool FrameUntil(const std::string& name, const std::string& bytes) {
    for (int i = 0; i < 500; ++i) {
      engine->Frame();
      Core::App::Instance().Update();
      if (Contents(name) == bytes) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::optional<Platform::Engine> engine;
};

TEST_F(AppPersistence, ChangesSurviveARestart) {
  ASSERT_NE(Core::App::Get<Core::AdaptersManager>()->Serializer, nullptr);
  TheWallet().Coins.Set(258);
  TheWallet().DirtySet();
  EXPECT_TRUE(FrameUntil("Wallet", std::string("\x01\x00\x02\x01\x00\x00", 6)));
  EXPECT_FALSE(TheWallet().Dirty);
  StopApp();

  StartApp();
  EXPECT_EQ(TheWallet().Coins.Get(), 258);
}

TEST_F(AppPersistence, AnUnreadableFileDoesNotStopTheStart) {
  StopApp();
  Put("Wallet", std::string("\x01\x00\x02", 3));
  StartApp();
  EXPECT_EQ(Core::App::AppState(), Core::AppState::Running);
  EXPECT_EQ(TheWallet().Coins.Get(), 0);
  EXPECT_TRUE(Has("Wallet.corrupt"));
  EXPECT_FALSE(Has("Wallet"));
}

}  // namespace
}  // namespace Torvane::Persistence::AppTesting
