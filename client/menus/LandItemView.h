#pragma once
// The item that stands on one raid tile of the lands board: the land's look by its state
// (blocked, empty, producing with its decor, attacked or destroyed with the attack mark), a
// bubble over a producing land holding one mark per resource it has accrued while that is worth
// collecting, and the "added" animation of a land just won or restored. A tap collects the
// accrued resources through the meta server, or opens the popup of the land's state.
#include <memory>
#include <string>
#include <vector>

#include "meta_files/LandsFile.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Sequence.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class LandGameAdapter;
class Menu;
}  // namespace Torvane::Core::Adapters
namespace Torvane::Core::View {
class IViews;
}

namespace Torvane::Quarn::View::Menu::Lands {

class LandItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::Lands::LandModel>> {
 public:
  using LandModel = CommonsEntity::Lands::LandModel;
  LandItemView();
  ~LandItemView() override;

  Platform::Transform* decorContainer = nullptr;
  Platform::SceneObject* emptyLand = nullptr;
  Platform::SceneObject* normalLand = nullptr;
  Platform::SceneObject* blockedLand = nullptr;
  Platform::SceneObject* attackedIcon = nullptr;
  // Its parent object is the reward bubble.
  Platform::Transform* resourceParent = nullptr;
  Platform::SceneObject* showingEffect = nullptr;
  // The decor templates a producing land draws one of.
  std::vector<std::string> decorTemplates;
  Platform::Vector3 startMove{0, 3, 0};
  Platform::Vector3 upScale{1.2f, 1.2f, 1.2f};
  float timeInMove = 0.4f;
  float timeInScale = 0.4f;
  float timeIOutScale = 0.2f;
  Platform::Vector3 upScaleBubble{1.3f, 1.3f, 1.3f};
  float timeInScaleBubble = 0.4f;
  float timeIOutScaleBubble = 0.2f;
  // Given by the board; null: the one that lives.
  Core::Adapters::LandGameAdapter* landsAdapter = nullptr;
  Core::View::IViews* views = nullptr;
  Core::Adapters::Menu* menu = nullptr;
  // The model shown, which can differ from the bound one (Init keeps a fresh one).
  std::shared_ptr<LandModel> landModel;

  void Init(const std::shared_ptr<LandModel>& model);
  void InitNewLand(const std::shared_ptr<LandModel>& model);
  void UpdateRewardIcons();
  void ShowAnimationAdded();
  void TouchLand();
  void ShowBubble();
  void HideBubble();
  void AnimationHideBubble();
  bool IsAvailableCollectRes() const;

  // The colour of each resource's mark in the bubble, in the order fames, scrolls, hammers,
  // gems, gold.
  static std::vector<Platform::Color> ResourceColours();

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::SceneObject* Bubble() const;
  Core::View::IViews* Navigation() const;
  std::shared_ptr<Platform::Tweening::Sequence> added_;
  std::shared_ptr<Platform::Tweening::Sequence> bubbleHide_;
};

}  // namespace Torvane::Quarn::View::Menu::Lands
