#pragma once
// The stored state of the profile: identity and sealed password, chosen tribe and champion, the
// part of the last server profile that the file keeps, what the player has opened, running
// researches, completed tutorials, chest slots, currencies, journey results, unlocked content,
// the registration flag and the match deck. Version 3 is written; version 2 lacks the opened
// units and the deck, version 1 also the rating.
#include <cstdint>
#include <memory>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Holder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/StringHolder.h"
#include "meta_files/AdapterFiles.h"
#include "meta_files/ProfileRecordConverters.h"
#include "persistence/binary/HolderConverter.h"

namespace Torvane::Meta::Files {

struct ProfileFile {
  template <class T>
  using ObsList = Common::DataKeepers::ObsList<T>;
  using TribesEnum = CommonsEntity::CoreGame::TribesEnum;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

  Common::DataKeepers::Holder<CommonsEntity::CoreGame::PlayerId> UserId;
  // The password in clear, in memory only: the file holds it sealed (Credentials.h).
  Common::DataKeepers::StringHolder Password;
  Common::DataKeepers::Holder<TribesEnum> SelectedTribe{TribesEnum::Non};
  Common::DataKeepers::Holder<UnitTypeEnum> SelectedChampion{UnitTypeEnum::None};
  Common::DataKeepers::Holder<std::shared_ptr<MG::PlayerMeta>> PlayerMeta{Common::IO::Serialize::MakeRecord<MG::PlayerMeta>()};
  ObsList<TribesEnum> OpenedTribes;
  ObsList<UnitTypeEnum> OpenedChampions;
  ObsList<UnitTypeEnum> OpenedUnits;
  ObsList<TechnologyEnum> OpenedTechnologies;
  ObsList<std::shared_ptr<MG::ResearchTechnology>> ResearchingTechnologies;
  ObsList<MG::Tutorial::TutorialType> CompletedTutorial;
  std::shared_ptr<MG::ChestPool> ChestPool = Common::IO::Serialize::MakeRecord<MG::ChestPool>();
  Common::DataKeepers::IntHolder Gems{0};
  Common::DataKeepers::IntHolder Gold{0};
  Common::DataKeepers::IntHolder Hammers{0};
  Common::DataKeepers::IntHolder Experience{0};
  Common::DataKeepers::IntHolder BattlePoints{0};
  Common::DataKeepers::IntHolder TribalCoins{0};
  Common::DataKeepers::IntHolder EloRating{0};
  std::shared_ptr<MG::Journey> Journey = Common::IO::Serialize::MakeRecord<MG::Journey>();
  ObsList<MG::Enums::UnlockContentTypeEnum> UnlockContents;
  Common::DataKeepers::BoolHolder RegisteredUser{false};
  Common::DataKeepers::ObsDictionary<MG::Enums::DeckCellType, UnitTypeEnum> DeckUnits;
};

TORVANE_META_FILE_CONVERTER(ProfileFileConverter, ProfileFile, 3, 1);

using TribeHolderConverter =
    Persistence::HolderConverter<CommonsEntity::CoreGame::TribesEnum, Common::DataKeepers::Holder<CommonsEntity::CoreGame::TribesEnum>>;
using UnitTypeHolderConverter =
    Persistence::HolderConverter<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum,
                                 Common::DataKeepers::Holder<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>>;
using DisplayingQualityHolderConverter =
    Persistence::HolderConverter<DisplayingQuality, Common::DataKeepers::Holder<DisplayingQuality>>;
TORVANE_GAME_CONVERTER(TribeHolderConverter, 4);
TORVANE_GAME_CONVERTER(UnitTypeHolderConverter, 5);
TORVANE_GAME_CONVERTER(DisplayingQualityHolderConverter, 6);

}  // namespace Torvane::Meta::Files
