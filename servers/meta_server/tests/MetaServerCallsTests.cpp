// The served calls' round trips against the real server process and the checks the server
// makes on them: account calls and purchases. The developer calls are in
// MetaServerDeveloperTests.cpp, single-player results in MetaServerSinglePlayerTests.cpp.
#include <gtest/gtest.h>

#include "MetaServerHarness.h"
#include "meta_server/MetaService.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;

// Adds nothing to the base; it gives these tests their suite name and the base's SignedIn, which
// returns a client that has already logged in.
class MetaServerCalls : public KeyedServerTest {};

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

TEST_F(MetaServerCalls, AccountCallsRoundTrip) {
  auto client = SignedIn();
  auto timer = client->Call<W::GetServerTimerResponse>("GetServerTimer", Make<W::GetServerTimerRequest>());
  ASSERT_TRUE(timer.reply);
  // Times are in ticks, 10,000,000 to the second, so the server may be up to ten seconds from the
  // test's clock. The absolute value allows for either being ahead.
  EXPECT_LT(std::llabs(timer.reply->ServerTime - Api::UtcNowTicks()), 10LL * 10000000);

  struct NameCase {
    std::string name;
    W::SetDisplayNameResultEnum result;
  };
  // Names need three to ten characters: "ElevenChars" has eleven, while "Jo" is too short and is
  // reported as forbidden symbols. Length is counted in characters, not bytes: the two-letter name
  // with the accented capital takes three bytes in UTF-8 and is still refused. The last case sets
  // "Kim" again, which the tutorial's reply is checked for further down.
  for (const NameCase& c : std::vector<NameCase>{{"Kim", W::SetDisplayNameResultEnum::Ok},
                                                 {"ElevenChars", W::SetDisplayNameResultEnum::NameIsTooLong},
                                                 {"a#b", W::SetDisplayNameResultEnum::NameContainsForbiddenSymbols},
                                                 {"Jo", W::SetDisplayNameResultEnum::NameContainsForbiddenSymbols},
                                                 {"\u00C9l", W::SetDisplayNameResultEnum::NameContainsForbiddenSymbols},
                                                 {"\u00C9va", W::SetDisplayNameResultEnum::Ok},
                                                 {"Kim", W::SetDisplayNameResultEnum::Ok}}) {
    SCOPED_TRACE(c.name);
    auto request = Make<W::ChangePlayerNameRequest>();
    request->NewPlayerName = c.name;
    auto outcome = client->Call<W::ChangePlayerNameResponse>("ChangePlayerName", request);
    // A name that is turned down still comes back as a normal reply, with the reason in Result,
    // and not as an error.
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->Result, c.result);
  }
  // Every kind the game has counts, the late ones (numbered in the thousands) too; a number that
  // names none, and None, are refused.
  for (const int refused : {0, 1, 64, 9999}) {
    auto wrong = Make<W::TutorialCompletedRequest>();
    wrong->TutorialType = static_cast<W::TutorialType>(refused);
    EXPECT_FALSE(client->Call<W::TutorialCompletedResponse>("TutorialCompleted", wrong).reply) << refused;
  }
  auto tutorial = Make<W::TutorialCompletedRequest>();
  tutorial->TutorialType = W::TutorialType::LandsIntroduction;
  auto done = client->Call<W::TutorialCompletedResponse>("TutorialCompleted", tutorial);
  ASSERT_TRUE(done.reply);
  // Exactly one shows that the four refused kinds before it left no entry behind.
  EXPECT_EQ(done.reply->PlayerMeta->CompletedTutorial.Count(), 1);
  EXPECT_EQ(done.reply->PlayerMeta->Name.value_or(""), "Kim");
  auto ack = Make<W::SynchronizedPlayerMessageRequest>();
  // The id is newly made, so it matches no message the server sent; acknowledging it is accepted
  // all the same.
  ack->Messages = std::vector<Common::Guid>{Common::Guid::NewGuid()};
  EXPECT_TRUE(client->Call<W::SynchronizedPlayerMessageResponse>("SynchronizedPlayerMessage", ack).reply);
  // A match log entry is kept, and the answer says so.
  auto log = Make<W::SendBattleLogDataRequest>();
  log->Data = "AAAA";
  auto logged = client->Call<W::SendBattleLogDataResponse>("SendBattleLogData", log);
  ASSERT_TRUE(logged.reply);
  EXPECT_TRUE(logged.reply->Result);
  // The developer's test raid is refused to a player.
  auto refused = client->Call<W::SetTestAttackLandResponse>("SetTestAttackLand", Make<W::SetTestAttackLandRequest>());
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::MisbehaveError);
}

TEST_F(MetaServerCalls, PurchasesNeedAReceiptTheServerCanCheckAndCountOnce) {
  auto client = SignedIn();
  auto other = SignedIn();
  // Has to equal the key the server under test checks receipts with; the receipt signed with 48
  // times 'x' is refused below.
  const std::string key(48, 'k');
  const std::string me = client->host.userId.ToString();
  // Takes the client as a parameter so that one player's receipt can be presented by another.
  auto purchase = [&](TestClient& c, const std::string& product, const std::string& sign) {
    auto request = Make<W::PurchaseIAPRequest>();
    request->IdIAP = product;
    request->TypeStore = W::TypeIAPShopEnum::GooglePlay;
    request->SignStr = sign;
    return c.Call<W::PurchaseIAPResponse>("PurchaseIAP", request);
  };
  struct Refusal {
    const char* what;
    std::string product, sign;
    ErrorApiCodeEnum status;
  };
  // Each case breaks one thing. A receipt is bound to its key, its product and its player, and a
  // mismatch is MisbehaveError. The last receipt is signed correctly for a product the shop does
  // not have, so it gets past that check and fails with ErrorParams.
  for (const Refusal& c : std::vector<Refusal>{
           {"no receipt", "gems_small", "", ErrorApiCodeEnum::MisbehaveError},
           {"signed with another key", "gems_small", MetaServer::MetaService::SignReceipt(std::string(48, 'x'), "r1", "gems_small", me), ErrorApiCodeEnum::MisbehaveError},
           {"receipt of another product", "gems_large", MetaServer::MetaService::SignReceipt(key, "r1", "gems_small", me), ErrorApiCodeEnum::MisbehaveError},
           {"unknown product", "castle", MetaServer::MetaService::SignReceipt(key, "r1", "castle", me), ErrorApiCodeEnum::ErrorParams}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(purchase(*client, c.product, c.sign).error->Status, c.status);
  }
  // The id "r1" was already presented in refused purchases and is about to be presented by the
  // other player. The purchase after that still succeeds, so only a granted purchase uses a
  // receipt up.
  std::string receipt = MetaServer::MetaService::SignReceipt(key, "r1", "gems_small", me);
  EXPECT_EQ(purchase(*other, "gems_small", receipt).error->Status, ErrorApiCodeEnum::MisbehaveError);  // another player's
  // Read before the purchase, as the starting amount for both gem checks below.
  auto gems = client->host.meta->Gems;
  auto granted = purchase(*client, "gems_small", receipt);
  // The text after the check is evaluated only when it fails; on success there is no error to
  // print.
  ASSERT_TRUE(granted.reply) << granted.error->ToString();
  // The item's value and its bonus (the shop settings' gems_small: 100 and 10).
  EXPECT_EQ(granted.reply->PM->Gems, gems + 110);
  // The same receipt a second time must be refused, or one payment could be granted repeatedly.
  EXPECT_EQ(purchase(*client, "gems_small", receipt).error->Status, ErrorApiCodeEnum::MisbehaveError);

  // A special offer is granted the same way: its own receipt, checked, once.
  auto offer = [&](const std::string& sign) {
    // The offer is named by its own id, "StarterOffer", which differs from the product name its
    // receipt is signed for.
    auto request = Make<W::BuySpecialOfferRequest>();
    request->IdSpecialOffer = "StarterOffer";
    request->SignStr = sign;
    return client->Call<W::BuySpecialOfferResponse>("PurchaseSpecialOffer", request);
  };
  EXPECT_EQ(offer("").error->Status, ErrorApiCodeEnum::MisbehaveError);
  EXPECT_EQ(offer(receipt).error->Status, ErrorApiCodeEnum::MisbehaveError) << "a receipt used by a purchase before";
  // The offer's receipt names its store product (starter_offer), which grants 300 gems.
  auto bought = offer(MetaServer::MetaService::SignReceipt(key, "r2", "starter_offer", me));
  ASSERT_TRUE(bought.reply) << bought.error->ToString();
  // Both grants add up: 110 from gems_small and 300 from the offer make 410 over the starting
  // amount.
  EXPECT_EQ(bought.reply->PlayerMeta->Gems, gems + 410);
  EXPECT_EQ(bought.reply->AppliedMetaReward->Gems, 300);
  // Signing the same id, product and player again does not make a new receipt: "r2" has been used,
  // so it is refused.
  EXPECT_EQ(offer(MetaServer::MetaService::SignReceipt(key, "r2", "starter_offer", me)).error->Status,
            ErrorApiCodeEnum::MisbehaveError);
}

}  // namespace
}  // namespace Torvane::MetaTests
