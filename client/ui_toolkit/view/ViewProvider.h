#pragma once
// View providers: a view id becomes a template path, the template is loaded once (templates as
// data) and cached, and view objects come from the view pool.
//
// Template path: the provider's folder followed by the id's name with every "_" read as "/"
// (`Popup_InfoPopupView` is "Templates/UI/Popup/InfoPopupView"); an id without a name becomes
// its number. The game's provider (ViewProvider) reads the UI view-template folder; the
// fallback (DefaultViewProvider) the template root above it.
#include <map>
#include <memory>
#include <string>

#include "data_keepers/IClearable.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Common::Quarn::View {

using Torvane::Core::View::ViewModel;

template <class T>
class IViewProvider : public Common::IClearable {
 public:
  virtual void Prepare() = 0;
  virtual Bind::BindableMono<>& GetView(T id, Torvane::Platform::Transform* parent, const ViewModel& model) = 0;
  virtual void ReleaseView(Bind::BindableMono<>& view) = 0;
};

namespace Detail {
// The template at `path`, or "Unable to resolve view: <path>" when there is no such file. A
// template that exists but is broken fails with the template store's message.
Api::Pools::ViewTemplate LoadViewTemplate(Torvane::Platform::Templates::TemplateStore& store, const std::string& path);
std::string ResolvePath(std::string& builder, std::string_view prefix, const char* name, long long number);
}  // namespace Detail

template <class K>
class TemplateViewProvider : public IViewProvider<K> {
 public:
  TemplateViewProvider(std::string pathPrefix, Api::Pools::ViewPoolApi& pool, Torvane::Platform::Templates::TemplateStore& store)
      : PathPrefix(std::move(pathPrefix)), _poolApi(pool), store_(store) {
    builder_.reserve(100);
  }

  const std::string PathPrefix;

  void Prepare() override {}
  std::string ResolvePath(K id) {
    return Detail::ResolvePath(builder_, PathPrefix, ViewTypeName(id), static_cast<long long>(id));
  }
  const Api::Pools::ViewTemplate& Template(K id) {
    std::string path = ResolvePath(id);
    auto it = cache_.find(path);
    if (it == cache_.end()) it = cache_.emplace(path, Detail::LoadViewTemplate(store_, path)).first;
    return it->second;
  }
  Bind::BindableMono<>& GetView(K id, Torvane::Platform::Transform* parent, const ViewModel& model) override {
    return _poolApi.ObtainView(Template(id), parent, model, false, true);
  }
  void ReleaseView(Bind::BindableMono<>& view) override { _poolApi.ReleaseView(view); }
  void Clear() override { cache_.clear(); }
  std::size_t CachedCount() const { return cache_.size(); }

 private:
  Api::Pools::ViewPoolApi& _poolApi;
  Torvane::Platform::Templates::TemplateStore& store_;
  std::string builder_;
  std::map<std::string, Api::Pools::ViewTemplate, std::less<>> cache_;
};

// The folder of the game's view templates, and the template root above it.
inline constexpr std::string_view UiTemplateFolder = "Templates/UI/";
inline constexpr std::string_view TemplateRootFolder = "Templates/";

template <class K>
class ViewProvider final : public TemplateViewProvider<K> {
 public:
  ViewProvider(Api::Pools::ViewPoolApi& pool, Torvane::Platform::Templates::TemplateStore& store)
      : TemplateViewProvider<K>(std::string(UiTemplateFolder), pool, store) {}
};
template <class K>
class DefaultViewProvider final : public TemplateViewProvider<K> {
 public:
  DefaultViewProvider(Api::Pools::ViewPoolApi& pool, Torvane::Platform::Templates::TemplateStore& store)
      : TemplateViewProvider<K>(std::string(TemplateRootFolder), pool, store) {}
};

}  // namespace Common::Quarn::View
