/*
 * Defines two separate sets of numbered markers, one for tutorial steps and one for one-time
 * rewards, and registers the text name of each value beside its number.
 */
#pragma once
// The menu tutorials a player can complete, and the one-time rewards a player can claim.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::MetaGame::Tutorial {

// The numbers are explicit and have gaps, so a step can be added between two others without
// renumbering. They are identifiers, not positions: Quests is 100, yet only fifteen values come
// before it. Don't use them as array indexes or loop over them by counting.
enum class TutorialType : std::int32_t {
  None = 0,
  BaseUnlock = 10,
  // Related steps share a ten: opening the first chest is 20 and speeding it up 21, just as the
  // second chest has 60 and 61.
  Chest1stOpen = 20,
  Chest1stSpeedUp = 21,
  ChampionUnlock = 30,
  UnlockRank = 40,
  UnitUpgrade = 50,
  Chest2ndOpen = 60,
  Chest2ndSpeedUp = 61,
  Champion2Unlock = 70,
  SetChampionOneToDeck = 71,
  SetChampionTwoToDeck = 72,
  StartPvpWithChampions = 73,
  DeckIntro = 80,
  ShopFlow = 90,
  Quests = 100,
  // A journey's claim step is its own number plus 1: 910 gives 911, and 950 gives 951.
  Journey01 = 910,
  Journey01Claim = 911,
  Journey02 = 950,
  Journey02Claim = 951,
  SwitchToLandsMenu = 953,
  LabTech1stResearch = 960,
  // From here the numbers have four digits. Compared as integers they follow 960, but sorted as
  // text 9100 would come before 960.
  LandsIntroduction = 9100,
  Conquest1 = 9101,
  Land1stAdd = 9110,
  LandGenClaim = 9130,
  FortressUpgrade = 9150,
  Raids = 9160,
  ShopIntro = 9170,
  UnlockPvp = 9180,
};
// Pairs each enumerator with its text, so adding or renaming a step means editing both lists.
TORVANE_ENUM(TutorialType, "Torvane.CommonsEntity.MetaGame.Tutorial.TutorialType", "Torvane.CommonsEntity",
             {TutorialType::None, "None"}, {TutorialType::BaseUnlock, "BaseUnlock"},
             {TutorialType::Chest1stOpen, "Chest1stOpen"}, {TutorialType::Chest1stSpeedUp, "Chest1stSpeedUp"},
             {TutorialType::ChampionUnlock, "ChampionUnlock"}, {TutorialType::UnlockRank, "UnlockRank"},
             {TutorialType::UnitUpgrade, "UnitUpgrade"}, {TutorialType::Chest2ndOpen, "Chest2ndOpen"},
             {TutorialType::Chest2ndSpeedUp, "Chest2ndSpeedUp"}, {TutorialType::Champion2Unlock, "Champion2Unlock"},
             {TutorialType::SetChampionOneToDeck, "SetChampionOneToDeck"},
             {TutorialType::SetChampionTwoToDeck, "SetChampionTwoToDeck"},
             {TutorialType::StartPvpWithChampions, "StartPvpWithChampions"}, {TutorialType::DeckIntro, "DeckIntro"},
             {TutorialType::ShopFlow, "ShopFlow"}, {TutorialType::Quests, "Quests"},
             {TutorialType::Journey01, "Journey01"}, {TutorialType::Journey01Claim, "Journey01Claim"},
             {TutorialType::Journey02, "Journey02"}, {TutorialType::Journey02Claim, "Journey02Claim"},
             {TutorialType::SwitchToLandsMenu, "SwitchToLandsMenu"},
             {TutorialType::LabTech1stResearch, "LabTech1stResearch"},
             {TutorialType::LandsIntroduction, "LandsIntroduction"}, {TutorialType::Conquest1, "Conquest1"},
             {TutorialType::Land1stAdd, "Land1stAdd"}, {TutorialType::LandGenClaim, "LandGenClaim"},
             {TutorialType::FortressUpgrade, "FortressUpgrade"}, {TutorialType::Raids, "Raids"},
             {TutorialType::ShopIntro, "ShopIntro"}, {TutorialType::UnlockPvp, "UnlockPvp"});

}  // namespace Torvane::CommonsEntity::MetaGame::Tutorial

namespace Torvane::CommonsEntity::MetaGame::CustomReward {

// The sole reward has the value 0 and there is no None, so a zero-initialised variable already
// reads as SocialReward. Absence has to be expressed some other way.
enum class ClaimedOneTimeRewardType : std::int32_t { SocialReward = 0 };
TORVANE_ENUM(ClaimedOneTimeRewardType, "Torvane.CommonsEntity.MetaGame.CustomReward.ClaimedOneTimeRewardType",
             "Torvane.CommonsEntity", {ClaimedOneTimeRewardType::SocialReward, "SocialReward"});

}  // namespace Torvane::CommonsEntity::MetaGame::CustomReward
