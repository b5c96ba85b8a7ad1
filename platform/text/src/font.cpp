/*
 * Builds Font objects from a FontSpec and answers per-character advance and glyph-image queries
 * for drawing. prepare turns the point size into a clamped pixel size. Unless the face is the test
 * face, it then resolves the spec through the shared font caches under textMutex and copies that
 * instance's metrics and line geometry. When no font file opens, makeTestFont fills the Impl with
 * fixed block glyphs instead. charInfo serves either those blocks or the cached instance's glyphs.
 */
#include "text/font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "chars.h"
#include "font_impl.h"
#include "gfx/geometry.h"
#include "text/test_font.h"

namespace text {
namespace {

// Larger sizes would only make huge glyph images; no control asks for them.
constexpr int kMaxPixels = 1024;

// ASCII-only case folding; the size check comes first so std::equal never reads past the end of b.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// A solid rectangle of full coverage starting at the pen; a negative width or height becomes an
// empty image, which charInfo reports as no image.
detail::GlyphImage block(int width, int top, int height) {
  detail::GlyphImage g;
  g.left = 0;
  g.top = top;
  g.width = std::max(0, width);
  g.height = std::max(0, height);
  g.coverage.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), 255);
  return g;
}

void makeTestFont(Font::Impl& impl) {
  namespace tf = testfont;
  const int px = impl.px;
  impl.synthetic = true;
  FontMetrics& m = impl.metrics;
  m.height = tf::height(px);
  m.ascent = tf::ascent(px);
  m.descent = tf::descent(px);
  m.internalLeading = 0;
  m.externalLeading = tf::externalLeading(px);
  m.aveCharWidth = tf::narrowAdvance(px);
  m.maxCharWidth = tf::wideAdvance(px);
  // Offsets count from the baseline row, the row just below the ascent: the underline goes
  // downward, the strike-out upward.
  impl.lines.underlineOffset = tf::underlineRow(px) - m.ascent;
  impl.lines.underlineThickness = 1;
  impl.lines.strikeOffset = m.ascent - tf::strikeRow(px);
  impl.lines.strikeThickness = 1;
  // One column less than the advance leaves a blank column between glyphs; the height equals the
  // ascent, so glyphs stand on the baseline.
  impl.narrow = block(tf::narrowAdvance(px) - 1, m.ascent, m.ascent);
  impl.wide = block(tf::wideAdvance(px) - 1, m.ascent, m.ascent);
  impl.dot = block(tf::narrowAdvance(px) - 1, std::min(2, m.ascent), std::min(2, m.ascent));
}

}  // namespace

// Scales at 96 pixels per inch with half-even rounding, so 9 points gives 12 pixels; non-finite
// input gives 0, and the clamp keeps the product far inside int.
int pointsToPixels(double points) {
  if (!std::isfinite(points)) return 0;
  return gfx::roundHalfEven(std::clamp(points, -1e6, 1e6) * 96.0 / 72.0);
}

detail::CharInfo Font::Impl::charInfo(char32_t c) const {
  // Control characters take no room and draw nothing.
  if (detail::isControl(c)) return {};
  if (synthetic) {
    const int narrowAdv = testfont::narrowAdvance(px);
    if (detail::isBlank(c)) return {narrowAdv, nullptr};
    if (detail::isWide(c)) return {testfont::wideAdvance(px), wide.width > 0 ? &wide : nullptr};
    const detail::GlyphImage& g = c == U'.' ? dot : narrow;
    return {narrowAdv, g.width > 0 ? &g : nullptr};
  }
  // The exit handler has freed every Instance, so resolved.instance must not be touched any more:
  // draw nothing.
  if (detail::cachesClosed()) return {};
  // A tab that is not expanded is a blank as wide as a space.
  detail::CharInfo info = detail::instanceChar(*resolved.instance, c == U'\t' ? U' ' : c);
  // Blanks keep their advance but never draw, even when the face has ink for them.
  if (detail::isBlank(c)) info.image = nullptr;
  return info;
}

Font::Font(FontSpec spec, std::unique_ptr<Impl> impl, bool stock)
    : FontObject(stock), spec_(std::move(spec)), impl_(std::move(impl)) {}

Font::~Font() = default;

namespace {

std::unique_ptr<Font::Impl> prepare(const FontSpec& spec) {
  auto impl = std::make_unique<Font::Impl>();
  // At least one pixel, so zero, negative or NaN sizes become 1, and at most kMaxPixels.
  impl->px = std::clamp(pointsToPixels(spec.sizePoints), 1, kMaxPixels);
  if (!equalsIgnoreCase(spec.face, kTestFace)) {
    // The caches are shared by all fonts, so resolving and reading metrics both happen under the
    // one lock.
    std::lock_guard lock(detail::textMutex());
    impl->resolved = detail::resolveFont(spec, impl->px);
    if (impl->resolved.instance) {
      impl->metrics = detail::instanceMetrics(*impl->resolved.instance);
      impl->lines = detail::instanceLines(*impl->resolved.instance);
    }
  }
  // The test font, and the last resort on a machine without usable fonts.
  if (!impl->resolved.instance) makeTestFont(*impl);
  return impl;
}

}  // namespace

std::shared_ptr<Font> Font::create(const FontSpec& spec) {
  // create and createStock differ only in the stock flag handed to FontObject; each call prepares
  // its own Impl.
  return std::shared_ptr<Font>(new Font(spec, prepare(spec), false));
}

std::shared_ptr<Font> Font::createStock(const FontSpec& spec) {
  return std::shared_ptr<Font>(new Font(spec, prepare(spec), true));
}

const FontMetrics& Font::metrics() const { return impl_->metrics; }
const std::string& Font::resolvedFile() const { return impl_->resolved.file; }
int Font::resolvedFaceIndex() const { return impl_->resolved.index; }
int Font::pixelSize() const { return impl_->px; }
bool Font::syntheticBold() const { return impl_->resolved.syntheticBold; }
bool Font::syntheticItalic() const { return impl_->resolved.syntheticItalic; }

}  // namespace text
