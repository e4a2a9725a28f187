/*
 * Fills in the holder and item template of a list view from its stored fields, loading the
 * templates through one store shared by all callers.
 */
#include "ui_toolkit/generic/GenericViews.h"

#include <algorithm>
#include <utility>
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform_ui/Image.h"
#include "platform/Routine.h"
#include "ui_toolkit/generic/LoadingDots.h"
#include "ui_toolkit/utils/RoutineAttributes.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Common::Quarn::Generic {

T::TemplateStore& ItemTemplates() {
  static T::TemplateStore store;
  return store;
}

// An unresolved holder link or an empty prefab name leaves the view's current value as it was.
void ConnectList(Torvane::Platform::Transform*& holder, Api::Pools::ViewTemplate& prefab, const ListFields& fields,
                 const T::TemplateLinks& links) {
  if (auto* object = links.Object(fields.Holder)) holder = &object->GetTransform();
  if (!fields.ViewPrefab.empty()) prefab = ItemTemplates().Load(fields.ViewPrefab);
}

}  // namespace Common::Quarn::Generic
