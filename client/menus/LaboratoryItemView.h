#pragma once
// One item of the laboratory's tree: the technology's icon, its name (researched) or price, a
// background and label frame by its state (researched, under research, open, locked), the
// countdown while it is under research, the badge when it can be researched now, and the class
// mark of the first collected unit that needs the technology (ships show none). A tap selects
// its technology in the laboratory. The item follows the profile itself: hammers, researched
// and running technologies, the research adapter's start and end events and every sync.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "menus/LaboratoryItem.h"
#include "menus/MenuRecord.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View {

#define TORVANE_LABORATORY_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Button, itemButton)         \
  L(Platform::UI::Image, icon)                \
  L(Platform::UI::Image, background)          \
  L(Platform::UI::Label, labelValue)          \
  L(Platform::UI::Label, learning)            \
  L(Platform::UI::Label, timeToOpenValue)     \
  L(Platform::UI::Image, labelFrame)          \
  L(Platform::SceneObject, badge)             \
  L(Platform::SceneObject, dependedUnitClassIconContainer) \
  L(Platform::UI::Image, dependedUnitClassIcon)
class LaboratoryItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<LaboratoryItem>> {
 public:
  LaboratoryItemView();
  ~LaboratoryItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_LABORATORY_ITEM_VIEW_LINKS)

  // The backgrounds' and label frames' colours stand for the look's sprites.
  Platform::Color activebackground{0.42f, 0.33f, 0.12f, 1};
  Platform::Color openbackground{0.2f, 0.24f, 0.33f, 1};
  Platform::Color lockedbackground{0.11f, 0.13f, 0.18f, 1};
  Platform::Color activeLabelFrame{0.96f, 0.72f, 0.22f, 1};
  Platform::Color avaliableLabelFrame{0.25f, 0.55f, 0.3f, 1};
  Platform::Color unavaliableLabelFrame{0.3f, 0.32f, 0.38f, 1};
  Platform::Color blockColor{0.86f, 0.24f, 0.2f, 1};
  Platform::Color availableTechNameColor{0.93f, 0.94f, 0.96f, 1};
  Platform::Color unAvailableTechNameColor{0.45f, 0.47f, 0.52f, 1};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The last start check of the item's technology (Error before the first bind).
  ResearchResult Result() const { return resultValidate.value_or(ResearchResult::Error); }
  // Seconds left of the running research, as last shown.
  float TimeToEnd() const { return timeToEnd; }
  Common::DataKeepers::BoolHolder IsTechnologyLearning{false};

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void Validate();
  void ShowLook();
  void ShowUnitClass();
  void Tick();

  std::optional<ResearchResult> resultValidate;
  float timeToEnd = 0;
  // Seconds to the next countdown tick; negative while no countdown runs.
  float untilTick_ = -1;
  // The end of this research was asked of the adapter once its time passed on the server clock.
  bool endAsked_ = false;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(LaboratoryItemViewData, LaboratoryItemView, TORVANE_LABORATORY_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.LaboratoryItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
