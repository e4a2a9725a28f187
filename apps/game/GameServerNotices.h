#pragma once
// The servers' notices in the running game (ServerNotices.h): the maintenance question once the
// menus are up, the update notice when the login demands a newer game, and what the notices'
// buttons do: offline mode on the meta link, the store page. The game's own server on this
// device is never asked about maintenance (it has none). Main thread only.
#include <memory>
#include <string>

#include "meta_adapters/ServerNotices.h"
#include "meta_client/MetaTransport.h"

namespace Torvane::Core::View {
class IViews;
}

namespace Torvane::Apps::Game {

class GameMetaLink;

class GameServerNotices {
 public:
  // `webUrl`: the web host that answers the maintenance question (the meta server's address);
  // `ownServer`: the game's own server, never asked.
  GameServerNotices(Core::View::IViews& views, GameMetaLink& link, std::string webUrl, Api::HttpOptions http, bool ownServer);
  ~GameServerNotices();
  GameServerNotices(const GameServerNotices&) = delete;
  GameServerNotices& operator=(const GameServerNotices&) = delete;

  // The maintenance question (blocking), and its notice.
  void Start() { maintenance_.Start(); }

 private:
  GameMetaLink& link_;
  Core::Adapters::MaintenanceAdapter maintenance_;
  Core::Adapters::ForceUpdate update_;
};

}  // namespace Torvane::Apps::Game
