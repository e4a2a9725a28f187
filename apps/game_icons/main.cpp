// torvane-game-icons: draws every interface icon of the icon table (game_icons/IconTable.h)
// and writes each as <out>/icons/<name>.png (the sprite "icons/<name>" of the window's texture
// folder), the technology tree's icons under their IconKey, the atlas (all of them on one
// sheet, atlas.png with atlas.json giving each sprite's place) and, with --sheet, a captioned
// contact sheet for review.
//
//   torvane-game-icons OUT_DIR [--sheet FILE]
//
// The signs texts show inline (coin, summon, health, corn, unitslot, unitslot_filled) are also
// written as OUT_DIR/<tag>.png, the names the labels' sprite tags look up, the signs of the map's
// tile labels as OUT_DIR/map_signs/<name>.png (MapSigns.h), the cloud banks of the loading
// transition as OUT_DIR/transition/cloud_{front,back}_{left,right}.png, and the intro's depth
// layers as OUT_DIR/intro/<layer>.png. The menus' own pictures (navigation tabs, top bar buttons,
// the loot sack, the marks by prices and waits: CurrencyMarks.h, the Lands page's chest slots
// and PvP button: LandsPictures.h, the tiles' and popups' small marks: MenuMarks.h) and the loading screen's splash pictures are written as
// OUT_DIR/menu/<name>.png,
// the match HUD's pictures (HudPictures.h) as OUT_DIR/hud/<name>.png and the match popups' pictures
// (PopupSigns.h, the unlock popup's header bands: PopupHeaders.h) as OUT_DIR/popups/<name>.png.
//
// The look: a rounded tile in the colour of the icon's family (lighter at the top), a frame by
// tier (a thin darker edge, bronze, silver, gold or violet), the symbol in the middle with a
// soft shadow: a colour emoji (Noto Color Emoji) or a light glyph of Font Awesome, or a drawn
// picture (Pictures.h) where no glyph shows the thing; terraforming, gathering and modifier icons carry a corner badge, block reasons a red
// bar. A symbol missing from its font stops the program with its name.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Canvas.h"
#include "Clouds.h"
#include "CurrencyMarks.h"
#include "HudPictures.h"
#include "IntroPictures.h"
#include "LandsPictures.h"
#include "MapSigns.h"
#include "MenuMarks.h"
#include "Pictures.h"
#include "PopupHeaders.h"
#include "PopupSigns.h"
#include "game_icons/IconTable.h"
#include "ui_toolkit/utils/Textures.h"

namespace {

namespace fs = std::filesystem;
using namespace Torvane::GameIcons;

constexpr int kSize = 128;
const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
const char* kSymbolFont = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
const char* kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

enum class Family { Terrain, Resource, Building, City, Action, Terraform, Gather, Tribe, Currency, UnitClass, Block, Card, Deck, Ability, Modifier, Marker, Tech, UnitCore, UnitArmy, UnitShard, UnitPortrait };
enum class Kind { E, A, S };
enum class Badge { None, Raise, Gather, Blocked, Plus };
enum class Outline { Tile, Banner, TallCard, Disc, Bare };

Rgb FamilyColour(Family f) {
  switch (f) {
    case Family::Terrain: return Hex(0x5A7A4A);
    case Family::Resource: return Hex(0x3D7A4F);
    case Family::Building: return Hex(0x8A5A2B);
    case Family::City: return Hex(0x4A4F7A);
    case Family::Action: return Hex(0x6A5A3A);
    case Family::Terraform: return Hex(0x2F7A6E);
    case Family::Gather: return Hex(0x9A6A22);
    case Family::Tribe: return Hex(0x4A4A4A);
    case Family::Currency: return Hex(0x2B3A5A);
    case Family::UnitClass: return Hex(0x44506A);
    case Family::Block: return Hex(0x5E2B2B);
    case Family::Card: return Hex(0x2B2F3A);
    case Family::Deck: return Hex(0x35556A);
    case Family::Ability: return Hex(0x5A3A7A);
    case Family::Modifier: return Hex(0x3A5A7A);
    case Family::Marker: return Hex(0x7A4A2B);
    case Family::Tech: return Hex(0x2B4A6A);
    case Family::UnitCore: return Hex(0x3C5A8A);
    case Family::UnitArmy: return Hex(0x7A2E2E);
    case Family::UnitShard: return Hex(0x5A3A7A);
    case Family::UnitPortrait: return Hex(0x2E6E73);
  }
  return Hex(0x404040);
}

// The outline of an icon's tile, as an inside test.
std::function<bool(float, float)> OutlineOf(Outline o, float inset) {
  const float a = 4 + inset, b = kSize - 4 - inset;
  switch (o) {
    case Outline::Tile: return [=](float x, float y) { return InRoundRect(x, y, a, a, b, b, 22 - inset * 0.5f); };
    case Outline::Disc: return [=](float x, float y) { return InDisc(x, y, 64, 64, 60 - inset); };
    case Outline::TallCard:
      return [=](float x, float y) { return InRoundRect(x, y, 18 + inset, a, kSize - 18 - inset, b, 14 - inset * 0.4f); };
    case Outline::Banner:
      return [=](float x, float y) {
        // A hanging banner: a rounded top, a swallow-tail notch at the bottom.
        if (!InRoundRect(x, y, 14 + inset, a, kSize - 14 - inset, b, 12)) return false;
        const float notch = (b - 26) + std::abs(x - 64) * 0.45f;
        return y <= notch;
      };
    case Outline::Bare: return [](float, float) { return false; };
  }
  return [](float, float) { return false; };
}

class Fonts {
 public:
  Fonts() {
    if (FT_Init_FreeType(&lib_) != 0) throw std::runtime_error("FreeType could not start");
    emoji_ = Open(kEmojiFont);
    symbols_ = Open(kSymbolFont);
    text_ = Open(kTextFont);
    if (FT_Select_Size(emoji_, 0) != 0) throw std::runtime_error("the emoji font has no bitmap size");
  }
  ~Fonts() {
    FT_Done_Face(emoji_);
    FT_Done_Face(symbols_);
    FT_Done_Face(text_);
    FT_Done_FreeType(lib_);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // A colour emoji scaled to fit `box` pixels, centred at (cx, cy), with a soft shadow.
  void Emoji(Canvas& c, char32_t code, float cx, float cy, float box, const std::string& what) {
    const FT_UInt index = FT_Get_Char_Index(emoji_, code);
    if (index == 0 || FT_Load_Glyph(emoji_, index, FT_LOAD_COLOR) != 0) throw std::runtime_error("no emoji for " + what);
    const FT_Bitmap& bm = emoji_->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA) throw std::runtime_error("the emoji of " + what + " is not in colour");
    const float k = box / static_cast<float>(std::max(bm.width, bm.rows));
    const int ow = std::max(1, static_cast<int>(std::lround(bm.width * k))), oh = std::max(1, static_cast<int>(std::lround(bm.rows * k)));
    Canvas glyph(ow, oh);
    for (int y = 0; y < oh; ++y) {
      for (int x = 0; x < ow; ++x) {
        // The average of the source pixels under this one (premultiplied in the font).
        const int sx0 = static_cast<int>(x / k), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) / k));
        const int sy0 = static_cast<int>(y / k), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) / k));
        float r = 0, g = 0, b = 0, a = 0;
        int n = 0;
        for (int sy = sy0; sy < sy1 && sy < static_cast<int>(bm.rows); ++sy) {
          for (int sx = sx0; sx < sx1 && sx < static_cast<int>(bm.width); ++sx) {
            const std::uint8_t* p = bm.buffer + sy * bm.pitch + sx * 4;
            b += p[0];
            g += p[1];
            r += p[2];
            a += p[3];
            ++n;
          }
        }
        if (n == 0 || a <= 0) continue;
        float* o = &glyph.px[(static_cast<std::size_t>(y) * ow + x) * 4];
        o[0] = r / a;
        o[1] = g / a;
        o[2] = b / a;
        o[3] = a / (255.0f * n);
      }
    }
    const int ox = static_cast<int>(std::lround(cx - ow / 2.0f)), oy = static_cast<int>(std::lround(cy - oh / 2.0f));
    DropShadow(c, glyph, ox, oy);
    c.Paste(glyph, ox, oy);
  }

  // A Font Awesome glyph of `px` pixels in `colour`, centred at (cx, cy), with a soft shadow.
  void Symbol(Canvas& c, char32_t code, float cx, float cy, int px, Rgb colour, const std::string& what, bool shadow = true) {
    const FT_UInt index = FT_Get_Char_Index(symbols_, code);
    FT_Set_Pixel_Sizes(symbols_, 0, static_cast<FT_UInt>(px));
    if (index == 0 || FT_Load_Glyph(symbols_, index, FT_LOAD_RENDER) != 0) throw std::runtime_error("no symbol for " + what);
    Canvas glyph = Gray(symbols_->glyph->bitmap, colour);
    const int ox = static_cast<int>(std::lround(cx - glyph.w / 2.0f)), oy = static_cast<int>(std::lround(cy - glyph.h / 2.0f));
    if (shadow) DropShadow(c, glyph, ox, oy);
    c.Paste(glyph, ox, oy);
  }

  // A line of text with its left end at x and its baseline at y.
  void Text(Canvas& c, const std::string& text, int x, int y, int px, Rgb colour) {
    FT_Set_Pixel_Sizes(text_, 0, static_cast<FT_UInt>(px));
    float pen = static_cast<float>(x);
    for (unsigned char ch : text) {
      if (FT_Load_Char(text_, ch, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = text_->glyph;
      Canvas glyph = Gray(g->bitmap, colour);
      c.Paste(glyph, static_cast<int>(pen) + g->bitmap_left, y - g->bitmap_top);
      pen += static_cast<float>(g->advance.x) / 64.0f;
    }
  }
  int TextWidth(const std::string& text, int px) {
    FT_Set_Pixel_Sizes(text_, 0, static_cast<FT_UInt>(px));
    float pen = 0;
    for (unsigned char ch : text) {
      if (FT_Load_Char(text_, ch, FT_LOAD_DEFAULT) == 0) pen += static_cast<float>(text_->glyph->advance.x) / 64.0f;
    }
    return static_cast<int>(pen);
  }

 private:
  FT_Face Open(const char* file) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib_, file, 0, &face) != 0) throw std::runtime_error(std::string("cannot read the font ") + file);
    return face;
  }
  static Canvas Gray(const FT_Bitmap& bm, Rgb colour) {
    Canvas glyph(std::max(1, static_cast<int>(bm.width)), std::max(1, static_cast<int>(bm.rows)));
    for (int y = 0; y < static_cast<int>(bm.rows); ++y)
      for (int x = 0; x < static_cast<int>(bm.width); ++x) glyph.Blend(x, y, colour, bm.buffer[y * bm.pitch + x] / 255.0f);
    return glyph;
  }
  FT_Library lib_ = nullptr;
  FT_Face emoji_ = nullptr, symbols_ = nullptr, text_ = nullptr;
};

struct Icon {
  std::string name;
  Family family;
  int tier;
  Kind kind;
  std::uint32_t code;
  Badge badge;
  std::uint32_t background;
  Outline outline = Outline::Tile;
};

const Rgb kLight = Hex(0xF4F1EA);
const Rgb kInk = Hex(0x1F2330);

void DrawBadge(Fonts& fonts, Canvas& c, Badge badge, const std::string& what) {
  switch (badge) {
    case Badge::None: return;
    case Badge::Blocked:
      FillShape(c, [](float x, float y) { return std::abs((x - 64) - (y - 64)) < 11 && InDisc(x, y, 64, 64, 54); }, [](float, float) { return Hex(0x2A0E0E); });
      FillShape(c, [](float x, float y) { return std::abs((x - 64) - (y - 64)) < 7 && InDisc(x, y, 64, 64, 52); }, [](float, float) { return Hex(0xE04040); });
      return;
    case Badge::Raise:
    case Badge::Gather:
    case Badge::Plus: {
      const Rgb disc = badge == Badge::Gather ? Hex(0xE0A030) : Hex(0x3FAE5A);
      FillShape(c, [](float x, float y) { return InDisc(x, y, 102, 102, 21); }, [](float, float) { return Hex(0x1F2330); });
      FillShape(c, [](float x, float y) { return InDisc(x, y, 102, 102, 18); }, [&](float, float) { return disc; });
      const char32_t glyph = badge == Badge::Raise ? 0xF062 : (badge == Badge::Gather ? 0xF256 : 0xF067);
      fonts.Symbol(c, glyph, 102, 102, 22, kLight, what + " badge", false);
      return;
    }
  }
}

// The icon's symbol in a box of `box` pixels centred on (64, cy): its glyph or its drawn picture.
void DrawSymbol(Fonts& fonts, Canvas& c, const Icon& icon, Rgb base, float cy, float box) {
  switch (icon.kind) {
    case Kind::E: fonts.Emoji(c, static_cast<char32_t>(icon.code), 64, cy, box, icon.name); break;
    case Kind::A: fonts.Symbol(c, static_cast<char32_t>(icon.code), 64, cy, static_cast<int>(box * 0.8f), kLight, icon.name); break;
    case Kind::S: DrawPicture(c, static_cast<Shape>(icon.code), 64, cy, box, base, icon.tier); break;
  }
}

Canvas DrawIcon(Fonts& fonts, const Icon& icon) {
  Canvas c(kSize, kSize);
  const Rgb base = icon.background != 0 ? Hex(icon.background) : FamilyColour(icon.family);
  const auto shape = OutlineOf(icon.outline, 0);
  const bool bare = icon.family == Family::Card;
  if (!bare) {
    // The frame, then the tile inside it (lighter at the top), then a faint top highlight.
    const Rgb frame = TierColour(icon.tier, base);
    FillShape(c, [&](float x, float y) { return shape(x, y); }, [&](float, float y) { return Mix(Scale(frame, 1.2f), Scale(frame, 0.8f), y / kSize); });
    const float inset = icon.tier > 0 ? 6 : 3;
    const auto inner = OutlineOf(icon.outline, inset);
    FillShape(c, [&](float x, float y) { return inner(x, y); }, [&](float, float y) { return Mix(Scale(base, 1.25f), Scale(base, 0.8f), y / kSize); });
    FillShape(c, [&](float x, float y) { return inner(x, y) && y < 40; }, [&](float, float) { return kLight; }, 0.08f);
  }
  const float cy = icon.outline == Outline::Banner ? 56 : 64;
  const float box = icon.outline == Outline::Disc ? 88 : (icon.outline == Outline::TallCard ? 72 : 80);
  DrawSymbol(fonts, c, icon, base, cy, box);
  DrawBadge(fonts, c, icon.badge, icon.name);
  return c;
}

// Shard unit cards carry a small crystal in the corner instead of over the symbol.
Canvas DrawUnitShard(Fonts& fonts, const Icon& icon) {
  Canvas c(kSize, kSize);
  const Rgb base = FamilyColour(Family::UnitShard);
  const auto outer = OutlineOf(Outline::TallCard, 0), inner = OutlineOf(Outline::TallCard, 5);
  FillShape(c, [&](float x, float y) { return outer(x, y); }, [&](float, float) { return Hex(0x8AD8F4); });
  FillShape(c, [&](float x, float y) { return inner(x, y); }, [&](float, float y) { return Mix(Scale(base, 1.25f), Scale(base, 0.8f), y / kSize); });
  DrawSymbol(fonts, c, icon, base, 60, 66);
  const std::vector<std::pair<float, float>> gem = {{96, 90}, {106, 103}, {96, 118}, {86, 103}};
  FillShape(c, [&](float x, float y) { return InPolygon(x, y, gem); }, [](float x, float) { return x < 96 ? Hex(0x9AE4FF) : Hex(0x3AA8D8); });
  return c;
}

std::vector<Icon> AllIcons() {
  std::vector<Icon> icons;
#define TORVANE_CLIMATE(field, background)                                                              \
  icons.push_back({#field "_plane", Family::Terrain, 0, Kind::S, Ground, Badge::None, background});     \
  icons.push_back({#field "_forest", Family::Terrain, 0, Kind::E, 0x1F332, Badge::None, background});   \
  icons.push_back({#field "_hill", Family::Terrain, 0, Kind::S, Mound, Badge::None, background});       \
  icons.push_back({#field "_mountain", Family::Terrain, 0, Kind::E, 0x26F0, Badge::None, background});
  TORVANE_CLIMATE_LIST
#undef TORVANE_CLIMATE
#define TORVANE_ICON(field, family, tier, kind, code, badge, background) \
  icons.push_back({#field, Family::family, tier, Kind::kind, code, Badge::badge, background});
  TORVANE_ICON_LIST
#undef TORVANE_ICON
#define TORVANE_UNIT_ICONS(field, unit, kind, code)                                                                \
  icons.push_back({#field "_core", Family::UnitCore, 0, Kind::kind, code, Badge::None, 0, Outline::Tile});           \
  icons.push_back({#field "_army", Family::UnitArmy, 0, Kind::kind, code, Badge::None, 0, Outline::Banner});         \
  icons.push_back({#field "_shard", Family::UnitShard, 0, Kind::kind, code, Badge::None, 0, Outline::TallCard});     \
  icons.push_back({#field "_portrait", Family::UnitPortrait, 3, Kind::kind, code, Badge::None, 0, Outline::Disc});
  TORVANE_UNIT_ICONS_LIST
#undef TORVANE_UNIT_ICONS
#define TORVANE_TECH_ICON(tech, kind, code) \
  icons.push_back({"IconTech" #tech, Family::Tech, 2, Kind::kind, code, Badge::None, 0, Outline::Disc});
  TORVANE_TECH_ICON_LIST
#undef TORVANE_TECH_ICON
  return icons;
}

// The menus' own pictures, bare (no tile): the navigation tabs, the top bar's buttons and
// connection marks, the loot sack of raids and the Lands page's buttons, written as
// <out>/menu/<name>.png.
struct MenuPicture {
  const char* name;
  Kind kind;
  std::uint32_t code;
};
const std::vector<MenuPicture> kMenuPictures = {
    {"tab_shop", Kind::S, Market},        {"tab_deck", Kind::S, CardFan},     {"tab_lobby", Kind::E, 0x2694},
    {"tab_journey", Kind::E, 0x1F5FA},    {"tab_land", Kind::S, Town},        {"leaderboards", Kind::E, 0x1F3C6},
    {"community", Kind::E, 0x2709},       {"settings", Kind::E, 0x2699},      {"offline", Kind::E, 0x26A0},
    {"connecting", Kind::A, 0xF021},      {"sack", Kind::S, Sack},            {"quests", Kind::E, 0x1F4DC},
    {"laboratory", Kind::E, 0x2697},      {"offer", Kind::E, 0x1F381},        {"fortress", Kind::S, Fort},
    {"harbour", Kind::E, 0x2693},         {"raid", Kind::S, Sack},
};
// The loading screen's splash pictures, one per game mode and one for a landscape screen.
const std::vector<MenuPicture> kSplashes = {
    {"splash_landscape", Kind::S, Town}, {"splash_conquest", Kind::S, Fort},    {"splash_pvp", Kind::E, 0x2694},
    {"splash_raid", Kind::S, Sack},      {"splash_journey", Kind::E, 0x1F5FA}, {"splash_default", Kind::S, Windmill},
};
// As large as the icons: the window draws pictures of this size cleanly at any scale.
constexpr int kSplashSize = 128;

// The kind of a symbol table's letter: 'E' a colour glyph, 'A' a light symbol glyph, else a drawn picture.
Kind KindOf(char letter) { return letter == 'E' ? Kind::E : (letter == 'A' ? Kind::A : Kind::S); }

Canvas DrawMenuPicture(Fonts& fonts, const MenuPicture& p) {
  return DrawIcon(fonts, Icon{std::string("menu/") + p.name, Family::Card, 0, p.kind, p.code, Badge::None, 0});
}

// A splash: a round view of the country (sky with its sun, far hills, the green in front) with
// the mode's picture standing on it, framed by a dark ring.
Canvas DrawSplash(Fonts& fonts, const MenuPicture& p) {
  const float size = kSplashSize, mid = size / 2, r = mid - 2, k = size / 256;  // designed on 256 pixels
  Canvas c(kSplashSize, kSplashSize);
  const auto inside = [=](float x, float y) { return InDisc(x, y, mid, mid, r); };
  FillShape(c, [=](float x, float y) { return InDisc(x, y, mid, mid, mid - 0.5f); }, [](float, float) { return kInk; });
  FillShape(c, inside, [=](float, float y) { return Mix(Hex(0x5E94C8), Hex(0xCFE3EE), y / size); });
  FillShape(c, [=](float x, float y) { return inside(x, y) && InDisc(x, y, 188 * k, 74 * k, 20 * k); }, [](float, float) { return Hex(0xFFF1B8); });
  FillShape(c, [=](float x, float y) { return inside(x, y) && y > (150 - 22 * std::cos((x / k - 60) / 70)) * k; },
            [=](float, float y) { return Mix(Hex(0x8FB27A), Hex(0x6E9A5A), (y / k - 120) / 80); });
  FillShape(c, [=](float x, float y) { return inside(x, y) && y > (186 + 8 * std::sin(x / k / 40)) * k; },
            [=](float, float y) { return Mix(Hex(0x5E9A45), Hex(0x3E6E2E), (y / k - 180) / 76); });
  switch (p.kind) {
    case Kind::E: fonts.Emoji(c, static_cast<char32_t>(p.code), mid, mid + 6 * k, 128 * k, p.name); break;
    case Kind::A: fonts.Symbol(c, static_cast<char32_t>(p.code), mid, mid + 6 * k, static_cast<int>(110 * k), kLight, p.name); break;
    case Kind::S: DrawPicture(c, static_cast<Shape>(p.code), mid, mid + 6 * k, 150 * k, Hex(0x5E9A45), 3); break;
  }
  return c;
}

// A picture of any shape centred on a clear square whose side is a whole multiple of `size`, so
// that Shrunk takes all of it.
Canvas Squared(const Canvas& c, int size) {
  const int side = (std::max(c.w, c.h) + size - 1) / size * size;
  if (c.w == side && c.h == side) return c;
  Canvas square(side, side);
  square.Paste(c, (side - c.w) / 2, (side - c.h) / 2);
  return square;
}

// `big` shrunk to `size` pixels by averaging (with its alpha) the square of pixels under each.
Canvas Shrunk(const Canvas& big, int size) {
  const int k = big.w / size;
  Canvas small(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < k; ++sy)
        for (int sx = 0; sx < k; ++sx) {
          const float* p = &big.px[(static_cast<std::size_t>(y * k + sy) * big.w + x * k + sx) * 4];
          for (int i = 0; i < 3; ++i) acc[i] += p[i] * p[3];
          acc[3] += p[3];
        }
      if (acc[3] > 0) small.Blend(x, y, {acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3]}, acc[3] / static_cast<float>(k * k));
    }
  return small;
}

void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WritePng(const fs::path& file, const Canvas& c) { WriteFile(file, Common::Quarn::Utils::EncodePng(c.w, c.h, c.Bytes())); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::cerr << "usage: torvane-game-icons OUT_DIR [--sheet FILE]\n"
                 "  writes OUT_DIR/icons/<name>.png for every icon, OUT_DIR/icons/atlas.png and atlas.json,\n"
                 "  OUT_DIR/<name>.png for every inline picture of rich text, OUT_DIR/transition/ the cloud banks,\n"
                 "  OUT_DIR/intro/ the intro's layers, OUT_DIR/menu/ the menus' pictures (the Lands page's chest slots and PvP button among\n"
                 "  them), marks and loading splashes\n"
                 "  OUT_DIR/hud/ the match HUD's pictures and OUT_DIR/popups/ the match popups' pictures;\n"
                 "  --sheet FILE also writes a captioned contact sheet of all icons\n";
    return argc < 2 ? 2 : 0;
  }
  const fs::path out = argv[1];
  fs::path sheetFile;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--sheet" && i + 1 < argc) sheetFile = argv[++i];
  }
  try {
    Fonts fonts;
    const std::vector<Icon> icons = AllIcons();
    std::set<std::string> names;
    const int columns = 20, rows = static_cast<int>((icons.size() + columns - 1) / columns);
    Canvas atlas(columns * kSize, rows * kSize);
    std::string index = "{\n  \"size\": " + std::to_string(kSize) + ",\n  \"sprites\": {\n";
    std::vector<Canvas> drawn;
    drawn.reserve(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
      const Icon& icon = icons[i];
      if (!names.insert(icon.name).second) throw std::runtime_error("icon named twice: " + icon.name);
      drawn.push_back(icon.family == Family::UnitShard ? DrawUnitShard(fonts, icon) : DrawIcon(fonts, icon));
      WritePng(out / "icons" / (icon.name + ".png"), drawn.back());
      const int x = static_cast<int>(i % columns) * kSize, y = static_cast<int>(i / columns) * kSize;
      atlas.Paste(drawn.back(), x, y);
      index += "    \"" + icon.name + "\": [" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(kSize) +
               ", " + std::to_string(kSize) + "]" + (i + 1 < icons.size() ? ",\n" : "\n");
    }
    index += "  }\n}\n";
    // The signs that texts show inline (<sprite name="coin">) are found by their tag name at the
    // top of the texture folder.
    const std::map<std::string, std::string> inlineTags = {{"coin", "coin"},         {"summonToken", "summon"},
                                                           {"health", "health"},     {"corn", "corn"},
                                                           {"unitslot", "unitslot"}, {"unitslotFilled", "unitslot_filled"}};
    for (std::size_t i = 0; i < icons.size(); ++i) {
      if (const auto tag = inlineTags.find(icons[i].name); tag != inlineTags.end()) WritePng(out / (tag->second + ".png"), drawn[i]);
    }
    // The cloud banks of the loading transition: the front and the back layer of each side, each
    // in the shape its layer has on a landscape screen (the front one narrower and taller than
    // the bank), so that the puffs stay round.
    for (const auto& [layer, name, height] : {std::tuple{CloudLayer::Front, "cloud_front", 576}, std::tuple{CloudLayer::Back, "cloud_back", 464}}) {
      const Canvas bank = DrawCloudBank(512, height, layer);
      WritePng(out / "transition" / (std::string(name) + "_left.png"), bank);
      WritePng(out / "transition" / (std::string(name) + "_right.png"), Mirrored(bank));
    }
    // The intro's backdrop layers, wider than the screen so that each can slide by its own
    // distance.
    for (const auto& [layer, name] : kIntroLayers) WritePng(out / "intro" / (std::string(name) + ".png"), DrawIntroLayer(layer, 2048, 720));
    WritePng(out / "icons" / "atlas.png", atlas);
    WriteFile(out / "icons" / "atlas.json", std::vector<std::uint8_t>(index.begin(), index.end()));

    // The inline pictures of rich text, bare, by the names the texts use.
    int inlineSprites = 0;
#define TORVANE_INLINE_SPRITE(name, kind, code)                                                                     \
  WritePng(out / (#name ".png"), DrawIcon(fonts, Icon{#name, Family::Card, 0, Kind::kind, code, Badge::None, 0})); \
  ++inlineSprites;
    TORVANE_INLINE_SPRITE_LIST
#undef TORVANE_INLINE_SPRITE
    // The signs of the map's tile labels, white to take the labels' tints.
    for (const auto& [name, sign] : DrawMapSigns(64)) WritePng(out / "map_signs" / (name + ".png"), sign);

    // The menus' pictures and the loading splashes, under menu/.
    std::vector<std::string> sheetNames;
    for (const Icon& icon : icons) sheetNames.push_back(icon.name);
    for (const MenuPicture& p : kMenuPictures) {
      drawn.push_back(DrawMenuPicture(fonts, p));
      WritePng(out / "menu" / (std::string(p.name) + ".png"), drawn.back());
      sheetNames.push_back(std::string("menu/") + p.name);
    }
    for (const MenuPicture& p : kSplashes) {
      drawn.push_back(DrawSplash(fonts, p));
      WritePng(out / "menu" / (std::string(p.name) + ".png"), drawn.back());
      sheetNames.push_back(std::string("menu/") + p.name);
    }
    std::size_t menuPictures = kMenuPictures.size() + kSplashes.size();
    // The menus' pictures drawn by their own files (the price marks, the Lands page's, the tiles'
    // and popups' small marks).
    const auto writeMenu = [&](auto pictures) {
      for (auto& [name, picture] : pictures) {
        WritePng(out / "menu" / (name + ".png"), picture);
        drawn.push_back(std::move(picture));
        sheetNames.push_back("menu/" + name);
        ++menuPictures;
      }
    };
    writeMenu(DrawCurrencyMarks(kSize));
    writeMenu(DrawLandsPictures(kSize));
    writeMenu(DrawMenuMarks(kSize));

    // The match HUD's pictures, under hud/.
    int hudPictures = 0;
    for (const HudSymbol& p : HudSymbols()) {
      drawn.push_back(DrawIcon(fonts, Icon{std::string("hud/") + p.name, Family::Card, 0, KindOf(p.kind), p.code, p.raise ? Badge::Raise : Badge::None, 0}));
      WritePng(out / "hud" / (std::string(p.name) + ".png"), drawn.back());
      sheetNames.push_back(std::string("hud/") + p.name);
      ++hudPictures;
    }
    std::vector<HudPicture> hudDrawn = DrawHudBackgrounds(kSize);
    for (auto& mark : DrawPhaseMarks(kSize)) hudDrawn.push_back(std::move(mark));
    for (auto& [name, picture] : hudDrawn) {
      WritePng(out / "hud" / (name + ".png"), picture);
      drawn.push_back(std::move(picture));
      sheetNames.push_back("hud/" + name);
      ++hudPictures;
    }

    // The match popups' pictures, under popups/: symbols bare or on their tile, then the drawn signs.
    int popupPictures = 0;
    for (const PopupSymbol& p : PopupSymbols()) {
      const Family family = p.tile != 0 ? Family::City : Family::Card;
      drawn.push_back(DrawIcon(fonts, Icon{std::string("popups/") + p.name, family, 0, KindOf(p.kind), p.code, Badge::None, p.tile}));
      WritePng(out / "popups" / (std::string(p.name) + ".png"), drawn.back());
      sheetNames.push_back(std::string("popups/") + p.name);
      ++popupPictures;
    }
    std::vector<PopupPicture> popupDrawn = DrawPopupSigns(kSize);
    for (auto& header : DrawPopupHeaders()) popupDrawn.push_back(std::move(header));
    for (auto& [name, picture] : popupDrawn) {
      WritePng(out / "popups" / (name + ".png"), picture);
      drawn.push_back(std::move(picture));
      sheetNames.push_back("popups/" + name);
      ++popupPictures;
    }

    if (!sheetFile.empty()) {
      // Icons at 64 px (their usual size in the HUD) on the navy of the views, each captioned.
      const int cell = 118, icon = 64, perRow = 16;
      const int sheetRows = static_cast<int>((drawn.size() + perRow - 1) / perRow);
      Canvas sheet(perRow * cell, sheetRows * (icon + 30) + 8);
      FillShape(sheet, [](float, float) { return true; }, [](float, float) { return Hex(0x1F2433); });
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int cx = static_cast<int>(i % perRow) * cell, cy = static_cast<int>(i / perRow) * (icon + 30) + 4;
        sheet.Paste(Shrunk(Squared(drawn[i], icon), icon), cx + (cell - icon) / 2, cy);
        std::string caption = sheetNames[i];
        while (caption.size() > 4 && fonts.TextWidth(caption, 10) > cell - 4) caption.pop_back();
        fonts.Text(sheet, caption, cx + std::max(2, (cell - fonts.TextWidth(caption, 10)) / 2), cy + icon + 14, 10, Hex(0xE8E2D0));
      }
      WritePng(sheetFile, sheet);
    }
    std::cout << icons.size() << " icons written to " << (out / "icons").string() << ", " << inlineSprites
              << " inline pictures to " << out.string() << ", " << menuPictures << " menu pictures to "
              << (out / "menu").string() << ", " << hudPictures << " HUD pictures to " << (out / "hud").string() << ", " << popupPictures
              << " popup pictures to " << (out / "popups").string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "torvane-game-icons: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
