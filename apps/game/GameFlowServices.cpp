#include "game/GameFlowServices.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "EntryWiring.h"
#include "app/App.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "match_hud/results/BattleResults.h"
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

// What the results screens ask of the meta game, offline: the local answer (no reward), and the
// finished match leaves the save store (its own slot only), so it is no longer offered to resume.
class OfflineResultsMeta final : public Quarn::Game::Ui::IBattleResultsMeta {
 public:
  explicit OfflineResultsMeta(OfflineHost::SingleGameStoreAdapter& store) : store_(store) {}
  void PlayerEndSingleGame(const Quarn::Game::Ui::Wire::PlayerEndSingleGameRequest& request,
                           std::function<void(const Quarn::Game::Ui::Wire::PlayerEndSingleGameResponse&)> answered) override {
    local_.PlayerEndSingleGame(request, std::move(answered));
  }
  void SyncProfile(const Quarn::Game::Ui::Wire::PlayerEndSingleGameResponse& answer) override { local_.SyncProfile(answer); }
  void FinishJourney(bool won, std::int32_t score, std::function<void()> done) override {
    local_.FinishJourney(won, score, std::move(done));
  }
  std::map<Common::Guid, Quarn::Game::Ui::BattleRewardRecord>& BattleRewards() override { return local_.BattleRewards(); }
  void RemoveStoredGame(GameTypeEnum type, const std::optional<std::string>& journeyId) override {
    store_.RemoveStoredGame(type, journeyId);
  }
  int PendingChests() const override { return 0; }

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

}  // namespace Torvane::Apps::Game
