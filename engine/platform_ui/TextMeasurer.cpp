/*
 * Supplies text layout with glyph measures through one shared pointer, falling back to fixed
 * proportions of the pixel size when no measurer is installed.
 */
#include "platform_ui/TextMeasurer.h"

namespace Torvane::Platform::UI {

namespace {

class EstimateMeasurer : public TextMeasurer {
 public:
  FontMetrics Metrics(int px) override { return {0.8f * static_cast<float>(px), 1.2f * static_cast<float>(px)}; }
  float Advance(char32_t, int px) override { return 0.5f * static_cast<float>(px); }
  float Kerning(char32_t, char32_t, int) override { return 0; }
};

EstimateMeasurer gEstimate;
TextMeasurer* gInstalled = nullptr;

}  // namespace

TextMeasurer& TextMeasurer::Current() { return gInstalled != nullptr ? *gInstalled : gEstimate; }
void TextMeasurer::Install(TextMeasurer* measurer) { gInstalled = measurer; }
// Compares pointers only, so null answers true while the estimate is in use.
bool TextMeasurer::Installed(const TextMeasurer* measurer) { return gInstalled == measurer; }

}  // namespace Torvane::Platform::UI
