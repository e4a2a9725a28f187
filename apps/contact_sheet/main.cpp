// torvane-contact-sheet: the review picture of many frames. Each frame is scaled down to a
// thumbnail of one width (height kept in proportion), captioned with its file name, and laid out
// in rows on the views' navy; a title runs across the top.
//
//   torvane-contact-sheet OUT.png [--title TEXT] [--columns N] [--thumb-width W] FRAME.png...
//
// The frames come from the screen tests (TORVANE_SCREEN_FRAMES, scripts/contact-sheets.sh).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform_render/FontMeasurer.h"
#include "platform_render/Pixels.h"

namespace {

namespace fs = std::filesystem;
using Torvane::Platform::Render::FontMeasurer;
using Torvane::Platform::Render::Pixels;

constexpr std::uint8_t kBackground[3] = {0x1F, 0x24, 0x33};
constexpr std::uint8_t kCaption[3] = {0xE8, 0xE2, 0xD0};

// Text in one colour, blended by the glyphs' coverage; the caption's font is the game's own.
class Captions {
 public:
  // The destructor does not run when a constructor throws, so a font that fails to open must
  // release the library here.
  explicit Captions(const fs::path& font) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(library_, font.c_str(), 0, &face_) != 0) {
      FT_Done_FreeType(library_);
      throw std::runtime_error("cannot read the font " + font.string());
    }
  }
  // The face goes first: closing the library also frees its faces, which would leave face_
  // dangling.
  ~Captions() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  Captions(const Captions&) = delete;
  Captions& operator=(const Captions&) = delete;

  // The advance of `text` at `size` pixels.
  int Width(const std::string& text, int size) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
    int width = 0;
    for (const unsigned char c : text) {
      // Advances come in 1/64 pixel, so a shift by 6 gives whole pixels: 448 becomes 7. Draw moves
      // its pen by the same rule, which keeps measured and drawn widths equal.
      if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) == 0) width += static_cast<int>(face_->glyph->advance.x >> 6);
    }
    return width;
  }

  // `text` with its baseline at `baseline`, from `x`; what falls outside the picture is cut.
  void Draw(Pixels& into, const std::string& text, int x, int baseline, int size) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
    for (const unsigned char c : text) {
      // A glyph that fails to load is left out and takes no room, as in Width.
      if (FT_Load_Char(face_, c, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = face_->glyph;
      for (unsigned row = 0; row < g->bitmap.rows; ++row) {
        for (unsigned col = 0; col < g->bitmap.width; ++col) {
          const int px = x + g->bitmap_left + static_cast<int>(col);
          // bitmap_top counts upwards from the baseline while picture rows count downwards: with
          // baseline 38 and bitmap_top 17 the first row lands at 21.
          const int py = baseline - g->bitmap_top + static_cast<int>(row);
          if (px < 0 || py < 0 || px >= into.Width || py >= into.Height) continue;
          // Rows in the glyph bitmap are pitch bytes apart, which may be more than its width.
          const int cover = g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col];
          std::uint8_t* p = &into.Rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(into.Width) + px) * 4];
          // Coverage 255 gives the caption colour and 0 keeps the pixel; 128 over the background's
          // red turns 31 into (232 * 128 + 31 * 127) / 255 = 131. Alpha is not touched.
          for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>((kCaption[k] * cover + p[k] * (255 - cover)) / 255);
        }
      }
      x += static_cast<int>(g->advance.x >> 6);
    }
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// `frame` scaled to `width` by averaging the source pixels each thumbnail pixel covers.
Pixels Thumbnail(const Pixels& frame, int width) {
  Pixels out;
  out.Width = width;
  // A 1920x1080 frame at width 320 becomes 180 high; a very flat frame still gets one row.
  out.Height = std::max(1, frame.Height * width / std::max(1, frame.Width));
  // Filling with 255 also sets the alpha, since the loop below writes only the three colours.
  out.Rgba.assign(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height) * 4, 255);
  for (int y = 0; y < out.Height; ++y) {
    // From 1080 rows to 180, row 1 averages source rows 6 to 11. When a small frame is enlarged
    // the span could be empty, so it is held to at least one row, which keeps n above zero.
    const int y0 = y * frame.Height / out.Height, y1 = std::max(y0 + 1, (y + 1) * frame.Height / out.Height);
    for (int x = 0; x < out.Width; ++x) {
      const int x0 = x * frame.Width / out.Width, x1 = std::max(x0 + 1, (x + 1) * frame.Width / out.Width);
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const std::uint8_t* p = frame.At(sx, sy);
          for (int k = 0; k < 3; ++k) sum[k] += p[k];
          ++n;
        }
      }
      std::uint8_t* q = &out.Rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.Width) + x) * 4];
      for (int k = 0; k < 3; ++k) q[k] = static_cast<std::uint8_t>(sum[k] / n);
    }
  }
  return out;
}

// Copies whole rows, alpha included, without blending. Rows and columns past the bottom and right
// edges are cut; left and top must not be negative, and left must not pass the sheet's width.
void Paste(Pixels& into, const Pixels& part, int left, int top) {
  for (int y = 0; y < part.Height && top + y < into.Height; ++y) {
    std::copy_n(part.At(0, y), static_cast<std::size_t>(std::min(part.Width, into.Width - left)) * 4,
                &into.Rgba[(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(into.Width) + left) * 4]);
  }
}

// Returns the exit code 2 for main to pass on, apart from the 1 of a run that fails on its files
// or font.
int Usage() {
  std::cerr << "usage: torvane-contact-sheet OUT.png [--title TEXT] [--columns N] [--thumb-width W] FRAME.png...\n"
               "  writes the frames side by side, each scaled to W pixels wide (default 320) and captioned\n"
               "  with its file name, N to a row (default 6)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const fs::path out = argv[1];
  std::string title;
  int columns = 6, thumbWidth = 320;
  std::vector<fs::path> frames;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option in last place has no value, so it falls through to the "--" branch and ends in the
    // usage text.
    const bool hasValue = i + 1 < argc;
    try {
      if (arg == "--title" && hasValue) {
        title = argv[++i];
      } else if (arg == "--columns" && hasValue) {
        // std::stoi throws on text that is no number or does not fit an int; the catch below turns
        // that into the usage text.
        columns = std::stoi(argv[++i]);
      } else if (arg == "--thumb-width" && hasValue) {
        thumbWidth = std::stoi(argv[++i]);
      } else if (arg.starts_with("--")) {
        return Usage();
      } else {
        frames.emplace_back(arg);
      }
    } catch (const std::exception&) {
      return Usage();
    }
  }
  if (frames.empty() || columns < 1 || columns > 64 || thumbWidth < 32 || thumbWidth > 4096) return Usage();
  // Sorting comes before loading because thumbs[i] and frames[i] must stay the same picture: the
  // captions are looked up by that index.
  std::sort(frames.begin(), frames.end());

  try {
    Captions captions(FontMeasurer::DefaultFont());
    std::vector<Pixels> thumbs;
    for (const fs::path& file : frames) {
      const std::optional<Pixels> frame = Pixels::LoadPng(file);
      // One unreadable or empty frame ends the run before any sheet is written.
      if (!frame || frame->Width <= 0 || frame->Height <= 0) {
        std::cerr << "torvane-contact-sheet: cannot read " << file << "\n";
        return 1;
      }
      thumbs.push_back(Thumbnail(*frame, thumbWidth));
    }
    const int gap = 12, caption = 20, titleHeight = title.empty() ? 0 : 40;
    // Rounds up so that a partly filled last row counts: 13 frames in 6 columns give (13 + 5) / 6
    // = 3 rows.
    const int rows = static_cast<int>((thumbs.size() + columns - 1) / columns);
    std::vector<int> rowHeight(static_cast<std::size_t>(rows), 0);
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
      // Each row is as high as its tallest thumbnail, so frames of different shapes can share a
      // row.
      int& h = rowHeight[i / static_cast<std::size_t>(columns)];
      h = std::max(h, thumbs[i].Height);
    }
    Pixels sheet;
    // A gap stands before the first column and after each one: 6 columns of 320 give 12 + 6 * 332
    // = 2004.
    sheet.Width = gap + columns * (thumbWidth + gap);
    sheet.Height = gap + titleHeight;
    // The drawing loop moves top by this same sum for each row; change both together or the last
    // rows are cut.
    for (const int h : rowHeight) sheet.Height += h + caption + gap;
    sheet.Rgba.resize(static_cast<std::size_t>(sheet.Width) * static_cast<std::size_t>(sheet.Height) * 4);
    for (std::size_t i = 0; i < sheet.Rgba.size(); i += 4) {
      std::copy_n(kBackground, 3, &sheet.Rgba[i]);
      // Draw leaves alpha alone, so the sheet has to be opaque before any text goes on.
      sheet.Rgba[i + 3] = 255;
    }
    if (!title.empty()) captions.Draw(sheet, title, gap, gap + 26, 24);
    int top = gap + titleHeight;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const std::size_t i = static_cast<std::size_t>(r * columns + c);
        if (i >= thumbs.size()) break;
        const int left = gap + c * (thumbWidth + gap);
        Paste(sheet, thumbs[i], left, top);
        // The name loses its extension, then characters from its end until it fits the thumbnail's
        // width, but keeps at least four if it had them.
        std::string name = frames[i].stem().string();
        while (name.size() > 4 && captions.Width(name, 12) > thumbWidth) name.pop_back();
        // The baseline is measured from the row's tallest thumbnail, so all captions of a row line
        // up.
        captions.Draw(sheet, name, left, top + rowHeight[static_cast<std::size_t>(r)] + 15, 12);
      }
      top += rowHeight[static_cast<std::size_t>(r)] + caption + gap;
    }
    if (!sheet.SavePng(out)) {
      std::cerr << "torvane-contact-sheet: cannot write " << out << "\n";
      return 1;
    }
    std::cout << thumbs.size() << " frames written to " << out.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "torvane-contact-sheet: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
