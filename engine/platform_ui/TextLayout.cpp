/*
 * Turns a string into placed glyphs in steps: parse it into runs, flatten the runs into atoms,
 * break the atoms into lines, drop the lines that do not fit, then walk what is left with a pen.
 * Builder carries the atoms, the lines and the base pixel size from step to step. The order
 * matters, since lines hold indices into the atoms and empty lines are measured at the base size.
 * Each layout rebuilds this state, so best fit can try many sizes on one builder.
 */
#include "platform_ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform_ui/CodePoints.h"
#include "platform_ui/TextMeasurer.h"

namespace Torvane::Platform::UI {

namespace {

constexpr char32_t LineFeed = U'\n';
constexpr char32_t Space = U' ';
constexpr char32_t Ellipsis = U'\u2026';
constexpr float Slack = 0.01f;  // rounding room when comparing with the box

// One character (or inline sprite, code point 0) with its measures.
struct Atom {
  char32_t CodePoint;
  int Run;
  int PixelSize;
  float Advance;
  float Kerning;  // the correction after the atom before it on its line
};

struct Line {
  int Begin, End;  // atoms [Begin, End), line feeds included
  float Ascender, Height;
};

// Rounds to whole pixels, at least 1: size 14 at scale 1.5 gives 21, size 0.3 at scale 1 gives 1.
int PixelsOf(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

class Builder {
 public:
  Builder(const TextStyle& style, TextMeasurer& m, float scale) : style_(style), m_(m), scale_(scale) {}

  TextLayout At(std::string_view text, float size, Vector2 box) {
    TextLayout out;
    out.FontSize = size;
    if (style_.RichText) {
      out.Text = RichText::Parse(text, size);
    } else {
      out.Text.Plain = std::string(text);
      out.Text.Runs.push_back({std::string(text), std::nullopt, -1, {}});
    }
    basePx_ = PixelsOf(size, scale_);
    Atoms(out.Text);
    BreakLines(box.x);

    // Lines below the box are left out when the style cuts.
    std::size_t kept = lines_.size();
    float height = 0;
    // A negative box height means no limit, so nothing is cut then.
    const bool cuts =
        (style_.Format.Overflow == TextOverflow::Truncate || style_.Format.Overflow == TextOverflow::Ellipsis) &&
        box.y >= 0;
    if (cuts) {
      // Only whole lines are kept: with lines of 24 in a box of 50, two stay (48) and a third (72)
      // does not. A box lower than the first line keeps none.
      kept = 0;
      while (kept < lines_.size() && height + lines_[kept].Height <= box.y + Slack) height += lines_[kept++].Height;
    } else {
      for (const Line& l : lines_) height += l.Height;
    }
    out.Cut = kept < lines_.size();
    lines_.resize(kept);
    int ellipsisRun = -1;
    if (out.Cut && style_.Format.Overflow == TextOverflow::Ellipsis && kept > 0) {
      ellipsisRun = EndWithEllipsis(lines_.back(), box.x);
    }

    float widest = 0;
    for (const Line& l : lines_) widest = std::max(widest, Width(l.Begin, l.End));
    // Without a width limit the widest line stands in for the box, so centred and right-aligned
    // lines still line up with each other.
    const float boxW = box.x >= 0 ? box.x : widest;
    const float boxH = box.y >= 0 ? box.y : height;
    // The anchors are numbered row by row in threes: LowerCenter is 7, so row 2 and column 1.
    const int row = static_cast<int>(style_.Format.Alignment) / 3,
              column = static_cast<int>(style_.Format.Alignment) % 3;
    // Goes negative when uncut text is taller than the box: 60 centred in 40 starts at -10 and
    // sticks out equally at both ends.
    float top = row == 0 ? 0 : row == 1 ? (boxH - height) / 2 : boxH - height;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
      const Line& l = lines_[k];
      const float w = Width(l.Begin, l.End);
      float pen = column == 0 ? 0 : column == 1 ? (boxW - w) / 2 : boxW - w;
      const float baseline = top + l.Ascender;
      for (int i = l.Begin; i < l.End; ++i) {
        const Atom& a = atoms_[static_cast<std::size_t>(i)];
        if (a.CodePoint == LineFeed) continue;
        // The first atom's kerning refers to an atom on the line before, so it is skipped here, as
        // in BreakLines and Width; the three must agree or glyphs miss their measured width.
        if (i > l.Begin) pen += a.Kerning;
        out.Glyphs.push_back({a.CodePoint, a.Run, a.PixelSize, pen, baseline, a.Advance});
        pen += a.Advance;
      }
      if (ellipsisRun >= 0 && k + 1 == lines_.size()) {
        const int px = ellipsisPx_;
        out.Glyphs.push_back({Ellipsis, ellipsisRun, px, pen, baseline, m_.Advance(Ellipsis, px)});
      }
      top += l.Height;
    }
    out.Size = {widest, height};
    out.LineCount = static_cast<int>(lines_.size());
    return out;
  }

 private:
  void Atoms(const ParsedText& text) {
    atoms_.clear();
    // A negative budget never reaches 0, so everything shows. Line feeds do not spend it.
    int budget = style_.MaxVisibleCharacters;
    for (std::size_t r = 0; r < text.Runs.size(); ++r) {
      const TextRun& run = text.Runs[r];
      const int px = run.Size >= 0 ? PixelsOf(run.Size, scale_) : basePx_;
      const int runIndex = static_cast<int>(r);
      if (!run.Sprite.empty()) {
        if (budget == 0) return;
        if (budget > 0) --budget;
        atoms_.push_back({0, runIndex, px, static_cast<float>(px), 0});
        continue;
      }
      for (std::size_t i = 0; i < run.Text.size();) {
        const char32_t cp = NextCodePoint(run.Text, i);
        if (cp == LineFeed) {
          atoms_.push_back({LineFeed, runIndex, px, 0, 0});
          continue;
        }
        if (budget == 0) return;
        if (budget > 0) --budget;
        float kerning = 0;
        if (!atoms_.empty()) {
          const Atom& before = atoms_.back();
          // Kerning is asked for at one pixel size, so neighbours of different sizes get none;
          // neighbours from different runs of equal size do.
          if (before.CodePoint != 0 && before.CodePoint != LineFeed && before.PixelSize == px) {
            kerning = m_.Kerning(before.CodePoint, cp, px);
          }
        }
        atoms_.push_back({cp, runIndex, px, m_.Advance(cp, px), kerning});
      }
    }
  }

  // Greedy breaking: at the last space that keeps the line inside the width, else inside the word.
  void BreakLines(float width) {
    lines_.clear();
    const bool wrap = style_.Format.Overflow != TextOverflow::Overflow && width >= 0;
    const int n = static_cast<int>(atoms_.size());
    int i = 0;
    // Runs at least once, so empty text still gives one line of the base size's height.
    do {
      const int begin = i;
      int end = n;
      int lastSpace = -1;
      float pen = 0;
      for (; i < n; ++i) {
        const Atom& a = atoms_[static_cast<std::size_t>(i)];
        if (a.CodePoint == LineFeed) {
          end = ++i;
          break;
        }
        const float step = a.Advance + (i > begin ? a.Kerning : 0);
        // A line takes at least one atom however narrow the box, which keeps the loop advancing.
        // Spaces never cause a break and may hang over the edge. With advances of 10 and a width
        // of 50, "hello world" breaks at the "w", and the space stays on the first line.
        if (wrap && i > begin && a.CodePoint != Space && pen + step > width + Slack) {
          if (lastSpace >= begin) {
            end = lastSpace + 1;  // the space ends the line and takes no room
            // Steps back to the start of the unfinished word, which is measured again on the next
            // line.
            i = end;
          } else {
            end = i;
          }
          break;
        }
        if (a.CodePoint == Space) lastSpace = i;
        pen += step;
      }
      if (i >= n) end = n;
      lines_.push_back(Measure(begin, end));
    } while (i < n);
    // A line feed at the end starts one more (empty) line.
    if (n > 0 && atoms_.back().CodePoint == LineFeed) lines_.push_back(Measure(n, n));
  }

  Line Measure(int begin, int end) {
    float ascender = 0, height = 0;
    bool any = false;
    for (int i = begin; i < end; ++i) {
      const Atom& a = atoms_[static_cast<std::size_t>(i)];
      if (a.CodePoint == LineFeed) continue;
      const FontMetrics fm = m_.Metrics(a.PixelSize);
      ascender = std::max(ascender, fm.Ascender);
      height = std::max(height, fm.LineHeight);
      any = true;
    }
    // A line without visible atoms takes the base size, so blank lines keep their height.
    if (!any) {
      const FontMetrics fm = m_.Metrics(basePx_);
      ascender = fm.Ascender;
      height = fm.LineHeight;
    }
    // Spacing changes the height but not the ascender, so the extra room falls below the text and
    // the first baseline stays put.
    return {begin, end, ascender, height * style_.Format.LineSpacing};
  }

  // The width of atoms [begin, end), trailing spaces and line feeds not counted.
  float Width(int begin, int end) const {
    while (end > begin && (atoms_[static_cast<std::size_t>(end - 1)].CodePoint == Space ||
                           atoms_[static_cast<std::size_t>(end - 1)].CodePoint == LineFeed)) {
      --end;
    }
    float w = 0;
    for (int i = begin; i < end; ++i) {
      const Atom& a = atoms_[static_cast<std::size_t>(i)];
      w += a.Advance + (i > begin ? a.Kerning : 0);
    }
    return w;
  }

  // Shortens the line until "…" fits after it; answers the run the ellipsis takes its look from.
  int EndWithEllipsis(Line& line, float width) {
    // The line has others after it, so it holds at least one atom, if only a line feed. The look
    // is chosen before shortening, so it may come from an atom that is then removed.
    int last = line.End - 1;
    while (last > line.Begin && atoms_[static_cast<std::size_t>(last)].CodePoint == LineFeed) --last;
    const Atom& from = atoms_[static_cast<std::size_t>(std::max(last, line.Begin))];
    ellipsisPx_ = from.PixelSize;
    const float room = m_.Advance(Ellipsis, ellipsisPx_);
    int end = line.End;
    // With advances of 10 and a width of 50, "hello " first loses its space, then the "o", since
    // 50 + 10 is too wide, and ends as "hell…". In a very narrow box only the ellipsis remains.
    while (end > line.Begin && (atoms_[static_cast<std::size_t>(end - 1)].CodePoint == Space ||
                                atoms_[static_cast<std::size_t>(end - 1)].CodePoint == LineFeed ||
                                (width >= 0 && Width(line.Begin, end) + room > width + Slack))) {
      --end;
    }
    line.End = end;
    return from.Run;
  }

  const TextStyle& style_;
  TextMeasurer& m_;
  float scale_;
  int basePx_ = 1;
  int ellipsisPx_ = 1;
  std::vector<Atom> atoms_;
  std::vector<Line> lines_;
};

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vector2 box, float scale, TextMeasurer& m) {
  Builder builder(style, m, scale);
  if (!style.Format.BestFit) return builder.At(text, style.FontSize, box);
  // The largest whole size that fits: sizes that fit form a prefix, so a binary search finds it.
  const int lo = static_cast<int>(std::ceil(std::min(style.Format.MinFontSize, style.Format.MaxFontSize)));
  const int hi = static_cast<int>(std::floor(std::max(style.Format.MinFontSize, style.Format.MaxFontSize)));
  // The width is checked too, because lines that do not wrap, or a single wide character, can
  // exceed the box without anything being cut.
  auto fits = [&](const TextLayout& l) {
    return !l.Cut && (box.x < 0 || l.Size.x <= box.x + Slack) && (box.y < 0 || l.Size.y <= box.y + Slack);
  };
  int a = lo, b = hi;
  while (a < b) {
    // Rounds up so that the range shrinks each time: with a = 10 and b = 11 it tries 11, while
    // rounding down would try 10 forever.
    const int mid = a + (b - a + 1) / 2;
    if (fits(builder.At(text, static_cast<float>(mid), box))) {
      a = mid;
    } else {
      b = mid - 1;
    }
  }
  // Laid out again because the last trial may have been a size that failed. The smallest size is
  // used even when it does not fit.
  return builder.At(text, static_cast<float>(a), box);
}

}  // namespace Torvane::Platform::UI
