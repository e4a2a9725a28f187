/*
 * Shows a popup's buttons from a list of ButtonInfo records; the adapter base does all the work,
 * and the class only fixes the pairing of the record type with PopupButtonView, which handles the
 * click and its action.
 */
#pragma once
#include <memory>
#include "data_keepers/Holder.h"
#include "platform/Component.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/PopupButtonView.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Generic {

namespace T = Torvane::Platform::Templates;
using Torvane::Core::View::ButtonInfo;

class PopupButtonsList final : public Bind::ObsListAdapter<std::shared_ptr<ButtonInfo>, PopupButtonView> {};

}  // namespace Common::Quarn::Generic
