// The quests file: packed JSON quests, old versions, unreadable quest texts.
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "data_keepers/serialize/CompressString.h"
#include "meta_files/QuestsFile.h"
#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::Meta::Files {
namespace {

using namespace Testing;
using Common::IO::Serialize::MakeRecord;
namespace GQ = CommonsEntity::GameQuests;

// Builds one quest file that the layout test writes, compares with its fixture and reads back, and
// from whose bytes it also derives the two older versions. Both flags are true so that a flag
// missing from an old version shows as false after reading. The last test assembles a file by hand
// around a bad quest text, which must fail the whole read rather than drop the quest.
std::shared_ptr<QuestsFile> Sample() {
  auto file = std::make_shared<QuestsFile>();
  auto quest = MakeRecord<GQ::GameQuestParameters>();
  quest->IdQuest = Common::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  quest->TypeGameQuest = GQ::TypeGameQuestEnum::CaptureCity;
  quest->DateStart = Common::DateTime(2024, 4, 5, 12, 0, 0, 0, Common::DateTimeKind::Utc);
  quest->Duration = Common::TimeSpan(24, 0, 0);
  quest->TargetValue = 3;
  quest->Reward->Gold = 50;
  file->Quests.push_back(quest);
  file->IsStartQuestsRewardClaimed = true;
  file->IsStartQuestsCreatedByServer = true;
  return file;
}

TEST(QuestsFileLayout, MatchesItsFixtureAndOldVersionsKeepTheFlags) {
  const Bytes bytes = Write(Sample());
  ExpectFixture("QuestsAdapter.v2.bin", bytes);
  const auto read = Read<std::shared_ptr<QuestsFile>>(LoadFixture("QuestsAdapter.v2.bin"), std::make_shared<QuestsFile>());
  ASSERT_EQ(read->Quests.size(), 1u);
  EXPECT_EQ(read->Quests[0]->IdQuest, Sample()->Quests[0]->IdQuest);
  EXPECT_EQ(read->Quests[0]->Reward->Gold, 50);
  // The end is worked out from the stored start and duration: 5 April 12:00 plus 24 hours.
  EXPECT_EQ(read->Quests[0]->DateEnd(), Common::DateTime(2024, 4, 6, 12, 0, 0));
  EXPECT_TRUE(read->IsStartQuestsCreatedByServer);

  for (std::uint8_t version : {0, 1}) {
    // The two flags are the last two bytes, one added by each version, so version 0 loses both and
    // version 1 loses one. This holds only while nothing is stored after them; the version byte is
    // then changed to match.
    Bytes old(bytes.begin(), bytes.end() - (2 - version));
    old[1] = version;
    const std::string name = "QuestsAdapter.v" + std::to_string(version) + ".bin";
    ExpectFixture(name, old);
    auto into = std::make_shared<QuestsFile>();
    const auto q = Read<std::shared_ptr<QuestsFile>>(LoadFixture(name), into);
    EXPECT_EQ(q->IsStartQuestsRewardClaimed, version == 1);
    EXPECT_FALSE(q->IsStartQuestsCreatedByServer);
    EXPECT_EQ(q->Quests.size(), 1u);
  }
}

TEST(QuestsFileLayout, AQuestTextThatCannotBeReadFailsTheFile) {
  // The two texts fail at different stages: the first cannot be unpacked, the second unpacks into
  // broken JSON. Their length goes into a single byte, so they have to stay short.
  for (const std::string& text : {std::string("not packed"), Utils::Serializable::CompressString::Compress("{broken")}) {
    Bytes b = Hex({1, 2, 1, 1, 0, 0, 0, 1, 0, 1});
    b.push_back(static_cast<std::uint8_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    // The two flag bytes complete the version 2 record, so the error can come only from the text
    // and not from a file that ends early.
    b.push_back(0);
    b.push_back(0);
    EXPECT_THROW(Read<std::shared_ptr<QuestsFile>>(b, std::make_shared<QuestsFile>()), Persistence::BinaryFormatError) << text;
  }
}

}  // namespace
}  // namespace Torvane::Meta::Files
