/*
 * Puts a single-player match through the meta server in two calls. Start asks for a battle id
 * before play and hands it on; End reports the result, and keeps the reward and takes the profile
 * from the answer before the caller hears of it.
 */
#include "meta_adapters/SingleGameRewards.h"

#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/Profile.h"

namespace Torvane::Core::Adapters {

void SingleGameRewards::Start(std::function<void(const Common::Guid&)> started, Api::MetaServerApi::OnFail failed) {
  api_.PlayerStartSingleGame(
      std::make_shared<Api::Wire::PlayerStartSingleGameRequest>(),
      [started = std::move(started), failed](const std::shared_ptr<Api::Wire::PlayerStartSingleGameResponse>& reply) {
        // An absent reply and one with a default-constructed id both count as a failure, so
        // `started` never gets an id that names no battle.
        if (reply && reply->IdBattle != Common::Guid()) {
          if (started) started(reply->IdBattle);
        } else if (failed) {
          failed(Api::ServerError(Api::ErrorApiCodeEnum::ServerTechnicalError, "the server issued no battle id"));
        }
      },
      std::move(failed));
}

void SingleGameRewards::End(const EndRequest& request, Api::MetaServerApi::OnSuccess<EndResponse> done,
                            Api::MetaServerApi::OnFail failed) {
  api_.PlayerEndSingleGame(
      std::make_shared<EndRequest>(request),
      [this, done = std::move(done)](const std::shared_ptr<EndResponse>& reply) {
        // A null reply skips both steps but still reaches `done`, which must test for it.
        if (reply) {
          meta_.UpdateBattleRewards(reply->IdBattle, reply->AppliedReward, nullptr);
          if (reply->PlayerMeta) profile_.Sync(reply->PlayerMeta);
        }
        if (done) done(reply);
      },
      std::move(failed));
}

}  // namespace Torvane::Core::Adapters
