/*
 * Splits tagged text into styled runs and cuts it to a number of visible characters. Parse and
 * VisiblePrefix walk the text separately but share the helpers that recognise a tag, step over one
 * UTF-8 character and find the end of a literal block. Their counting has to stay in agreement: a
 * known tag shows nothing, while a sprite or any other character counts as one. A "<" that opens
 * no known tag is itself an ordinary character.
 */
#include "platform_ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Torvane::Platform::UI {

namespace {

// The length is filled in as soon as a ">" is found, even if kind stays None, so callers have to
// test kind before skipping by length.
struct Tag {
  enum Kind { None, ColorOpen, ColorClose, SizeOpen, SizeClose, SpriteTag, NoParse } kind = None;
  std::size_t length = 0;  // of the whole tag, brackets included
  Platform::Color colour;
  float size = 0;
  bool percent = false;
  std::string sprite;
};

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// A tag at text[at] == '<', or kind None when the text there is no known tag.
Tag ReadTag(std::string_view text, std::size_t at) {
  Tag tag;
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return tag;
  const std::string_view body = text.substr(at + 1, close - at - 1);
  tag.length = close - at + 1;
  if (body == "noparse") {
    tag.kind = Tag::NoParse;
  } else if (body == "/color") {
    tag.kind = Tag::ColorClose;
  } else if (body == "/size") {
    tag.kind = Tag::SizeClose;
  } else if (body.starts_with("color=")) {
    // A colour that cannot be read leaves kind at None, and the tag is then shown as text.
    if (auto c = Platform::Color::FromHtml(Unquote(body.substr(6)))) {
      tag.kind = Tag::ColorOpen;
      tag.colour = *c;
    }
  } else if (body.starts_with("size=")) {
    std::string_view v = Unquote(body.substr(5));
    if (!v.empty() && v.back() == '%') {
      tag.percent = true;
      v.remove_suffix(1);
    }
    float n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must use up the whole value: "20" passes, while "20px" stops early and is
    // refused, as is a negative size.
    if (ec == std::errc() && end == v.data() + v.size() && n >= 0) {
      tag.kind = Tag::SizeOpen;
      tag.size = n;
    }
  } else if (body.starts_with("sprite ")) {
    const auto name = body.find("name=");
    if (name != std::string_view::npos) {
      std::string_view v = body.substr(name + 5);
      if (!v.empty() && v.front() == '"') {
        const auto end = v.find('"', 1);
        // A missing closing quote gives an empty name, which makes the tag plain text.
        v = end == std::string_view::npos ? std::string_view{} : v.substr(1, end - 1);
      } else {
        v = v.substr(0, v.find(' '));
      }
      if (!v.empty()) {
        tag.kind = Tag::SpriteTag;
        tag.sprite = std::string(v);
      }
    }
  }
  return tag;
}

// The byte length of the UTF-8 character starting with `lead`.
std::size_t CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  // A byte that cannot start a character counts as one, so the walk still moves forward.
  return 1;
}

constexpr std::string_view kNoParseEnd = "</noparse>";

// The literal text of a <noparse> block whose opening tag ends at `from`, and where the text
// goes on after its closing tag (the end of the text when it has none).
std::pair<std::string_view, std::size_t> NoParseBlock(std::string_view text, std::size_t from) {
  const std::size_t end = text.find(kNoParseEnd, from);
  if (end == std::string_view::npos) return {text.substr(from), text.size()};
  return {text.substr(from, end - from), end + kNoParseEnd.size()};
}

}  // namespace

std::string RichText::Escape(std::string_view text) {
  std::string out;
  // A lower bound only, since each "<" grows to 20 bytes.
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '<') {
      out += "<noparse><";
      out += kNoParseEnd;
    } else {
      out += c;
    }
  }
  return out;
}

ParsedText RichText::Parse(std::string_view text, float baseSize) {
  ParsedText out;
  // Colours and sizes have separate stacks, so the two kinds of tag may overlap without being
  // nested. A closing tag with nothing open is dropped silently.
  std::vector<Platform::Color> colours;
  std::vector<float> sizes;
  TextRun current;
  auto flush = [&] {
    // Tags that follow one another directly therefore leave no empty runs.
    if (!current.Text.empty()) out.Runs.push_back(current);
    current.Text.clear();
  };
  auto style = [&] {
    current.Colour = colours.empty() ? std::nullopt : std::optional<Platform::Color>(colours.back());
    current.Size = sizes.empty() ? -1 : sizes.back();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      Tag tag = ReadTag(text, i);
      if (tag.kind != Tag::None) {
        // Has to come before the stacks change, because the collected text still belongs to the
        // old style.
        flush();
        switch (tag.kind) {
          case Tag::ColorOpen:
            colours.push_back(tag.colour);
            break;
          case Tag::ColorClose:
            if (!colours.empty()) colours.pop_back();
            break;
          case Tag::SizeOpen: {
            const float parent = sizes.empty() ? baseSize : sizes.back();
            // Percentages build on the enclosing size: with a base of 40, 50% gives 20 and another
            // 50% inside it gives 10.
            sizes.push_back(tag.percent ? parent * tag.size / 100.0f : tag.size);
            break;
          }
          case Tag::SizeClose:
            if (!sizes.empty()) sizes.pop_back();
            break;
          case Tag::SpriteTag: {
            TextRun sprite;
            sprite.Sprite = tag.sprite;
            sprite.Size = sizes.empty() ? -1 : sizes.back();
            // Goes straight into the runs, in order, because the flush above has already emptied
            // the current text.
            out.Runs.push_back(sprite);
            ++out.VisibleCharacters;
            break;
          }
          case Tag::NoParse: {
            const auto [literal, next] = NoParseBlock(text, i + tag.length);
            style();
            for (std::size_t k = 0; k < literal.size();) {
              // Limited to the bytes left, so a character cut off at the end does not reach beyond
              // the text.
              const std::size_t n = std::min(CharLength(static_cast<unsigned char>(literal[k])), literal.size() - k);
              current.Text.append(literal.substr(k, n));
              out.Plain.append(literal.substr(k, n));
              ++out.VisibleCharacters;
              k += n;
            }
            i = next;
            // Continues the outer loop, past the tag-length step below, as i already stands behind
            // the block.
            continue;
          }
          case Tag::None:
            break;
        }
        style();
        i += tag.length;
        continue;
      }
    }
    const std::size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
    current.Text.append(text.substr(i, n));
    out.Plain.append(text.substr(i, n));
    ++out.VisibleCharacters;
    i += n;
  }
  flush();
  return out;
}

std::string RichText::VisiblePrefix(std::string_view text, int visible) {
  std::size_t i = 0;
  int shown = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const Tag tag = ReadTag(text, i);
      if (tag.kind == Tag::NoParse) {
        const auto [literal, next] = NoParseBlock(text, i + tag.length);
        const std::size_t start = i + tag.length;
        std::size_t k = 0;
        while (k < literal.size() && shown < visible) {
          k += std::min(CharLength(static_cast<unsigned char>(literal[k])), literal.size() - k);
          ++shown;
        }
        // The cut falls inside the literal block, so a closing tag is added to keep the block
        // closed.
        if (k < literal.size()) return std::string(text.substr(0, start + k)) + std::string(kNoParseEnd);
        i = next;
        continue;
      }
      if (tag.kind != Tag::None) {
        if (tag.kind == Tag::SpriteTag) {
          // Only something visible ends the walk at the limit, so tags directly after the last
          // shown character, such as a closing colour, are still included.
          if (shown == visible) break;
          ++shown;
        }
        i += tag.length;
        continue;
      }
    }
    if (shown == visible) break;
    i += std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
    ++shown;
  }
  return std::string(text.substr(0, i));
}

// The base size affects only run sizes, not the count, so 0 will do.
int RichText::CountVisible(std::string_view text) { return Parse(text, 0).VisibleCharacters; }

}  // namespace Torvane::Platform::UI
