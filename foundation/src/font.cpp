/*
 * Holds a font's attributes in a text spec, exposes them to late binding as the platform font's
 * properties, and notifies subscribers. Each setter that really changes the spec calls changed,
 * which drops the cached text font and passes the property name to every listener whose token is
 * still held. A setter given the current value returns without notifying. textFont builds the text
 * font from the spec on demand.
 */
#include "foundation/font.h"

#include <algorithm>

#include "foundation/class_builder.h"

namespace foundation {

Font::Font(text::FontSpec spec) : spec_(std::move(spec)) {}

const ClassInfo& Font::classInfo() const {
  // The platform font's members with its dispatch ids.
  static const ClassInfo info = ClassBuilder<Font>("stdole", "StdFont")
                                    .prop("Name", 0, &Font::name, &Font::setName)
                                    .prop("Size", 2, &Font::size, &Font::setSize)
                                    .prop("Bold", 3, &Font::bold, &Font::setBold)
                                    .prop("Italic", 4, &Font::italic, &Font::setItalic)
                                    .prop("Underline", 5, &Font::underline, &Font::setUnderline)
                                    .prop("Strikethrough", 6, &Font::strikethrough,
                                          &Font::setStrikethrough)
                                    .prop("Weight", 7, &Font::weight, &Font::setWeight)
                                    .prop("Charset", 8, &Font::charset, &Font::setCharset)
                                    .build();
  return info;
}

void Font::setName(const std::string& v) {
  if (v.empty()) throw DispatchError(kErrInvalidPropertyValue, "Invalid property value");
  if (v == spec_.face) return;
  spec_.face = v;
  changed("Name");
}

void Font::setSize(double v) {
  // Written negated so that NaN, which fails every comparison, is refused too: 0 raises 380, while
  // 2048 is kept.
  if (!(v > 0 && v <= 2048)) throw DispatchError(kErrInvalidPropertyValue, "Invalid property value");
  if (v == spec_.sizePoints) return;
  spec_.sizePoints = v;
  changed("Size");
}

void Font::setBold(bool v) {
  if (v == bold()) return;
  // Bold is stored as a weight of 700 or 400, which replaces any other weight set earlier.
  spec_.weight = v ? 700 : 400;
  changed("Bold");
}

void Font::setItalic(bool v) {
  if (v == spec_.italic) return;
  spec_.italic = v;
  changed("Italic");
}

void Font::setUnderline(bool v) {
  if (v == spec_.underline) return;
  spec_.underline = v;
  changed("Underline");
}

void Font::setStrikethrough(bool v) {
  if (v == spec_.strikethrough) return;
  spec_.strikethrough = v;
  changed("Strikethrough");
}

void Font::setWeight(std::int16_t v) {
  // Out-of-range weights are clamped, not refused: 1200 is stored and compared as 1000.
  int w = std::clamp<int>(v, 0, 1000);
  if (w == spec_.weight) return;
  spec_.weight = w;
  changed("Weight");
}

void Font::setCharset(std::int16_t v) {
  if (v == spec_.charset) return;
  spec_.charset = v;
  changed("Charset");
}

text::FontPtr Font::textFont() const {
  if (!cached_) cached_ = text::Font::create(spec_);
  return cached_;
}

std::shared_ptr<Font::Subscription> Font::listen(Listener listener) {
  // The font keeps only a weak reference, so the listener stays subscribed only as long as the
  // caller holds the returned token.
  auto s = std::make_shared<Subscription>(std::move(listener));
  listeners_.push_back(s);
  return s;
}

void Font::changed(const char* what) {
  cached_.reset();
  // Listeners may subscribe or drop their tokens while being told.
  std::vector<std::shared_ptr<Subscription>> live;
  // Listeners are called from this snapshot of strong references, so one that subscribes during
  // the loop is first told of the next change.
  for (const auto& w : listeners_)
    if (auto s = w.lock()) live.push_back(std::move(s));
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [](const std::weak_ptr<Subscription>& w) { return w.expired(); }),
                   listeners_.end());
  std::string name(what);
  for (const auto& s : live)
    if (s->listener) s->listener(name);
}

}  // namespace foundation
