#pragma once
// The game's view provider: a view whose template exists comes from the template (pooled, as
// the toolkit's provider makes it); a view still to come (its template not written yet) is an
// empty stand-in that takes any model, so the flow around it goes on. The first stand-in of each
// type is logged once; the game flow reads `IsStandIn` to put its own small choice in its place.
#include <filesystem>
#include <set>

#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"

namespace Torvane::Apps::Game {

class StandInViewProvider final : public Common::Quarn::View::IViewProvider<Core::View::ViewType> {
 public:
  using ViewType = Core::View::ViewType;
  StandInViewProvider(Common::Quarn::Api::Pools::ViewPoolApi& pool, Platform::Templates::TemplateStore& store)
      : inner_(pool, store) {}

  void Prepare() override { inner_.Prepare(); }
  void Clear() override { inner_.Clear(); }
  Common::Quarn::Bind::BindableMono<>& GetView(ViewType id, Platform::Transform* parent,
                                               const Core::View::ViewModel& model) override;
  void ReleaseView(Common::Quarn::Bind::BindableMono<>& view) override;

  // Whether `id` has no template and is shown as a stand-in.
  bool IsStandIn(ViewType id);
  // The types shown as stand-ins so far.
  const std::set<ViewType>& StandInsShown() const { return shown_; }

 private:
  Common::Quarn::View::ViewProvider<ViewType> inner_;
  std::set<ViewType> shown_;
};

}  // namespace Torvane::Apps::Game
