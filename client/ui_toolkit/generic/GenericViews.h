#pragma once
// The generic views that later screens reuse, and their stored forms for templates:
// - InfoPopupView (Popup_InfoPopupView): a title, a text, one button per action of its model
//   (one: a message box, two: a confirm box); when the popup is closeable a close button and a
//   background button behind the card run its close action and then close it; back always
//   closes it, without the close action.
// - ToastView (Toast_ToastView): one line of text that stays for `Seconds` of game time, then
//   hides itself and lets the toast queue place the next one.
// - LoadingScreenView (Menu_LoadingScreen): a caption and a turning spinner.
// - LoadingTransitionView (Menu_LoadingTransitionScreen): the cloud transition (below), with
//   its companion TransitionView that passes on the two marks of the cloud animation.
// - TextListView: a list of text rows (a list view over ObsList<std::string>), the list of the
//   tools and the tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "data_keepers/Holder.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/TemplateStore.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/view/Views.h"
#include "ui_toolkit/generic/PopupButtonView.h"
#include "ui_toolkit/generic/PopupButtonsList.h"
#include "ui_toolkit/generic/InfoPopupView.h"
#include "ui_toolkit/generic/ToastView.h"
#include "ui_toolkit/generic/LoadingScreenView.h"
#include "ui_toolkit/generic/LoadingTransitionView.h"
#include "ui_toolkit/generic/TextItemView.h"
#include "ui_toolkit/generic/TextListView.h"
#include "ui_toolkit/generic/StaticView.h"

namespace Common::Quarn::Generic {

namespace T = Torvane::Platform::Templates;
using Torvane::Core::View::ButtonInfo;
using Torvane::Core::View::InfoPopupData;
using Torvane::Core::View::ViewModel;

class InfoPopupView;

// The fields every list view stores: where the items go and the item template.
struct ListFields {
  T::TemplateReference Holder = T::TemplateReference::To<T::RectTransformData>();
  std::string ViewPrefab;
};
// Sets a list view's holder and loads its item template (through the shared template store).
void ConnectList(Torvane::Platform::Transform*& holder, Api::Pools::ViewTemplate& prefab, const ListFields& fields,
                 const T::TemplateLinks& links);
// The store the item templates of list views are loaded from.
T::TemplateStore& ItemTemplates();

// The stored form of a list view V: its holder and its item template.
template <class D, class V>
class ListViewRecord : public T::ComponentRecord<D, V> {
 public:
  T::TemplateReference Holder = T::TemplateReference::To<T::RectTransformData>();
  std::string ViewPrefab;
  void Connect(V& v, const T::TemplateLinks& links) const { ConnectList(v.Holder, v.ViewPrefab, {Holder, ViewPrefab}, links); }
  template <class Visitor>
  static void Reflect(Visitor& v) {
    v.Field("Holder", &ListViewRecord::Holder);
    v.Field("ViewPrefab", &ListViewRecord::ViewPrefab);
  }
};

TORVANE_LINK_RECORD(PopupButtonViewData, PopupButtonView, TORVANE_POPUP_BUTTON_VIEW_LINKS,
                    "Common.Quarn.Generic.PopupButtonViewData", "Torvane.Client");

class PopupButtonsListData : public ListViewRecord<PopupButtonsListData, PopupButtonsList> {};
TORVANE_RECORD(PopupButtonsListData, T::ComponentData, "Common.Quarn.Generic.PopupButtonsListData", "Torvane.Client");

TORVANE_LINK_RECORD(InfoPopupViewData, InfoPopupView, TORVANE_INFO_POPUP_VIEW_LINKS,
                    "Common.Quarn.Generic.InfoPopupViewData", "Torvane.Client");

class ToastViewData : public T::ComponentRecord<ToastViewData, ToastView> {
 public:
  TORVANE_RECORD_LINKS(ToastViewData, TORVANE_TOAST_VIEW_LINKS)
  float Seconds = 2.5f;
  void Apply(ToastView& v) const { v.Seconds = Seconds; }
  void Connect(ToastView& v, const T::TemplateLinks& links) const { ConnectLinks(v, links); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("Seconds", &ToastViewData::Seconds);
  }
};
TORVANE_RECORD(ToastViewData, T::ComponentData, "Common.Quarn.Generic.ToastViewData", "Torvane.Client");

class LoadingScreenViewData : public T::ComponentRecord<LoadingScreenViewData, LoadingScreenView> {
 public:
  TORVANE_RECORD_LINKS(LoadingScreenViewData, TORVANE_LOADING_SCREEN_VIEW_LINKS)
  float TurnSpeed = 180;
  void Apply(LoadingScreenView& v) const { v.TurnSpeed = TurnSpeed; }
  void Connect(LoadingScreenView& v, const T::TemplateLinks& links) const { ConnectLinks(v, links); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("TurnSpeed", &LoadingScreenViewData::TurnSpeed);
  }
};
TORVANE_RECORD(LoadingScreenViewData, T::ComponentData, "Common.Quarn.Generic.LoadingScreenViewData", "Torvane.Client");

class TransitionViewData : public T::ComponentRecord<TransitionViewData, TransitionView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(TransitionViewData, T::ComponentData, "Common.Quarn.Generic.TransitionViewData", "Torvane.Client");

// The companion's reference is stored under a name other than its member's, so it stays out of
// the link list.
class LoadingTransitionViewData : public T::ComponentRecord<LoadingTransitionViewData, LoadingTransitionView> {
 public:
  TORVANE_RECORD_LINKS(LoadingTransitionViewData, TORVANE_LOADING_TRANSITION_VIEW_LINKS)
  T::TemplateReference transitionView = T::TemplateReference::To<TransitionViewData>();
  float PassSeconds = 1.2f;
  float DelayDots = 1;
  int MaxDotCount = 3;
  // The splash pictures by sprite name (none: the picture stays as the template has it).
  std::string ConquestBack, PvpBack, RaidBack, JourneyBack, DefaultBack, BackgroundSpriteHorizontal;
  void Apply(LoadingTransitionView& v) const {
    v.PassSeconds = PassSeconds;
    v.DelayDots = DelayDots;
    v.MaxDotCount = MaxDotCount;
    v.conquestBack = SplashSprite(ConquestBack);
    v.pvpBack = SplashSprite(PvpBack);
    v.raidBack = SplashSprite(RaidBack);
    v.journeyBack = SplashSprite(JourneyBack);
    v.defaultBack = SplashSprite(DefaultBack);
    v.backgroundSpriteHorizontal = SplashSprite(BackgroundSpriteHorizontal);
  }
  void Connect(LoadingTransitionView& v, const T::TemplateLinks& links) const {
    ConnectLinks(v, links);
    v.transitionView = links.Get<TransitionView>(transitionView);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("TransitionView", &LoadingTransitionViewData::transitionView);
    v.Field("PassSeconds", &LoadingTransitionViewData::PassSeconds);
    v.Field("DelayDots", &LoadingTransitionViewData::DelayDots);
    v.Field("MaxDotCount", &LoadingTransitionViewData::MaxDotCount);
    v.Field("ConquestBack", &LoadingTransitionViewData::ConquestBack);
    v.Field("PvpBack", &LoadingTransitionViewData::PvpBack);
    v.Field("RaidBack", &LoadingTransitionViewData::RaidBack);
    v.Field("JourneyBack", &LoadingTransitionViewData::JourneyBack);
    v.Field("DefaultBack", &LoadingTransitionViewData::DefaultBack);
    v.Field("BackgroundSpriteHorizontal", &LoadingTransitionViewData::BackgroundSpriteHorizontal);
  }

 private:
  // The splash pictures are drawn at 128 pixels; the image stretches them to its own box.
  static Torvane::Platform::UI::SpriteRef SplashSprite(const std::string& name) {
    return T::SpriteNamed(name, 128);
  }
};
TORVANE_RECORD(LoadingTransitionViewData, T::ComponentData, "Common.Quarn.Generic.LoadingTransitionViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TextItemViewData, TextItemView, TORVANE_TEXT_ITEM_VIEW_LINKS,
                    "Common.Quarn.Generic.TextItemViewData", "Torvane.Client");

class TextListViewData : public ListViewRecord<TextListViewData, TextListView> {};
TORVANE_RECORD(TextListViewData, T::ComponentData, "Common.Quarn.Generic.TextListViewData", "Torvane.Client");

class StaticViewData : public T::ComponentRecord<StaticViewData, StaticView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(StaticViewData, T::ComponentData, "Common.Quarn.Generic.StaticViewData", "Torvane.Client");

}  // namespace Common::Quarn::Generic
