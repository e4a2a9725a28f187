/*
 * Builds the stats block in code: a root panel with a portrait, seven value rows and a
 * description, then a UnitInfoViewData record on the root that points at the widgets by path. The
 * paths repeat the names given to the rects, so the two halves must change together.
 */
#include "match_hud/units/UnitInfoTemplates.h"

#include <string_view>

#include "match_hud/TemplateKit.h"
#include "match_hud/units/UnitInfoData.h"

namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates {

using namespace TemplateKit;

TemplateObject Block() {
  // 420 x 290: the portrait at the left, the values in a column of rows at its right, the
  // description under both.
  TemplateObject root = Root("UnitInfo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 290});
  Fill(root, kPanel);
  auto& portrait = Rect(root, "Icon", {0, 1}, {0, 1}, {0, 1}, {110, 110}, {12, -12});
  Picture(portrait);
  // The name goes into the object path and the caption is what is drawn: the Melee row reads
  // ATTACK, yet its value is found at Melee/Value.
  struct Row {
    const char* name;
    const char* caption;
  };
  const Row rows[] = {{"Health", "HEALTH"}, {"Melee", "ATTACK"}, {"Range", "RANGE"}, {"Distance", "REACH"}, {"Speed", "SPEED"},
                    {"Power", "TIER"},     {"Level", "LEVEL"}};
  // Rows are 26 high and 27 apart: the seventh starts at -12 - 6 * 27 = -174 and ends at -200,
  // above the description, whose top lies at -290 + 10 + 66 = -214.
  float y = -12;
  for (const Row& r : rows) {
    auto& row = Rect(root, r.name, {0, 1}, {0, 1}, {0, 1}, {280, 26}, {134, y});
    auto& caption = Rect(row, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110, 26});
    Text(caption, r.caption, 15, kMuted, TextAnchor::MiddleLeft);
    auto& value = Rect(row, "Value", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 26}, {116, 0});
    Text(value, "-", 19, kText, TextAnchor::MiddleLeft);
    if (std::string_view(r.name) == "Melee") {
      auto& strikes = Rect(row, "Strikes", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 26}, {170, 0});
      Text(strikes, "x1", 16, kText, TextAnchor::MiddleLeft);
    }
    y -= 27;
  }
  auto& description = Rect(root, "Description", {0, 0}, {1, 0}, {0.5f, 0}, {-24, 66}, {0, 10});
  Text(description, "", 14, kText, TextAnchor::UpperLeft).Overflow = Platform::UI::TextOverflow::Wrap;
  auto& d = root.With<Data::UnitInfoViewData>();
  d.icon = At("Icon");
  d.healthValue = At("Health/Value");
  d.meleeValue = At("Melee/Value");
  d.meleeStrikesValue = At("Melee/Strikes");
  d.rangeValue = At("Range/Value");
  d.distanceValue = At("Distance/Value");
  d.speedValue = At("Speed/Value");
  d.powerValue = At("Power/Value");
  d.levelValue = At("Level/Value");
  d.descriptionNotes = At("Description");
  return root;
}

}  // namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates
