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
#include "platform_templates/TemplateStore.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Generic {

namespace T = Torvane::Platform::Templates;
using Torvane::Core::View::ButtonInfo;
using Torvane::Core::View::InfoPopupData;
using Torvane::Core::View::ViewModel;

class InfoPopupView;

// One button of the info popup.
class PopupButtonView final : public Bind::BindableMono<std::shared_ptr<ButtonInfo>> {
 public:
  Torvane::Platform::UI::Button* Button = nullptr;
  Torvane::Platform::UI::Label* Caption = nullptr;
  void MissingReferences(std::vector<std::string>& out) const override {
    Require(Button, "Button", out);
    Require(Caption, "Caption", out);
  }
  ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

class PopupButtonsList final : public Bind::ObsListAdapter<std::shared_ptr<ButtonInfo>, PopupButtonView> {};

class InfoPopupView final : public Bind::BindableMono<std::shared_ptr<InfoPopupData>> {
 public:
  Torvane::Platform::UI::Label* Title = nullptr;
  Torvane::Platform::UI::Label* Description = nullptr;
  PopupButtonsList* Buttons = nullptr;
  Torvane::Platform::UI::Button* CloseBtn = nullptr;
  // Covers the screen behind the card.
  Torvane::Platform::UI::Button* BgBtn = nullptr;

  // Closes the popup, closeable or not, and runs no close action.
  bool HandleBack() override;
  // Hides this popup (the instance showing this very model) and runs no action.
  void Close();
  void MissingReferences(std::vector<std::string>& out) const override {
    Require(Title, "Title", out);
    Require(Description, "Description", out);
    Require(Buttons, "Buttons", out);
    Require(CloseBtn, "CloseBtn", out);
    Require(BgBtn, "BgBtn", out);
  }
  ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  // The record goes back to its pool (its buttons to theirs): the popup is done with it.
  void OnUnbind() override;

 private:
  // The close and background buttons: the close action, then the default action (back).
  void CloseStep();
};

class ToastView final : public Bind::BindableMono<std::shared_ptr<std::string>> {
 public:
  Torvane::Platform::UI::Label* Text = nullptr;
  float Seconds = 2.5f;
  void MissingReferences(std::vector<std::string>& out) const override { Require(Text, "Text", out); }
  ViewModel SampleModel() const override { return ViewModel(std::make_shared<std::string>("Game saved")); }

  // The timer starts when the bound view is active (the pool binds before it activates).
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Torvane::Platform::Routine HideLater();
  Torvane::Platform::RoutineId timer_ = 0;
};

class LoadingScreenView final : public Bind::BindableMono<std::shared_ptr<Torvane::Core::View::Views>> {
 public:
  Torvane::Platform::UI::Label* Caption = nullptr;
  Torvane::Platform::UI::RectTransform* Spinner = nullptr;
  // Degrees per second of unscaled time.
  float TurnSpeed = 180;
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override {
    Require(Caption, "Caption", out);
    Require(Spinner, "Spinner", out);
  }
  ViewModel SampleModel() const override;
};

// The component on the object that carries the cloud animation: the animation calls its two
// marks, covered (OnCloudClosing) and ended (OnEndAnimationCloudOpening), and each runs its
// action when one is set.
class TransitionView final : public Torvane::Platform::Component {
 public:
  std::function<void()> actionOnCloudClosing;
  std::function<void()> actionEndAnimationCloudOpening;
  void OnCloudClosing() {
    if (actionOnCloudClosing) actionOnCloudClosing();
  }
  void OnEndAnimationCloudOpening() {
    if (actionEndAnimationCloudOpening) actionEndAnimationCloudOpening();
  }
};

// The cloud transition of a long switch. Two banks of cloud close over the screen from its
// sides and open again on a splash; "Loading" with cycling dots stays on top. One pass is the
// clouds closing and opening again, `PassSeconds` of unscaled time, with two marks: covered
// (half-way: the splash appears in the first pass and goes in the second) and ended. The first
// pass plays as soon as the view is shown and runs the model's FinishCloudCLosing at its end;
// Views::HideLoading (the facade's CloseLoadingView) plays the second pass, from its start,
// after which the view hides itself; a HideLoading before the first pass has ended runs
// FinishCloudCLosing first (once), so the caller's continuation is never lost. A second
// CloseLoadingView changes nothing. The splash is the picture of the menus' game mode (PvP,
// conquest, raid, journey, any other the default; the pictures are colours until there are
// drawn ones), the landscape picture on a landscape screen, turned upside down on the two
// rotated orientations.
class LoadingTransitionView final : public Bind::BindableMono<std::shared_ptr<Torvane::Core::View::LoadingScreenData>> {
 public:
  Torvane::Platform::UI::Label* LoadingText = nullptr;
  Torvane::Platform::UI::RectTransform* Splash = nullptr;
  Torvane::Platform::UI::RectTransform* CloudLeft = nullptr;
  Torvane::Platform::UI::RectTransform* CloudRight = nullptr;
  // The companion the animation's marks go through (the view passes them on itself without).
  TransitionView* transitionView = nullptr;
  Torvane::Platform::Color conquestBack{0.16f, 0.3f, 0.2f, 1};
  Torvane::Platform::Color pvpBack{0.34f, 0.16f, 0.16f, 1};
  Torvane::Platform::Color raidBack{0.36f, 0.27f, 0.12f, 1};
  Torvane::Platform::Color journeyBack{0.15f, 0.22f, 0.36f, 1};
  Torvane::Platform::Color defaultBack{0.1f, 0.12f, 0.18f, 1};
  Torvane::Platform::Color backgroundSpriteHorizontal{0.12f, 0.14f, 0.2f, 1};
  float PassSeconds = 1.2f;
  // Seconds between two steps of the dots, and the count after which they start again.
  float DelayDots = 1;
  int MaxDotCount = 3;

  // False during the first pass, true once the second has started.
  bool IsNowClosingCloud() const { return isNowClosingCloud_; }
  const std::string& CurrentDots() const { return currentDots_; }
  // How far the clouds are closed: 0 open, 1 covering the screen.
  float Closed() const;
  // Restarts the pass as the second one when `isClose` differs from the current pass.
  void PlayOpenCloud(bool isClose);
  // Chooses the splash picture by the menus' game mode and applies the screen orientation.
  void SetupBackgroundImage();

  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override {
    Require(LoadingText, "LoadingText", out);
    Require(Splash, "Splash", out);
    Require(CloudLeft, "CloudLeft", out);
    Require(CloudRight, "CloudRight", out);
  }
  ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void OnCloudClosing();
  void OnEndAnimationCloudOpening();
  void Continue();
  void TickDots();
  void PlaceClouds();

  bool isNowClosingCloud_ = false;
  std::optional<Torvane::Platform::Quaternion> splashRest_;
  bool continued_ = false;
  bool passing_ = false;
  bool covered_ = false;
  float passTime_ = 0;
  float dotsTime_ = 0;
  std::string currentDots_;
};

class TextItemView final : public Bind::BindableMono<std::string> {
 public:
  Torvane::Platform::UI::Label* Text = nullptr;
  void MissingReferences(std::vector<std::string>& out) const override { Require(Text, "Text", out); }
  ViewModel SampleModel() const override { return ViewModel::Value(std::string("Row")); }

 protected:
  void OnBind() override {
    if (Text != nullptr) Text->SetText(Model());
  }
};

class TextListView final : public Bind::ObsListAdapter<std::string, TextItemView> {
 public:
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
  ViewModel SampleModel() const override;
};

// A view with nothing to bind: a template that only arranges widgets (a sample page, a frame).
class StaticView final : public Bind::BindableMono<bool> {
 public:
  ViewModel SampleModel() const override { return ViewModel::Value(true); }
};

// ---- stored forms ----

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

class PopupButtonViewData : public T::ComponentRecord<PopupButtonViewData, PopupButtonView> {
 public:
  T::TemplateReference Button = T::TemplateReference::To<T::ButtonData>();
  T::TemplateReference Caption = T::TemplateReference::To<T::LabelData>();
  void Connect(PopupButtonView& v, const T::TemplateLinks& links) const {
    v.Button = links.Get<Torvane::Platform::UI::Button>(Button);
    v.Caption = links.Get<Torvane::Platform::UI::Label>(Caption);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Button", &PopupButtonViewData::Button);
    v.Field("Caption", &PopupButtonViewData::Caption);
  }
};
TORVANE_RECORD(PopupButtonViewData, T::ComponentData, "Common.Quarn.Generic.PopupButtonViewData", "Torvane.Client");

class PopupButtonsListData : public ListViewRecord<PopupButtonsListData, PopupButtonsList> {};
TORVANE_RECORD(PopupButtonsListData, T::ComponentData, "Common.Quarn.Generic.PopupButtonsListData", "Torvane.Client");

class InfoPopupViewData : public T::ComponentRecord<InfoPopupViewData, InfoPopupView> {
 public:
  T::TemplateReference Title = T::TemplateReference::To<T::LabelData>();
  T::TemplateReference Description = T::TemplateReference::To<T::LabelData>();
  T::TemplateReference Buttons = T::TemplateReference::To<PopupButtonsListData>();
  T::TemplateReference CloseBtn = T::TemplateReference::To<T::ButtonData>();
  T::TemplateReference BgBtn = T::TemplateReference::To<T::ButtonData>();
  void Connect(InfoPopupView& v, const T::TemplateLinks& links) const {
    v.Title = links.Get<Torvane::Platform::UI::Label>(Title);
    v.Description = links.Get<Torvane::Platform::UI::Label>(Description);
    v.Buttons = links.Get<PopupButtonsList>(Buttons);
    v.CloseBtn = links.Get<Torvane::Platform::UI::Button>(CloseBtn);
    v.BgBtn = links.Get<Torvane::Platform::UI::Button>(BgBtn);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Title", &InfoPopupViewData::Title);
    v.Field("Description", &InfoPopupViewData::Description);
    v.Field("Buttons", &InfoPopupViewData::Buttons);
    v.Field("CloseBtn", &InfoPopupViewData::CloseBtn);
    v.Field("BgBtn", &InfoPopupViewData::BgBtn);
  }
};
TORVANE_RECORD(InfoPopupViewData, T::ComponentData, "Common.Quarn.Generic.InfoPopupViewData", "Torvane.Client");

class ToastViewData : public T::ComponentRecord<ToastViewData, ToastView> {
 public:
  T::TemplateReference Text = T::TemplateReference::To<T::LabelData>();
  float Seconds = 2.5f;
  void Apply(ToastView& v) const { v.Seconds = Seconds; }
  void Connect(ToastView& v, const T::TemplateLinks& links) const {
    v.Text = links.Get<Torvane::Platform::UI::Label>(Text);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Text", &ToastViewData::Text);
    v.Field("Seconds", &ToastViewData::Seconds);
  }
};
TORVANE_RECORD(ToastViewData, T::ComponentData, "Common.Quarn.Generic.ToastViewData", "Torvane.Client");

class LoadingScreenViewData : public T::ComponentRecord<LoadingScreenViewData, LoadingScreenView> {
 public:
  T::TemplateReference Caption = T::TemplateReference::To<T::LabelData>();
  T::TemplateReference Spinner = T::TemplateReference::To<T::RectTransformData>();
  float TurnSpeed = 180;
  void Apply(LoadingScreenView& v) const { v.TurnSpeed = TurnSpeed; }
  void Connect(LoadingScreenView& v, const T::TemplateLinks& links) const {
    v.Caption = links.Get<Torvane::Platform::UI::Label>(Caption);
    v.Spinner = links.Get<Torvane::Platform::UI::RectTransform>(Spinner);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Caption", &LoadingScreenViewData::Caption);
    v.Field("Spinner", &LoadingScreenViewData::Spinner);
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

class LoadingTransitionViewData : public T::ComponentRecord<LoadingTransitionViewData, LoadingTransitionView> {
 public:
  T::TemplateReference LoadingText = T::TemplateReference::To<T::LabelData>();
  T::TemplateReference Splash = T::TemplateReference::To<T::RectTransformData>();
  T::TemplateReference CloudLeft = T::TemplateReference::To<T::RectTransformData>();
  T::TemplateReference CloudRight = T::TemplateReference::To<T::RectTransformData>();
  T::TemplateReference transitionView = T::TemplateReference::To<TransitionViewData>();
  float PassSeconds = 1.2f;
  float DelayDots = 1;
  int MaxDotCount = 3;
  void Apply(LoadingTransitionView& v) const {
    v.PassSeconds = PassSeconds;
    v.DelayDots = DelayDots;
    v.MaxDotCount = MaxDotCount;
  }
  void Connect(LoadingTransitionView& v, const T::TemplateLinks& links) const {
    v.LoadingText = links.Get<Torvane::Platform::UI::Label>(LoadingText);
    v.Splash = links.Get<Torvane::Platform::UI::RectTransform>(Splash);
    v.CloudLeft = links.Get<Torvane::Platform::UI::RectTransform>(CloudLeft);
    v.CloudRight = links.Get<Torvane::Platform::UI::RectTransform>(CloudRight);
    v.transitionView = links.Get<TransitionView>(transitionView);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("LoadingText", &LoadingTransitionViewData::LoadingText);
    v.Field("Splash", &LoadingTransitionViewData::Splash);
    v.Field("CloudLeft", &LoadingTransitionViewData::CloudLeft);
    v.Field("CloudRight", &LoadingTransitionViewData::CloudRight);
    v.Field("TransitionView", &LoadingTransitionViewData::transitionView);
    v.Field("PassSeconds", &LoadingTransitionViewData::PassSeconds);
    v.Field("DelayDots", &LoadingTransitionViewData::DelayDots);
    v.Field("MaxDotCount", &LoadingTransitionViewData::MaxDotCount);
  }
};
TORVANE_RECORD(LoadingTransitionViewData, T::ComponentData, "Common.Quarn.Generic.LoadingTransitionViewData", "Torvane.Client");


class TextItemViewData : public T::ComponentRecord<TextItemViewData, TextItemView> {
 public:
  T::TemplateReference Text = T::TemplateReference::To<T::LabelData>();
  void Connect(TextItemView& v, const T::TemplateLinks& links) const {
    v.Text = links.Get<Torvane::Platform::UI::Label>(Text);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Text", &TextItemViewData::Text);
  }
};
TORVANE_RECORD(TextItemViewData, T::ComponentData, "Common.Quarn.Generic.TextItemViewData", "Torvane.Client");

class TextListViewData : public ListViewRecord<TextListViewData, TextListView> {};
TORVANE_RECORD(TextListViewData, T::ComponentData, "Common.Quarn.Generic.TextListViewData", "Torvane.Client");

class StaticViewData : public T::ComponentRecord<StaticViewData, StaticView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(StaticViewData, T::ComponentData, "Common.Quarn.Generic.StaticViewData", "Torvane.Client");

}  // namespace Common::Quarn::Generic
