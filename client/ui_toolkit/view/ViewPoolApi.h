#pragma once
// The pool of view objects: one pool per view template. A view handed out is a copy of its
// template (made once) or a parked copy; a released view is deactivated, moved under the
// hidden object "ViewPool" (below the scene root), unbound and kept for the next request of
// its template. View objects are never destroyed in normal use.
//
// The root that "ViewPool" hangs under: the one set with SetRoot, else the application core's
// scene root (QuarnHelper::Root), else the object tagged "AppManager", else the object named
// "AppManager"; without any of them a release fails with "Root NOT FOUND".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Api.h"
#include "platform/ObjectRef.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Platform {
class Engine;
class Transform;
namespace Templates {
class Template;
}
}  // namespace Torvane::Platform

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Common::Quarn::Api::Pools {

using Torvane::Core::View::ViewModel;

using ViewTemplate = std::shared_ptr<const Torvane::Platform::Templates::Template>;

class ViewPoolApi : public Torvane::Core::IApi {
 public:
  explicit ViewPoolApi(Torvane::Platform::Engine& engine);
  ~ViewPoolApi() override;
  ViewPoolApi(const ViewPoolApi&) = delete;
  ViewPoolApi& operator=(const ViewPoolApi&) = delete;
  // The pool made last (list views take their item views from it); null when none lives.
  static ViewPoolApi* Current();

  // A view made from `tmpl` (a parked one first): named after the template, its texts
  // localised, placed under `parent` with the template's local position and scale, bound to
  // `model` when there is one (BindRaw: a model of another type fails), and activated when
  // `show`. A template whose root has no view component fails with "You have to add
  // BindableMono controller for " and the template's name.
  Bind::BindableMono<>& ObtainView(const ViewTemplate& tmpl, Torvane::Platform::Transform* parent, const ViewModel& model,
                                 bool enableCanvas, bool show);
  // Parks the view: inactive, under "ViewPool", unbound. Releasing a view that is parked
  // already fails with "Internal error. Trying to destroy object that is already released to
  // pool."; a view that no pool made stays parked and is not handed out again.
  void ReleaseView(Bind::BindableMono<>& view);

  void SetRoot(Torvane::Platform::Transform* root) { root_ = root; }
  // The table views' texts are localised from (none: texts stay as the templates hold them).
  static void SetLocale(const L10n::LocaleApi* locale);
  // The hidden holder (null before the first release).
  Torvane::Platform::Transform* PooledViewHolder() const;
  // Views parked for `templateName`, and copies made of it so far.
  int ParkedCount(const std::string& templateName) const;
  int MadeCount(const std::string& templateName) const;

 private:
  struct PoolOf {
    ViewTemplate Template;
    std::vector<Torvane::Platform::ObjectRef<Bind::BindableMono<>>> Parked;
    int Made = 0;
    Torvane::Platform::Vector3 RootPosition, RootScale{1, 1, 1};
  };
  void InitRoot();

  Torvane::Platform::Engine& engine_;
  std::map<std::string, PoolOf, std::less<>> _pools;
  // The pool each handed-out view came from.
  std::map<const Bind::BindableMono<>*, std::string> owner_;
  Torvane::Platform::ObjectRef<Torvane::Platform::SceneObject> _pooledViewHolder;
  Torvane::Platform::Transform* root_ = nullptr;
};

}  // namespace Common::Quarn::Api::Pools
