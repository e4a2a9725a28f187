/*
 * Writes the profile as one run of unnamed values and reads it back, with the password sealed on
 * the way out and opened on the way in through the protector from Credentials.h. A value is known
 * only by its position, so both methods must name the fields in the same order. Writing has one
 * layout, while reading skips the fields that an older version lacks.
 */
#include "meta_files/ProfileFile.h"

#include <stdexcept>

#include "meta_files/Credentials.h"

namespace Torvane::Meta::Files {

using Persistence::BinaryDataReader;
using Persistence::BinaryDataWriter;
using TribesEnum = ProfileFile::TribesEnum;
using UnitTypeEnum = ProfileFile::UnitTypeEnum;
using TechnologyEnum = ProfileFile::TechnologyEnum;

void ProfileFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  const ProfileFile& p = *value;
  writer.WriteObj(p.UserId.Get());
  // Sealed, never in clear: without a protector a password cannot be stored, and the save
  // fails rather than lose the account's password silently.
  const std::optional<std::string> password = p.Password.Get();
  // An empty password is stored like a missing one, as an absent string, and therefore reads back
  // as no password.
  if (password && !password->empty()) {
    const auto protector = CredentialProtector();
    if (!protector) throw std::runtime_error("The profile's password cannot be stored: no credential sealing is set up");
    writer.WriteString(protector->Protect(*password));
  } else {
    writer.WriteString(std::optional<std::string>());
  }
  writer.WriteEnum(p.SelectedTribe.Get());
  writer.WriteEnum(p.SelectedChampion.Get());
  writer.WriteObj(p.PlayerMeta.Get());
  writer.WriteList<TribesEnum>(p.OpenedTribes);
  writer.WriteList<UnitTypeEnum>(p.OpenedChampions);
  writer.WriteList<UnitTypeEnum>(p.OpenedUnits);
  writer.WriteList<TechnologyEnum>(p.OpenedTechnologies);
  writer.WriteList<std::shared_ptr<MG::ResearchTechnology>>(p.ResearchingTechnologies);
  writer.WriteList<MG::Tutorial::TutorialType>(p.CompletedTutorial);
  writer.WriteObj(p.ChestPool);
  // These seven numbers have the same form in the file. If two changed places in one method only,
  // reading would still succeed but would, for example, put the gold into the gems.
  writer.WriteInt(p.Gems.Get());
  writer.WriteInt(p.Gold.Get());
  writer.WriteInt(p.Hammers.Get());
  writer.WriteInt(p.Experience.Get());
  writer.WriteInt(p.BattlePoints.Get());
  writer.WriteInt(p.TribalCoins.Get());
  writer.WriteInt(p.EloRating.Get());
  writer.WriteObj(p.Journey);
  writer.WriteList<MG::Enums::UnlockContentTypeEnum>(p.UnlockContents);
  writer.WriteBool(p.RegisteredUser.Get());
  writer.WriteObsDict<MG::Enums::DeckCellType, UnitTypeEnum>(p.DeckUnits);
}

ProfileFileConverter::Ptr ProfileFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  ProfileFile& p = *populate;
  // Decides which fields the data holds. Version 1 skips OpenedUnits, EloRating and DeckUnits,
  // version 2 only OpenedUnits and DeckUnits; a skipped field keeps the value it has in populate.
  // A new field needs a higher version and a test like those below, or older files would be read
  // out of step.
  const std::uint8_t version = ReadVersion;
  p.UserId.Set(reader.ReadObj<CommonsEntity::CoreGame::PlayerId>(p.UserId.Get()));
  // A sealed text this key cannot open (another device's key, a damaged file) leaves no
  // password: the login flow then starts as for a new device.
  const std::optional<std::string> sealed = reader.ReadString();
  std::optional<std::string> password;
  if (sealed && !sealed->empty()) {
    // Here a missing protector is no error, unlike in WriteObj: the profile loads without its
    // password. The protector must therefore be set before loading if the password is to come
    // back.
    if (const auto protector = CredentialProtector()) password = protector->Unprotect(*sealed);
  }
  // Set in every case, so a password already in populate does not outlive a load that yields none.
  p.Password.Set(password);
  p.SelectedTribe.Set(reader.ReadEnum<TribesEnum>());
  p.SelectedChampion.Set(reader.ReadEnum<UnitTypeEnum>());
  // A null record in the file leaves the present PlayerMeta in place, so the holder is not set to
  // null from here.
  if (auto meta = reader.ReadObj<std::shared_ptr<MG::PlayerMeta>>(nullptr)) p.PlayerMeta.Set(std::move(meta));
  reader.ReadList<TribesEnum>(p.OpenedTribes);
  reader.ReadList<UnitTypeEnum>(p.OpenedChampions);
  if (version > 2) reader.ReadList<UnitTypeEnum>(p.OpenedUnits);
  reader.ReadList<TechnologyEnum>(p.OpenedTechnologies);
  reader.ReadList<std::shared_ptr<MG::ResearchTechnology>>(p.ResearchingTechnologies);
  reader.ReadList<MG::Tutorial::TutorialType>(p.CompletedTutorial);
  // The pool the profile already has is handed over, and ChestPoolConverter fills it in place; the
  // result is not assigned. Journey below works the same way.
  reader.ReadObj<std::shared_ptr<MG::ChestPool>>(p.ChestPool);
  p.Gems.Set(reader.ReadInt());
  p.Gold.Set(reader.ReadInt());
  p.Hammers.Set(reader.ReadInt());
  p.Experience.Set(reader.ReadInt());
  p.BattlePoints.Set(reader.ReadInt());
  p.TribalCoins.Set(reader.ReadInt());
  if (version > 1) p.EloRating.Set(reader.ReadInt());
  reader.ReadObj<std::shared_ptr<MG::Journey>>(p.Journey);
  reader.ReadList<MG::Enums::UnlockContentTypeEnum>(p.UnlockContents);
  p.RegisteredUser.Set(reader.ReadBool());
  // Stands last, as in WriteObj, so data of versions 1 and 2 simply ends with the registration
  // flag.
  if (version > 2) reader.ReadObsDict<MG::Enums::DeckCellType, UnitTypeEnum>(p.DeckUnits);
  return populate;
}

TORVANE_META_FILE_CONVERTER_MAKER(ProfileFileConverter)

}  // namespace Torvane::Meta::Files
