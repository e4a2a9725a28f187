#pragma once
// The game's PvP: the room client (over TLS, pinned to the certificate the room server's is
// checked with, presenting the ticket of the newest room the meta server handed out), the
// connector that opens rooms and starts network matches, the reconnect tracker, the room
// invitations and the lobby model, given to the menus (the Lobby page, the Lands page's PvP
// button, the room-creation screen) and to the PvP popups. Made once the game has a meta
// server; the room server's address comes with each room from the meta server.
//
// Main thread only; `AfterFrame` runs the room client's traffic, tells the lobby when its page is
// on the screen (it polls the open rooms only then) and gives the match screen its wait for the
// players of a new room (the popup's template, made under the screen and bound with it).
#include <cstdint>
#include <memory>
#include <string>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Holder.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Api {
class MetaServerApi;
class SynchronizedTime;
}  // namespace Torvane::Api
namespace Torvane::Core {
class AdaptersManager;
class ApiHolder;
}  // namespace Torvane::Core
namespace Torvane::Core::View {
class Views;
}
namespace Torvane::MatchClient {
class CorePlay;
class IToasts;
class ILocale;
class IScheduler;
}  // namespace Torvane::MatchClient
namespace Torvane::Quarn::View::Menus {
class IMenuPvp;
}
namespace Common::Quarn::Bind {
template <class T>
class BindableMono;
}

namespace Torvane::Apps::Game {

class PvpWiring {
 public:
  struct Services {
    Api::MetaServerApi& Meta;
    Api::SynchronizedTime& Time;
    Core::View::Views& Views;
    MatchClient::IToasts& Toasts;
    MatchClient::ILocale& Locale;
    MatchClient::IScheduler& Scheduler;
    MatchClient::CorePlay& Play;
    // The profile, settings, menu and presets adapters (and the player messages' adapter, which
    // lists the invitations the meta server sends).
    Core::AdaptersManager& Adapters;
    // Where each match's transport takes part in the application's pause and resume (may be null).
    Core::ApiHolder* Registry = nullptr;
    // PEM file of the certificates the room servers' must chain to.
    std::string CaFile;
  };

  explicit PvpWiring(Services services);
  ~PvpWiring();
  PvpWiring(const PvpWiring&) = delete;
  PvpWiring& operator=(const PvpWiring&) = delete;

  // The lobby as the menus see it.
  Quarn::View::Menus::IMenuPvp& Menu();
  // A PvP quick game for that many players (the menus' PvP play).
  void StartQuickGame(std::int32_t players);
  // `matchScreen`: the match screen while it is shown, else null.
  void AfterFrame(::Common::Quarn::Bind::BindableMono<void>* matchScreen);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace Torvane::Apps::Game
