#include "game/PvpWiring.h"

#include <any>
#include <optional>
#include <utility>

#include "app/AdaptersManager.h"
#include "app/Log.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_hud/results/BattleResults.h"
#include "match_popups/PvpPopupContext.h"
#include "menus/MenuPvp.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PlayerMessageAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/Settings.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "room_client/RoomApis.h"
#include "room_lobby/ConnectionTracker.h"
#include "room_lobby/PvpConnection.h"
#include "room_lobby/PvpGame.h"
#include "room_lobby/RoomsNotificationsManager.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game {
namespace {

using Core::View::ViewType;

// The player as the lobby sees it: the profile adapter's account, meta, tribe and champion.
class ProfilePvp final : public RoomLobby::IPvpProfile {
 public:
  explicit ProfilePvp(Core::Adapters::Profile& profile) : profile_(profile) {}
  bool Logined() const override { return profile_.Logined.Get(); }
  CommonsEntity::CoreGame::PlayerId PlayerId() const override { return profile_.UserId.Get(); }
  std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta> PatchedPlayerMeta() const override {
    // A copy: the room request carries this device's deck without changing the profile's record.
    auto meta = Utils::Serializable::BinarySerialization::GetCopy(profile_.PlayerMeta.Get());
    return meta ? profile_.PatchPlayerMeta(meta) : meta;
  }
  CommonsEntity::CoreGame::TribesEnum SelectedTribe() const override { return profile_.SelectedTribe.Get(); }
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum SelectedChampion() const override { return profile_.SelectedChampion.Get(); }
  std::int32_t EloRating() const override { return profile_.EloRating.Get(); }

 private:
  Core::Adapters::Profile& profile_;
};

// The rules a new room takes and what a started room leaves: the settings adapter's game
// settings, test mode and battle list, the menu's game mode, the presets.
class SettingsPvp final : public RoomLobby::IPvpSettings {
 public:
  SettingsPvp(Core::Adapters::Settings& settings, Core::Adapters::Menu& menu, Core::Adapters::PresetsHolder* presets,
              Api::SynchronizedTime& time)
      : settings_(settings), menu_(menu), presets_(presets), time_(time) {}
  std::optional<std::string> SelectedGameSettings() const override { return settings_.SelectedGameSettings.Get(); }
  bool TestMode() const override { return settings_.TestMode.Get(); }
  std::string FirstPreset() const override {
    return presets_ != nullptr && presets_->Presets.Count() > 0 ? presets_->Presets[0] : std::string("Varied");
  }
  void AddBattleId(const std::string& battleId) override {
    auto entry = std::make_shared<Meta::Files::BattleIdLogElement>();
    entry->battleId = battleId;
    entry->dateTime = time_.GetSynchronizedTime();
    settings_.BattlesIds.Add(entry);
  }
  std::optional<std::string> NewestBattleId() const override {
    const auto count = settings_.BattlesIds.Count();
    if (count == 0 || !settings_.BattlesIds[count - 1]) return std::nullopt;
    return settings_.BattlesIds[count - 1]->battleId;
  }
  void SetGameModePvp() override { menu_.GameModeHolder.Set(Quarn::View::GameModeEnum::PvP); }

 private:
  Core::Adapters::Settings& settings_;
  Core::Adapters::Menu& menu_;
  Core::Adapters::PresetsHolder* presets_;
  Api::SynchronizedTime& time_;
};

template <class T>
T& Need(Core::AdaptersManager& adapters, const char* name) {
  auto* adapter = adapters.Get<T>();
  if (adapter == nullptr) throw std::logic_error(std::string("the game's PvP needs the ") + name + " adapter");
  return *adapter;
}

}  // namespace

struct PvpWiring::Parts {
  explicit Parts(Services& s)
      : views(s.Views),
        play(s.Play),
        menu(Need<Core::Adapters::Menu>(s.Adapters, "menu")),
        messages(s.Adapters.Get<Core::Adapters::PlayerMessageAdapter>()),
        profileAdapter(Need<Core::Adapters::Profile>(s.Adapters, "profile")),
        profile(profileAdapter),
        settings(Need<Core::Adapters::Settings>(s.Adapters, "settings"), menu, s.Adapters.Get<Core::Adapters::PresetsHolder>(),
                 s.Time),
        connection(ostrel, protocol, s.Play, profile, s.Toasts, "", s.Registry),
        notifications({s.Time, protocol, s.Meta, s.Scheduler, s.Toasts, s.Views, s.Locale, s.Play, Warn()}),
        lobby({s.Meta, s.Views, s.Toasts, s.Locale, profile, settings, s.Scheduler, menuScreen, connection, &notifications,
               Warn(), nullptr}),
        tracker(ostrel, s.Views, s.Scheduler, s.Play, offline),
        link(lobby, &notifications, &settings),
        popups(s.Meta, s.Time, notifications, lobby) {
    ostrel.Initialize(protocol, RoomClient::RoomPeerOptions{s.CaFile, [this] { return connection.Ticket(); }});
    // The invitations the meta server sends with its answers join the manager's list.
    if (messages != nullptr) messages->notifications = &notifications.Notifications;
    notifications.Start();
    lobby.Start();
    tracker.Start();
    Quarn::View::Popups::PvpPopupContext::Install(&popups);
    // The reward the meta server applied for a match reaches the results screens (which show
    // what the store holds for the battle when the match is left) and the profile.
    rewardListener = protocol.OnApplyMetaRewardPerBattleEvent.AddListener(
        [this](const std::shared_ptr<RoomClient::Wire::OnApplyMetaRewardPerBattleResponse>& event) { OnBattleReward(event); });
    // An invitation that arrives is shown (AfterFrame) once the player is free to take it.
    invitationListener = notifications.RoomNotificationEvents.AddListener(
        [this](const RoomLobby::RoomNotificationEventType& type, const std::any&) {
          invitationArrived = type == RoomLobby::RoomNotificationEventType::GotAvaliableRoom;
        });
  }
  // The join popup of the oldest invitation, at the main menu with nothing over it, no match
  // playing and no room joined (a player already seated, waiting for the start, is not asked into
  // another room, or again into its own); the manager first asks the meta server whether the room
  // still takes players (a closed or removed one is dropped with its toast).
  void OfferInvitation() {
    if (!invitationArrived || play.Playing.Get() || ostrel.Connected.Get() || !views.IsShown(ViewType::Menu_MainMenuScreen) ||
        views.IsShownPopup() || views.IsShownLoading() || !notifications.IsNotificationsPresent())
      return;
    invitationArrived = false;
    notifications.ReactOnNotification();
  }
  void OnBattleReward(const std::shared_ptr<RoomClient::Wire::OnApplyMetaRewardPerBattleResponse>& event) {
    if (!event || !event->Reward) return;
    Quarn::Game::Ui::BattleRewardRecord record{event->Reward, std::nullopt, nullptr};
    if (const auto& rank = event->RankResult) record.Rank = Quarn::Game::Ui::RankResult{rank->StartELO, rank->ResultELO, rank->IncELO};
    Quarn::Game::Ui::BattleResultsMeta().BattleRewards()[event->IdBattle] = std::move(record);
    if (event->PlayerData) profileAdapter.Sync(event->PlayerData);
  }
  ~Parts() {
    protocol.OnApplyMetaRewardPerBattleEvent.RemoveListener(rewardListener);
    notifications.RoomNotificationEvents.RemoveListener(invitationListener);
    ReleaseWait();
    if (Quarn::View::Popups::PvpPopupContext::Link() == &popups) Quarn::View::Popups::PvpPopupContext::Install(nullptr);
    if (messages != nullptr && messages->notifications == &notifications.Notifications) messages->notifications = nullptr;
  }
  // The wait for players under the match screen, made once per shown screen.
  void FollowScreen(::Common::Quarn::Bind::BindableMono<void>* screen) {
    const bool bound = screen != nullptr && screen->GetBindableState() == ::Common::Bind::BindableState::Bound;
    if (waitScreen == screen && ((wait != nullptr) == bound || waitFailed)) return;
    ReleaseWait();
    waitScreen = screen;
    waitFailed = false;
    auto* pool = ::Common::Quarn::Api::Pools::ViewPoolApi::Current();
    if (!bound || pool == nullptr) return;
    const auto tmpl = ::Common::Quarn::Generic::ItemTemplates().Load(kWaitTemplate);
    wait = &pool->ObtainView(tmpl, &screen->Object().GetTransform(), Core::View::ViewModel::Value(true), false, true);
  }
  void ReleaseWait() {
    if (wait == nullptr) return;
    if (auto* pool = ::Common::Quarn::Api::Pools::ViewPoolApi::Current()) pool->ReleaseView(*wait);
    wait = nullptr;
  }
  static constexpr const char* kWaitTemplate = "Templates/UI/Popup/WaitingForPlayersPopup";

  static RoomLobby::PvpGame::Log Warn() {
    return [](const std::string& line) { Core::Log::Warn(line); };
  }

  Core::View::Views& views;
  MatchClient::CorePlay& play;
  Core::Adapters::Menu& menu;
  Core::Adapters::PlayerMessageAdapter* messages;
  RoomClient::OstrelApi ostrel;
  RoomClient::TorvaneProtocolApi protocol{ostrel};
  Core::Adapters::Profile& profileAdapter;
  ProfilePvp profile;
  SettingsPvp settings;
  // The lobby page while it is on the screen (the lobby polls its rooms only then).
  Common::DataKeepers::Holder<ViewType> menuScreen{ViewType::Menu_MainMenuScreen};
  // The reconnect tracker's offline switch: the game does not go offline for a lost room.
  Common::DataKeepers::BoolHolder offline{false};
  RoomLobby::PvpConnection connection;
  RoomLobby::RoomsNotificationsManager notifications;
  RoomLobby::PvpGame lobby;
  RoomLobby::ConnectionTracker tracker;
  Quarn::View::Menus::PvpGameLink link;
  Quarn::View::Popups::PvpRoomLink popups;
  ::Common::Quarn::Bind::BindableMono<void>* waitScreen = nullptr;
  ::Common::Quarn::Bind::BindableMono<void>* wait = nullptr;
  bool waitFailed = false;
  bool returnTried = false;
  ::Common::DataKeepers::ListenerKey rewardListener{};
  ::Common::DataKeepers::ListenerKey invitationListener{};
  bool invitationArrived = false;
};

PvpWiring::PvpWiring(Services services) : parts_(std::make_unique<Parts>(services)) {}

PvpWiring::~PvpWiring() = default;

Quarn::View::Menus::IMenuPvp& PvpWiring::Menu() { return parts_->link; }

void PvpWiring::StartQuickGame(std::int32_t players) { parts_->lobby.StartQuickGame(players); }

void PvpWiring::AfterFrame(::Common::Quarn::Bind::BindableMono<void>* matchScreen) {
  auto& p = *parts_;
  p.ostrel.Update();
  try {
    p.FollowScreen(matchScreen);
  } catch (const std::exception& e) {
    // A build without the popup's template waits without it.
    Core::Log::Warn(std::string("No wait for players on the match screen: ") + e.what());
    p.waitFailed = true;
  }
  const bool lobbyShown = !p.play.Playing.Get() && p.views.IsShown(ViewType::Menu_MainMenuScreen) &&
                          p.menu.CurrentMenuScreen.Get() == Core::Adapters::MenuScreen::Lobby;
  const ViewType screen = lobbyShown ? ViewType::Menu_LobbyScreen : ViewType::Menu_MainMenuScreen;
  if (p.menuScreen.Get() != screen) p.menuScreen.Set(screen);
  // Once per start, signed in and at the main menu: back into a match the game stopped in.
  if (!p.returnTried && p.profile.Logined() && !p.play.Playing.Get() && p.views.IsShown(ViewType::Menu_MainMenuScreen)) {
    p.returnTried = true;
    p.lobby.ReturnToLastBattle();
  }
  p.OfferInvitation();
}

}  // namespace Torvane::Apps::Game
