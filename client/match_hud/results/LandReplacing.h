#pragma once
// A row of the raid lands to replace: the land's map size, its compass position, the coins and
// food it brought in, and the replace button, which stays off until the replacing it asked for
// has answered. A row whose land is missing or holds nothing (no status, or empty) is locked: the
// lock shows, the button is off and the figures are hidden. Nothing lists these rows yet.
//
// The row and its list have their own headers beside this one (LandReplacingView.h,
// LandsReplacingListScrollView.h); this one keeps the land's model.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "data_keepers/ObsList.h"
#include "model/meta_types/PlayerLand.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

// The lands screen's model of one raid land.
struct LandModel {
  std::shared_ptr<CommonsEntity::MetaGame::PlayerLand> LandData;
  CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum LandPositionEnum = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum::None;
  // Replaces the land; runs its argument when the replacing has answered.
  std::function<void(std::function<void()>)> ActionSubmit;
};
using LandModelList = Common::DataKeepers::ObsList<std::shared_ptr<LandModel>>;

}  // namespace Torvane::Quarn::Game::Ui
