// Reads hostile bytes as one of the profile's records (the first byte picks which) through the
// registered game converters, then writes what was read and reads that back: the second
// reading must give the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "meta_files/AdapterFiles.h"
#include "meta_files/Credentials.h"
#include "meta_files/LandsFile.h"
#include "meta_files/ProfileFile.h"
#include "meta_files/ProfileRecordConverters.h"
#include "meta_files/QuestsFile.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/files/MemoryStreamEx.h"

using namespace Torvane;
using Persistence::BinaryDataReader;
using Persistence::BinaryDataWriter;
using Persistence::MemoryStreamEx;

namespace {

// Built on the first call and kept for the whole run, because each reader and writer holds only a
// pointer to it.
const Persistence::SerializerSettings& Registry() {
  static const Persistence::SerializerSettings settings = [] {
    Persistence::SerializerSettings s;
    s.Converters = Serialize::GameConverterTable::Make();
    return s;
  }();
  return settings;
}

std::shared_ptr<MemoryStreamEx> StreamOf(const std::uint8_t* data, std::size_t size) {
  auto s = std::make_shared<MemoryStreamEx>();
  s->PreventDispose = true;
  s->Write(data, size);
  // Writing leaves the position after the last byte, so the reader needs it back at the start.
  s->SetPosition(0);
  return s;
}

// The object a reading starts from. Converters such as the quests file's write into what they are
// given, so a shared_ptr record needs an object and not null; a value type such as PlayerId starts
// as T().
template <class T>
T Fresh() {
  if constexpr (Persistence::IsSharedPtr<T>::value) {
    return std::make_shared<typename T::element_type>();
  } else {
    return T();
  }
}

template <class T>
std::vector<std::uint8_t> Image(const T& value) {
  auto out = std::make_shared<MemoryStreamEx>();
  out->PreventDispose = true;
  {
    // The writer ends with this block, before the bytes are taken, and PreventDispose keeps the
    // stream open past the writer's end.
    BinaryDataWriter writer(out);
    writer.Settings = &Registry();
    writer.WriteObj<T>(value);
  }
  return std::vector<std::uint8_t>(out->Data(), out->Data() + out->Length());
}

template <class T>
T ReadFrom(const std::uint8_t* data, std::size_t size) {
  BinaryDataReader reader(StreamOf(data, size));
  reader.Settings = &Registry();
  return reader.ReadObj<T>(Fresh<T>());
}

// Compares two written images, not the image with the input, since one record can have several
// accepted layouts: an empty quests file of version 0 is written back as version 2, two bytes
// longer.
template <class T>
void RoundTrip(const std::uint8_t* data, std::size_t size) {
  const T first = ReadFrom<T>(data, size);
  const auto image = Image(first);
  const T second = ReadFrom<T>(image.data(), image.size());
  // An abort and not an exception, so that the catch in the entry function cannot take a mismatch
  // for a refused input.
  if (Image(second) != image) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no choice of record; one byte alone is enough and reads a record
  // from zero bytes.
  if (size < 1) return 0;
  namespace MG = CommonsEntity::MetaGame;
  namespace GS = CommonsEntity::GameSettings;
  // The profile's password goes through a sealing key as in the game.
  static const bool keyed = [] {
    // Set once per process, before the first record is read; later inputs use the same protector.
    Meta::Files::SetCredentialProtector(std::make_shared<Meta::Files::SodiumCredentialProtector>(
        Meta::Files::SodiumCredentialProtector::Key{}));
    return true;
  }();
  (void)keyed;
  const std::uint8_t* rest = data + 1;
  const std::size_t n = size - 1;
  // Bytes that a converter refuses are an expected end; other exceptions leave the function and
  // stop the run.
  try {
    using namespace Meta::Files;
    // The remainder runs from 0 to 24, so default is reached by 24 alone: byte 30 picks case 5 and
    // byte 49 the default. A new case needs a larger divisor, which also changes the record that
    // saved inputs pick.
    switch (data[0] % 25) {
      case 0: RoundTrip<std::shared_ptr<MG::PlayerMeta>>(rest, n); break;
      case 1: RoundTrip<std::shared_ptr<MG::ChestPool>>(rest, n); break;
      case 2: RoundTrip<std::shared_ptr<MG::Journey>>(rest, n); break;
      case 3: RoundTrip<std::shared_ptr<GS::Meta::MetaGameSettings>>(rest, n); break;
      case 4: RoundTrip<CommonsEntity::CoreGame::PlayerId>(rest, n); break;
      case 5: RoundTrip<std::shared_ptr<MG::ShardsCollection>>(rest, n); break;
      case 6: RoundTrip<std::shared_ptr<MG::UnitsLevelEntity>>(rest, n); break;
      case 7: RoundTrip<std::shared_ptr<std::vector<std::int32_t>>>(rest, n); break;
      case 8: RoundTrip<std::shared_ptr<MG::MetaBuildings::MetaBuildingsEntity>>(rest, n); break;
      case 9: RoundTrip<std::shared_ptr<ProfileFile>>(rest, n); break;
      case 10: RoundTrip<std::shared_ptr<SettingsFile>>(rest, n); break;
      case 11: RoundTrip<std::shared_ptr<LocalPushFile>>(rest, n); break;
      case 12: RoundTrip<std::shared_ptr<JourneyLeaderboardsFile>>(rest, n); break;
      case 13: RoundTrip<std::shared_ptr<JourneyProgressFile>>(rest, n); break;
      case 14: RoundTrip<std::shared_ptr<AnalyticsFile>>(rest, n); break;
      case 15: RoundTrip<std::shared_ptr<PresetsFile>>(rest, n); break;
      case 16: RoundTrip<std::shared_ptr<OffersFile>>(rest, n); break;
      case 17: RoundTrip<std::shared_ptr<LoginDaysFile>>(rest, n); break;
      case 18: RoundTrip<std::shared_ptr<MenuFile>>(rest, n); break;
      case 19: RoundTrip<std::shared_ptr<QuestsFile>>(rest, n); break;
      case 20: RoundTrip<std::shared_ptr<LandGameFile>>(rest, n); break;
      case 21: RoundTrip<std::shared_ptr<FtueFile>>(rest, n); break;
      case 22: RoundTrip<std::shared_ptr<LobbyPopupsQueueFile>>(rest, n); break;
      case 23: RoundTrip<std::shared_ptr<RateUsFile>>(rest, n); break;
      default: RoundTrip<std::shared_ptr<BattleIdLogElement>>(rest, n); break;
    }
  } catch (const Persistence::BinaryFormatError&) {
  }
  return 0;
}
