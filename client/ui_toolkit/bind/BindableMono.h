#pragma once
// The base of every view: an engine component that shows one model and follows its changes.
//
// `BindableMono` is the form in which the view manager, the view providers and the view pool
// handle views (an untyped model, the canvases, the back action). `BindableMono<T>` is the base
// of every view class: it forwards binding to an inner `Bindable<T>` (data_keepers), so Bind
// unbinds first (also for the very model already bound), stores the model and runs OnBind, and
// Unbind runs every unbind action in registration order, then OnUnbind (the model is still
// readable there), then forgets the model. A failure inside OnBind, an unbind action or OnUnbind
// passes on to the caller and leaves the view Unbound with its unbind list empty, so it can be
// bound again.
//
// The binding operations (BindText .. BindDictEvent) subscribe to a model's holders, lists,
// dictionaries and channels or to the view's own controls, and each registers exactly one
// removal, so a view keeps no subscription once unbound. They are meant for OnBind; called at
// another time, what they add stays until the next unbind.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/TypeName.h"
#include "data_keepers/Bindable.h"
#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/ResourceAdapter.h"
#include "data_keepers/SecretIntHolder.h"
#include "data_keepers/ToText.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Dropdown.h"
#include "platform_ui/InputField.h"
#include "platform_ui/Label.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Common::Quarn::Bind {

using Torvane::Core::View::ViewModel;
using CanvasList = std::vector<Torvane::Platform::UI::Canvas*>;

// `BindableMono<>` (T = void) is the untyped base; `BindableMono<T>` the base of every view.
template <class T = void>
class BindableMono;

template <>
class BindableMono<void> : public Torvane::Platform::Component {
 public:
  virtual ViewModel GetModelRaw() const = 0;
  // Binds an untyped model; a model that is none or of another type than the view's fails with
  // "Invalid model, expected {0}, but received {1}".
  virtual void BindRaw(const ViewModel& model) = 0;
  virtual void Unbind() = 0;
  virtual Common::Bind::BindableState GetBindableState() const = 0;
  // The canvases that show the view: its own object's canvas, else those of its direct
  // children in child order. Looked up once and kept for the view's life.
  virtual const CanvasList& GetCanvases() = 0;
  // The device back action; true when the view handled it.
  virtual bool HandleBack() = 0;
  // A model to show the view with in tools and checks (a default-made one unless the view
  // offers a richer sample); none when the model type cannot be made.
  virtual ViewModel SampleModel() const = 0;
  // Adds the names of the links the view needs that its template left empty.
  virtual void MissingReferences(std::vector<std::string>& /*out*/) const {}

 protected:
  virtual void OnBind() = 0;
  virtual void OnUnbind() = 0;
  template <class T>
  friend class BindableForMono;
};

// The inner bindable of a view: its hooks run the view's own.
template <class T>
class BindableForMono final : public Common::Bind::Bindable<T> {
 public:
  explicit BindableForMono(BindableMono<>& owner) : Owner(owner) {}
  BindableMono<>& Owner;

 protected:
  void OnBind() override { Owner.OnBind(); }
  void OnUnbind() override { Owner.OnUnbind(); }
};

namespace Detail {
template <class T>
struct SharedRecord : std::false_type {};
template <class R>
struct SharedRecord<std::shared_ptr<R>> : std::true_type {
  using Type = R;
};

// "Invalid model, expected {0}, but received {1}".
[[noreturn]] void ThrowInvalidModel(std::type_index expected, const ViewModel& received);
const CanvasList& FindCanvases(Torvane::Platform::SceneObject& object, std::optional<CanvasList>& cache);
}  // namespace Detail

template <class T>
class BindableMono : public BindableMono<void>, public Common::Bind::IBindable<T> {
 public:
  BindableMono() = default;

  // The model (the default value when unbound).
  const T& Model() const { return _bindable.Model; }
  T GetModel() const override { return _bindable.Model; }
  ViewModel GetModelRaw() const override {
    if constexpr (Detail::SharedRecord<T>::value) {
      return ViewModel(_bindable.Model);
    } else {
      return ViewModel::Value(_bindable.Model);
    }
  }
  Common::Bind::BindableState GetBindableState() const override { return _bindable.BindableState; }
  bool IsBound() const override { return _bindable.IsBound(); }
  bool IsBinding() const { return _bindable.IsBinding(); }

  void Bind(T model) override { _bindable.Bind(std::move(model)); }
  void BindRaw(const ViewModel& model) override {
    if constexpr (Detail::SharedRecord<T>::value) {
      using R = typename Detail::SharedRecord<T>::Type;
      auto record = model.template Record<R>();
      if (!record) Detail::ThrowInvalidModel(typeid(R), model);
      Bind(std::move(record));
    } else {
      const T* value = model.template ValueOf<T>();
      if (value == nullptr) Detail::ThrowInvalidModel(typeid(T), model);
      Bind(*value);
    }
  }
  void Unbind() override { _bindable.Unbind(); }

  const CanvasList& GetCanvases() override { return Detail::FindCanvases(Object(), canvasCache_); }
  bool HandleBack() override { return false; }
  ViewModel SampleModel() const override {
    if constexpr (Detail::SharedRecord<T>::value) {
      using R = typename Detail::SharedRecord<T>::Type;
      if constexpr (std::is_default_constructible_v<R>) return ViewModel(std::make_shared<R>());
      return nullptr;
    } else {
      return ViewModel::Value(T{});
    }
  }
  // The close button's action: the same path as the back action.
  virtual void DefaultAction() { HandleBack(); }

 protected:
  void OnBind() override {}
  void OnUnbind() override {}
  // A view destroyed while still bound (its parent taken down with it) lets go of its model
  // first, so that no listener it left on a longer-lived model or event calls it once freed. At
  // the engine's shutdown everything goes at once and nothing is unbound. A view that has its
  // own OnDestroy calls this one first.
  void OnDestroy() override {
    if (_bindable.IsBound() && !Host().IsShutDown()) _bindable.Unbind();
  }

 public:
  // ---- binding operations ----

  // The label shows the holder's value (or `transformer()`), now and on every change.
  template <class TV>
  void BindText(Common::DataKeepers::Holder<TV>* holder, Torvane::Platform::UI::Label* view,
                std::function<std::string()> transformer = nullptr) {
    if (view == nullptr) return;
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(holder == nullptr, "Something went wrong");
    Torvane::Platform::ObjectRef<Torvane::Platform::UI::Label> label(view);
    auto show = [label, transformer](const TV& value) {
      if (auto* l = label.Get()) l->SetText(transformer ? transformer() : Common::DataKeepers::ToText(value));
    };
    const auto key = holder->AddListener(
        [show](Common::DataKeepers::Holder<TV>&, const TV& value, const TV&) { show(value); });
    show(holder->Get());
    AddUnbind([holder, key] { holder->RemoveListener(key); });
  }
  // The label shows the resource's shown amount in decimal (or `transformer()`).
  template <class TT, class TR>
  void BindText(Common::DataKeepers::ResourceAdapter<TT, TR>* holder, Torvane::Platform::UI::Label* view,
                std::function<std::string()> transformer = nullptr) {
    if (view == nullptr) return;
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(holder == nullptr, "Something went wrong");
    Torvane::Platform::ObjectRef<Torvane::Platform::UI::Label> label(view);
    const auto key = holder->AddViewListener(
        [label, transformer](const TT&, int value, int) {
          if (auto* l = label.Get()) l->SetText(transformer ? transformer() : std::to_string(value));
        },
        true);
    AddUnbind([holder, key] { holder->RemoveViewListener(key); });
  }

  // A button's click through the click gate: the tutorial's over-click hook alone when one is
  // installed, else the click hub (label, listeners, sound) and the action.
  void BindClick(Torvane::Platform::UI::Button* button, std::function<void()> action, bool withDefaultSound = true) {
    if (button == nullptr) return;
    Torvane::Platform::ObjectRef<Torvane::Platform::UI::Button> ref(button);
    const auto key = button->OnClick.AddListener([ref, action = std::move(action), withDefaultSound] {
      if (auto* b = ref.Get())
        Torvane::Quarn::Game::Interaction::PointerOverUiChecker::HandleButtonClick(b->Object(), withDefaultSound,
                                                                                  action);
    });
    AddUnbind([ref, key] {
      if (auto* b = ref.Get()) b->OnClick.RemoveListener(key);
    });
  }
  // A button's click with a context: reported to the hub, then the action; no gate.
  template <class C>
  void BindClick(Torvane::Platform::UI::Button* button, std::function<void(const C&)> action, C context,
                 bool withDefaultSound = true) {
    if (button == nullptr) return;
    Torvane::Platform::ObjectRef<Torvane::Platform::UI::Button> ref(button);
    const auto key = button->OnClick.AddListener([ref, action = std::move(action), context, withDefaultSound] {
      if (auto* b = ref.Get()) Common::Quarn::Utils::ViewsUtils::OnButtonClick(b->Object(), withDefaultSound);
      if (action) action(context);
    });
    AddUnbind([ref, key] {
      if (auto* b = ref.Get()) b->OnClick.RemoveListener(key);
    });
  }
  // A toggle: a click is reported when it turns on; the action hears every change.
  void BindClick(Torvane::Platform::UI::Toggle* toggle, std::function<void(bool)> action, bool withDefaultSound = true) {
    BindToggleChange(toggle, [action = std::move(action)](bool on) {
      if (action) action(on);
    }, true, withDefaultSound);
  }
  template <class C>
  void BindClick(Torvane::Platform::UI::Toggle* toggle, std::function<void(bool, const C&)> action, C context,
                 bool withDefaultSound = true) {
    BindToggleChange(toggle, [action = std::move(action), context](bool on) {
      if (action) action(on, context);
    }, true, withDefaultSound);
  }
  // The toggle's changes reach `action` alone: no click report, no sound.
  void BindToggle(Torvane::Platform::UI::Toggle* toggle, std::function<void(bool)> action) {
    BindToggleChange(toggle, std::move(action), false, false);
  }
  // The text of a field when its editing ends.
  void BindTextEdit(Torvane::Platform::UI::InputField* inputField, std::function<void(const std::string&)> action) {
    if (inputField == nullptr) return;
    Torvane::Platform::ObjectRef<Torvane::Platform::UI::InputField> ref(inputField);
    const auto key = inputField->OnEndEdit.AddListener([action = std::move(action)](const std::string& text) {
      if (action) action(text);
    });
    AddUnbind([ref, key] {
      if (auto* f = ref.Get()) f->OnEndEdit.RemoveListener(key);
    });
  }
  // Fills the options once with the values' text forms and selects the (last) one whose text is
  // that of `selectedRow`; nothing is subscribed.
  template <class V>
  static void BindDropdown(Torvane::Platform::UI::Dropdown& dropdown, const std::vector<V>& presetsList,
                           const V& selectedRow) {
    const int previous = dropdown.Value();  // the engine's dropdown forgets it when cleared
    dropdown.ClearOptions();
    const std::string selected = Common::DataKeepers::ToText(selectedRow);
    std::vector<std::string> options;
    options.reserve(presetsList.size());
    int chosen = -1;
    for (std::size_t i = 0; i < presetsList.size(); ++i) {
      options.push_back(Common::DataKeepers::ToText(presetsList[i]));
      if (options.back() == selected) chosen = static_cast<int>(i);
    }
    dropdown.AddOptions(options);
    dropdown.SetValueWithoutNotify(chosen >= 0 ? chosen : previous);
  }
  // Binds a child view for as long as this view stays bound; a null record model unbinds it.
  template <class M>
  void BindBindable(M model, Common::Bind::IBindable<M>* view) {
    if (view == nullptr) return;
    _bindable.BindBindable(std::move(model), *view);
  }
  template <class E, class P>
  void BindEnumEvent(Common::DataKeepers::Events<E, P>& events,
                     const typename Common::DataKeepers::Events<E, P>::Listener& action) {
    _bindable.BindEnumEvents(events, action);
  }
  template <class E>
  void BindEvent(Common::DataKeepers::Events<E>& events, const typename Common::DataKeepers::Events<E>::Listener& action) {
    _bindable.BindEvents(events, action);
  }
  // With `notify` the action hears the current value at once, as both new and old value.
  template <class TV>
  void BindHolderEvent(Common::DataKeepers::Holder<TV>* holder,
                       const typename Common::DataKeepers::Holder<TV>::Listener& action, bool notify = false) {
    if (holder == nullptr) return;
    const auto key = holder->AddListener(action, notify);
    AddUnbind([holder, key] { holder->RemoveListener(key); });
  }
  template <class TV>
  void BindHolderEventNotify(Common::DataKeepers::Holder<TV>* holder,
                             const typename Common::DataKeepers::Holder<TV>::Listener& action) {
    BindHolderEvent(holder, action, true);
  }
  void BindSecretHolderEvent(Common::DataKeepers::SecretIntHolder* holder,
                             const Common::DataKeepers::SecretIntHolder::Listener& action, bool notify = false) {
    if (holder == nullptr) return;
    const auto key = holder->AddListener(action, notify);
    AddUnbind([holder, key] { holder->RemoveListener(key); });
  }
  // With `notify` the action hears AddAfter for every element, in index order.
  template <class TI>
  void BindListEvent(Common::DataKeepers::ObsList<TI>* list,
                     const typename Common::DataKeepers::ObsList<TI>::Listener& action, bool notify = false) {
    if (list == nullptr) return;
    const auto key = list->AddListener(action, notify);
    AddUnbind([list, key] { list->RemoveListener(key); });
  }
  template <class TK, class TV>
  void BindDictEvent(Common::DataKeepers::ObsDictionary<TK, TV>* dict,
                     const typename Common::DataKeepers::ObsDictionary<TK, TV>::Listener& action, bool notify = false) {
    if (dict == nullptr) return;
    const auto key = dict->AddListener(action, notify);
    AddUnbind([dict, key] { dict->RemoveListener(key); });
  }
  // With `notify` the action hears one AddAfter for `key` (its value, or the default value when
  // absent); later it hears every change of the dictionary.
  template <class TK, class TV>
  void BindDictEvent(Common::DataKeepers::ObsDictionary<TK, TV>* dict, const TK& key,
                     const typename Common::DataKeepers::ObsDictionary<TK, TV>::Listener& action, bool notify = false) {
    if (dict == nullptr) return;
    const auto k = dict->AddListener(action, key, notify);
    AddUnbind([dict, k] { dict->RemoveListener(k); });
  }

  // Adds `name` to `out` when `link` is null (for MissingReferences).
  template <class P>
  static void Require(const P* link, const char* name, std::vector<std::string>& out) {
    if (link == nullptr) out.emplace_back(name);
  }
  // Registers an action that the next unbind runs.
  void AddUnbind(std::function<void()> action) { _bindable.UnbindActions.push_back(std::move(action)); }

 private:
  void BindToggleChange(Torvane::Platform::UI::Toggle* toggle, std::function<void(bool)> action, bool report,
                        bool withDefaultSound) {
    if (toggle == nullptr) return;
    Torvane::Platform::ObjectRef<Torvane::Platform::UI::Toggle> ref(toggle);
    const auto key = toggle->OnValueChanged.AddListener([ref, action = std::move(action), report, withDefaultSound](bool on) {
      if (report && on) {
        if (auto* t = ref.Get()) Common::Quarn::Utils::ViewsUtils::OnButtonClick(t->Object(), withDefaultSound);
      }
      if (action) action(on);
    });
    AddUnbind([ref, key] {
      if (auto* t = ref.Get()) t->OnValueChanged.RemoveListener(key);
    });
  }

  BindableForMono<T> _bindable{*this};
  std::optional<CanvasList> canvasCache_;
};

// A view that is also told when the screen orientation changes (while the device's automatic
// rotation is on), and once at every bind with the orientation in force as both values.
template <class T>
class OrientatedBindableMono : public BindableMono<T> {
 public:
  using Orientation = Torvane::Platform::ScreenOrientation;

  void BindRaw(const ViewModel& model) override {
    BindableMono<T>::BindRaw(model);
    const Orientation now = CurrentOrientation();
    OnOrientationChanged(now, now);
  }
  void Update() override {
    if (!IsDeviceAutoRotationIsOn()) return;
    const Orientation now = CurrentOrientation();
    if (now == screenOrientation) return;
    const Orientation old = screenOrientation;
    screenOrientation = now;
    OnOrientationChanged(now, old);
  }
  virtual void OnOrientationChanged(Orientation /*newOrientation*/, Orientation /*oldOrientation*/) {}

  // The operating system's automatic-rotation setting, as the host reports it.
  bool IsDeviceAutoRotationIsOn() const { return this->Host().GetScreen().AutoRotation; }

 protected:
  Orientation CurrentOrientation() const { return this->Host().GetScreen().Orientation; }
  Orientation screenOrientation = Orientation::Unknown;
};

}  // namespace Common::Quarn::Bind
