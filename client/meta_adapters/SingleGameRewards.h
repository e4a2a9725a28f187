#pragma once
// A single-player match's way to its rewards through the meta server. Before the first turn the
// match is started with the server, which issues the battle's id; at the end the match's host
// reports the result under that id, and the server pays its own reward once. The answer's
// reward is kept with the meta game (MetaGameAdapter::BattleReward, under the server's id) for
// the result screens, and its profile goes to Profile::Sync. A refused report (an id ended
// before, unknown, or another account's) changes nothing here.
//
// No overlay and no retry: a match is never held up by the meta server; a failure only goes to
// the caller. Main thread only (the meta-server client answers there).
#include <functional>
#include <memory>

#include "data_keepers/Guid.h"
#include "meta_client/MetaServerApi.h"

namespace Torvane::Core::Adapters {

class MetaGameAdapter;
class Profile;

class SingleGameRewards {
 public:
  using EndRequest = Api::Wire::PlayerEndSingleGameRequest;
  using EndResponse = Api::Wire::PlayerEndSingleGameResponse;

  SingleGameRewards(Api::MetaServerApi& api, MetaGameAdapter& meta, Profile& profile) : api_(api), meta_(meta), profile_(profile) {}

  // Registers a new match; `started` gets the id the server issued.
  void Start(std::function<void(const Common::Guid&)> started, Api::MetaServerApi::OnFail failed);
  // Reports the end of the match `request.IdBattle` names; `done` gets the server's answer
  // once its reward is kept and its profile taken.
  void End(const EndRequest& request, Api::MetaServerApi::OnSuccess<EndResponse> done, Api::MetaServerApi::OnFail failed);

 private:
  Api::MetaServerApi& api_;
  MetaGameAdapter& meta_;
  Profile& profile_;
};

}  // namespace Torvane::Core::Adapters
