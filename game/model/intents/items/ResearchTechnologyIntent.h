/*
 * Combines a technology with a city id and relies on the ToString it inherits instead of printing
 * its own line.
 */
#pragma once
// Researches a technology.
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"
#include "model/intents/IIntent.h"

namespace Torvane::CommonsEntity::Intents::Items {

class ResearchTechnologyIntent : public IIntent {
 public:
  CoreGame::CoreGameEnums::TechnologyEnum Technology{};
  // Left at its default by the one-argument constructor; a sender that needs a city has to assign
  // it afterwards.
  Common::Guid CityId;

  ResearchTechnologyIntent() = default;
  explicit ResearchTechnologyIntent(CoreGame::CoreGameEnums::TechnologyEnum technology) { Technology = technology; }

  IntentEnum GetType() const override { return IntentEnum::ResearchTechnology; }

  template <class V>
  static void Reflect(V& v) {
    IIntent::Reflect(v);
    v.Field("Technology", &ResearchTechnologyIntent::Technology);
    // Visited even when no city was assigned, so the record still contains the field.
    v.Field("CityId", &ResearchTechnologyIntent::CityId);
  }
};

TORVANE_RECORD(ResearchTechnologyIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.ResearchTechnologyIntent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Intents::Items
