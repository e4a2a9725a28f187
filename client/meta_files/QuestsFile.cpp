/*
 * Writes the quests as a list followed by two flags, and each quest as one JSON text. The list
 * hands its entries to the quest converter, so one unreadable quest ends the reading of the whole
 * file. Fields are read in the order they are written, with the flags that later versions added
 * standing last.
 */
#include "meta_files/QuestsFile.h"

#include <exception>
#include <string>

#include "data_keepers/serialize/JsonSerialization.h"
#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::Meta::Files {

using Persistence::BinaryDataReader;
using Persistence::BinaryDataWriter;
using Quest = CommonsEntity::GameQuests::GameQuestParameters;

void QuestsFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteList<std::shared_ptr<Quest>>(value->Quests);
  writer.WriteBool(value->IsStartQuestsRewardClaimed);
  writer.WriteBool(value->IsStartQuestsCreatedByServer);
}

QuestsFileConverter::Ptr QuestsFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  const std::uint8_t version = ReadVersion;
  reader.ReadList<std::shared_ptr<Quest>>(populate->Quests);
  // A version 0 file ends after the list, so both flags keep the values populate came with;
  // version 1 sets only the first.
  if (version > 0) populate->IsStartQuestsRewardClaimed = reader.ReadBool();
  if (version > 1) populate->IsStartQuestsCreatedByServer = reader.ReadBool();
  return populate;
}

void GameQuestConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteString(Utils::Serializable::JsonSerialization::Serialization(value, false, true, true));
}

GameQuestConverter::Ptr GameQuestConverter::ReadObj(BinaryDataReader& reader, Ptr /*populate*/) {
  const std::optional<std::string> text = reader.ReadString();
  if (!text) return nullptr;
  try {
    return Utils::Serializable::JsonSerialization::Deserialization<std::shared_ptr<Quest>>(*text);
  } catch (const Persistence::BinaryFormatError&) {
    // Stands ahead of the general clause so that its own message passes on unchanged.
    throw;
  } catch (const std::exception& e) {
    throw Persistence::BinaryFormatError(std::string("A quest that cannot be read: ") + e.what());
  }
}

TORVANE_META_FILE_CONVERTER_MAKER(QuestsFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(GameQuestConverter)

}  // namespace Torvane::Meta::Files
