#pragma once
// A model-bound object: Bind attaches it to a model (OnBind adds listeners through BindEvents,
// BindEnumEvents and BindBindable, each registering its removal), Unbind runs every registered
// removal, then OnUnbind, and forgets the model. Bind and Unbind from inside OnBind, OnUnbind or
// an unbind action of the same bindable, and Bind of a null model, fail with "Something went
// wrong".
//
// A failure inside Bind or Unbind does not leave the bindable stuck in a passing state: when
// OnBind throws, the removals registered so far run and the bindable is Unbound again; when an
// unbind action or OnUnbind throws, the bindable still ends Unbound with its unbind list empty.
// An unbind action that throws keeps neither the later actions nor OnUnbind from running. The
// (first) exception then goes on to the caller.
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "data_keepers/BindableState.h"
#include "data_keepers/Events.h"
#include "data_keepers/ValidateCondition.h"

namespace Common::Bind {

template <class T>
class IBindable {
 public:
  virtual ~IBindable() = default;
  virtual bool IsBound() const = 0;
  virtual void Bind(T model) = 0;
  virtual T GetModel() const = 0;
  virtual void Unbind() = 0;
};

namespace Detail {
template <class T>
bool IsNullModel(const T& model) {
  if constexpr (requires { model == nullptr; }) {
    return model == nullptr;
  } else {
    return false;
  }
}
}  // namespace Detail

template <class T>
class Bindable : public IBindable<T> {
 public:
  Bindable() = default;
  Bindable(const Bindable&) = delete;
  Bindable& operator=(const Bindable&) = delete;
  ~Bindable() override = default;

  Common::Bind::BindableState BindableState = Common::Bind::BindableState::Unbound;
  T Model{};
  // What Unbind runs, in registration order.
  std::vector<std::function<void()>> UnbindActions;

  bool IsBound() const override { return BindableState == Common::Bind::BindableState::Bound; }
  bool IsBinding() const { return BindableState == Common::Bind::BindableState::Binding; }
  bool IsBoundOrBinding() const { return IsBound() || IsBinding(); }
  T GetModel() const override { return Model; }

  void Bind(T model) override {
    using Common::Utils::ValidateCondition;
    ValidateCondition::ThrowExceprtionIfFalse(!Detail::IsNullModel(model), "Something went wrong");
    ValidateCondition::ThrowExceprtionIfFalse(!Extensions::IsTemporal(BindableState), "Something went wrong");
    Unbind();
    BindableState = Common::Bind::BindableState::Binding;
    Model = std::move(model);
    try {
      OnBind();
    } catch (...) {
      RunUnbindActions();
      BindableState = Common::Bind::BindableState::Unbound;
      Model = T{};
      throw;
    }
    BindableState = Common::Bind::BindableState::Bound;
  }

  void Unbind() override {
    Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(!Extensions::IsTemporal(BindableState),
                                                            "Something went wrong");
    if (BindableState != Common::Bind::BindableState::Bound) return;
    BindableState = Common::Bind::BindableState::Unbinding;
    struct Finish {
      Bindable& Self;
      ~Finish() {
        Self.UnbindActions.clear();
        Self.BindableState = Common::Bind::BindableState::Unbound;
        Self.Model = T{};
      }
    } finish{*this};
    std::exception_ptr failure;
    try {
      RunUnbindActions();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      // OnUnbind still runs; the action's failure is the one that goes on.
      try {
        OnUnbind();
      } catch (...) {
      }
      std::rethrow_exception(failure);
    }
    OnUnbind();
  }

  // Binds a child bindable to `model` for as long as this one stays bound; a null model
  // unbinds the child and registers nothing.
  template <class M>
  void BindBindable(M model, IBindable<M>& view) {
    if (Detail::IsNullModel(model)) {
      view.Unbind();
      return;
    }
    view.Bind(std::move(model));
    IBindable<M>* child = &view;
    UnbindActions.push_back([child] { child->Unbind(); });
  }

  // Adds the listener to a two-argument channel and registers its removal.
  template <class E, class P>
  void BindEnumEvents(Common::DataKeepers::Events<E, P>& events,
                      const typename Common::DataKeepers::Events<E, P>::Listener& action) {
    const Common::DataKeepers::ListenerKey key = events.AddListener(action);
    auto* channel = &events;
    UnbindActions.push_back([channel, key] { channel->RemoveListener(key); });
  }

  // Adds the listener to a one-argument channel and registers its removal.
  template <class E>
  void BindEvents(Common::DataKeepers::Events<E>& events, const typename Common::DataKeepers::Events<E>::Listener& action) {
    const Common::DataKeepers::ListenerKey key = events.AddListener(action);
    auto* channel = &events;
    UnbindActions.push_back([channel, key] { channel->RemoveListener(key); });
  }

 protected:
  virtual void OnBind() {}
  virtual void OnUnbind() {}

 private:
  // Runs the actions registered before this call; actions that they register are dropped. An
  // action that throws does not keep the later ones from running: the first failure is thrown
  // again once all have run.
  void RunUnbindActions() {
    std::vector<std::function<void()>> actions = std::move(UnbindActions);
    UnbindActions.clear();
    std::exception_ptr failure;
    for (const auto& action : actions) {
      try {
        action();
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    UnbindActions.clear();
    if (failure) std::rethrow_exception(failure);
  }
};

}  // namespace Common::Bind
