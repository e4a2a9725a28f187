#pragma once
// The information cards of a city and of a building (one card design, two views).
#include <memory>
#include <string>
#include <vector>

#include "model/state/Tile.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// The title, icon and description block of the city and building cards.
#define TORVANE_BASE_INFO_LINKS(L)                         \
  L(Platform::UI::Label, titleValue)                       \
  L(Platform::Templates::Optional<Platform::UI::Image>, icon) \
  L(Platform::UI::Label, description)                      \
  L(Platform::UI::Button, bottomButton)
struct BaseInfoLinks {
  TORVANE_VIEW_LINKS(TORVANE_BASE_INFO_LINKS)
};

// A city: its level, or a neutral village.
class CityInfoPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>>,
                            public BaseInfoLinks {
 public:
  CityInfoPopup();
  ~CityInfoPopup() override;
  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// A building: its type's identifier, icon and the description of its settings.
class BuildingInfoPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Building>>,
      public BaseInfoLinks {
 public:
  BuildingInfoPopupView();
  ~BuildingInfoPopupView() override;
  Platform::Color specialsColor{0.55f, 0.9f, 0.5f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

// The title, icon, description and button of the city and building cards.
template <class D, class View>
class BaseInfoCardData : public T::ComponentRecord<D, View> {
 public:
  TORVANE_RECORD_LINKS(BaseInfoCardData, TORVANE_BASE_INFO_LINKS)
  void Connect(View& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};
class CityInfoPopupData : public BaseInfoCardData<CityInfoPopupData, CityInfoPopup> {};
TORVANE_RECORD(CityInfoPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.CityInfoPopupData", "Torvane.Client");
class BuildingInfoPopupViewData : public BaseInfoCardData<BuildingInfoPopupViewData, BuildingInfoPopupView> {};
TORVANE_RECORD(BuildingInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.BuildingInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
