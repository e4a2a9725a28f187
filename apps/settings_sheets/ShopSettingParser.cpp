/*
 * Turns the tabs of the shop document into one ShopSettings record. Parse reads the title tab
 * first, because it holds the ids of the five other tabs, then hands those tabs one after another
 * to the static methods, which share no state. Inside tab.Located a tab remembers the cell last
 * asked for and a failure is reported at that place, so some cells are read a second time just to
 * move the place back. Rows and columns count from zero.
 */
#include "settings_sheets/ShopSettingParser.h"

#include "settings_sheets/RewardsRatingParsers.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::Shop;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TableRangedAttribute;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace {

// A text field: an empty cell is no text, and so is a missing last cell (a line that ends in
// a comma has no cell after it, so an empty last column leaves none).
std::optional<std::string> Text(const SheetTab& tab, std::size_t row, std::size_t column) {
  // The size check comes before Cell, which fails on a row that is too short. In a row of 9 cells,
  // column 9 gives no text instead of an error.
  if (column >= tab.RowAt(row).Size()) return std::nullopt;
  const std::string& cell = tab.Cell(row, column);
  if (cell.empty()) return std::nullopt;
  return cell;
}

// The row readers of a cell, with the cell remembered as the place of their failure.
std::shared_ptr<TableRangedAttribute> RangeCell(const SheetTab& tab, std::size_t row, std::size_t column) {
  const Row& cells = tab.RowAt(row);
  // Called for its effect: it makes this cell the remembered place, because ParseRangedCell gets
  // the bare row and knows nothing of the tab. It also fails first when the row ends before the
  // column.
  tab.Cell(row, column);
  const auto [min, max] = ParseMethods::ParseRangedCell(cells, column);
  return std::make_shared<TableRangedAttribute>(min, max);
}

std::int32_t IntCell(const SheetTab& tab, std::size_t row, std::size_t column) {
  const Row& cells = tab.RowAt(row);
  tab.Cell(row, column);
  return ParseMethods::ParseInt(cells, column);
}

}  // namespace

std::shared_ptr<DailyDealsShopSettings> ShopSettingParser::ParseDailyDeals(const SheetTab& tab) {
  return tab.Located([&] {
    auto deals = MakeRecord<DailyDealsShopSettings>();
    deals->Version = tab.Cell(0, 0);
    for (std::size_t i = 0; i < RankRows(); ++i) {
      const std::size_t r = 4 + i;
      try {
        auto item = MakeRecord<DailyDealsShopSettingsItem>();
        item->FreeDeals->Chest = Utils::StrToEnum<CommonsEntity::RewardContainers::ChestType>(tab.Cell(r, 1));
        item->FreeDeals->ChestChance = Utils::StrToInt(tab.Cell(r, 2));
        // Columns 3 to 6 are the four shard chances, so the tier groups start at 7, 13, 19 and 25
        // and the last one ends at column 30. The order of kChances and kTierGroups therefore has
        // to match the sheet.
        std::size_t column = 3;
        for (const auto chance : ShopSheet::kChances) (*item->ShardsDeals).*chance = RangeCell(tab, r, column++);
        for (const auto group : ShopSheet::kTierGroups) {
          auto& tier = (*item).*group;
          tier->Quantity = RangeCell(tab, r, column);
          tier->Tier = IntCell(tab, r, column + 1);
          tier->GoldPrice = RangeCell(tab, r, column + 2);
          tier->GoldPriceProbability = RangeCell(tab, r, column + 3);
          tier->GemsPrice = RangeCell(tab, r, column + 4);
          tier->GemsPriceProbability = RangeCell(tab, r, column + 5);
          column += 6;
        }
        // The rank is read last, which leaves column 0 as the place if adding the item fails. The
        // number is cast to the enum, not looked up by name.
        item->Rank = static_cast<RankIdEnum>(Utils::StrToInt(tab.Cell(r, 0)));
        deals->Items.Add(item->Rank, item);
      } catch (const std::exception& e) {
        throw std::runtime_error("cant parse row " + std::to_string(r) + "\n" + e.what());
      }
    }
    return deals;
  });
}

std::shared_ptr<CurreciesShopSettings> ShopSettingParser::ParseCurrencies(const SheetTab& tab) {
  return tab.Located([&] {
    auto currencies = MakeRecord<CurreciesShopSettings>();
    currencies->Version = tab.Cell(0, 1);
    std::size_t numberLine = 2;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto item = MakeRecord<CurreciesShopSettingsItem>();
      // Id is assigned straight from the cell and not through Text, so it always holds a string
      // and can be dereferenced as the key below, even when the cell is empty.
      item->Id = tab.Cell(r, 0);
      item->Title = Text(tab, r, 1);
      item->Description = Text(tab, r, 2);
      const std::string code = tab.Cell(r, 3);
      const std::int32_t amount = Utils::StrToInt(tab.Cell(r, 4));
      if (code == "gbr") item->Reward->Gold = amount;
      else if (code == "hmr") item->Reward->Hammers = amount;
      else {
        // Column 4 was the last cell read; asking for column 3 again puts the failure on the code,
        // as in 'row 2, column 3: Unknown type currency'.
        tab.Cell(r, 3);
        throw std::runtime_error("Unknown type currency");
      }
      item->Price->Gems = Utils::StrToInt(tab.Cell(r, 5));
      item->DealBadge = Text(tab, r, 6);
      tab.Cell(r, 0);
      currencies->Items.Add(*item->Id, item);
    });
    return currencies;
  });
}

std::shared_ptr<CratesShopSettings> ShopSettingParser::ParseCrates(const SheetTab& tab) {
  return tab.Located([&] {
    auto crates = MakeRecord<CratesShopSettings>();
    crates->Version = tab.Cell(0, 1);
    for (std::size_t block = 0; block < RankRows(); ++block) {
      // A rank takes four rows, with its number read from the first: block 0 covers rows 2 to 5,
      // block 2 rows 10 to 13.
      const std::size_t first = 2 + block * 4;
      const auto rank = static_cast<RankIdEnum>(Utils::StrToInt(tab.Cell(first, 0)));
      // Add is skipped for a rank that is already there, so a second block of the same rank goes
      // on filling the same table.
      if (crates->Crates.Find(rank) == nullptr) crates->Crates.Add(rank, {});
      auto& table = *crates->Crates.Find(rank);
      for (std::size_t r = first; r < first + 4; ++r) {
        auto item = MakeRecord<CratesShopSettingsItem>();
        item->Price->Gems = Utils::StrToInt(tab.Cell(r, 2));
        item->Price->Hammers = Utils::StrToInt(tab.Cell(r, 3));
        item->Price->Gold = Utils::StrToInt(tab.Cell(r, 4));
        item->Id = Utils::StrToEnum<CrateTypeEnum>(tab.Cell(r, 1));
        table.Add(item->Id, item);
      }
    }
    return crates;
  });
}

std::shared_ptr<IAPShopSettings> ShopSettingParser::ParseIAPs(const SheetTab& tab) {
  return tab.Located([&] {
    auto iaps = MakeRecord<IAPShopSettings>();
    iaps->Version = tab.Cell(0, 1);
    std::size_t numberLine = 2;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto item = MakeRecord<IAPShopSettingsItem>();
      item->Id = tab.Cell(r, 0);
      item->Title = Text(tab, r, 1);
      item->Description = Text(tab, r, 2);
      if (tab.Cell(r, 3) != "gems") throw std::runtime_error("Uncnown currency");
      item->Value->Gems = Utils::StrToInt(tab.Cell(r, 4));
      item->Bonus->Gems = Utils::StrToInt(tab.Cell(r, 5));
      item->Image = Text(tab, r, 6);
      item->DealBonusBadge = Text(tab, r, 7);
      item->IAPAndroid = Text(tab, r, 8);
      item->IAPiOS = Text(tab, r, 9);
      if (tab.RowAt(r).Size() > 10) item->IAPuwp = Text(tab, r, 10);
      tab.Cell(r, 0);
      iaps->Items.Add(*item->Id, item);
    });
    return iaps;
  });
}

// Offers go into a list and not a keyed table: sheet order is kept and a repeated id is not
// refused. No version is read here, and the rows start at row 1.
std::shared_ptr<OffersShopSettings> ShopSettingParser::ParseOffers(const SheetTab& tab) {
  return tab.Located([&] {
    auto offers = MakeRecord<OffersShopSettings>();
    std::size_t numberLine = 1;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto offer = MakeRecord<OfferShopSettings>();
      std::optional<std::string> OfferShopSettings::*texts[] = {
          &OfferShopSettings::Id,          &OfferShopSettings::IAPAndroid, &OfferShopSettings::IAPiOS,
          &OfferShopSettings::IAPuwp,      &OfferShopSettings::ValueRibbon, &OfferShopSettings::Title,
          &OfferShopSettings::Description, &OfferShopSettings::TitleImage};
      std::size_t column = 0;
      for (const auto field : texts) (*offer).*field = Text(tab, r, column++);
      offer->TimeLimit = Common::TimeSpan::FromSeconds(Utils::StrToInt(tab.Cell(r, 8)));
      // Three content items of five columns start at columns 9, 14 and 19, so an offer row runs to
      // column 23.
      for (std::size_t first = 9; first < 24; first += 5) {
        auto item = MakeRecord<OfferContentItemShopSettings>();
        item->Type = Utils::StrToEnum<TypeOfferContentItemEnum>(tab.Cell(r, first));
        const std::string& count = tab.Cell(r, first + 1);
        switch (item->Type) {
          case TypeOfferContentItemEnum::Gems:
          case TypeOfferContentItemEnum::GoldBars:
          case TypeOfferContentItemEnum::TribeCoins:
          case TypeOfferContentItemEnum::Hammers: item->Value = Utils::StrToInt(count); break;
          case TypeOfferContentItemEnum::ChampionShards: {
            // '{Archer,5}' loses its braces and becomes 'Archer,5', which splits into the unit and
            // the count 5. The loops also take off repeated braces and the spaces around them, and
            // a cell without braces works too.
            std::string inner = Utils::Trim(count);
            while (!inner.empty() && (inner.front() == '{' || inner.front() == ' ')) inner.erase(0, 1);
            while (!inner.empty() && (inner.back() == '}' || inner.back() == ' ')) inner.pop_back();
            const auto parts = Utils::SplitAt(inner, ',');
            item->TypeShardUnit = Utils::StrToEnum<UnitTypeEnum>(parts[0]);
            if (parts.size() < 2) throw std::out_of_range("a shard count names its unit and its count: {Archer,5}");
            item->Value = Utils::StrToInt(parts[1]);
            break;
          }
          default:
            // The count cell was read in between, so the type cell is asked for again to be the
            // place of the failure. An empty type cell ends up here.
            tab.Cell(r, first);
            throw std::out_of_range("an offer's content item names no type");
        }
        item->Icon = Text(tab, r, first + 2);
        item->HeaderKey = Text(tab, r, first + 3);
        item->DescriptionKey = Text(tab, r, first + 4);
        offer->ContentItems.push_back(std::move(item));
      }
      offers->Items.push_back(std::move(offer));
    });
    return offers;
  });
}

std::shared_ptr<BaseGameSettings> ShopSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  const std::string document = set->ShopGDoc();
  auto shop = MakeRecord<ShopSettings>();
  const SheetTab title = ReadTab(document, GoogleDocsSettings::ShopGDocIdIndexPage);
  // Wrapped in the title tab's own Located, so a missing id is reported against the title tab and
  // not the tab being looked up.
  const auto tabId = [&](std::size_t row) { return title.Located([&] { return title.Cell(row, 1); }); };
  title.Located([&] { shop->Version->Set(TypeGameSettingsEnum::Shop, title.Cell(0, 1)); });
  shop->DailyDeals = ParseDailyDeals(ReadTab(document, tabId(3)));
  shop->Currencies = ParseCurrencies(ReadTab(document, tabId(4)));
  shop->Crates = ParseCrates(ReadTab(document, tabId(5)));
  shop->Iap = ParseIAPs(ReadTab(document, tabId(6)));
  shop->Offers = ParseOffers(ReadTab(document, tabId(7)));
  // Stored after the last tab is read, so a failure part way leaves the earlier result in place.
  result = shop;
  return result;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
