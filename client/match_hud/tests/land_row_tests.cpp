// The raid land rows: their figures from the land's statistics, the lock of a land that holds
// nothing, and the replace button, tapped through the window, that stays off until the
// replacing has answered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ActionsTap.h"
#include "match_hud/results/LandReplacing.h"
#include "match_hud/results/LandReplacingView.h"
#include "model/meta_types/LandStatistic.h"
#include "model/meta_types/RaidLandCoreData.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
using Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;
using Torvane::Quarn::Game::Ui::LandModel;
using Torvane::Quarn::Game::Ui::LandReplacingView;

// The map size sits under CoreData and the income under LandInfo, two separate statistics, so a
// test can take one away and keep the other. Both are written through pointers that a new
// PlayerLand must already have filled.
std::shared_ptr<Torvane::CommonsEntity::MetaGame::PlayerLand> Land(PlayerRaidLandStatusEnum status) {
  auto land = std::make_shared<Torvane::CommonsEntity::MetaGame::PlayerLand>();
  land->Status = status;
  land->CoreData->StateStatistic->MapWidth = 30;
  land->CoreData->StateStatistic->MapHeight = 20;
  land->LandInfo->StateStatistic->AllCoinPerGame = 120;
  land->LandInfo->StateStatistic->AllFoodPerGame = 45;
  return land;
}

// The rows are made under this client's HUD, so a reference returned by Row is good only while the
// Rows object lives.
struct Rows {
  HudProcess client{std::make_pair(1280, 720)};
  Rows() {
    client.Start({.Seed = 9, .Turns = 4});
    client.Frames(3);
    client.LookAtCapital();
    client.Frames(2);
  }
  // Binding happens in here, so the caller fills the model, its land, position and submit action,
  // before the call.
  LandReplacingView& Row(std::shared_ptr<LandModel> model, float y) {
    auto& made = client.store.Instantiate("Templates/UI/Game/LandReplacingRow", &client.Hud()->GetTransform());
    auto& row = *made.GetComponent<LandReplacingView>();
    auto* rect = made.GetComponent<Torvane::Platform::UI::RectTransform>();
    rect->SetAnchoredPosition({320, y});
    row.Bind(std::move(model));
    return row;
  }
};

TEST(LandRows, ARowShowsItsLandsFiguresAndLocksALandThatHoldsNothing) {
  Rows r;
  auto noCore = Land(PlayerRaidLandStatusEnum::Attacked);
  // Only the size loses its source: the row falls back to "0x0", still shows 120 gold from
  // LandInfo and stays open.
  noCore->CoreData->StateStatistic = nullptr;
  // Normal and Attacked lands are open; Empty, None and a null land are locked. A locked row still
  // has its texts set, as the Empty land's "30x20" and "120" show; its gold label is just
  // inactive.
  const struct {
    std::shared_ptr<Torvane::CommonsEntity::MetaGame::PlayerLand> land;
    PlayerRaidLandPositionEnum position;
    const char *size, *gold, *position_;
    bool open;
  } cases[] = {
      {Land(PlayerRaidLandStatusEnum::Normal), PlayerRaidLandPositionEnum::TopLeft, "30x20", "120", "TopLeft", true},
      {noCore, PlayerRaidLandPositionEnum::Right, "0x0", "120", "Right", true},
      {Land(PlayerRaidLandStatusEnum::Empty), PlayerRaidLandPositionEnum::Bottom, "30x20", "120", "Bottom", false},
      {Land(PlayerRaidLandStatusEnum::None), PlayerRaidLandPositionEnum::Top, "30x20", "120", "Top", false},
      {nullptr, PlayerRaidLandPositionEnum::Left, "0x0", "0", "Left", false},
  };
  // Five rows 80 apart, at 200, 120, 40, -40 and -120, so that one picture holds them all.
  float y = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position_);
    auto model = std::make_shared<LandModel>();
    model->LandData = c.land;
    model->LandPositionEnum = c.position;
    auto& row = r.Row(model, y);
    y -= 80;
    // No frame has run since Row returned, so the binding itself must set the texts, the lock and
    // the button.
    EXPECT_EQ(row.sizeMap->Text(), c.size);
    EXPECT_EQ(row.goldValue->Text(), c.gold);
    EXPECT_EQ(row.positionLand->Text(), c.position_);
    EXPECT_EQ(row.lockedImage->ActiveSelf(), !c.open);
    EXPECT_EQ(row.goldValue->Object().ActiveSelf(), c.open);
    EXPECT_EQ(row.replaceBtn->Interactable, c.open);
  }
  r.client.Frames(1);
  r.client.ExpectMatchesStored("land_rows");
}

TEST(LandRows, TheReplaceButtonStaysOffUntilTheReplacingHasAnswered) {
  Rows r;
  auto model = std::make_shared<LandModel>();
  model->LandData = Land(PlayerRaidLandStatusEnum::Normal);
  int submitted = 0;
  std::function<void()> answer;
  // The callback is kept instead of called, which holds the replacing pending until the test
  // answers it.
  model->ActionSubmit = [&](std::function<void()> done) {
    ++submitted;
    answer = std::move(done);
  };
  auto& row = r.Row(model, 0);
  r.client.Frames(1);
  Pointer pointer{r.client};
  pointer.Tap(row.replaceBtn->Object());
  EXPECT_EQ(submitted, 1);
  EXPECT_FALSE(row.replaceBtn->Interactable);
  pointer.Tap(row.replaceBtn->Object());  // off: the second tap asks nothing
  EXPECT_EQ(submitted, 1);
  ASSERT_TRUE(answer);
  // The button must come back within this call, as no frame runs before the check.
  answer();
  EXPECT_TRUE(row.replaceBtn->Interactable);
  // This tap stores a fresh callback that is left unanswered; only the count, now 2, matters.
  pointer.Tap(row.replaceBtn->Object());
  EXPECT_EQ(submitted, 2);
}

}  // namespace
}  // namespace MatchHudTests
