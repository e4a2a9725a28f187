/*
 * Joins the notice adapters to the meta link by callbacks: the link's demand opens the update
 * notice, and the buttons' shared actions lead back to the link or the update adapter. The
 * callbacks capture this object, so the destructor clears them, and the link must outlive it.
 */
#include "game/GameServerNotices.h"

#include "game/GameMetaLink.h"
#include "match_popups/ServerNoticePopups.h"

namespace Torvane::Apps::Game {

using Quarn::View::Popups::ServerNoticeActions;

GameServerNotices::GameServerNotices(Core::View::IViews& views, GameMetaLink& link, std::string webUrl, Api::HttpOptions http,
                                     bool ownServer)
    : link_(link) {
  maintenance_.views = &views;
  // The question stays unset for the game's own server.
  if (!ownServer) {
    maintenance_.isMaintenanceServer = [url = std::move(webUrl), http = std::move(http)] { return Api::IsMaintenanceServer(url, http); };
  }
  update_.views = &views;
  link_.OnUpdateDemanded = [this](bool afterLoginError) { update_.ShowPopup(afterLoginError); };
  ServerNoticeActions::GoOffline = [this] { link_.GoOffline(); };
  ServerNoticeActions::UpdateVersion = [this] { update_.UpdateVersion(); };
}

GameServerNotices::~GameServerNotices() {
  ServerNoticeActions::GoOffline = nullptr;
  ServerNoticeActions::UpdateVersion = nullptr;
  link_.OnUpdateDemanded = nullptr;
}

}  // namespace Torvane::Apps::Game
