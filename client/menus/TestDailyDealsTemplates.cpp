#include "menus/TestDailyDealsTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/MetaPopupTemplates.h"
#include "menus/ShopPageTemplates.h"
#include "menus/TestDailyDealsPopupView.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Templates::TemplateObject;
using Popups::MetaPopupTemplates;

// The card: its title and close cross, the deals in a row across its middle (the shop's daily
// deal items: the free deal and the three paid ones fit side by side), and the generate button
// under them.
TemplateObject TestDailyDealsPopup() {
  auto root = MetaPopupTemplates::PopupRoot("TestDailyDealsPopup");
  auto& card = MetaPopupTemplates::Card(root, {1040, 470});
  MetaPopupTemplates::Header(card, "Daily deals test");
  MetaPopupTemplates::CloseButton(card);
  auto& deals = Kit::Centered(card, "Deals", {1000, 260}, {0, 20});
  auto& row = Kit::Row(deals, 16);
  row.ChildAlignment = 4;  // middle centre
  auto& generate = Kit::Button(card, "GenerateButton", "Generate", {0.5f, 0}, {0.5f, 0}, {240, 64}, {0, 24}, Kit::kAmber, Kit::kInk, 26);
  Kit::ShrinkToFit(generate.Children.front(), 14);
  auto& list = deals.With<Menu::Shop::Data::ShopDailyDealItemsListViewData>();
  list.Holder = At("Card/Deals");
  list.ViewPrefab = ShopPageTemplates::DealItemTemplate;
  auto& v = root.With<Data::TestDailyDealsPopupViewData>();
  v.dailyDealItemsListView = At("Card/Deals");
  v.closeButton = At("Card/CloseButton");
  v.generateButton = At("Card/GenerateButton");
  return root;
}

}  // namespace

void AddTestDailyDealsTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Popup/TestDailyDealsPopup", TestDailyDealsPopup());
}

}  // namespace Torvane::Quarn::View::Menus
