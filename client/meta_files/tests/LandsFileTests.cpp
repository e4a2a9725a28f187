// The lands file: packed JSON land models, the empty lands table and the deck's empty record.
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "meta_files/LandsFile.h"
#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::Meta::Files {
namespace {

using namespace Testing;
using Common::IO::Serialize::MakeRecord;
namespace L = CommonsEntity::Lands;
using Position = L::Enums::PlayerRaidLandPositionEnum;

// Holds the lands records to fixed bytes in both directions. A sample is compared with its stored
// fixture, and then the fixture, not the fresh bytes, is read back, so writer and reader answer to
// the same layout. The second test covers the edges: a land text that must fail the read, a lands
// table that can be written only while empty, and a deck that writes a header but reads back as
// null.
TEST(LandsFileLayout, LandModelsMatchTheirFixtureAndReadBack) {
  auto file = std::make_shared<LandGameFile>();
  auto model = MakeRecord<L::LandModel>();
  model->LandData = MakeRecord<CommonsEntity::MetaGame::PlayerLand>();
  model->LandData->Id = "P1";
  model->LandData->Status = L::Enums::PlayerRaidLandStatusEnum::Normal;
  model->LandData->LandInfo->StateStatistic->CountCity = 3;
  model->LandPositionEnum = Position::Bottom;
  model->IsNewLand = true;
  file->LandsList.Add(model);
  const Bytes bytes = Write(file);
  ExpectFixture("LandGameAdapter.v0.bin", bytes);
  auto into = std::make_shared<LandGameFile>();
  // The target already holds a land, so a count of 1 after reading shows that the list is
  // replaced; appending would give 2.
  into->LandsList.Add(MakeRecord<L::LandModel>());
  const auto read = Read<std::shared_ptr<LandGameFile>>(LoadFixture("LandGameAdapter.v0.bin"), into);
  ASSERT_EQ(read->LandsList.Count(), 1);
  const auto& land = *read->LandsList.Get(0);
  EXPECT_EQ(land.LandData->Id, "P1");
  EXPECT_EQ(land.LandData->LandInfo->StateStatistic->CountCity, 3);
  EXPECT_EQ(land.LandPositionEnum, Position::Bottom);
  EXPECT_TRUE(land.IsNewLand);
  EXPECT_EQ(Write(std::make_shared<LandGameFile>()), Hex({1, 0, 1, 0, 0, 0, 0}));
}

TEST(LandsFileLayout, BadLandTextsLandTablesAndTheDeck) {
  const std::string text = "not a packed land";
  // The record header is presence 1 and version 0; the list follows with presence 1 and a
  // four-byte count of 1. Its land has a 1, 0 header of its own, then a text with presence 1 and a
  // one-byte length, here 17.
  Bytes b = Hex({1, 0, 1, 1, 0, 0, 0, 1, 0, 1, static_cast<int>(text.size())});
  b.insert(b.end(), text.begin(), text.end());
  EXPECT_THROW(Read<std::shared_ptr<LandGameFile>>(b, std::make_shared<LandGameFile>()), Persistence::BinaryFormatError);

  auto lands = std::make_shared<CommonsEntity::MetaGame::PlayerLands>();
  EXPECT_EQ(Write(lands), Hex({1, 0, 1, 0, 0, 0, 0}));
  lands->Lands.Set(Position::Top, MakeRecord<CommonsEntity::MetaGame::PlayerLand>());
  try {
    Write(lands);
    ADD_FAILURE() << "a land has no binary form";
  } catch (const std::runtime_error& e) {
    // Searching backwards from position 0 can match only at the front, so this is a prefix test
    // that leaves the rest of the message open.
    EXPECT_EQ(std::string(e.what()).rfind("Type NOT supported: ", 0), 0u) << e.what();
  }
  EXPECT_EQ(Write(std::make_shared<DeckFile>()), Hex({1, 0}));
  EXPECT_EQ(Read<std::shared_ptr<DeckFile>>(Hex({1, 0})), nullptr) << "reading gives none";
}

}  // namespace
}  // namespace Torvane::Meta::Files
