#pragma once
// The text side of the shared view helpers: rich-text colour, size and sprite tags, texts of keys
// built from names ("TXT_" + NAME [+ "_DESCRIPTION"]) and the duration text of the menu timers.
// The look-ups use the registry's localisation service; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/Events.h"

#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/CrateTypeEnum.h"
#include "platform/Color.h"
#include "platform_ui/Sprite.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Torvane::Platform {
class SceneObject;
class Component;
class Transform;
namespace UI {
class RectTransform;
}
}

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Torvane::Core {
class Task;
}

namespace Torvane::CommonsEntity::GameSettings {
class TableRangedAttribute;
namespace Units {
class UnitsGameSettings;
}
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
class UnitAttribute;
class PlayerId;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CommonsEntity::MetaGame {
class UnitsLevelEntity;
}

namespace Torvane::Quarn::View::Shared {
class IconsHolder;
class ChestIconHolder;
class RewardItemViewExtension;
}  // namespace Torvane::Quarn::View::Shared

namespace Common::Quarn::Utils {

class ViewsUtils {
 public:
  ViewsUtils() = delete;

  static constexpr std::string_view LOCALIZING_PREFIX = "TXT_";
  static constexpr std::string_view LOCALIZING_PREFIX_TECH = "TXT_TECH_";
  static constexpr std::string_view LOCALIZING_DESCRIPTION_POSTFIX = "_DESCRIPTION";
  static constexpr std::string_view TEMPLATE_RANGE_VALUES = "{0} - {1}";

  // "<color=#RRGGBBAA>": each channel clamped to [0, 1], times 255, rounded to the nearest.
  static std::string GetColoredPrefixString(const Torvane::Platform::Color& color);
  static std::string_view GetColoredPostfixString() { return "</color>"; }
  static std::string GetColoredString(std::string_view text, const Torvane::Platform::Color& color);
  static std::string GetTextWithDefinedSize(std::string_view text, int size);

  static std::string_view GetCoinSprite() { return "<sprite name=\"coin\">"; }
  static std::string_view GetGemSprite() { return "<sprite name=\"gems\">"; }
  static std::string_view GetSummonTokenSprite() { return "<sprite name=\"summon\">"; }
  static std::string_view GetHealthSprite() { return "<sprite name=\"health\">"; }
  static std::string_view GetUnitSlotEmptySprite() { return "<sprite name=\"unitslot\">"; }
  static std::string_view GetUnitSlotFullSprite() { return "<sprite name=\"unitslot_filled\">"; }
  static std::string_view GetCornSprite() { return "<sprite name=\"corn\">"; }
  static std::string_view GetGoldBarsSprite() { return "<sprite name=\"gold_bars\">"; }
  static std::string_view GetHammerSprite() { return "<sprite name=\"hammers\">"; }

  // The texts of "TXT_" + NAME, "TXT_" + NAME + "_DESCRIPTION" and "TXT_TECH_" + NAME +
  // "_DESCRIPTION" (the name upper-cased); null when the table has none.
  static const std::string* GetLocalizedValue(std::string_view name);
  static const std::string* GetLocalizedValueDescription(std::string_view name);
  static const std::string* GetLocalizedTechValueDescription(std::string_view name);

  // The purchase line of a crate kind; the empty text for a kind without one.
  static std::string GetCrateDescription(Torvane::CommonsEntity::RewardContainers::CrateTypeEnum crate);
  // "0 - 0" without an attribute, the value when both ends agree, else "min - max".
  static std::string GetFormattedRangeValuesText(const Torvane::CommonsEntity::GameSettings::TableRangedAttribute* range);

  // The name of a reward item's kind ("Gems"; a unit shard's rarity); the empty text for a
  // chest, a crate or a rating.
  static std::string GetLocalizedRewardValue(const Torvane::Quarn::View::Shared::RewardItem& item);
  // The empty text for None; a value outside the rarities fails (std::out_of_range naming it).
  static std::string GetLocalizedShardValue(Torvane::Quarn::View::Shared::ShardType shard);
  // The title, icon and shop event of a reward item, by the shared reward-item look-ups.
  static std::string GetRewardTitle(const Torvane::Quarn::View::Shared::RewardItem& item);
  static Torvane::Platform::UI::SpriteRef GetRewardIcon(const Torvane::Quarn::View::Shared::IconsHolder& iconsHolder,
                                                        const Torvane::Quarn::View::Shared::ChestIconHolder& chestIconHolder,
                                                        const Torvane::Quarn::View::Shared::RewardItem& item);
  static Torvane::Quarn::View::Shared::ShopEventType GetShopEventForReward(const Torvane::Quarn::View::Shared::RewardItem& item);

  // A display-only unit of the kind a boat carries: its kind, its attributes at the player's
  // level of it, the player as owner; it belongs to no match.
  static std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> GetUnitInBoat(
      const Torvane::CommonsEntity::CoreGame::Unit& boat, const Torvane::CommonsEntity::GameSettings::Units::UnitsGameSettings& units,
      const Torvane::CommonsEntity::MetaGame::UnitsLevelEntity& levels, const Torvane::CommonsEntity::CoreGame::PlayerId& user);
  // The player's stored level of the kind (0 without one) plus 1.
  static int GetDisplayingUnitLevel(Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type,
                                    const Torvane::CommonsEntity::MetaGame::UnitsLevelEntity& levels);
  // The naval icon for a ship, else the icon of the unit's class.
  static Torvane::Platform::UI::SpriteRef GetUnitClassIcon(const Torvane::Quarn::View::Shared::IconsHolder& iconsHolder,
                                                           const Torvane::CommonsEntity::CoreGame::UnitAttribute& attribute);
  static Torvane::Platform::UI::SpriteRef GetUnitClassIcon(const Torvane::Quarn::View::Shared::IconsHolder& iconsHolder,
                                                           Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type,
                                                           const Torvane::CommonsEntity::GameSettings::Units::UnitsGameSettings& units,
                                                           const Torvane::CommonsEntity::MetaGame::UnitsLevelEntity& levels);

  // The shared duration formatter's text ("1d 2h").
  static std::string GetFormattedTimeFromSeconds(double seconds);

  // The click hub every bound button click passes through (after the click gate): the
  // analytics hook gets the click label, the listeners the object, then the default click
  // sound plays when asked for and installed.
  static inline Common::DataKeepers::Events<Torvane::Platform::SceneObject*> OnClickListeners;
  static inline std::function<void(const std::string&)> OnClickAnalitics;
  static void OnButtonClick(Torvane::Platform::SceneObject& object, bool withDefaultSound = true);
  // The object's name (never the text it shows, which may be a player's).
  static std::string ClickLabel(const Torvane::Platform::SceneObject& object);
  // Every descendant after its own descendants, children in order, and the parent last.
  static std::vector<Torvane::Platform::SceneObject*> ChildrenAsList(Torvane::Platform::SceneObject& parent,
                                                                     bool includeParent = true);

  // Scene-object helpers of the views.
  static void SetActive(Torvane::Platform::Component& component, bool active);
  // False for no component; else whether its object is itself active.
  static bool IsActiveSelf(const Torvane::Platform::Component* component);
  // The component's rectangle (null when its object has none), and a transform's.
  static Torvane::Platform::UI::RectTransform* GetRect(const Torvane::Platform::Component& component);
  static Torvane::Platform::UI::RectTransform* GetRect(const Torvane::Platform::Transform& transform);
  // Destroys every child's object, last child first: at the end of the frame, or at once.
  static void DestroyChildren(Torvane::Platform::Transform& parent);
  static void DestroyChildrenImmediate(Torvane::Platform::Transform& parent);

  // A null task does nothing; otherwise the task is cancelled at the main thread's next tick
  // (ThreadsApi::RunNextTime, or `runNextTime` when given), not now. The deferred cancel acts
  // on that task only, and only while it is still scheduled: one that has run to its end by
  // then is left alone.
  static void CancelTask(const std::shared_ptr<Torvane::Core::Task>& task);
  static void CancelTask(const std::shared_ptr<Torvane::Core::Task>& task,
                         const std::function<void(std::function<void()>)>& runNextTime);
  // Whether the object is a view template asset rather than an object of a loaded scene: its
  // scene has no root objects. Templates here are data (platform_templates), and every scene
  // object lives in its engine's scene, so a live object never is one.
  static bool IsTemplate(const Torvane::Platform::SceneObject& object);
  static bool IsTemplate(const Torvane::Platform::Component& component);

  // The localisation service the helpers use (the registry's until set; tests set their own).
  static const Api::L10n::LocaleApi& Locale();
  static void SetLocale(const Api::L10n::LocaleApi* locale);
};

}  // namespace Common::Quarn::Utils
