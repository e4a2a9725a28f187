#include "match_popups/NumbersScrollView.h"

#include <algorithm>

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/meta_types/MetaReward.h"
#include "model/settings/UnitAttribute.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_templates/Template.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/animation/AnimationHelper.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::RewardContainers::ChestType;

// ---- a list of numbers ----

void NumbersScrollElementView::OnBind() { SetText(text, std::to_string(Model())); }

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
NumbersScrollElementView::NumbersScrollElementView() = default;
NumbersScrollElementView::~NumbersScrollElementView() = default;
NumbersScrollView::NumbersScrollView() = default;
NumbersScrollView::~NumbersScrollView() = default;

}  // namespace Torvane::Quarn::View::Popups
