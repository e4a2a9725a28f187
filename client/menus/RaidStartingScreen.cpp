/*
 * Searches for lands to raid, shows a randomly drawn one, and opens the attack that leads into the
 * match. Binding starts the search; its answer fills currentLands, and from then on
 * currentLandIndex picks the land that is both shown and attacked. Two guards cover the waiting:
 * alive_ keeps late answers from touching an unbound screen, and isLoadGame blocks a second attack
 * while one is pending. The services are looked up through RaidContext when needed and may be
 * null.
 */
#include "menus/RaidStartingScreen.h"

#include "app/Log.h"
#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/RankReachedPopupView.h"
#include "menus/MenuTexts.h"
#include "menus/RaidContext.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View {

namespace {

using ::Common::IO::Serialize::EnumName;
using Menus::MenuText;
using Menus::MenuToast;
using History = CommonsEntity::Lands::TypeLandHistoryEnum;

Menus::RaidServices* Raids() { return Menus::RaidContext::Current(); }

void SetInteractable(Platform::UI::Button* button, bool on) {
  if (button != nullptr) button->Interactable = on;
}

// The rank of the profile's rating, on the presets the popups read (the game installs them).
CommonsEntity::RankSystem::RankIdEnum CurrentRank(const Menus::RaidServices& raids) {
  const auto rank = Popups::RankReachedPopupView::CurrentRank(raids.Profile);
  return rank && rank->RankSettings ? rank->RankSettings->Id : CommonsEntity::RankSystem::RankIdEnum::None;
}

const char* DifficultyKey(RaidStartingScreen::Difficulty difficulty) {
  switch (difficulty) {
    case RaidStartingScreen::Difficulty::Easy: return "TXT_EASY";
    case RaidStartingScreen::Difficulty::Medium: return "TXT_MEDIUM";
    case RaidStartingScreen::Difficulty::Hard: return "TXT_HARD";
    // VeryHard lands here together with anything unlisted, so a new enum value would be shown as
    // very hard.
    default: return "TXT_VERYHARD";
  }
}

// The refusal's name, as the toast's key names it.
const char* RefusalName(Core::Adapters::LandGameAdapter::AttackResult result) {
  using Result = Core::Adapters::LandGameAdapter::AttackResult;
  // The name ends the toast's key: EmptyLand gives TXT_VIEW_RAID_START_EmptyLand. Changing a
  // string here changes the key that is looked up.
  switch (result) {
    case Result::EmptyLand: return "EmptyLand";
    case Result::ServerError: return "ServerError";
    case Result::NotFoundRaidUnits: return "NotFoundRaidUnits";
    default: return "None";
  }
}

}  // namespace

RaidStartingScreen::RaidStartingScreen() = default;
RaidStartingScreen::~RaidStartingScreen() = default;

Core::View::ViewModel RaidStartingScreen::SampleModel() const {
  // The model carries a pointer to the sample, so static storage keeps it valid after the return.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

RaidStartingScreen::Difficulty RaidStartingScreen::DifficultyOf(std::int32_t complexity) {
  if (complexity <= 1) return Difficulty::Easy;
  if (complexity == 2) return Difficulty::Medium;
  if (complexity == 3) return Difficulty::Hard;
  return Difficulty::VeryHard;
}

std::optional<CommonsEntity::CoreGame::PlayerId> RaidStartingScreen::DestroyerOf(const CommonsEntity::MetaGame::PlayerLand& land) {
  if (!land.LandInfo || !land.LandInfo->History) return std::nullopt;
  std::optional<CommonsEntity::CoreGame::PlayerId> destroyer;
  for (const auto& item : land.LandInfo->History->Items) {
    // There is no break, so a later destroy item replaces an earlier one: destroys by A and then B
    // give B. An item without a PlayerId still counts and gives an id made from an empty string,
    // not nullopt.
    if (item && item->TypeItem == History::DestroyLand) destroyer = CommonsEntity::CoreGame::PlayerId(item->PlayerId.value_or(""));
  }
  return destroyer;
}

void RaidStartingScreen::OnBind() {
  // Each bind gets its own flag. Answers to a search from before an unbind still hold the old one,
  // which OnUnbind set to false, so they cannot fill the new list.
  alive_ = std::make_shared<bool>(true);
  isLoadGame = false;
  currentLands.clear();
  // The list was just emptied, so this shows the no-land texts and disables the three buttons
  // until the search answers.
  RefreshState();
  FindLands();
  BindClick(nextButton, [this] { ShowAnotherLand(); });
  BindClick(showButton, [this] { ShowAnotherLand(); });
  BindClick(startButton, [this] { Attack(); });
}

void RaidStartingScreen::OnUnbind() {
  // Written through the pointer before it is dropped: pending callbacks hold their own copy of it
  // and would otherwise still read true.
  if (alive_) *alive_ = false;
  alive_.reset();
}

void RaidStartingScreen::RefreshState() {
  if (isLoadGame) return;
  const std::size_t count = currentLands.size();
  // A single land leaves nothing else to draw, so a count of 1 disables next and show but keeps
  // start.
  SetInteractable(nextButton, count > 1);
  SetInteractable(showButton, count > 1);
  SetInteractable(startButton, count > 0);
  if (count > 0) return;
  Popups::SetText(OwnerName, MenuText("TXT_VIEW_MISSING_LANDS"));
  const std::string none = MenuText("TXT_VIEW_NOT_FOUND_LAND");
  for (Platform::UI::Label* label : {RankVlaue, SizeVlaue, DiffVlaue, LootVlaue}) Popups::SetText(label, none);
}

void RaidStartingScreen::FindLands() {
  currentLandIndex = 0;
  Menus::RaidServices* raids = Raids();
  if (raids == nullptr || raids->Lands == nullptr) return;
  auto found = [this, alive = alive_](bool success, const std::shared_ptr<CommonsEntity::Lands::FindRaidLandsForAttackResult>& result) {
    if (alive && *alive) OnFound(success, result);
  };
  const auto& revenge = raids->Lands->CurrentRaidLand.Get();
  if (!revenge) {
    raids->Lands->FindGame(CurrentRank(*raids), found);
    return;
  }
  // A revenge on the player who destroyed the own land; a land no raid destroyed names nobody,
  // and the server refuses the search.
  const auto destroyer = revenge->LandData ? DestroyerOf(*revenge->LandData) : std::nullopt;
  raids->Lands->FindGame(revenge->LandPositionEnum, destroyer.value_or(CommonsEntity::CoreGame::PlayerId(std::string())), found);
}

void RaidStartingScreen::OnFound(bool success, const std::shared_ptr<CommonsEntity::Lands::FindRaidLandsForAttackResult>& result) {
  // A failed search leaves currentLands untouched. A successful one without lands empties it, and
  // ShowAnotherLand then brings up the missing-lands texts.
  if (!success) {
    MenuToast("TXT_VIEW_FALSE");
    return;
  }
  currentLands.clear();
  if (result) {
    for (const auto& land : result->Lands)
      if (land) currentLands.push_back(land);
  }
  ShowAnotherLand();
}

void RaidStartingScreen::ShowAnotherLand() {
  RefreshState();
  if (currentLands.empty()) return;
  SetInteractable(startButton, false);
  // Nothing excludes the land on show, so with two lands the same one can come up again. The
  // result indexes currentLands directly and has to lie between 0 and size minus one.
  currentLandIndex = Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(currentLands.size()));
  ShowLand(*currentLands[static_cast<std::size_t>(currentLandIndex)]);
}

void RaidStartingScreen::ShowLand(const Land& land) {
  // Next and show stay usable while an attack is pending, so drawing another land must not enable
  // start again before the answer.
  SetInteractable(startButton, !isLoadGame);
  Popups::SetText(OwnerName, land.Player.ToString());
  Popups::SetText(RankVlaue, MenuText("TXT_RANK_" + EnumName(land.Rank)));
  Popups::SetText(SizeVlaue, MenuText("TXT_VIEW_LAND_POSITION_" + EnumName(land.Position)));
  Popups::SetText(DiffVlaue, MenuText(DifficultyKey(DifficultyOf(land.Complexity))));
  Popups::SetText(LootVlaue, "120");
}

void RaidStartingScreen::Attack() {
  if (isLoadGame) return;
  Menus::RaidServices* raids = Raids();
  if (raids == nullptr || raids->Lands == nullptr || raids->Raid == nullptr || currentLands.empty()) return;
  // Keeping the land itself, not its index, ties the battle to the land attacked: next or show can
  // move currentLandIndex before the answer comes.
  const auto land = currentLands[static_cast<std::size_t>(currentLandIndex)];
  isLoadGame = true;
  SetInteractable(startButton, false);
  if (raids->Lands->metaServerApi == nullptr) {
    // Offline the adapter refuses with its failure toast and never answers: the screen waits
    // for nothing.
    raids->Lands->AttackLand(land->Player, land->Position, raids->Raid->GetArmy(), nullptr);
    isLoadGame = false;
    SetInteractable(startButton, true);
    return;
  }
  auto army = raids->Raid->GetArmy();
  raids->Lands->AttackLand(
      land->Player, land->Position, army,
      [this, alive = alive_, land, army](Core::Adapters::LandGameAdapter::AttackResult result,
                                         const std::shared_ptr<Core::Adapters::LandGameAdapter::AttackReply>& reply,
                                         const ::Common::Guid& battle) {
        // Looked up again instead of captured, since the context can have changed by the time the
        // server answers.
        Menus::RaidServices* raids = Raids();
        if (result == Core::Adapters::LandGameAdapter::AttackResult::Ok) {
          // The server holds the battle now: the match starts even when the screen has gone.
          if (!reply || !reply->Data) {
            Core::Log::Warn("The raid's land came without its data");
            MenuToast("TXT_FAILED");
          } else if (raids != nullptr && raids->StartAttackLandGame) {
            raids->StartAttackLandGame(land->Player, land->Position, battle, reply->Data, army);
          } else {
            Core::Log::Warn("No host to play the raid on");
          }
        } else if (alive && *alive) {
          SetInteractable(startButton, true);
          MenuToast(std::string("TXT_VIEW_RAID_START_") + RefusalName(result));
        }
        // An answer from before an unbind must not clear the guard of an attack begun after the
        // next bind.
        if (alive && *alive) isLoadGame = false;
      });
}

}  // namespace Torvane::Quarn::View
