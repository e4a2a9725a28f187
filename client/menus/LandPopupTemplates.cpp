/*
 * Builds the object trees of six popups in code and adds them to a list under their template
 * paths. Each builder makes a root and a card, places the texts, rows and buttons on it, and then
 * attaches to the root the data record of its view. The record's links are paths from the root,
 * such as "Card/Rank/Value", so they depend on the object names given a few lines earlier:
 * renaming an object means changing its path too. Positions are offsets from the parent's centre,
 * with y growing upwards.
 */
#include "menus/LandPopupTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/MetaPopupTemplates.h"
#include "menus/LandAttackedStatePopupView.h"
#include "menus/LandBlockedStatePopupView.h"
#include "menus/LandEmptyStatePopupView.h"
#include "menus/LandNormalStatePopupView.h"
#include "menus/LandReplacingPopupView.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Popups::MetaPopupTemplates;
using T::TemplateObject;

// A text of the tables under its key (the English words as the table has them).
TemplateObject& Keyed(TemplateObject& parent, const std::string& name, const std::string& english, const std::string& key, float size,
                      Platform::Color colour, Kit::V2 box, Kit::V2 at, Platform::UI::TextAnchor align = Platform::UI::TextAnchor::MiddleCenter) {
  // The English text is what the object holds in the template, and the key is stored beside it.
  // The limit handed to ShrinkToFit follows the font size: size 20 gives 12, size 24 gives 14.4.
  auto& o = Kit::Centered(parent, name, box, at);
  Kit::Text(o, english, size, colour, align).TextKey = key;
  Kit::ShrinkToFit(o, size * 0.6f);
  return o;
}

TemplateObject& KeyedButton(TemplateObject& card, const std::string& name, const std::string& english, const std::string& key,
                            Kit::V2 at, Platform::Color fill, Platform::Color ink, float width = 220) {
  // The button object carries the fill and the button data, while its text sits on a separate
  // child stretched over it. Links therefore name the button itself and not its Caption. With the
  // default width of 220, a pair centred at -125 and 125 has a gap of 30 between the two.
  auto& button = Kit::Centered(card, name, {width, 64}, at);
  Kit::Fill(button, fill, true);
  button.With<T::ButtonData>();
  auto& caption = Kit::Stretch(button, "Caption");
  Kit::Text(caption, english, 24, ink).TextKey = key;
  Kit::ShrinkToFit(caption, 14);
  return button;
}

// A row of the card: its caption at the left, its value at the right.
void Row(TemplateObject& card, const std::string& name, const std::string& english, const std::string& key, float y) {
  // The row spans -240 to 240. The caption box covers -240 to 80 and the value box 90 to 240, so
  // both reach the row's edges with 10 between them. The child name "Value" is part of the link
  // paths, and the "0" stands there until a view writes its figure.
  auto& row = Kit::Centered(card, name, {480, 36}, {0, y});
  Keyed(row, "Caption", english, key, 22, Kit::kMuted, {320, 36}, {-80, 0}, Platform::UI::TextAnchor::MiddleLeft);
  Kit::Label(row, "Value", "0", 22, Kit::kText, {150, 36}, {165, 0}, Platform::UI::TextAnchor::MiddleRight);
}

TemplateObject& Header(TemplateObject& card, const std::string& english, const std::string& key) {
  // Anchored to both upper corners with its pivot on the top edge, the band takes the card's full
  // width at a height of 64, whatever the card's size. Content below must leave that height free:
  // on a card 340 high the band ends at 170 - 64 = 106.
  auto& header = Kit::Rect(card, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 64});
  Kit::Fill(header, Kit::kAmber);
  // The width of -40 is relative to the stretched band, which leaves 20 free at either side of the
  // title.
  auto& title = Kit::Rect(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
  Kit::Text(title, english, 30, Kit::kInk).TextKey = key;
  Kit::ShrinkToFit(title, 18);
  return header;
}

// The texts here are fixed, so the record links nothing but the two buttons.
TemplateObject LandEmptyStatePopup() {
  auto root = MetaPopupTemplates::PopupRoot("LandEmptyStatePopup");
  auto& card = MetaPopupTemplates::Card(root, {560, 340});
  Header(card, "Free land slot", "TXT_FREE_LANDSLOT");
  Keyed(card, "Message", "Win raids to conquer new lands.", "TXT_HOWTO_CONQURE_LAND", 24, Kit::kText, {500, 50}, {0, 50});
  Keyed(card, "Info", "Lands give tribute every hour.", "TXT_LANDINFO_DESCRIPTION", 22, Kit::kMuted, {500, 40}, {0, 0});
  KeyedButton(card, "BackButton", "Back", "TXT_BACK", {-125, -110}, Kit::kPanelLight, Kit::kText);
  KeyedButton(card, "ActionButton", "OK", "TXT_OK", {125, -110}, Kit::kAmber, Kit::kInk);
  auto& v = root.With<Data::LandEmptyStatePopupViewData>();
  v.actionButton = At("Card/ActionButton");
  v.backButton = At("Card/BackButton");
  return root;
}

TemplateObject LandAttackedStatePopup() {
  auto root = MetaPopupTemplates::PopupRoot("LandAttackedStatePopup");
  auto& card = MetaPopupTemplates::Card(root, {600, 460});
  Header(card, "Blocked by a raid", "TXT_BLOCLED_BY_RAID");
  // Rows are 36 high and 44 apart, which leaves 8 between them. The first one ends at 138, below
  // the header's edge at 230 - 64 = 166.
  Row(card, "Attacker", "Attacker", "TXT_ATTACKER", 120);
  Row(card, "Cities", "Cities pillaged", "TXT_CITIES_PILLAGED", 76);
  Row(card, "Units", "Units defeated", "TXT_UNITS_KILLED", 32);
  Row(card, "Sacks", "Sacks looted", "TXT_SACKS_LOOTED", -12);
  Keyed(card, "Info", "A raided land gives less tribute for a while.", "TXT_RAIDED_LAND_PENALTY_INFO", 20, Kit::kMuted, {540, 40},
        {0, -70});
  // Three buttons share this card, so they are narrowed from 220 to 170. Centres 185 apart leave
  // gaps of 15, and the outer edges at 270 stay within the card's half width of 300.
  KeyedButton(card, "BackButton", "Back", "TXT_BACK", {-185, -170}, Kit::kPanelLight, Kit::kText, 170);
  KeyedButton(card, "RevengeButton", "Revenge", "TXT_LAND_REVENGE", {0, -170}, Kit::kPanelLight, Kit::kAmber, 170);
  KeyedButton(card, "ActionButton", "Restore", "TXT_LAND_RESTORE", {185, -170}, Kit::kAmber, Kit::kInk, 170);
  auto& v = root.With<Data::LandAttackedStatePopupViewData>();
  v.nameAttacker = At("Card/Attacker/Value");
  v.citiesPlundered = At("Card/Cities/Value");
  v.unitsKilled = At("Card/Units/Value");
  v.looted = At("Card/Sacks/Value");
  v.revengeButton = At("Card/RevengeButton");
  v.actionButton = At("Card/ActionButton");
  v.backButton = At("Card/BackButton");
  return root;
}

// The tallest of the state popups, since it lists seven figures. The steps of 40 between rows
// leave only 4 between them, and the last row ends at -78, just above the line for the raid
// messages.
TemplateObject LandNormalStatePopup() {
  auto root = MetaPopupTemplates::PopupRoot("LandNormalStatePopup");
  auto& card = MetaPopupTemplates::Card(root, {600, 560});
  Header(card, "Lands", "TXT_LANDS");
  Row(card, "Rank", "Level", "TXT_LEVEL", 180);
  Row(card, "Cities", "Total cities", "TXT_TOTTAL_CITIES", 140);
  Row(card, "Units", "Total units", "TXT_TOTTAL_UNITS", 100);
  Row(card, "ArmyCamps", "Army camps", "TXT_ARMYCAMPS", 60);
  Row(card, "Forts", "Forts", "TXT_FORTS", 20);
  Row(card, "Tribute", "Tribute per hour", "TXT_TRIBUTE_H", -20);
  Row(card, "Storage", "Storage", "TXT_STORAGE", -60);
  // FailedAttack and AttackedState take the same place on the card. Both start inactive, so
  // neither shows until the view has looked at the land and switched one on.
  auto& failed = Kit::Centered(card, "FailedAttack", {540, 36}, {0, -104});
  Keyed(failed, "Text", "Raiders defeated", "TXT_RAIDERS_KILLED", 22, Kit::kGreen, {540, 36}, {0, 0});
  failed.Active = false;
  auto& attacked = Kit::Centered(card, "AttackedState", {540, 36}, {0, -104});
  // Three parts share this line, so Row does not fit. The caption covers -270 to -140, the name
  // -130 to 70 and the time 135 to 265, inside the 540 wide container.
  Keyed(attacked, "Caption", "Attacker", "TXT_ATTACKER", 20, Kit::kMuted, {130, 36}, {-205, 0}, Platform::UI::TextAnchor::MiddleLeft);
  // Name and time start empty because the view writes them at different moments: the name when a
  // land is bound, the time from its once-a-second update.
  Kit::ShrinkToFit(Kit::Label(attacked, "Name", "", 20, Kit::kText, {200, 36}, {-30, 0}, Platform::UI::TextAnchor::MiddleLeft), 12);
  Kit::Label(attacked, "Time", "", 20, Kit::kAmber, {130, 36}, {200, 0}, Platform::UI::TextAnchor::MiddleRight);
  attacked.Active = false;
  KeyedButton(card, "BackButton", "Back", "TXT_BACK", {-125, -210}, Kit::kPanelLight, Kit::kText);
  KeyedButton(card, "ActionButton", "OK", "TXT_OK", {125, -210}, Kit::kAmber, Kit::kInk);
  // Several fields differ in name from the objects they point to: unitLimits is the Units row,
  // castles the Forts row and hammerGeneration the Tribute row. The paths are the only tie between
  // them.
  auto& v = root.With<Data::LandNormalStatePopupViewData>();
  v.playerRank = At("Card/Rank/Value");
  v.totalCities = At("Card/Cities/Value");
  v.unitLimits = At("Card/Units/Value");
  v.armyCamps = At("Card/ArmyCamps/Value");
  v.castles = At("Card/Forts/Value");
  v.hammerGeneration = At("Card/Tribute/Value");
  v.storageHammer = At("Card/Storage/Value");
  v.actionButton = At("Card/ActionButton");
  v.backButton = At("Card/BackButton");
  // These two link the containers and not a label, since the view switches the whole block on or
  // off.
  v.failedAttackedStateContainer = At("Card/FailedAttack");
  v.attackedState = At("Card/AttackedState");
  v.timeAttacked = At("Card/AttackedState/Time");
  v.nameAttacked = At("Card/AttackedState/Name");
  return root;
}

// A land slot the fortress has not opened yet.
TemplateObject LandBlockedStatePopup() {
  auto root = MetaPopupTemplates::PopupRoot("LandBlockedStatePopup");
  auto& card = MetaPopupTemplates::Card(root, {560, 340});
  Header(card, "Locked", "TXT_LOCKED");
  // The box is 80 high to give the longer sentence room. Centred at 30 it ends at -10, well above
  // the buttons, whose top edge is at -78.
  Keyed(card, "Message", "Upgrade your fortress to open more land slots.", "TXT_VIEW_LAND_BLOCKED_INFO", 24, Kit::kText, {500, 80},
        {0, 30});
  KeyedButton(card, "BackButton", "Back", "TXT_BACK", {-125, -110}, Kit::kPanelLight, Kit::kText);
  KeyedButton(card, "ActionButton", "OK", "TXT_OK", {125, -110}, Kit::kAmber, Kit::kInk);
  auto& v = root.With<Data::LandBlockedStatePopupViewData>();
  v.actionButton = At("Card/ActionButton");
  v.backButton = At("Card/BackButton");
  return root;
}

// Laid out like the locked slot's popup, but its second button leads to the shop and is linked as
// shopButton, where the others have an actionButton.
TemplateObject NoRaidUnitsInDeckPopup() {
  auto root = MetaPopupTemplates::PopupRoot("NoRaidUnitsInDeckPopup");
  auto& card = MetaPopupTemplates::Card(root, {560, 340});
  Header(card, "Raid units", "TXT_VIEW_RAID_UNITS");
  Keyed(card, "Message", "Add raid units to your deck first.", "TXT_NO_RAID_UNITS_AT_DECK_MSG", 24, Kit::kText, {500, 80}, {0, 30});
  KeyedButton(card, "BackButton", "Back", "TXT_BACK", {-125, -110}, Kit::kPanelLight, Kit::kText);
  KeyedButton(card, "ShopButton", "Shop", "TXT_SHOP", {125, -110}, Kit::kAmber, Kit::kInk);
  auto& v = root.With<Data::NoRaidUnitsInDeckPopupViewData>();
  v.shopButton = At("Card/ShopButton");
  v.backButton = At("Card/BackButton");
  return root;
}

// A compared figure: the row's caption and value, and the arrow beside the value.
void ComparedRow(TemplateObject& card, const std::string& name, const std::string& english, const std::string& key, float y) {
  Row(card, name, english, key, y);
  // Row returns nothing, so the row it has just added is picked up as the card's last child;
  // nothing may be added to the card between the two calls. The arrow covers 57 to 83 and so ends
  // 7 before the value box at 90.
  Kit::Picture(Kit::Centered(card.Children.back(), "Arrow", {26, 26}, {70, 0}), "menu/arrow_down").Color = Kit::kMuted;
}

// The weakest land against the won match's base.
TemplateObject LandReplacingPopup() {
  auto root = MetaPopupTemplates::PopupRoot("LandReplacingPopup");
  auto& card = MetaPopupTemplates::Card(root, {600, 600});
  Header(card, "Replace a land", "TXT_VIEW_LAND_REPLACING");
  // The level line holds two figures, so it is built by hand instead of with Row. Old covers 20 to
  // 100, the arrow sign 100 to 140 and New 140 to 220, edge to edge.
  auto& ranks = Kit::Centered(card, "Ranks", {480, 40}, {0, 210});
  Keyed(ranks, "Caption", "Level", "TXT_LEVEL", 22, Kit::kMuted, {200, 40}, {-140, 0}, Platform::UI::TextAnchor::MiddleLeft);
  Kit::Label(ranks, "Old", "0", 24, Kit::kText, {80, 40}, {60, 0});
  Kit::Label(ranks, "To", "\u2192", 24, Kit::kAmber, {40, 40}, {120, 0});
  Kit::Label(ranks, "New", "0", 24, Kit::kAmber, {80, 40}, {180, 0});
  ComparedRow(card, "Cities", "Total cities", "TXT_TOTTAL_CITIES", 164);
  ComparedRow(card, "Units", "Total units", "TXT_TOTTAL_UNITS", 124);
  ComparedRow(card, "ArmyCamps", "Army camps", "TXT_ARMYCAMPS", 84);
  ComparedRow(card, "Forts", "Forts", "TXT_FORTS", 44);
  ComparedRow(card, "Gold", "Gold per hour", "TXT_VIEW_GOLD_PER_HOUR", 4);
  ComparedRow(card, "Hammers", "Hammers per hour", "TXT_VIEW_HAMMERS_PER_HOUR", -36);
  // The stored amounts are plain rows without an arrow, so the record has no arrow links for them.
  // They continue the same steps of 40 down the card.
  Row(card, "GoldStored", "Gold stored", "TXT_VIEW_GOLD_STORED", -76);
  Row(card, "HammersStored", "Hammers stored", "TXT_VIEW_HAMMERS_STORED", -116);
  KeyedButton(card, "BackButton", "Back", "TXT_BACK", {-125, -230}, Kit::kPanelLight, Kit::kText);
  KeyedButton(card, "ReplaceButton", "Replace", "TXT_VIEW_REPLACE", {125, -230}, Kit::kAmber, Kit::kInk);
  auto& v = root.With<Data::LandReplacingPopupViewData>();
  // Old is the rank of the land to be given up and New the rank that would take its place.
  v.playerRankForReplacing = At("Card/Ranks/Old");
  v.playerNewRank = At("Card/Ranks/New");
  v.totalCities = At("Card/Cities/Value");
  v.unitLimits = At("Card/Units/Value");
  v.armyCamps = At("Card/ArmyCamps/Value");
  v.castles = At("Card/Forts/Value");
  v.goldGeneration = At("Card/Gold/Value");
  v.hammerGeneration = At("Card/Hammers/Value");
  v.storageGold = At("Card/GoldStored/Value");
  v.storageHammer = At("Card/HammersStored/Value");
  // The arrows are linked apart from their values, so the view can change a picture and its colour
  // without touching the figure.
  v.totalCitiesArrow = At("Card/Cities/Arrow");
  v.unitLimitsArrow = At("Card/Units/Arrow");
  v.armyCampsArrow = At("Card/ArmyCamps/Arrow");
  v.castlesArrow = At("Card/Forts/Arrow");
  v.goldGenerationArrow = At("Card/Gold/Arrow");
  v.hammerGenerationArrow = At("Card/Hammers/Arrow");
  v.backButton = At("Card/BackButton");
  v.replaceButton = At("Card/ReplaceButton");
  // The arrows are white, for the view to tint.
  v.arrowPositive = "menu/arrow_up";
  // Unlike the links above, these two are picture names and not paths into the tree, so they are
  // not wrapped in At.
  v.arrowNegative = "menu/arrow_down";
  return root;
}

}  // namespace

// Builds fresh trees on each call and appends them, without looking for a path that is already in
// the list. The last part of each path repeats the name of the popup's root.
void LandPopupTemplates::Add(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Popup/LandEmptyStatePopup", LandEmptyStatePopup());
  all.emplace_back("Templates/UI/Popup/LandAttackedStatePopup", LandAttackedStatePopup());
  all.emplace_back("Templates/UI/Popup/LandNormalStatePopup", LandNormalStatePopup());
  all.emplace_back("Templates/UI/Popup/LandBlockedStatePopup", LandBlockedStatePopup());
  all.emplace_back("Templates/UI/Popup/NoRaidUnitsInDeckPopup", NoRaidUnitsInDeckPopup());
  all.emplace_back("Templates/UI/Popup/LandReplacingPopup", LandReplacingPopup());
}

}  // namespace Torvane::Quarn::View::Menus
