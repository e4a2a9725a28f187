#include <vector>

#include "platform/SceneObject.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/QuarnHelper.h"

namespace Common::Quarn::Utils {

void QuarnHelper::Localise(Torvane::Platform::Component& view, const Api::L10n::LocaleApi& locale) {
  // One list, reused by every call (main thread only), so handing out a pooled view allocates
  // nothing here once the list has grown to the largest view's size.
  static std::vector<Torvane::Platform::UI::Label*> labels;
  labels.clear();
  struct Collect {
    static void Walk(Torvane::Platform::SceneObject& object, std::vector<Torvane::Platform::UI::Label*>& out) {
      object.GetComponents(out);
      for (Torvane::Platform::Transform* child : object.GetTransform().Children()) Walk(child->Object(), out);
    }
  };
  Collect::Walk(view.Object(), labels);
  for (Torvane::Platform::UI::Label* label : labels) {
    // A label that names its text's key is looked up by it; any other by its object's name.
    const std::string& key = label->TextKey.empty() ? label->Object().Name() : label->TextKey;
    if (const std::string* text = locale.Get(key)) label->SetText(*text);
  }
  labels.clear();
}

}  // namespace Common::Quarn::Utils
