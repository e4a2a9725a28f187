#pragma once
// One meta-server call the player waits for. While it is under way a blocking overlay shows above
// everything (the view Common_NetworkInteraction on the toast layer, with this object as its
// model); the answer hides it and goes to the caller's callback. A failure keeps the overlay up and
// tells it why on Events: ConnectFailed for a lost connection, Error (with ServerError set) for
// any other; the overlay's retry button calls Retry, which sends the very same request again.
// There is no timeout, no cancel and no retry of its own: the callback runs only after a success,
// perhaps after several retries, and the caller is never told of a failure.
//
//   NetworkInteraction::Create()->StartConnection(api, &MetaServerApi::UpgradeUnit, request,
//       [this](const auto& reply) { ... profile.Sync(reply->PlayerMeta) ... });
//
// A fresh object serves each call: the request in flight holds it, and the overlay while it waits
// for a retry; once the overlay is hidden and no request is out, it goes. Main thread only (the
// meta-server client completes its callbacks there).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data_keepers/Events.h"
#include "meta_client/MetaServerApi.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Adapters {

class NetworkInteraction final : public std::enable_shared_from_this<NetworkInteraction> {
 public:
  enum class EventsInteraction : std::int32_t { ConnectFailed = 0, Retry = 1, Error = 2 };

  // `views` null: the game's navigation facade, from the adapter registry.
  static std::shared_ptr<NetworkInteraction> Create(View::IViews* views = nullptr);
  NetworkInteraction(const NetworkInteraction&) = delete;
  NetworkInteraction& operator=(const NetworkInteraction&) = delete;

  View::IViews* views = nullptr;
  Common::DataKeepers::Events<EventsInteraction> Events;
  // The last failure other than a lost connection.
  std::optional<Api::ServerError> ServerError;
  // Sends the request (again).
  std::function<void()> ConnectAction;

  // Shows the overlay and sends `request` through `action` (the shape of every endpoint of the
  // meta-server client); `callback` (may be empty) gets the reply of the first success.
  template <class Request, class Reply>
  void StartConnection(std::function<void(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>, Api::MetaServerApi::OnFail)> action,
                       std::shared_ptr<Request> request, Api::MetaServerApi::OnSuccess<Reply> callback);
  // The same through an endpoint of the client: StartConnection(api, &MetaServerApi::Login, ...).
  template <class Request, class Reply>
  void StartConnection(Api::MetaServerApi& api,
                       void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>,
                                                            Api::MetaServerApi::OnFail),
                       std::shared_ptr<Request> request, Api::MetaServerApi::OnSuccess<Reply> callback) {
    StartConnection<Request, Reply>(
        [&api, endpoint](std::shared_ptr<Request> r, Api::MetaServerApi::OnSuccess<Reply> ok, Api::MetaServerApi::OnFail fail) {
          (api.*endpoint)(std::move(r), std::move(ok), std::move(fail));
        },
        std::move(request), std::move(callback));
  }

  void ShowInteractionView();
  void HideInteractionView();
  // Bound to the overlay's retry button: the overlay waits again and the request goes again.
  void Retry();

 private:
  explicit NetworkInteraction(View::IViews* views);
  void Failed(const Api::ServerError& error);
};

template <class Request, class Reply>
void NetworkInteraction::StartConnection(
    std::function<void(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>, Api::MetaServerApi::OnFail)> action,
    std::shared_ptr<Request> request, Api::MetaServerApi::OnSuccess<Reply> callback) {
  ShowInteractionView();
  // Each send's callbacks hold this object while the request is in flight; between a failure and
  // its retry the overlay holds it (it is the overlay's model). ConnectAction refers to it weakly,
  // so a call that is never retried goes with its overlay.
  ConnectAction = [weak = weak_from_this(), action = std::move(action), request = std::move(request),
                   callback = std::move(callback)] {
    auto self = weak.lock();
    if (!self) return;
    action(
        request,
        [self, callback](const std::shared_ptr<Reply>& reply) {
          self->HideInteractionView();
          if (callback) callback(reply);
        },
        [self](const Api::ServerError& error) { self->Failed(error); });
  };
  auto send = ConnectAction;
  send();
}

}  // namespace Torvane::Core::Adapters
