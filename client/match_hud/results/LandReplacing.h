#pragma once
// A row of the raid lands to replace: the land's map size, its compass position, the coins and
// food it brought in, and the replace button, which stays off until the replacing it asked for
// has answered. A row whose land is missing or holds nothing (no status, or empty) is locked: the
// lock shows, the button is off and the figures are hidden. Nothing lists these rows yet.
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

class LandReplacingView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<LandModel>> {
 public:
  Platform::UI::Label* goldValue = nullptr;
  Platform::UI::Label* resValue = nullptr;
  Platform::UI::Label* sizeMap = nullptr;
  Platform::UI::Label* positionLand = nullptr;
  Platform::SceneObject* lockedImage = nullptr;
  Platform::UI::Button* replaceBtn = nullptr;

  // Whether the row's land holds something to replace.
  static bool HasContent(const LandModel& model);
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

class LandsReplacingListScrollView final : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<LandModel>, LandReplacingView> {
 public:
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<LandModelList>()); }
};

}  // namespace Torvane::Quarn::Game::Ui
