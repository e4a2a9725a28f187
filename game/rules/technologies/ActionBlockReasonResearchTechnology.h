/*
 * Pairs two 32-bit enums with registered names: ResearchTechnologyRules::Validate reports the
 * first as its verdict on a research attempt, and GetTechnologyStatus returns the second for a
 * technology's place on the tree.
 */
#pragma once
// Why a player may not research a technology (None: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules::Technology {

enum class ActionBlockReasonResearchTechnology : std::int32_t {
  None = 0,
  NotEnoughCoin = 1,
  AlreadyExists = 2,
  // The unlock conditions fail; an unresearched parent alone does not cause this when the
  // additional conditions hold.
  NotParentTechnology = 3,
  NoMetaTechnology = 4,
  // Given when the technology has no settings row.
  HasSettings = 5,
};

TORVANE_ENUM(ActionBlockReasonResearchTechnology,
             "Torvane.CoreGameLogic.CoreRules.Technology.ActionBlockReasonResearchTechnology", "Torvane.CoreGameLogic",
             {ActionBlockReasonResearchTechnology::None, "None"},
             {ActionBlockReasonResearchTechnology::NotEnoughCoin, "NotEnoughCoin"},
             {ActionBlockReasonResearchTechnology::AlreadyExists, "AlreadyExists"},
             {ActionBlockReasonResearchTechnology::NotParentTechnology, "NotParentTechnology"},
             {ActionBlockReasonResearchTechnology::NoMetaTechnology, "NoMetaTechnology"},
             {ActionBlockReasonResearchTechnology::HasSettings, "HasSettings"});

// Where a technology stands for a player on the tech tree.
enum class TechnologyStatus : std::int32_t {
  Researched = 0,
  Available = 1,
  LockedByParent = 2,
  // Wins over LockedByParent when both would apply, because the player's start data is tested
  // before the unlock conditions.
  LockedByMeta = 3,
};

TORVANE_ENUM(TechnologyStatus, "Torvane.CoreGameLogic.CoreRules.Technology.TechnologyStatus", "Torvane.CoreGameLogic",
             {TechnologyStatus::Researched, "Researched"}, {TechnologyStatus::Available, "Available"},
             {TechnologyStatus::LockedByParent, "LockedByParent"}, {TechnologyStatus::LockedByMeta, "LockedByMeta"});

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
