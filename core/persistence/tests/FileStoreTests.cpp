// The stream helpers and the memory and disk file stores.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "persistence/files/BinaryReaderEx.h"
#include "persistence/files/LocalFileSystem.h"
#include "persistence/files/MemoryFileSystem.h"
#include "persistence/files/StreamExtensions.h"
#include "PersistenceTestSupport.h"

namespace Torvane::Persistence {
namespace {

using namespace Testing;
using Common::IO::FileSystem::LocalFileSystem;
using Common::IO::FileSystem::MemoryFileSystem;
using ::testing::ElementsAre;

// Wraps the bytes in a memory stream that is ready to be read from the start.
std::shared_ptr<MemoryStreamEx> StreamOf(const Bytes& bytes) {
  auto s = std::make_shared<MemoryStreamEx>();
  s->Write(bytes.data(), bytes.size());
  // Writing leaves the position behind the last byte, so without this step the first read would
  // find the stream at its end.
  s->SetPosition(0);
  return s;
}

TEST(StreamHelpers, MemoryStreamDisposal) {
  MemoryStreamEx kept;
  // With this flag set, Dispose leaves the stream usable: the two bytes can still be rewound to
  // and read below.
  kept.PreventDispose = true;
  kept.Write(reinterpret_cast<const std::uint8_t*>("ab"), 2);
  kept.Dispose();
  kept.SetPosition(0);
  EXPECT_EQ(StreamExtensions::ReadString(kept, true), "ab");

  MemoryStreamEx closed;
  closed.Dispose();
  EXPECT_THROW(closed.Write(reinterpret_cast<const std::uint8_t*>("a"), 1), ObjectDisposedError);

  MemoryStreamEx grown;
  // Growing an empty stream fills the new part with zeros, and the read returns all three of them.
  grown.SetLength(3);
  EXPECT_THAT(StreamExtensions::ReadBytes(grown), ElementsAre(0, 0, 0));
}

TEST(StreamHelpers, TextAndPlainReader) {
  // The first three bytes are the UTF-8 byte order mark. It is dropped, and the remaining 0x61 is
  // the letter a.
  EXPECT_EQ(StreamExtensions::ReadString(*StreamOf({0xEF, 0xBB, 0xBF, 0x61})), "a");
  MemoryStreamEx out;
  StreamExtensions::WriteString(out, "a");
  StreamExtensions::WriteString(out, "");
  // The length of 1 shows two things: no byte order mark is written in front of the text, and the
  // empty string adds nothing.
  EXPECT_EQ(out.Length(), 1);
  EXPECT_EQ(out.Data()[0], 0x61);

  // Laid out in the order of the reads below: a length byte 3 with abc, the little-endian number 5
  // in four bytes, a length byte 0 for the empty text, and FE FF, which is 0xFFFE or -2 as a
  // signed 16-bit number. The last read then finds no bytes left.
  BinaryReaderEx reader(StreamOf({0x03, 0x61, 0x62, 0x63, 0x05, 0, 0, 0, 0x00, 0xFE, 0xFF}));
  EXPECT_EQ(reader.ReadString(), "abc");
  EXPECT_EQ(reader.ReadInt(), 5);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadShort(), -2);
  EXPECT_THROW(reader.ReadInt(), EndOfStreamError);
}

TEST(MemoryStore, KeepsExactlyTheLastContents) {
  MemoryFileSystem store;
  EXPECT_EQ(store.Read("Profile"), nullptr);
  EXPECT_TRUE(store.IsEmpty());
  store.WriteBytes("Profile", Bytes(100, 7));
  EXPECT_EQ(store.ReadBytes("Profile")->size(), 100u);
  // The second write is shorter on purpose: if the old length survived, ninety bytes of value 7
  // would follow the ten new ones.
  store.WriteBytes("Profile", Bytes(10, 1));
  EXPECT_EQ(*store.ReadBytes("Profile"), Bytes(10, 1));

  // List keeps first-write order and is the same object every time.
  store.WriteString("Menu", "m");
  // Rewriting Profile must not move it behind Menu in the list.
  store.WriteString("Profile", "p");
  const auto* list = &store.List();
  EXPECT_THAT(store.List(), ElementsAre("Profile", "Menu"));
  EXPECT_EQ(&store.List(), list);

  // After Clear a file is gone, and writing it again reuses its stream.
  const Stream* before = store.Read("Menu").get();
  store.Clear();
  EXPECT_FALSE(store.Exists("Menu"));
  EXPECT_EQ(store.Read("Menu"), nullptr);
  EXPECT_TRUE(store.List().empty());
  // The old pointer is just compared here, not followed.
  EXPECT_EQ(store.Write("Menu").get(), before);
}

TEST(MemoryStore, CopyToWritesEveryFile) {
  MemoryFileSystem from, to;
  from.WriteString("Settings", "s");
  from.WriteString("Profile", "pp");
  from.CopyTo(to);
  EXPECT_THAT(to.List(), ElementsAre("Settings", "Profile"));
  EXPECT_EQ(to.ReadString("Profile"), "pp");
  EXPECT_EQ(from.ReadString("Settings"), "s");  // the source is left as it was
}

class LocalStore : public TempFolderTest {};

TEST_F(LocalStore, StreamsListAndMove) {
  LocalFileSystem store(folder);
  EXPECT_EQ(store.Read("Profile"), nullptr);
  EXPECT_EQ(store.ReadBytes("Profile"), std::nullopt);
  store.WriteString("sub/deep/File", "x");  // the folder is made
  EXPECT_EQ(Contents("sub/deep/File"), "x");
  store.WriteString("Profile", "old");
  store.WriteString("Profile.$$$", "new");
  EXPECT_THAT(store.List(), ElementsAre("Profile", "Profile.$$$"));  // no sub-folder files

  // The target already exists with the text old, so this checks that a move replaces it.
  store.Move("Profile.$$$", "Profile");
  EXPECT_EQ(Contents("Profile"), "new");
  EXPECT_FALSE(Has("Profile.$$$"));
  // A try block instead of EXPECT_THROW because the message is checked too. ADD_FAILURE covers the
  // case where nothing is thrown.
  try {
    store.Move("Missing", "Profile");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "File not exists: " + (folder / "Missing").string());
  }
  store.Delete("Missing");  // no error
  store.Delete("Profile");
  EXPECT_FALSE(store.Exists("Profile"));
}

TEST_F(LocalStore, RefusesNamesOutsideItsFolder) {
  // The store's root lies one level below the test folder, so a file that got out through
  // ../escape would land where the last check looks for it.
  LocalFileSystem store(folder / "inner");
  // The last name starts inside the root but climbs out of it: a/../../b comes down to ../b.
  for (const char* name : {"", "../escape", "/etc/passwd", "a/../../b"}) {
    EXPECT_THROW(store.Write(name), std::invalid_argument) << name;
  }
  EXPECT_FALSE(Has("escape"));
}

TEST_F(LocalStore, LargeFileThroughTheBuffer) {
  LocalFileSystem store(folder);
  Bytes big(5000);
  // The cast keeps the low eight bits, so the values wrap: index 37 gives 259, stored as 3.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  store.WriteBytes("Big", big);
  EXPECT_EQ(store.ReadBytes("Big"), big);
  auto stream = store.Read("Big");
  EXPECT_EQ(stream->Remaining(), 5000);
}

}  // namespace
}  // namespace Torvane::Persistence
