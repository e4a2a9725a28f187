#pragma once
// The raid starting screen (Menu_RaidStartingScreen): finds other players' lands to raid on the
// meta server, shows one of them at a time (next and show draw another), and starts the raid:
// the server opens the attack with the raid deck's army, then the raid match is played on the
// defender's land. An ordinary raid looks for lands of the player's rank; a revenge (the lands
// adapter holds the own attacked land, CurrentRaidLand) looks for the lands of the player who
// destroyed it. Its model is the menu state; its services are the raid screens' (RaidContext).
// Every bind starts a new search. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/meta_types/PlayerLand.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View {

#define TORVANE_RAID_STARTING_SCREEN_LINKS(L) \
  L(Platform::UI::Button, nextButton)         \
  L(Platform::UI::Button, showButton)         \
  L(Platform::UI::Button, startButton)        \
  L(Platform::UI::Image, landImage)           \
  L(Platform::UI::Label, OwnerName)           \
  L(Platform::UI::Label, RankVlaue)           \
  L(Platform::UI::Label, SizeVlaue)           \
  L(Platform::UI::Label, DiffVlaue)           \
  L(Platform::UI::Label, LootVlaue)

class RaidStartingScreen final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using Land = CommonsEntity::Lands::FindLandsForAttackResultItem;
  using Difficulty = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;

  RaidStartingScreen();
  ~RaidStartingScreen() override;
  TORVANE_VIEW_LINKS(TORVANE_RAID_STARTING_SCREEN_LINKS)

  // The lands found by the last search (empty until its answer).
  std::vector<std::shared_ptr<Land>> currentLands;
  std::int32_t currentLandIndex = 0;
  // An attack request is under way.
  bool isLoadGame = false;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The difficulty a land of that complexity is shown with: 0 and 1 easy, 2 medium, 3 hard,
  // 4 and above very hard.
  static Difficulty DifficultyOf(std::int32_t complexity);
  // The player whose raid destroyed the land, by its history's last destroy item; none when no
  // raid destroyed it.
  static std::optional<CommonsEntity::CoreGame::PlayerId> DestroyerOf(const CommonsEntity::MetaGame::PlayerLand& land);

  void FindLands();
  void ShowAnotherLand();
  void Attack();

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void RefreshState();
  void ShowLand(const Land& land);
  void OnFound(bool success, const std::shared_ptr<CommonsEntity::Lands::FindRaidLandsForAttackResult>& result);
  // Answers that come after the screen was unbound (or bound again) are dropped.
  std::shared_ptr<bool> alive_;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(RaidStartingScreenData, RaidStartingScreen, TORVANE_RAID_STARTING_SCREEN_LINKS,
                    "Torvane.Quarn.View.RaidStartingScreenData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
