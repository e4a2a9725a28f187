#pragma once
// An empty view that takes any model: what a view provider shows for a view whose template is
// not written yet, so the flow around it goes on (hidden and released like any other view).
#include "ui_toolkit/bind/BindableMono.h"

namespace Common::Quarn::View {

class StandInView final : public Bind::BindableMono<> {
 public:
  Torvane::Core::View::ViewModel GetModelRaw() const override { return model_; }
  void BindRaw(const Torvane::Core::View::ViewModel& model) override {
    model_ = model;
    state_ = Common::Bind::BindableState::Bound;
  }
  void Unbind() override {
    model_ = nullptr;
    state_ = Common::Bind::BindableState::Unbound;
  }
  Common::Bind::BindableState GetBindableState() const override { return state_; }
  const Bind::CanvasList& GetCanvases() override { return canvases_; }
  bool HandleBack() override { return false; }
  Torvane::Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override {}
  void OnUnbind() override {}

 private:
  Torvane::Core::View::ViewModel model_;
  Common::Bind::BindableState state_ = Common::Bind::BindableState::Unbound;
  Bind::CanvasList canvases_;
};

}  // namespace Common::Quarn::View
