#pragma once
// The player messages the meta server attaches to its answers: each is kept (the collection only
// grows), acted on by its type (a PvP invitation joins the lobby's invitations, the close of a
// room takes its invitations away, a test message is shown as a toast), and all of one answer are
// acknowledged to the server in one call whose outcome is ignored: a message that comes again is
// acted on again. The meta-server client hands each answer's messages to CheckPlayerMessage.
// Main thread only.
#include <memory>

#include "app/GameAdapter.h"
#include "data_keepers/Guid.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "room_lobby/RoomsNotificationsManager.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::View {
class Toasts;
}  // namespace Torvane::Core::View

namespace Torvane::Core::Adapters {

class Profile;

class PlayerMessageAdapter final : public GameAdapter {
 public:
  using Message = CommonsEntity::MetaGame::PlayerMessages::PlayerMessage;
  using Notifications = Common::DataKeepers::ObsList<RoomLobby::RoomsNotificationsManager::NotificationPtr>;

  // Injected.
  Adapters::Profile* profile = nullptr;
  // Set by whoever connects the client to the meta server; null: nothing is acknowledged.
  Api::MetaServerApi* metaServerApi = nullptr;
  // The navigation facade and the toast queue; null: the registry's, the one that lives.
  View::IViews* views = nullptr;
  View::Toasts* toast = nullptr;
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Message>> PlayerMessageCollection;
  // The lobby's invitations (the rooms notifications manager's list); null: invitations are
  // kept in the collection only.
  Notifications* notifications = nullptr;
  // The server's clock; null: the device's UTC clock.
  Api::SynchronizedTime* synchronizedTime = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&PlayerMessageAdapter::profile);
  }

  void CheckPlayerMessage(const Api::Wire::PlayerMessageDictionary& messages);
  // A message without a body is ignored, as is one whose text body cannot be read.
  void ParseMessage(const Message& message);
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(PlayerMessageAdapter, 32);
}  // namespace Torvane::Core::Adapters
