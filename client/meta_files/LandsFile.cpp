/*
 * Stores the lands menu's data through four converters. The two containers pass their table or
 * list to the reader and writer, which handle the items, while a single land model is one JSON
 * string and the deck adapter takes no bytes at all. Each WriteObj and its ReadObj must stay
 * mirror images, since nothing in these methods marks where a value begins.
 */
#include "meta_files/LandsFile.h"

#include <exception>
#include <string>

#include "data_keepers/serialize/JsonSerialization.h"
#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::Meta::Files {

using Persistence::BinaryDataReader;
using Persistence::BinaryDataWriter;
using CommonsEntity::Lands::LandModel;
using CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
using CommonsEntity::MetaGame::PlayerLand;

void PlayerLandsConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteDict<PlayerRaidLandPositionEnum, std::shared_ptr<PlayerLand>>(value->Lands);
}

// The table inside the given object is filled and the same object returned, so populate must not
// be null.
PlayerLandsConverter::Ptr PlayerLandsConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadDict<PlayerRaidLandPositionEnum, std::shared_ptr<PlayerLand>>(populate->Lands);
  return populate;
}

void LandGameFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteList<std::shared_ptr<LandModel>>(value->LandsList);
}

LandGameFileConverter::Ptr LandGameFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadList<std::shared_ptr<LandModel>>(populate->LandsList);
  return populate;
}

void DeckFileConverter::WriteObj(BinaryDataWriter& /*writer*/, const Ptr& /*value*/) {}

// Consumes nothing, just as WriteObj writes nothing, so the values that follow stay in step. The
// result is null even when an object was passed in.
DeckFileConverter::Ptr DeckFileConverter::ReadObj(BinaryDataReader& /*reader*/, Ptr /*populate*/) { return nullptr; }

void LandModelConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteString(Utils::Serializable::JsonSerialization::Serialization(value, false, true, true));
}

LandModelConverter::Ptr LandModelConverter::ReadObj(BinaryDataReader& reader, Ptr /*populate*/) {
  const std::optional<std::string> text = reader.ReadString();
  // An absent string stands for no land and is not an error.
  if (!text) return nullptr;
  try {
    return Utils::Serializable::JsonSerialization::Deserialization<std::shared_ptr<LandModel>>(*text);
  } catch (const Persistence::BinaryFormatError&) {
    // Passed on with its own message; the handler below turns other standard exceptions into the
    // same type, so a caller has one error to expect for a broken land.
    throw;
  } catch (const std::exception& e) {
    throw Persistence::BinaryFormatError(std::string("A land that cannot be read: ") + e.what());
  }
}

TORVANE_META_FILE_CONVERTER_MAKER(PlayerLandsConverter)
TORVANE_META_FILE_CONVERTER_MAKER(LandGameFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(DeckFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(LandModelConverter)

}  // namespace Torvane::Meta::Files
