#include "game/GameMetaLink.h"

#include "app/App.h"
#include "app/Log.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "meta_adapters/LoginDays.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaTransport.h"

namespace Torvane::Apps::Game {

GameMetaLink::GameMetaLink(const std::string& url, Api::HttpOptions http, Core::Adapters::Profile& profile, Core::Adapters::MetaGameAdapter& meta,
                           Core::Adapters::PresetsHolder* presets)
    : profile_(profile),
      presets_(presets),
      threads_(*Core::App::Get<Core::ThreadsApi>()),
      api_(std::make_shared<Api::HttpMetaTransport>(url, std::move(http)), threads_),
      time_(&api_),
      login_(api_, time_, *this),
      rewards_(api_, meta, profile) {
  api_.SetErrorLog([](const std::string& line) { Core::Log::Warn("meta server: " + line); });
  api_.SetReloginRequest([this] { return login_.MakeLoginRequest(); });
}

GameMetaLink::~GameMetaLink() { *alive_ = false; }

void GameMetaLink::SignIn() {
  // The counters stored now (the developer screen may have reset them since the last count).
  if (loginDays != nullptr) login_.SetLoginDays(loginDays->LastLoginDayInCount.Get(), loginDays->LoginDaysInRowCount.Get());
  login_.StartLogin();
}

void GameMetaLink::OnLoginDaysCounted(std::int32_t lastLoginDay, std::int32_t daysInRow) {
  if (loginDays != nullptr) loginDays->SetCounters(lastLoginDay, daysInRow);
}

void GameMetaLink::StartMatch() {
  ForgetMatch();
  // Before the sign-in has ended, the start waits for it (the server's clock then starts the
  // match a little later than the device's, which only asks more of it).
  startPending_ = !login_.Logined();
  if (!startPending_) SendStart();
}

void GameMetaLink::SendStart() {
  const int match = generation_;
  std::weak_ptr<bool> alive = alive_;
  rewards_.Start(
      [this, alive, match](const Common::Guid& battle) {
        if (alive.expired() || match != generation_) return;
        battle_ = battle;
      },
      [](const Api::ServerError& error) { Core::Log::Warn(error.ToString("The match could not be started with the meta server:")); });
}

void GameMetaLink::EndMatch(EndRequest report, std::function<void(const std::shared_ptr<EndResponse>&)> done) {
  if (!battle_) {
    if (done) done(nullptr);
    return;
  }
  report.IdBattle = *battle_;
  battle_.reset();
  rewards_.End(
      report, [done](const std::shared_ptr<EndResponse>& reply) { if (done) done(reply); },
      [done](const Api::ServerError& error) {
        Core::Log::Warn(error.ToString("The match's result was refused:"));
        if (done) done(nullptr);
      });
}

bool GameMetaLink::IsRegisteredUser() { return profile_.RegisteredUser.Get(); }

CommonsEntity::CoreGame::PlayerId GameMetaLink::UserId() { return profile_.UserId.Get(); }

std::string GameMetaLink::StoredPassword() { return profile_.Password.Get().value_or(std::string()); }

void GameMetaLink::OnRegistered(const CommonsEntity::CoreGame::PlayerId& id, const std::string& password) {
  profile_.UserId.Set(id);
  profile_.Password.Set(password);
  profile_.RegisteredUser.Set(true);
  profile_.DirtySet();
}

void GameMetaLink::OnLogined(const std::shared_ptr<Api::Wire::ServerConfigsData>& configs, const std::shared_ptr<Api::Wire::MetaGameSettings>&,
                             const std::shared_ptr<Api::Wire::PlayerMeta>& meta) {
  if (meta) profile_.Sync(meta);
  // The lobby asks for its rooms only for a signed-in profile.
  profile_.Logined.Set(true);
  // A stored profile that could not be read takes the server's whole copy (nothing when it
  // was read); settings that differ from the server's are logged.
  profile_.RestoreFromServer(api_);
  if (presets_ != nullptr && configs) {
    // The map presets and game settings the server offers replace those held (the room-creation
    // screen offers these presets).
    presets_->Presets.Clear();
    for (const std::string& name : configs->MapPresetsList.value_or(std::vector<std::string>{})) presets_->Presets.Add(name);
    presets_->GameSettings = configs->GameSettingsList.value_or(std::vector<std::string>{});
    presets_->DirtySet();
    presets_->CheckServerSettingsVersions(*configs);
  }
  Core::Log::Debug("Signed in to the meta server");
  if (startPending_) {
    startPending_ = false;
    SendStart();
  }
  if (OnSignedIn) OnSignedIn();
}

void GameMetaLink::ShowUpdatePopup() {
  Core::Log::Warn("The meta server asks for a newer game");
  // The login marks itself signed in before it compares the versions; a status 6 comes before.
  if (OnUpdateDemanded) OnUpdateDemanded(!login_.Logined());
}

void GameMetaLink::Schedule(double seconds, std::function<void()> work) {
  std::weak_ptr<bool> alive = alive_;
  Core::App::Get<Core::TaskApi>()->ScheduleAfterSec(
      [alive, work = std::move(work)] {
        if (!alive.expired()) work();
      },
      static_cast<float>(seconds));
}

}  // namespace Torvane::Apps::Game
