// Broken sheets: each failure names the document, tab, row and column of the bad cell and says
// what is wrong with it; a download that fails or does not finish names the address.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include "SheetsFixture.h"
#include "settings_sheets/GameSettingsUpdater.h"
#include "settings_sheets/RewardsRatingParsers.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using Torvane::CommonsEntity::GameSettings::TypeGameSettingsEnum;
using SheetsTest::ReadText;
using SheetsTest::WriteText;
namespace fs = std::filesystem;

// Each path is the document's folder and the tab's id under the sheets folder, and both come back
// in the expected messages: this one as 'document live-common, tab 2027664658'. Edited reads the
// tab at this path, and the test writes the broken one to the same path in its copy of the sheets.
const std::string kRating = "live-common/2027664658.csv";
const std::string kBattle = "live-common/1098303830.csv";
const std::string kAds = "minimeta-ads/0.csv";
const std::string kMap = "live-common/603316061.csv";
const std::string kConquest = "live-conquest/0.csv";
const std::string kDailyDeals = "live-shop/1101.csv";
const std::string kChapter = "live-journey/2002.csv";
const std::string kArcher = "live-units/4005.csv";
const std::string kUnitsMeta = "live-units/4000.csv";
const std::string kContainers = "live-reward-containers/0.csv";
const std::string kGreatChest = "live-reward-containers/3102.csv";
const std::string kChestSequence = "live-reward-containers/3001.csv";
const std::string kCurrencies = "live-shop/1102.csv";
const std::string kOffers = "live-shop/1105.csv";
const std::string kLand = "live-common/145977730.csv";
const std::string kMetaBuildings = "live-meta-buildings/0.csv";
const std::string kFortress = "live-meta-buildings/5001.csv";
const std::string kShip = "live-meta-buildings/5003.csv";
const std::string kMeta = "live-common/1965375736.csv";
const std::string kCore = "live-common/7001.csv";

// The repository's tab with the cell at (row, column) replaced, or the row cut to `column` cells
// when `text` is null, or the tab cut before `row` when column is negative.
std::string Edited(const std::string& tab, std::size_t row, int column, const char* text) {
  const auto lines = ParseGameSettingsUtils::SplitAt(ReadText(fs::path("settings-sheets") / tab), '\n');
  std::string out;
  // Stops at the first empty line, which is also the piece left after the last newline, so rows
  // after a blank line are not copied.
  for (std::size_t r = 0; r < lines.size() && !lines[r].empty(); ++r) {
    // The cut comes before the cell code, so a column of -1 never reaches the casts below. A cut
    // at row 10 leaves rows 0 to 9, and the message then says the tab has 10 rows.
    if (r == row && column < 0) break;
    std::string line = lines[r];
    if (r == row) {
      auto cells = SplitData(line).at(0).Cells;
      if (text == nullptr) cells.resize(static_cast<std::size_t>(column));
      else cells.at(static_cast<std::size_t>(column)) = text;
      line.clear();
      // CsvField is applied again to each cell so that text with a comma, such as
      // 'Fishing,Flying', stays one cell and the columns after it do not shift.
      for (std::size_t c = 0; c < cells.size(); ++c) line += (c ? "," : "") + CsvField(cells[c]);
      // A last empty cell needs a comma after it to be a cell.
      if (!cells.empty() && cells.back().empty()) line += ",";
    }
    out += line + "\n";
  }
  return out;
}

// One way to break a tab and the failure it must give. Row and Column count from zero like the
// place in the messages, while some inner texts count from one: the chapter case of row 9 expects
// 'journay level in row 10' after 'row 9, column 5'.
struct BadSheet {
  const char* What;
  std::string Tab;
  std::size_t Row;
  int Column;
  // Null cuts the row before Column; an empty string is different and leaves the cell in place
  // with nothing in it.
  const char* Text;
  // The one part the updater is asked for. It must be a part that reads Tab, or the broken cell is
  // never seen.
  TypeGameSettingsEnum Part;
  std::string Message;  // the start of the failure's message
};

class BadSheets : public SheetsTest::ScratchTest {};

// Breaks one cell, row or tab per case in a fresh copy of the sheets, updates the part that reads
// it and compares the start of the failure's text. A failed update must write no file.
TEST_F(BadSheets, NameTheDocumentTabRowAndColumnOfTheBadCell) {
  // When a tab is cut, the expected place is the first cell the reader asks for beyond the cut,
  // which need not be column 0: the league cut at row 10 is reported at column 2. Two messages
  // depart from the usual start: a chest's rank row puts the chest's tab in front of the place,
  // and an index row that names no building gives no place. Several stop where a nested text
  // begins, which leaves that text open.
  const std::vector<BadSheet> cases{
      {"a rating that is no integer", kRating, 5, 2, "2OO", TypeGameSettingsEnum::EloRating,
       "document live-common, tab 2027664658, row 5, column 2: exception parse int to data:2OO\n"},
      {"a factor that is no number", kRating, 22, 1, "3x", TypeGameSettingsEnum::EloRating,
       "document live-common, tab 2027664658, row 22, column 1: Input string '3x' was not in a correct format."},
      {"a factor row cut before its factor", kRating, 22, 1, nullptr, TypeGameSettingsEnum::EloRating,
       "document live-common, tab 2027664658, row 22, column 1: the row is cut short: it has 1 cells"},
      {"a rating tab cut in its leagues", kRating, 10, -1, nullptr, TypeGameSettingsEnum::EloRating,
       "document live-common, tab 2027664658, row 10, column 2: the tab is cut short: it has 10 rows"},
      {"an experience range that is no range", kBattle, 4, 1, "ten", TypeGameSettingsEnum::BattleReward,
       "document live-common, tab 1098303830, row 4, column 1: Input string was not in a correct format."},
      {"a multiplayer row cut before its tier 3 share", kBattle, 30, 7, nullptr, TypeGameSettingsEnum::BattleReward,
       "document live-common, tab 1098303830, row 30, column 7: the row is cut short: it has 7 cells"},
      {"a battle reward tab cut before its multiplayer rows", kBattle, 21, -1, nullptr,
       TypeGameSettingsEnum::BattleReward,
       "document live-common, tab 1098303830, row 21, column 1: the tab is cut short: it has 21 rows"},
      {"a rank twice in the battle rewards", kBattle, 4, 0, "1", TypeGameSettingsEnum::BattleReward,
       "document live-common, tab 1098303830, row 4, column 0: An item with the same key has already been added."},
      {"an unknown map size", kMap, 9, 1, "XXL", TypeGameSettingsEnum::Map,
       "document live-common, tab 603316061, row 9, column 1: Requested value 'XXL' was not found in "
       "Torvane.CommonsEntity.GameSettings.Map.MapSizeEnum."},
      {"an unknown fractal map kind", kMap, 21, 1, "Spiral", TypeGameSettingsEnum::Map,
       "document live-common, tab 603316061, row 21, column 1: Requested value 'Spiral' was not found in "
       "Torvane.CommonsEntity.Map.FractalMapType."},
      {"a preset section without its end row", kMap, 25, -1, nullptr, TypeGameSettingsEnum::Map,
       "document live-common, tab 603316061, row 25, column 0: the tab is cut short: it has 25 rows"},
      {"an unknown technology of a conquest level", kConquest, 3, 4, "Fishing,Flying", TypeGameSettingsEnum::Conquest,
       "document live-conquest, tab 0, row 3, column 4: Can't parse conquestSettings \nCan't parse conquest in row 3 \n"
       "Requested value 'Flying' was not found in Torvane.CommonsEntity.CoreGame.CoreGameEnums.TechnologyEnum."},
      {"a conquest level without its bot difficulty", kConquest, 4, 15, "", TypeGameSettingsEnum::Conquest,
       "document live-conquest, tab 0, row 4, column 15: Can't parse conquestSettings \nCan't parse conquest in row 4 \n"
       "Can't parse Bot \xD0\xA1omplexity in [] .\n"},
      {"a required experience of -", kConquest, 5, 1, "-", TypeGameSettingsEnum::Conquest,
       "document live-conquest, tab 0, row 5, column 1: Can't parse conquestSettings \nCan't parse conquest in row 5 \n"
       "Can't parse int in column [1] .\nInput string '-' was not in a correct format."},
      {"a daily deal chance that is no range", kDailyDeals, 5, 3, "a-b", TypeGameSettingsEnum::Shop,
       "document live-shop, tab 1101, row 5, column 3: cant parse row 5\nCan't parse attribute in column [3] .\n"},
      {"a currency pack of an unknown currency", kCurrencies, 2, 3, "gems", TypeGameSettingsEnum::Shop,
       "document live-shop, tab 1102, row 2, column 3: Unknown type currency"},
      {"an offer item without its type", kOffers, 1, 9, "", TypeGameSettingsEnum::Shop,
       "document live-shop, tab 1105, row 1, column 9: an offer's content item names no type"},
      {"a journey level without its level type", kChapter, 9, 5, "", TypeGameSettingsEnum::Journey,
       "document live-journey, tab 2002, row 9, column 5: Can't parse chapter with Id:Chapter1  journay level in row 10  \n"
       "Requested value '' was not found in Torvane.CommonsEntity.MetaGame.JourneyLevelType."},
      {"a bot unit without its level", kChapter, 8, 15, "{Peasant},{Spearman:0}", TypeGameSettingsEnum::Journey,
       "document live-journey, tab 2002, row 8, column 15: Can't parse chapter with Id:Chapter1  journay level in row 9  \n"
       "Can't parse AiStartSettings level \nCan't parse Unit Type List \na unit is written Name:Level, not 'Peasant'"},
      {"a chapter's experience that is no number", kChapter, 1, 1, "ten", TypeGameSettingsEnum::Journey,
       "document live-journey, tab 2002, row 1, column 1: Input string 'ten' was not in a correct format."},
      {"a chest's rank row with a gold range that is no range", kGreatChest, 3, 1, "x", TypeGameSettingsEnum::RewardContainer,
       "Can't parse chest in tab 3102 \ndocument live-reward-containers, tab 3102, row 3, column 1: Can't parse container "
       "Reward Rank Settings in row 4 \nCan't parse attribute in column [1] .\n"},
      {"a chest of the sequence in the wrong case", kChestSequence, 2, 1, "battleChest", TypeGameSettingsEnum::RewardContainer,
       "document live-reward-containers, tab 3001, row 2, column 1: can't parse chest sequence at page \ncan't parse "
       "chesttype in \"battleChest \"rowIndex = 2 \nRequested value 'battleChest' was not found"},
      {"a chest without its opening time", kContainers, 7, 2, "", TypeGameSettingsEnum::RewardContainer,
       "document live-reward-containers, tab 0, row 7, column 2: Input string '' was not in a correct format."},
      {"a unit level with a health that is no number", kArcher, 6, 6, "lots", TypeGameSettingsEnum::Units,
       "document live-units, tab 4005, row 6, column 6: can't parse page for type Archer numberLine=6"},
      {"a unit ability that is no switch", kArcher, 13, 9, "yes", TypeGameSettingsEnum::Units,
       "document live-units, tab 4005, row 13, column 9: String 'yes' was not recognized as a valid Boolean."},
      {"a unit of the meta tab that is no unit type", kUnitsMeta, 3, 0, "Archers", TypeGameSettingsEnum::Units,
       "document live-units, tab 4000, row 3, column 0: Requested value 'Archers' was not found in "
       "Torvane.CommonsEntity.CoreGame.CoreGameEnums.UnitTypeEnum."},
      {"an empty ad rank", kAds, 4, 1, "", TypeGameSettingsEnum::AdsRewards,
       "document minimeta-ads, tab 0, row 4, column 1: Can't parse adsRewardsSettings \nCan't parse ads settings in row 4 "
       "\nCan't parse int from column 1Input string '' was not in a correct format."},
      {"a skipped ad rank", kAds, 4, 1, "3", TypeGameSettingsEnum::AdsRewards,
       "document minimeta-ads, tab 0, row 4, column 1: Can't parse adsRewardsSettings \nIt seems skipped reward rank "
       "element. Element with rank 3 goes after element with rank 1"},
      {"an ad factor that is no number", kAds, 6, 3, "1.x", TypeGameSettingsEnum::AdsRewards,
       "document minimeta-ads, tab 0, row 6, column 3: Can't parse adsRewardsSettings \nCan't parse ads settings in row 6 "
       "\nCan't parse factor in column [3] .\n"},
      {"an unknown unit in an ad reward", kAds, 7, 2, "{UnitShard Archerr;2}", TypeGameSettingsEnum::AdsRewards,
       "document minimeta-ads, tab 0, row 7, column 2: Can't parse adsRewardsSettings \nCan't parse ads settings in row 7 "
       "\nCan't parse metaReward {UnitShard Archerr;2} \nCan't parse metareward UnitShard Archerr;2 with count 1 \n"
       "Requested value 'Archerr;2' was not found in UnitTypeEnum."},
      {"a sack range that is no range", kLand, 50, 3, "x-5", TypeGameSettingsEnum::Land,
       "document live-common, tab 145977730, row 50, column 3: Input string was not in a correct format."},
      {"a pillage unit list with a word in it", kLand, 36, 2, "1,x", TypeGameSettingsEnum::Land,
       "document live-common, tab 145977730, row 36, column 2: Input string 'x' was not in a correct format."},
      {"an unknown unit of a defender tier", kLand, 61, 2, "Archers", TypeGameSettingsEnum::Land,
       "document live-common, tab 145977730, row 61, column 2: Requested value 'Archers' was not found in "
       "Torvane.CommonsEntity.CoreGame.CoreGameEnums.UnitTypeEnum."},
      {"a lands tab cut in its land rewards", kLand, 70, -1, nullptr, TypeGameSettingsEnum::Land,
       "document live-common, tab 145977730, row 70, column 1: the tab is cut short: it has 70 rows"},
      {"a building named twice in the index", kMetaBuildings, 4, 0, "Fortress", TypeGameSettingsEnum::MetaBuildings,
       "document live-meta-buildings, tab 0, row 4, column 0: An item with the same key has already been added."},
      {"an index row that names no building", kMetaBuildings, 5, 0, "", TypeGameSettingsEnum::MetaBuildings,
       "building: None has no page reader"},
      {"an unknown content a fortress level requires", kFortress, 6, 10, "Lands2", TypeGameSettingsEnum::MetaBuildings,
       "document live-meta-buildings, tab 5001, row 6, column 10: Requested value 'Lands2' was not found in "
       "Torvane.CommonsEntity.MetaGame.Enums.UnlockContentTypeEnum."},
      {"a fortress level cut before its deck slots", kFortress, 5, 13, nullptr, TypeGameSettingsEnum::MetaBuildings,
       "document live-meta-buildings, tab 5001, row 5, column 13: the row is cut short: it has 13 cells"},
      {"a ship tab without its end row", kShip, 8, -1, nullptr, TypeGameSettingsEnum::MetaBuildings,
       "document live-meta-buildings, tab 5003, row 8, column 0: the tab is cut short: it has 8 rows"},
      {"a rank item of a kind in lower case", kMeta, 146, 1, "reward", TypeGameSettingsEnum::Meta,
       "document live-common, tab 1965375736, row 146, column 1: Unknown rank type"},
      {"a technology twice", kMeta, 8, 0, "Default", TypeGameSettingsEnum::Meta,
       "document live-common, tab 1965375736, row 8, column 0: An item with the same key has already been added."},
      {"a tribe row that names no tribe", kMeta, 72, 0, "", TypeGameSettingsEnum::Meta,
       "document live-common, tab 1965375736, row 72, column 0: Requested value '' was not found in "
       "Torvane.CommonsEntity.CoreGame.TribesEnum."},
      {"a difficulty's technology fame that is no range", kMeta, 88, 3, "a lot", TypeGameSettingsEnum::Meta,
       "document live-common, tab 1965375736, row 88, column 3: Input string was not in a correct format."},
      {"a meta tab cut in its technology dependencies", kMeta, 200, -1, nullptr, TypeGameSettingsEnum::Meta,
       "document live-common, tab 1965375736, row 200, column 0: the tab is cut short: it has 200 rows"},
      {"a village defender that is no unit", kCore, 9, 0, "", TypeGameSettingsEnum::CoreContainer,
       "document live-common, tab 7001, row 9, column 0: Requested value '' was not found in "
       "Torvane.CommonsEntity.CoreGame.CoreGameEnums.UnitTypeEnum."},
      {"a building twice", kCore, 34, 0, "Farm", TypeGameSettingsEnum::CoreContainer,
       "document live-common, tab 7001, row 34, column 0: An item with the same key has already been added."},
      {"a bonus cell of its letter alone", kCore, 34, 10, "b", TypeGameSettingsEnum::CoreContainer,
       "document live-common, tab 7001, row 34, column 10: the bonus cell 'b' names no kind after its letter"},
      {"a game rule without its game type", kCore, 174, 0, "", TypeGameSettingsEnum::CoreContainer,
       "document live-common, tab 7001, row 174, column 0: Requested value 'None' was not found in "
       "Torvane.CommonsEntity.CoreGame.Enums.GameTypeEnum."},
      {"a timer that is no number", kCore, 174, 11, "6s", TypeGameSettingsEnum::CoreContainer,
       "document live-common, tab 7001, row 174, column 11: exception parse int to data:6s\n"},
      {"a core page cut in its turn bonuses", kCore, 223, -1, nullptr, TypeGameSettingsEnum::CoreContainer,
       "document live-common, tab 7001, row 223, column 0: the tab is cut short: it has 223 rows"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // c refers to the element inside cases, so the pointer difference is its index: the first case
    // gets 'sheets-0'. A copy in the loop variable would break this.
    const fs::path sheets = Folder(std::string("sheets-") + std::to_string(&c - cases.data()));
    // A full copy per case keeps one case's broken tab from reaching the next, and gives the part
    // the other tabs it may read.
    fs::copy("settings-sheets", sheets, fs::copy_options::recursive);
    WriteText(sheets / c.Tab, Edited(c.Tab, c.Row, c.Column, c.Text));
    // Must come before the update: the origin is shared by the whole process and still points at
    // the sheets used before.
    UseSheets(sheets);
    const fs::path out = Folder("out");
    GameSettingsUpdater updater({out});
    // kAds is the one tab of a minimeta document; the other paths start with 'live-' and are read
    // through ProdSettings.
    const auto set = c.Tab == kAds ? GoogleDocsSettingsType::MiniMetaSettings : GoogleDocsSettingsType::ProdSettings;
    try {
      updater.UpdateCustomListSettings(set, {c.Part}, false);
      ADD_FAILURE() << "the broken sheet was read";
    } catch (const std::exception& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.Message)) << e.what();
    }
    EXPECT_TRUE(fs::is_empty(out));
  }
}

// The sheets folder here exists but is empty, so the first tab that the rating part asks for is
// missing.
TEST_F(BadSheets, AMissingTabOrAnIdOutsideTheServicesFormIsRefused) {
  const fs::path sheets = Folder("sheets");
  UseSheets(sheets);
  GameSettingsUpdater updater({Folder("out")});
  try {
    updater.UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings, {TypeGameSettingsEnum::EloRating}, false);
    ADD_FAILURE() << "a missing tab was read";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "missing tab: no sheet " + (sheets / "live-common" / "2027664658.csv").string());
  }
  // Goes to the downloader directly, since an updater takes its ids from the settings and the
  // index tabs. The first call has a step up a folder in the tab id, the other two a step up and a
  // space in the document id.
  SettingsDownloader downloader;
  EXPECT_THROW(downloader.DownloadConfig("live-common", "../0"), std::runtime_error);
  EXPECT_THROW(downloader.DownloadConfig("../live-common", "0"), std::runtime_error);
  EXPECT_THROW(downloader.DownloadConfig("live common", "0"), std::runtime_error);
}

// The spreadsheet service's CSV export, served from the repository's sheets on loopback.
class SheetService {
 public:
  // beforeReply runs in the handler ahead of the answer, which lets a test delay it. Left out, it
  // is an empty function, and the check before the call is needed because calling an empty
  // std::function throws.
  explicit SheetService(std::function<void()> beforeReply = {}) : beforeReply_(std::move(beforeReply)) {
    // The handler and the server thread keep 'this', so the object must stay where it is; the
    // atomic member already rules out copying and moving. The pattern takes lower case letters and
    // hyphens alone, so the document name cannot hold a slash.
    server_.Get(R"(/spreadsheets/d/e/([a-z-]+)/pub)", [this](const httplib::Request& request, httplib::Response& reply) {
      ++requests;
      if (beforeReply_) beforeReply_();
      const fs::path tab = fs::path("settings-sheets") / request.matches[1].str() / (request.get_param_value("gid") + ".csv");
      // A request without output=csv gets the same 404 as a missing tab, so that part of the
      // downloader's query is tested too.
      if (request.get_param_value("output") != "csv" || !fs::exists(tab)) {
        reply.status = 404;
        return;
      }
      reply.set_content(ReadText(tab), "text/csv");
    });
    // Bound here and not in the thread, so the port is known before Address can be called. The
    // system picks a free port, which lets test runs go side by side.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the server runs would not end it.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SheetService() {
    // stop makes listen_after_bind return, so it has to come before the join, which would
    // otherwise wait for ever. The join is needed too: destroying a thread that is still joinable
    // ends the program.
    server_.stop();
    thread_.join();
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Atomic because the server's worker threads raise it while the test thread reads it.
  std::atomic<int> requests{0};

 private:
  std::function<void()> beforeReply_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class Downloads : public SheetsTest::ScratchTest {
 protected:
  static void UseService(const std::string& address, std::chrono::milliseconds readTimeout = std::chrono::seconds(10)) {
    // A new origin replaces the whole of the one SetUp made, so its Folder goes too and the tabs
    // come from the address.
    SheetOrigin origin;
    origin.BaseAddress = address;
    origin.ReadTimeout = readTimeout;
    SettingsDownloader::SetOrigin(origin);
  }
};

TEST_F(Downloads, TheDownloadedTabsGiveTheSameFilesAsTheFolder) {
  SheetService service;
  UseService(service.Address());
  const fs::path downloaded = Folder("downloaded");
  GameSettingsUpdater({downloaded})
      .UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings,
                                {TypeGameSettingsEnum::BattleReward, TypeGameSettingsEnum::EloRating}, false);
  // One request for each of the two parts, so neither tab is fetched twice.
  EXPECT_EQ(service.requests, 2);
  UseSheets("settings-sheets");
  const fs::path read = Folder("read");
  GameSettingsUpdater({read}).UpdateCustomListSettings(
      GoogleDocsSettingsType::ProdSettings, {TypeGameSettingsEnum::BattleReward, TypeGameSettingsEnum::EloRating}, false);
  // Equal but for the update times of the stamps.
  const std::regex stamp(R"("DateUpdate": "[^"]*",\n\s*"FullNameSettings": "[^"]*")");
  for (const auto* file : {"BattleRewardSettings.json", "EloRatingSettings.json"}) {
    // The stamp pattern removes the update time and the FullNameSettings line after it from both
    // texts, since the two runs happen at different times.
    EXPECT_EQ(std::regex_replace(ReadText(downloaded / file), stamp, ""), std::regex_replace(ReadText(read / file), stamp, ""))
        << file;
  }
}

// Each case starts a service that fails in its own way, or leaves none listening, and expects the
// part to fail within a time limit with the full address in the message and no file written.
TEST_F(Downloads, AFailedOrUnfinishedDownloadFailsThePartAndNamesTheAddress) {
  const fs::path out = Folder("out");
  struct Case {
    const char* What;
    // A function and not a ready address, so that a service starts when its case runs and not
    // while the table is built.
    std::function<std::string()> Start;  // the base address to use
    std::string Failure;
  };
  // Lives outside the lambdas, which assign it by reference; a service local to Start would be
  // gone before the download began.
  std::unique_ptr<SheetService> service;
  // The path and query that the downloader must build from document minimeta-common and the rating
  // tab's id; the message check below holds it to this text.
  const std::string tabPath = "/spreadsheets/d/e/minimeta-common/pub?gid=2027664658&output=csv";
  const std::vector<Case> cases{
      {"a tab the service does not have",
       [&] {
         // This service runs and answers, so the 404 comes from its lookup: the case holds as long
         // as the sheets folder has no such tab under minimeta-common.
         service = std::make_unique<SheetService>();
         return service->Address();
       },
       "failed: status 404"},
      {"a service that does not answer in time",
       [&] {
         // The reply waits 1500 milliseconds against a read timeout of 300, so the client gives up
         // first. With the default of ten seconds the answer would come in time.
         service = std::make_unique<SheetService>([] { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); });
         return service->Address();
       },
       "failed: "},
      {"no service at the address",
       [&] {
         // Started and stopped to get the address of a port that was free a moment ago and now has
         // no listener.
         service = std::make_unique<SheetService>();
         const std::string address = service->Address();
         service.reset();
         return address;
       },
       "failed: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string address = c.Start();
    UseService(address, std::chrono::milliseconds(300));
    // Taken after Start, so the time to bring up a service is not counted.
    const auto started = std::chrono::steady_clock::now();
    try {
      GameSettingsUpdater({out}).UpdateCustomListSettings(GoogleDocsSettingsType::MiniMetaSettings,
                                                         {TypeGameSettingsEnum::EloRating}, false);
      ADD_FAILURE() << "the download succeeded";
    } catch (const std::exception& e) {
      // In the first case the address and path are followed by 'failed: status 404'. The other two
      // stop at 'failed: ', which leaves the reason open.
      EXPECT_TRUE(std::string(e.what()).starts_with("download of " + address + tabPath + " " + c.Failure)) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(fs::is_empty(out));
    // Ends this case's service before the next one starts; after the last case it is already empty
    // and the call does nothing.
    service.reset();
  }
}

}  // namespace
