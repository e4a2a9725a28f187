// The room wire's readers against what a peer may send: frames cut anywhere, headers the reading
// side must refuse, packed payloads that declare too much, parts out of order or inconsistent,
// and tickets that were altered, expired or signed with another key.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <functional>
#include <string>
#include <vector>

#include "data_keepers/serialize/CompressString.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "room_wire/RoomCodes.h"
#include "room_wire/RoomFrame.h"
#include "room_wire/RoomPayload.h"
#include "room_wire/RoomRecords.h"
#include "room_wire/RoomTicket.h"

namespace {

using namespace Torvane::RoomWire;
namespace R = Torvane::CommonsEntity::NetworkCommunication::RoomEntities;

// Writes the eight header bytes by hand: kind, code, status, reserved, then the length with its
// low byte first. A length of 1000 (0x3E8) becomes E8 03 00 00. Going round EncodeFrame lets a
// test declare a kind no side knows or a body that does not follow.
std::string Header(std::uint8_t kind, std::uint8_t code, std::uint8_t status, std::uint8_t reserved, std::uint32_t length) {
  // Braces make a string of these four characters; they allow no narrowing, hence the casts.
  std::string h{static_cast<char>(kind), static_cast<char>(code), static_cast<char>(status), static_cast<char>(reserved)};
  for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
  return h;
}

// Feeds the stream a byte at a time, so each possible cut, inside a header or a body, is met once.
TEST(RoomFrames, FramesCutAtEveryByteComeOutWhole) {
  // The last frame has an empty body, so it must come out as soon as its header is complete.
  const std::vector<Frame> sent{{FrameKind::Reply, 34, 2, "{\"a\":1}"},
                                {FrameKind::Event, 4, 0, std::string(1000, 'x')},
                                {FrameKind::Welcome, 0, 0, ""}};
  std::string stream;
  for (const auto& f : sent) stream += EncodeFrame(f);
  FrameReader reader(ReaderSide::Client);
  std::vector<Frame> got;
  for (char c : stream) {
    // The view points at the loop variable and is good for this call only, so the reader has to
    // copy what it keeps.
    reader.Feed(std::string_view(&c, 1));
    while (auto f = reader.Next()) got.push_back(*f);
  }
  ASSERT_FALSE(reader.Failed()) << reader.Fault();
  ASSERT_EQ(got.size(), sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(got[i].Kind, sent[i].Kind);
    EXPECT_EQ(got[i].Code, sent[i].Code);
    EXPECT_EQ(got[i].Status, sent[i].Status);
    EXPECT_EQ(got[i].Body, sent[i].Body);
  }
  // After the last frame no byte may be left over, which would mean a length was counted wrongly.
  EXPECT_EQ(reader.Buffered(), 0u);
}

// Each row spoils one thing in a header. A kind or code that is fine for one side can be wrong for
// the other: kind 3 is refused by the client and kinds 4 and 5 by the server.
TEST(RoomFrames, EachSideRefusesWhatItMayNotReceive) {
  struct Case {
    ReaderSide Side;
    std::string Header;
    const char* Why;
  };
  const std::vector<Case> cases{
      {ReaderSide::Server, Header(9, 0, 0, 0, 0), "unknown kind"},
      {ReaderSide::Server, Header(3, 13, 0, 0, 0), "operation code outside the table"},
      {ReaderSide::Server, Header(3, 24, 1, 0, 0), "operation with a status"},
      {ReaderSide::Server, Header(5, 3, 0, 0, 0), "event sent to the server"},
      {ReaderSide::Server, Header(4, 24, 0, 0, 0), "reply sent to the server"},
      {ReaderSide::Server, Header(1, 7, 0, 0, 0), "greeting with a code"},
      {ReaderSide::Server, Header(3, 24, 0, 1, 0), "reserved byte"},
      {ReaderSide::Server, Header(3, 24, 0, 0, kMaxBody + 1), "body above the limit"},
      {ReaderSide::Client, Header(3, 24, 0, 0, 0), "operation sent to the client"},
      {ReaderSide::Client, Header(5, 5, 0, 0, 0), "event code outside the table"},
      {ReaderSide::Client, Header(4, 24, 4, 0, 0), "unknown reply status"},
      {ReaderSide::Client, Header(1, 0, 0, 0, 0), "greeting sent to the client"},
  };
  for (const auto& c : cases) {
    FrameReader reader(c.Side);
    // A good frame first: it is delivered; the bad header then stops the stream for good.
    const Frame good = c.Side == ReaderSide::Server ? Frame{FrameKind::Operation, 24, 0, "x"} : Frame{FrameKind::Event, 3, 0, "x"};
    // The junk and the second good frame after the bad header show that the reader does not search
    // for the next sound frame.
    reader.Feed(EncodeFrame(good) + c.Header + std::string(16, 'y') + EncodeFrame(good));
    // One call for the good frame, then one that meets the bad header: the fault shows up as an
    // empty result with Failed() set, not as an exception.
    EXPECT_TRUE(reader.Next().has_value()) << c.Why;
    EXPECT_FALSE(reader.Next().has_value()) << c.Why;
    EXPECT_TRUE(reader.Failed()) << c.Why;
    // Bytes fed after the failure must be dropped, not stored; otherwise a peer could keep filling
    // the buffer of a stream that is already dead.
    reader.Feed(EncodeFrame(good));
    EXPECT_FALSE(reader.Next().has_value()) << c.Why;
    EXPECT_EQ(reader.Buffered(), 0u) << c.Why;
  }
}

// Covers both forms of a payload, the packed text and the JSON inside it, and the choice of class
// by the "$type" member.
TEST(RoomPayloads, PackedAndPlainTextsReadAsTheSameRecord) {
  R::EndStepRequest request;
  request.NumberRound = 7;
  request.Phase = Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Gap;
  const std::string packed = WriteRecord(request);
  // Plain JSON opens with '{', so a packed text must not, or the two forms could not be told
  // apart.
  ASSERT_NE(packed.front(), '{');
  const std::string plain = UnpackCapped(packed);
  // rfind with position 0 matches only at the start, so "$type" has to be the first member and
  // carry this exact class and assembly name.
  EXPECT_EQ(plain.rfind("{\"$type\":\"Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.Room."
                        "EndStepRequest, Torvane.CommonsEntity\"",
                        0),
            0u)
      << plain;
  for (const std::string& text : {packed, plain}) {
    auto read = ReadRecord<R::EndStepRequest>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->NumberRound, 7);
    EXPECT_EQ(read->Phase, request.Phase);
  }
  // An empty text is no record: it gives a null pointer, not an exception.
  EXPECT_EQ(ReadRecord<R::EndStepRequest>(""), nullptr);
  // A reply read as the base of replies keeps its own class.
  R::SendIntentResponse reply(true, std::string("seen"));
  // The static type asked for is the base, yet the object built must be the derived class, which
  // the dynamic_cast proves.
  auto base = ReadRecord<Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::BaseCoreResponse>(WriteRecord(reply));
  auto* intent = dynamic_cast<R::SendIntentResponse*>(base.get());
  ASSERT_NE(intent, nullptr);
  EXPECT_TRUE(intent->IsSetSeenAction);
  // Without seen tiles the flag must be false, even though the first argument is true.
  EXPECT_FALSE(R::SendIntentResponse(true, std::nullopt).IsSetSeenAction);
}

TEST(RoomPayloads, FaultyPayloadsAreRefused) {
  using Torvane::Utils::Serializable::CompressString;
  // A count of 2^30 bytes followed by junk: refused on the count, nothing is inflated.
  const std::string huge = CompressString::ToBase64(std::string("\x00\x00\x00\x40", 4) + std::string(32, '\x1f'));
  EXPECT_THROW(UnpackCapped(huge), RoomWireError);
  // As a signed 32-bit count these four bytes are -1, so a check against the upper limit alone
  // would let it pass.
  const std::string negative = CompressString::ToBase64(std::string("\xff\xff\xff\xff", 4) + std::string(32, '\x1f'));
  EXPECT_THROW(UnpackCapped(negative), RoomWireError);
  // A sound packed text whose size is above a smaller cap.
  EXPECT_THROW(UnpackCapped(CompressString::Compress(std::string(5000, 'a')), 4096), RoomWireError);
  // In turn: too short to be a packed text, not base64, an unknown class, broken JSON, and a sound
  // record of another class. The last shows that a readable payload is still refused when it is
  // not the type asked for.
  for (const std::string& bad : {std::string("abc"), std::string("!!!!!!!!!!!!"), std::string("{\"$type\":\"No.Such, X\"}"),
                                 std::string("{not json"), WriteRecord(R::CancelIntentRequest())}) {
    EXPECT_THROW(ReadRecord<R::EndStepRequest>(bad), RoomWireError) << bad;
  }
}

// Cuts at a fixed size: ten characters by four give parts of 4, 4 and 2, while eight give exactly
// two with no empty part at the end. An empty text gives no parts at all.
TEST(RoomParts, SplitAndCombine) {
  EXPECT_TRUE(SplitStrData("", 4).empty());
  auto exact = SplitStrData("abcdefgh", 4);
  ASSERT_EQ(exact.size(), 2u);
  EXPECT_EQ(exact[1].Data, "efgh");
  auto parts = SplitStrData("abcdefghij", 4);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[2].Data, "ij");
  // Each part carries the total count and the id shared by its text, so a receiver can start from
  // whichever part arrives first.
  for (const auto& p : parts) {
    EXPECT_EQ(p.Count, 3);
    EXPECT_EQ(p.IdRequest, parts[0].IdRequest);
  }
  // The parts are joined by their own index, not by their place in the vector.
  std::vector<NetworkDataPart> shuffled{parts[2], parts[0], parts[1]};
  EXPECT_EQ(CombineNetworkData(shuffled), "abcdefghij");
}

// Walks the collector through its states: open texts, finished ones, refused parts, and the cap on
// how many texts may stay open.
TEST(RoomParts, CollectorJoinsInterleavedTextsAndRefusesInconsistentParts) {
  // Three parts for the first text and two for the second, fed mixed and out of order.
  auto a = SplitStrData("aaaabbbbcc", 4);
  auto b = SplitStrData("xxxxy", 4);
  PartsCollector collector;
  EXPECT_FALSE(collector.Add(a[2]));
  EXPECT_FALSE(collector.Add(b[1]));
  EXPECT_FALSE(collector.Add(a[0]));
  // The second text completes while the first still waits for its middle part, so the two must be
  // kept apart by request id.
  EXPECT_EQ(collector.Add(b[0]), "xxxxy");
  EXPECT_EQ(collector.Add(a[1]), "aaaabbbbcc");
  // A finished text must leave the collector, or it would count against the cap on open texts.
  EXPECT_EQ(collector.Open(), 0u);
  EXPECT_EQ(collector.Add(SplitStrData("z", 4)[0]), "z");

  // Takes part 0 of a new two-part text and spoils one member, so each refusal below has a single
  // cause.
  auto bad = [](auto change) {
    auto p = SplitStrData("aaaabbbb", 4)[0];
    change(p);
    return p;
  };
  EXPECT_THROW(collector.Add(bad([](auto& p) { p.Count = 0; })), RoomWireError);
  EXPECT_THROW(collector.Add(bad([](auto& p) { p.Count = kMaxParts + 1; })), RoomWireError);
  // Indexes start at 0, so with a count of 2 the index 2 is the first one out of range.
  EXPECT_THROW(collector.Add(bad([](auto& p) { p.Id = 2; })), RoomWireError);
  auto first = SplitStrData("aaaabbbb", 4);
  collector.Add(first[0]);
  EXPECT_THROW(collector.Add(first[0]), RoomWireError);  // the same index twice drops the text
  EXPECT_EQ(collector.Open(), 0u);
  // Accepted again because the refusal above dropped the text: this part now opens it anew.
  collector.Add(first[0]);
  auto other = first[1];
  // Same text, but the second part says three where the first said two.
  other.Count = 3;
  EXPECT_THROW(collector.Add(other), RoomWireError);
  // Many unfinished texts: only the newest few are kept.
  for (int i = 0; i < 20; ++i) collector.Add(SplitStrData("aaaabbbb", 4)[0]);
  // Each SplitStrData call has to give a new request id here: with a repeated id the second Add
  // would throw for the repeated index.
  EXPECT_EQ(collector.Open(), PartsCollector::kOpenTexts);
}

// A ticket of player `id` for seat 0 of a fresh room of two.
RoomTicket TicketOf(std::string id, std::string name, bool developer, std::int64_t expires) {
  // What is not set keeps the struct's defaults, an empty deck and no levels among them, so the
  // result is within the limits as long as the given id and name are.
  RoomTicket t;
  t.PlayerId = std::move(id);
  t.PlayerName = std::move(name);
  t.Developer = developer;
  t.ExpiresUnix = expires;
  // A real id is required: ValidRoom refuses the empty one.
  t.RoomId = Common::Guid::NewGuid();
  return t;
}

TEST(RoomTickets, OnlyAnUnalteredUnexpiredTicketOfTheKeyIsAccepted) {
  // 32 bytes is the shortest key IssueTicket accepts.
  const std::string key(32, 'k');
  // The bars in the name would shift the later fields if it were not written in hex.
  RoomTicket t = TicketOf("P-17_a", "Anna|1|x", true, 2000);
  t.Seat = 2;
  // Each rule differs from its default, so a member the reader forgot to fill would show up below.
  t.Room = RoomTicket::Rules{3, true, false, true, true, 2, "Islands|x", 1, "Default"};
  const std::string text = IssueTicket(key, t);
  // One second before the expiry is the last moment the ticket is good; the check at 2000 below is
  // the other side of that edge.
  auto back = VerifyTicket(key, text, 1999);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PlayerId, t.PlayerId);
  EXPECT_EQ(back->PlayerName, t.PlayerName);
  EXPECT_TRUE(back->Developer);
  // The room and its rules come back as issued.
  EXPECT_EQ(back->RoomId, t.RoomId);
  EXPECT_EQ(back->Seat, 2);
  EXPECT_EQ(back->Room.CountPlayer, 3);
  EXPECT_TRUE(back->Room.WaitConnectAllPlayers && back->Room.IsTest && back->Room.HasPassword);
  EXPECT_FALSE(back->Room.CloseIfTooFew);
  EXPECT_EQ(back->Room.MapSize, 2);
  EXPECT_EQ(back->Room.MapPreset, "Islands|x");
  EXPECT_EQ(back->Room.MapBalanced, 1);
  EXPECT_EQ(back->Room.SettingsKey, "Default");
  EXPECT_FALSE(VerifyTicket(key, text, 2000));
  EXPECT_FALSE(VerifyTicket(std::string(32, 'j'), text, 1000));
  std::string altered = text;
  // Swaps one hex digit for another, so the text still decodes and the refusal must come from the
  // MAC.
  altered[3] = altered[3] == '0' ? '1' : '0';
  EXPECT_FALSE(VerifyTicket(key, altered, 1000));
  // The developer flag cannot be switched on without the key.
  const std::string plain = IssueTicket(key, TicketOf("P1", "B", false, 2000));
  // Sixty-four digits decode to 32 bytes, the length of a genuine MAC, so the refusal comes from
  // comparing the bytes and not from the size.
  EXPECT_FALSE(VerifyTicket(key, plain.substr(0, plain.find('.')) + "." + std::string(64, '0'), 1000));
  // No dot, two empty halves, halves that are not hex, and again no dot.
  for (const char* junk : {"", ".", "zz.zz", "abc"}) EXPECT_FALSE(VerifyTicket(key, junk, 1000));
  EXPECT_THROW(IssueTicket("short", t), std::invalid_argument);
  // Out of limits: a player id, no room, a seat outside the room, a room of one or nine.
  const struct {
    const char* what;
    // Puts one member out of its limits in an otherwise valid ticket.
    std::function<void(RoomTicket&)> spoil;
  } bad[] = {
      {"player id", [](RoomTicket& r) { r.PlayerId = "a|b"; }},
      {"no room", [](RoomTicket& r) { r.RoomId = Common::Guid::Empty(); }},
      {"seat", [](RoomTicket& r) { r.Seat = r.Room.CountPlayer; }},
      {"negative seat", [](RoomTicket& r) { r.Seat = -1; }},
      {"one player", [](RoomTicket& r) { r.Room.CountPlayer = 1; }},
      {"nine players", [](RoomTicket& r) { r.Room.CountPlayer = 9; }},
      {"preset", [](RoomTicket& r) { r.Room.MapPreset = std::string(129, 'p'); }},
      {"deck cell None", [](RoomTicket& r) { r.Deck = {{RoomTicket::Cell::None, RoomTicket::Unit::Archer}}; }},
      {"deck cell 6", [](RoomTicket& r) { r.Deck = {{static_cast<RoomTicket::Cell>(6), RoomTicket::Unit::Archer}}; }},
      {"deck cell twice",
       [](RoomTicket& r) { r.Deck = {{RoomTicket::Cell::LightUnits, RoomTicket::Unit::Archer}, {RoomTicket::Cell::LightUnits, RoomTicket::Unit::None}}; }},
      {"deck unit 200", [](RoomTicket& r) { r.Deck = {{RoomTicket::Cell::HeavyUnits, static_cast<RoomTicket::Unit>(200)}}; }},
      {"level of None", [](RoomTicket& r) { r.Levels = {{RoomTicket::Unit::None, 1}}; }},
      {"level 101", [](RoomTicket& r) { r.Levels = {{RoomTicket::Unit::Archer, 101}}; }},
      {"negative level", [](RoomTicket& r) { r.Levels = {{RoomTicket::Unit::Archer, -1}}; }},
      {"kind twice", [](RoomTicket& r) { r.Levels = {{RoomTicket::Unit::Archer, 1}, {RoomTicket::Unit::Archer, 2}}; }},
      {"65 kinds",
       [](RoomTicket& r) {
         // The 65 kinds are distinct and in range with a valid level, so only their number can be
         // the reason for the refusal.
         for (int u = 1; u <= 65; ++u) r.Levels.emplace_back(static_cast<RoomTicket::Unit>(u), 1);
       }},
  };
  for (const auto& b : bad) {
    // A new ticket for each row, so that one row's fault cannot hide that the next goes unnoticed.
    RoomTicket spoilt = TicketOf("P1", "B", false, 2000);
    b.spoil(spoilt);
    EXPECT_THROW(IssueTicket(key, spoilt), std::invalid_argument) << b.what;
  }
}

// A ticket text of `body` signed with `key` the way the issuer signs, to reach the reader with
// bodies the issuer would never write.
std::string SignedBody(const std::string& key, const std::string& body) {
  // Has its own MAC call and hex writer instead of using IssueTicket, whose limit checks would
  // throw on the very bodies these tests need.
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(body.data()), body.size(),
       mac, &length);
  static const char* digits = "0123456789abcdef";
  auto hex = [](std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) out += {digits[c >> 4], digits[c & 15]};
    return out;
  };
  // Signs the plain body and sends it in hex, the layout VerifyTicket expects.
  return hex(body) + "." + hex(std::string_view(reinterpret_cast<const char*>(mac), length));
}

// First the upper edge of each limit, then the empty case, then signed bodies just outside the
// rules. Since their signatures match, only the parser and the limit checks can refuse them.
TEST(RoomTickets, TheDeckAndTheLevelsComeBackAsIssuedAndOnlyWithinTheirLimits) {
  using Cell = RoomTicket::Cell;
  using Unit = RoomTicket::Unit;
  const std::string key(32, 'k');
  // The largest ticket: every text at its limit, five cells and the most kinds at the top level.
  RoomTicket t = TicketOf(std::string(64, 'p'), std::string(64, '|'), false, 2000);
  t.Room.MapPreset = t.Room.SettingsKey = std::string(128, '|');
  // The cells are deliberately out of order, one of them empty and one at the top unit 199; the
  // deck must come back in this same order.
  t.Deck = {{Cell::SiegeUnits, Unit::Catapult}, {Cell::LightUnits, Unit::Spearman}, {Cell::HeavyUnits, Unit::None},
            {Cell::FreeUnitType, static_cast<Unit>(199)}, {Cell::RangedUnits, Unit::Archer}};
  // Counts down from 199 to 136, all three-digit kinds, which gives the longest levels text
  // possible.
  for (int u = 1; u <= static_cast<int>(RoomTicket::kMaxLevels); ++u)
    t.Levels.emplace_back(static_cast<Unit>(200 - u), RoomTicket::kMaxLevel);
  // Passing here also proves that the largest ticket fits under the reader's size limit.
  auto back = VerifyTicket(key, IssueTicket(key, t), 1000);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Deck, t.Deck);
  EXPECT_EQ(back->Levels, t.Levels);
  // An empty deck and no levels stay empty.
  back = VerifyTicket(key, IssueTicket(key, TicketOf("P1", "B", false, 2000)), 1000);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->Deck.empty() && back->Levels.empty());

  // Signed bodies the issuer never writes are refused by the reader: only the last two fields
  // (deck, levels) differ from a valid body.
  const std::string head = "P1|42|0|2000|" + Common::Guid::NewGuid().ToString() + "|0|2|1|1|0|0|0||0||";
  // Proves the head is sound, so each refusal below is down to its tail.
  ASSERT_TRUE(VerifyTicket(key, SignedBody(key, head + "1:2,3:0|2:7"), 1000));
  std::string sixCells, sixtyFiveKinds;
  // Makes "1:0,2:0" and so on up to cell 6, one more than a deck may have.
  for (int c = 1; c <= 6; ++c) sixCells += (c > 1 ? "," : "") + std::to_string(c) + ":0";
  for (int u = 1; u <= 65; ++u) sixtyFiveKinds += (u > 1 ? "," : "") + std::to_string(u) + ":1";
  // The tails cover repeated cells and kinds, a trailing comma, missing or non-numeric halves, a
  // missing colon, cell 0, kind 0 and level 101. "1:2" leaves only sixteen fields and "1:2|3|4"
  // makes eighteen.
  for (const std::string& tail : {std::string("1:2,1:3|"), std::string("1:2,|"), std::string("1:|"), std::string(":2|"),
                                  std::string("1-2|"), std::string("0:2|"), std::string("1:2|2:101"), std::string("|0:1"),
                                  std::string("|2:1,2:3"), std::string("|2:x"), std::string("1:2"), std::string("1:2|3|4"),
                                  sixCells + "|", "|" + sixtyFiveKinds})
    EXPECT_FALSE(VerifyTicket(key, SignedBody(key, head + tail), 1000)) << tail;
}

// The state read back must be a new object with equal content, so changing one side's state cannot
// touch the other's.
TEST(RoomRecords, GameStateTravelsAsASeparateEqualState) {
  auto state = std::make_shared<Torvane::CommonsEntity::CoreGame::GameState>();
  state->TurnInfo = std::make_shared<Torvane::CommonsEntity::CoreGame::TurnInfoEntity>();
  state->TurnInfo->TurnNumber = 5;
  R::NetworkGameState carried(state);
  auto back = ReadRecord<R::NetworkGameState>(WriteRecord(carried))->Get();
  ASSERT_NE(back, state);
  EXPECT_EQ(back->TurnInfo->TurnNumber, 5);
  // A record that carries no state throws on Get instead of handing out a null pointer.
  EXPECT_THROW(R::NetworkGameState().Get(), std::invalid_argument);
}

}  // namespace

namespace {

namespace Lobby = Torvane::CommonsEntity::Lobby;
namespace Notes = Torvane::CommonsEntity::ServerNotificarionData;
namespace Meta = Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using Torvane::Utils::Serializable::JsonSerialization;

// Looks at the written text as well as the object, because whether a member is absent or merely
// null only shows there. WriteRecord packs its result, so it is unpacked before the search.
TEST(RoomRecords, OptionalMembersAreLeftOutUntilSetAndAnnouncementsKeepTheirKind) {
  // A reply without seen tiles and a phase change without a seed carry neither member.
  EXPECT_EQ(UnpackCapped(WriteRecord(R::SendIntentResponse(true, std::nullopt))).find("\"SeenAction\""), std::string::npos);
  EXPECT_NE(UnpackCapped(WriteRecord(R::SendIntentResponse(true, std::string("x")))).find("\"IsSetSeenAction\":true"),
            std::string::npos);
  R::OnRoomChangePhaseResponse change;
  change.StepNumber = 3;
  EXPECT_EQ(UnpackCapped(WriteRecord(change)).find("SeedReward"), std::string::npos);
  // Once set, the seed has to survive the round trip.
  change.SeedReward = 77;
  EXPECT_EQ(ReadRecord<R::OnRoomChangePhaseResponse>(WriteRecord(change))->SeedReward, 77);

  // An announcement is read back as the kind it was written as.
  R::OnServerNotifycationResponse note;
  auto room = std::make_shared<Notes::CreateRoomServerNotificationData>();
  room->RoomId = Common::Guid::NewGuid();
  room->RoomMaxCountPlayers = 3;
  note.ServerNotifycationData = room;
  auto back = ReadRecord<R::OnServerNotifycationResponse>(WriteRecord(note));
  // Gives null if only the base was rebuilt, which the assertion below catches before the pointer
  // is used.
  auto read = std::dynamic_pointer_cast<Notes::CreateRoomServerNotificationData>(back->ServerNotifycationData);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->NotifycationType(), Notes::ServerNotifycationTypeEnum::CreateRoom);
  EXPECT_EQ(read->RoomId, room->RoomId);
  EXPECT_EQ(read->RoomMaxCountPlayers, 3);
}

// Adds nothing to its base, so the class itself is the only difference the comparison can see.
class LaterRoomInfo : public Lobby::RoomInLobbyInfo {};

// Equality means the same class and the same room id; player count and removed flag play no part.
// That lets an entry announcing a removal match the entry it removes.
TEST(LobbyRecords, EntriesAreTheSameRoomByClassAndIdAndConnectDataKeepsItsWireName) {
  auto a = Lobby::RoomInLobbyInfo::GetDataForRemovedRoom(Common::Guid::NewGuid());
  auto b = std::make_shared<Lobby::RoomInLobbyInfo>(*a);
  // Changes two members but keeps the id, so the entries must still compare equal.
  b->CountPlayers = 3;
  b->IsRemovedRoom = false;
  EXPECT_TRUE(*a == *b);
  LaterRoomInfo derived;
  // Same id, other class: not equal.
  derived.RoomId = a->RoomId;
  EXPECT_FALSE(*a == derived);
  EXPECT_FALSE(*a == *Lobby::RoomInLobbyInfo::GetDataForRemovedRoom(Common::Guid::NewGuid()));

  Meta::StartQuickGameResponse quick;
  quick.connectOstrelData = std::make_shared<Lobby::ConnectOstrelData>();
  // Serialization gives readable JSON here, so no unpacking is needed. The search includes the
  // quotes and the lower-case first letter because the name must match exactly.
  EXPECT_NE(JsonSerialization::Serialization(quick).find("\"connectOstrelData\""), std::string::npos);
  EXPECT_EQ(R::RoomProperty().IsCloseRoomIfThereAreNotEnoughPlayers, true);
  // Default() gives a room of four, whereas the rules in a ticket start from two.
  EXPECT_EQ(R::RoomProperty::Default()->CountPlayer, 4);
}

}  // namespace
