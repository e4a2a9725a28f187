#include "game/GameFlowServices.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "EntryWiring.h"
#include "game/GameMetaLink.h"
#include "app/App.h"
#include "app/Log.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "match_hud/results/BattleResults.h"
#include "meta_adapters/JourneyAdapter.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game {

namespace {
using CommonsEntity::CoreGame::Enums::GameTypeEnum;

class ToastQueue final : public MatchClient::IToasts {
 public:
  void ShowToast(const std::string& text) override {
    const EntryViews* entry = CurrentEntryViews();
    if (!text.empty() && entry != nullptr && entry->Toasts != nullptr) entry->Toasts->ShowToast(text);
  }
};

class LocaleTexts final : public MatchClient::ILocale {
 public:
  std::string Get(std::uint32_t key) const override {
    const auto* locale = Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>();
    const std::string* text = locale != nullptr ? locale->Get(static_cast<std::int32_t>(key)) : nullptr;
    return text != nullptr ? *text : std::string();
  }
};

// What the results screens ask of the meta game. A single-player end goes to the meta server
// as the host reported it, when the game has a link and the match a battle with the server;
// otherwise (and when the server refuses or fails) the answer carries no reward. Either way the
// screens get it under the match's own id. The finished match leaves the save store (its own
// slot only), so it is no longer offered to resume.
class OfflineResultsMeta final : public Quarn::Game::Ui::IBattleResultsMeta {
 public:
  using Request = Quarn::Game::Ui::Wire::PlayerEndSingleGameRequest;
  using Response = Quarn::Game::Ui::Wire::PlayerEndSingleGameResponse;
  explicit OfflineResultsMeta(OfflineHost::SingleGameStoreAdapter& store) : store_(store) {}
  void PlayerEndSingleGame(const Request& request, std::function<void(const Response&)> answered) override {
    auto answer = [match = request.IdBattle, answered = std::move(answered)](const std::shared_ptr<Response>& reply) {
      Response given;
      if (reply) given = *reply;
      given.IdBattle = match;
      if (!reply) given.Result = Quarn::Game::Ui::Wire::PlayerEndSingleGameResultEnum::ServerError;
      if (answered) answered(given);
    };
    if (link == nullptr || !link->HasBattle()) {
      if (link == nullptr) Core::Log::Debug("Offline: the match's rewards are not received (no meta server)");
      answer(nullptr);
      return;
    }
    const auto report = hostReport ? hostReport() : std::nullopt;
    if (!report) {
      link->ForgetMatch();
      answer(nullptr);
      return;
    }
    link->EndMatch(*report, std::move(answer));
  }
  // The link has given the server's profile to the profile adapter already.
  void SyncProfile(const Response&) override {}
  void FinishJourney(bool won, std::int32_t score, std::function<void()> done) override {
    if (journey != nullptr && journey->metaServerApi != nullptr) {
      journey->FinishGame(won, score, [done = std::move(done)](bool) {
        if (done) done();
      });
      return;
    }
    local_.FinishJourney(won, score, std::move(done));
  }
  std::map<Common::Guid, Quarn::Game::Ui::BattleRewardRecord>& BattleRewards() override { return local_.BattleRewards(); }
  void RemoveStoredGame(GameTypeEnum type, const std::optional<std::string>& journeyId) override {
    store_.RemoveStoredGame(type, journeyId);
  }
  int PendingChests() const override { return 0; }

  GameMetaLink* link = nullptr;
  std::function<std::optional<Request>()> hostReport;
  Core::Adapters::JourneyAdapter* journey = nullptr;

 private:
  OfflineHost::SingleGameStoreAdapter& store_;
  Quarn::Game::Ui::LocalBattleResultsMeta local_;
};

}  // namespace

struct GameFlow::Services::Parts {
  explicit Parts(OfflineHost::SingleGameStoreAdapter& store) : results(store) {}
  ToastQueue toasts;
  LocaleTexts texts;
  OfflineResultsMeta results;
};

GameFlow::Services::Services(OfflineHost::SingleGameStoreAdapter& store)
    : Services(std::make_unique<Parts>(store)) {}

GameFlow::Services::Services(std::unique_ptr<Parts> parts)
    : main(*Core::App::Get<Core::ThreadsApi>()),
      scheduler(*Core::App::Get<Core::TaskApi>()),
      toasts(parts->toasts),
      texts(parts->texts),
      parts_(std::move(parts)) {}

GameFlow::Services::~Services() = default;

void GameFlow::Services::InstallResultsMeta() { Quarn::Game::Ui::SetBattleResultsMeta(&parts_->results); }

void GameFlow::Services::UninstallResultsMeta() { Quarn::Game::Ui::SetBattleResultsMeta(nullptr); }

void GameFlow::Services::FinishJourneysWith(Core::Adapters::JourneyAdapter* journey) { parts_->results.journey = journey; }

void GameFlow::Services::ReportEndsTo(GameMetaLink* link, HostReport hostReport) {
  parts_->results.link = link;
  parts_->results.hostReport = std::move(hostReport);
}

}  // namespace Torvane::Apps::Game
