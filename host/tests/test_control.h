#pragma once
// A small control for the container's tests: it logs every notification,
// raises events, persists a few properties, draws a small square and can
// embed a constituent of its own class.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/class_builder.h"
#include "foundation/control.h"
#include "foundation/helpers.h"
#include "foundation/timer.h"
#include "host/form.h"
#include "host/control_site.h"

namespace probe {

using foundation::Variant;

// Events of skProbe.
enum : foundation::DispId {
  kEvClick = 1, kEvDblClick = 2, kEvKeyPress = 3, kEvMouseDown = 4, kEvMouseUp = 5,
  kEvMouseMove = 6, kEvTick = 7, kEvSaid = 8,
};

// The square every probe draws at (2, 2), 4 x 4 pixels, in this colour.
inline constexpr gfx::Rgb kSquare = 0xC01020;

class Probe : public foundation::Control {
 public:
  Probe();
  static const foundation::ClassInfo& info();
  static const foundation::ClassInfo& boxInfo();  // skBox: the same, a container
  const foundation::ClassInfo& classInfo() const override { return info(); }

  // Captions of terminated probes, in order.
  static std::vector<std::string>& terminated();
  // "Caption EnterFocus" / "Caption ExitFocus" of every probe, in order.
  static std::vector<std::string>& focusTrail();
  // Surface settings the next probe made will ask for.
  static SurfaceDefaults& nextDefaults();

  std::vector<std::string> log;
  // HitTest: claim only the square (default) or every point.
  bool hitEverything = false;
  // What the hover tests said at each tick.
  struct Hover {
    bool overWindow, inRect, buttonDown;
  };
  std::vector<Hover> hovers;
  foundation::ControlPtr child;               // made by Embed
  std::vector<std::string> childEvents;       // what the child raised
  std::unique_ptr<foundation::Timer> timer;

  // Properties.
  std::string caption() const { return caption_; }
  void setCaption(std::string c);
  std::int16_t value() const { return value_; }
  void setValue(std::int16_t v);
  std::int32_t serial() const { return 42; }  // read-only
  std::string designOnly() const { return designOnly_; }
  void setDesignOnly(std::string v);
  foundation::FontPtr font() const { return site().surface().font(); }
  void setFont(foundation::FontPtr f);
  foundation::PicturePtr picture() const { return picture_; }
  void setPicture(foundation::PicturePtr p);
  std::int16_t backStyle() const { return site().surface().backStyle(); }
  void setBackStyle(std::int16_t s) { site().surface().setBackStyle(s); }
  bool enabled() const { return site().surface().enabled(); }
  void setEnabled(bool e);
  std::string item(std::int32_t i) const;
  void setItem(std::int32_t i, std::string v);

  // Notifications.
  void onInitialize() override { log.push_back("Initialize"); }
  void onInitProperties() override;
  void onReadProperties(foundation::PropertyBag& bag) override;
  void onWriteProperties(foundation::PropertyBag& bag) override;
  void onResize() override { log.push_back("Resize"); }
  void onShow() override { log.push_back("Show"); }
  void onPaint() override;
  void onClick() override;
  void onDblClick() override;
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void onKeyPress(std::int16_t& keyAscii) override;
  void onKeyUp(std::int16_t& keyCode, std::int16_t shift) override;
  void onMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void onEnterFocus() override {
    log.push_back("EnterFocus");
    focusTrail().push_back(caption_ + " EnterFocus");
  }
  void onExitFocus() override {
    log.push_back("ExitFocus");
    focusTrail().push_back(caption_ + " ExitFocus");
  }
  void onAccessKeyPress(std::int16_t keyAscii) override;
  void onHitTest(float x, float y, std::int32_t& hit) override;
  void onAmbientChanged(std::string_view name) override {
    log.push_back("AmbientChanged " + std::string(name));
  }
  void onTerminate() override;
  SurfaceDefaults surfaceDefaults() const override { return defaults_; }

  // Methods.
  Variant add(std::vector<Variant>& args);
  void startTimer(std::uint32_t ms);
  void embed();
  void raiseSaid(std::string& text, std::string& answer) { raise(kEvSaid, text, answer); }

 private:
  SurfaceDefaults defaults_;
  std::string caption_;
  std::int16_t value_ = 0;
  std::string designOnly_;
  foundation::PicturePtr picture_;
  std::vector<std::string> items_ = {"a", "b", "c"};
  std::shared_ptr<foundation::Font::Subscription> fontListener_;
};

class Box final : public Probe {
 public:
  const foundation::ClassInfo& classInfo() const override { return boxInfo(); }
};

inline Probe& probeOf(host::ControlSite& s) { return dynamic_cast<Probe&>(s.control()); }

// Joins a log into one line for comparisons.
std::string join(const std::vector<std::string>& v);
// The lines of a log that start with one of `kinds`, joined.
std::string only(const std::vector<std::string>& log, std::initializer_list<const char*> kinds);
// The error number `f` raises through dispatch; 0 when it raises none.
int errorOf(const std::function<void()>& f);

// A desktop with one form and the probe classes registered; the form's
// events, property notifications and warnings are logged.
struct Desk {
  Desk();
  win::WindowSystem windows;
  host::Registry registry;
  std::unique_ptr<host::Form> form;
  std::vector<std::string> events;
  std::vector<std::string> warnings;
  // Handlers the tests install per event name (by-reference arguments).
  std::function<void(host::ControlSite&, const foundation::EventInfo&, std::span<Variant>)> onEvent;

  host::ControlSite& place(const std::string& name, const gfx::Rect& r,
                           const std::string& container = {}, const char* cls = "skProbe");
  // Pointer at form client coordinates.
  void moveTo(int x, int y);
  void press(int vk = win::VK_LBUTTON) { windows.inputMouseButton(vk, true); }
  void release(int vk = win::VK_LBUTTON) { windows.inputMouseButton(vk, false); }
  void key(int vk) {
    windows.inputKey(vk, true);
    windows.inputKey(vk, false);
  }
};

}  // namespace probe
