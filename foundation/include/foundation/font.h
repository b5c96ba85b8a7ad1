#pragma once
// The font object: shared by reference, tells its listeners FontChanged.

#pragma GCC visibility push(default)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/type_info.h"
#include "text/font.h"

namespace foundation {

class Font final : public Object {
 public:
  explicit Font(text::FontSpec spec = {});
  static FontPtr create(text::FontSpec spec = {}) { return std::make_shared<Font>(std::move(spec)); }
  FontPtr clone() const { return create(spec_); }

  const ClassInfo& classInfo() const override;

  // The platform font's members: Name, Size, Bold, Italic, Underline,
  // Strikethrough, Weight, Charset. Each change tells the listeners.
  const std::string& name() const { return spec_.face; }
  void setName(const std::string& v);
  double size() const { return spec_.sizePoints; }
  void setSize(double v);
  bool bold() const { return spec_.weight >= 600; }
  void setBold(bool v);
  bool italic() const { return spec_.italic; }
  void setItalic(bool v);
  bool underline() const { return spec_.underline; }
  void setUnderline(bool v);
  bool strikethrough() const { return spec_.strikethrough; }
  void setStrikethrough(bool v);
  std::int16_t weight() const { return static_cast<std::int16_t>(spec_.weight); }
  void setWeight(std::int16_t v);
  std::int16_t charset() const { return static_cast<std::int16_t>(spec_.charset); }
  void setCharset(std::int16_t v);

  const text::FontSpec& spec() const { return spec_; }
  // The drawing font for the current attributes (made on demand, shared).
  text::FontPtr textFont() const;

  // Listeners are called with the changed member's name ("Bold", "Size"...).
  // The returned token removes the listener when destroyed.
  using Listener = std::function<void(const std::string& propertyName)>;
  class Subscription;
  std::shared_ptr<Subscription> listen(Listener listener);

 private:
  void changed(const char* what);
  text::FontSpec spec_;
  mutable text::FontPtr cached_;
  std::vector<std::weak_ptr<Subscription>> listeners_;
};

class Font::Subscription {
 public:
  explicit Subscription(Listener l) : listener(std::move(l)) {}
  Listener listener;
};

}  // namespace foundation

#pragma GCC visibility pop
