// Ten thousand hostile requests at the real server: each is refused, the server stays up, and
// the victim's profile does not change.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "MetaServerHarness.h"
#include "app_base/Utf8Text.h"
#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::MetaTests {
namespace {

namespace W = Api::Wire;

// The victim holds the developer role and the stranger does not, so one list can cover bad bodies
// under a privileged token as well as good bodies under the wrong account. Both profiles are
// serialized first, the requests then go out over raw HTTP, and the same serialization is compared
// afterwards. The verdict rests on the refusal count, the two profiles and one ordinary call at
// the end.
TEST(MetaServerMalformed, TenThousandHostileRequestsAreRefusedAndChangeNoProfile) {
  auto dir = TempFolder("malformed");
  ServerProcess server(dir / "data");
  TestClient victim(server.Url());
  ASSERT_TRUE(victim.SignIn());
  // With the role granted, a refused AddGold under this token cannot be put down to a missing
  // role.
  ASSERT_EQ(server.RunCommand({"--grant-developer", victim.host.userId.ToString()}), 0);
  TestClient stranger(server.Url());  // a player without the developer role
  ASSERT_TRUE(stranger.SignIn());
  // Gives the profile as JSON text, so a change in any serialized member shows in a plain string
  // comparison. Without a reply it records a failure and gives an empty string instead of reading
  // a null reply.
  auto profileOf = [](TestClient& player) {
    auto reply = player.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    EXPECT_TRUE(reply.reply);
    return reply.reply ? Utils::Serializable::JsonSerialization::Serialization(reply.reply->MetaData) : std::string();
  };
  const std::string before = profileOf(victim);
  const std::string strangerBefore = profileOf(stranger);
  const std::string mine = "Bearer " + victim.api.Token();
  const std::string theirs = "Bearer " + stranger.api.Token();

  // An empty authorization or encoding means that the header is not sent at all.
  struct Hostile {
    const char* what;
    std::string path, authorization, body;
    std::string encoding;
  };
  // Well-formed JSON with a small positive amount, so size is what sets it apart: the padding
  // alone is 307,200 bytes.
  const std::string huge = "{\"Value\":1,\"Pad\":\"" + std::string(300 * 1024, 'x') + "\"}";
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  const std::vector<Hostile> kinds = {
      {"bad JSON", "AddGold", mine, "{\"Value\":", ""},
      {"bytes that are not UTF-8", "AddGold", mine, "{\"Value\":\xFF\xFE\xC3}", ""},
      {"a member name that is not UTF-8", "ChangePlayerName", mine, "{\"NewPlayerName\xC0\xAF\":\"x\"", ""},
      {"not JSON at all", "AddGold", mine, "\x01\x02garbage", ""},
      {"packed text instead of an object", "AddGold", mine, "H4sIAAAAAAAAA6tWKkktLlGyUlAqS8wpTtVRSs7PS0nNKwEAtQ6kKRkAAAA=", ""},
      {"a wrong $type", "AddGold", mine, "{\"$type\":\"Torvane.CommonsEntity.NetworkCommunication.ClientData, Torvane.CommonsEntity\",\"Value\":5}", ""},
      {"an unknown $type", "AddGold", mine, "{\"$type\":\"System.Diagnostics.Process, System\",\"Value\":5}", ""},
      {"a wrong member type", "AddGold", mine, "{\"Value\":\"lots\"}", ""},
      {"a number out of range", "AddGold", mine, "{\"Value\":99999999999}", ""},
      {"a negative amount", "AddGold", mine, "{\"Value\":-1000}", ""},
      {"a nesting too deep", "AddGold", mine, deep, ""},
      {"a compressed body", "AddGold", mine, "{\"Value\":5}", "gzip"},
      {"no token", "AddGold", "", "{\"Value\":5}", ""},
      {"a forged token", "AddGold", "Bearer " + std::string(64, 'f'), "{\"Value\":5}", ""},
      {"another scheme", "AddGold", "Basic " + victim.api.Token(), "{\"Value\":5}", ""},
      {"another account's token", "AddGold", theirs, "{\"Value\":5}", ""},
      {"another account's token on a purchase", "PurchaseIAP", theirs, "{\"IdIAP\":\"gems_small\",\"SignStr\":\"r:gems_small:x:00\"}", ""},
      {"an unregistered battle", "PlayerEndSingleGame", mine,
       "{\"MaxPlayerInRoom\":4,\"PlaceResult\":1,\"MaxCountRounds\":30,\"EndCountRounds\":10,\"IdBattle\":\"3f2504e0-4f89-11d3-9a0c-0305e82c3301\",\"Scores\":10}", ""},
      {"an unknown call", "DropAllTables", mine, "{}", ""},
      {"a raid unit of no kind", "AddToRaidUnitsCollection", mine, "{\"Value\":[{\"TypeUnit\":-4,\"Level\":1}]}", ""},
  };
  httplib::Client client("127.0.0.1", server.Port());
  // Each request gets a connection of its own, so the rest of an unread body cannot run into the
  // next request.
  client.set_keep_alive(false);
  client.set_connection_timeout(5, 0);
  client.set_read_timeout(10, 0);
  client.set_write_timeout(10, 0);
  int refused = 0;
  const int total = 10000;
  // How the refusals came: by HTTP status, an error reply with status 200, or a closed connection.
  std::map<std::string, int> refusals;
  const auto started = std::chrono::steady_clock::now();
  for (int n = 0; n < total; ++n) {
    // Every 200th request is the huge body, 50 in all; the others cycle through the 20 kinds.
    // Since 199 % 20 is 19, it always replaces the last kind, which goes out 450 times against 500
    // for the rest. Either branch yields a temporary, which the const reference keeps alive for
    // the iteration.
    const Hostile& h = (n % 200 == 199) ? Hostile{"a huge body", "AddGold", mine, huge, ""} : kinds[n % kinds.size()];
    httplib::Headers headers;
    if (!h.authorization.empty()) headers.emplace("Authorization", h.authorization);
    if (!h.encoding.empty()) headers.emplace("Content-Encoding", h.encoding);
    auto result = client.Post(("/" + h.path).c_str(), headers, h.body, "application/json");
    if (!result) {
      // The server may close a connection after a body it would not read; the next request
      // opens a new one.
      ++refused;
      ++refusals["closed"];
      continue;
    }
    // Whatever the request held, the reply is UTF-8 text.
    EXPECT_TRUE(Core::Utf8Text::IsWellFormed(result->body)) << h.what;
    // A refusal inside a 200 reply is found by exact text, so this relies on the flag being
    // written without a space after the colon.
    bool isRefusal = result->status != 200 || result->body.find("\"Error\":true") != std::string::npos;
    EXPECT_TRUE(isRefusal) << h.what << ": " << result->status << " " << result->body.substr(0, 200);
    if (isRefusal) ++refused;
    // The first accepted request ends the run; the count then stays below the total, so the check
    // after the loop fails too.
    if (!isRefusal) break;
    ++refusals[result->status == 200 ? "200 error reply" : std::to_string(result->status)];
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(refused, total);
  // The stranger is compared as well, because the requests sent with its token would act on its
  // profile and not on the victim's.
  const bool unchanged = profileOf(victim) == before && profileOf(stranger) == strangerBefore;
  EXPECT_TRUE(unchanged) << "a hostile request changed a profile";
  std::string byKind;
  for (const auto& [kind, count] : refusals) byKind += (byKind.empty() ? "" : ", ") + kind + ": " + std::to_string(count);
  std::printf("malformed requests: %d sent, %d refused (%s) in %.1f s; profiles %s\n", total, refused, byKind.c_str(),
              seconds, unchanged ? "unchanged" : "CHANGED");
  // Closed connections count as refusals above, so it takes a real reply like this one to show
  // that the server still answers.
  auto timer = victim.Call<W::GetServerTimerResponse>("GetServerTimer", std::make_shared<W::GetServerTimerRequest>());
  EXPECT_TRUE(timer.reply);  // still serving
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::MetaTests
