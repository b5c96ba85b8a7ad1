// Controls made of constituents: the focus passing on to them, the owner's
// key preview, constituents inside constituents and control arrays.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "foundation/helpers.h"
#include "host/stock_controls.h"
#include "test_control.h"

namespace probe {
namespace {

using foundation::ControlPtr;

// An owner for constituents: it logs keys and access keys, takes part in the
// probes' focus trail as "Owner", and lets a test change the keys it sees.
class Compound final : public foundation::Control {
 public:
  static const foundation::ClassInfo& info() {
    static const foundation::ClassInfo i = foundation::ClassBuilder<Compound>("ProbeLib", "skCompound").build();
    return i;
  }
  const foundation::ClassInfo& classInfo() const override { return info(); }
  static SurfaceDefaults& nextDefaults() {
    static SurfaceDefaults d;
    return d;
  }
  Compound() : defaults_(nextDefaults()) {}
  SurfaceDefaults surfaceDefaults() const override { return defaults_; }

  std::vector<std::string> log;
  std::function<void(const char* kind, std::int16_t& key)> onKey;

  void onEnterFocus() override { Probe::focusTrail().push_back("Owner EnterFocus"); }
  void onExitFocus() override { Probe::focusTrail().push_back("Owner ExitFocus"); }
  void onKeyDown(std::int16_t& k, std::int16_t) override { key("KeyDown", k); }
  void onKeyPress(std::int16_t& k) override { key("KeyPress", k); }
  void onKeyUp(std::int16_t& k, std::int16_t) override { key("KeyUp", k); }
  void onAccessKeyPress(std::int16_t k) override { log.push_back("AccessKeyPress " + std::to_string(k)); }

  // A constituent probe with its caption set, for the focus trail.
  ControlPtr add(const std::string& name, const gfx::Rect& r, const foundation::Site::ConstituentPlace& place = {}) {
    ControlPtr c = site().createConstituent("skProbe", name, r, place);
    dynamic_cast<Probe&>(*c).setCaption(place.index < 0 ? name : name + "(" + std::to_string(place.index) + ")");
    return c;
  }

 private:
  void key(const char* kind, std::int16_t& k) {
    log.push_back(std::string(kind) + " " + std::to_string(k));
    if (onKey) onKey(kind, k);
  }
  SurfaceDefaults defaults_;
};

foundation::Extender& extenderOf(Compound& c, const ControlPtr& k) {
  foundation::Extender* e = c.site().constituentExtender(k);
  if (!e) throw std::runtime_error("no constituent");
  return *e;
}

struct Constituents : ::testing::Test {
  Desk d;
  void SetUp() override {
    d.registry.add(Compound::info());
    host::registerStockControls(d.registry);
    Probe::focusTrail().clear();
  }
  void TearDown() override { Compound::nextDefaults() = {}; }
  host::ControlSite& placeOwner(bool focusOn, bool preview, const gfx::Rect& r = gfx::Rect::xywh(40, 10, 80, 40)) {
    Compound::nextDefaults().focusToConstituents = focusOn;
    Compound::nextDefaults().keyPreview = preview;
    auto& s = d.place("Owner", r, {}, "skCompound");
    Compound::nextDefaults() = {};
    return s;
  }
  static Compound& owner(host::ControlSite& s) { return dynamic_cast<Compound&>(s.control()); }
  static Probe& probe(const ControlPtr& c) { return dynamic_cast<Probe&>(*c); }
  win::Hwnd hwndOf(const ControlPtr& c) { return c->site().surface().hWnd(); }
  void clickAt(int x, int y) {
    d.moveTo(x, y);
    d.press();
    d.release();
  }
  void shiftTab() {
    d.windows.inputKey(win::VK_SHIFT, true);
    d.key(win::VK_TAB);
    d.windows.inputKey(win::VK_SHIFT, false);
  }
};

// ------------------------------------------------------------------- focus

// The focus the owner gets goes on to its first constituent that can take
// it; the owner is then no tab stop, and focus moving inside it is no focus
// change of the owner.
TEST_F(Constituents, TheFocusPassesOnToTheFirstConstituentThatCanTakeIt) {
  auto& before = d.place("A0", gfx::Rect::xywh(5, 10, 20, 20));
  auto& o = placeOwner(true, false);  // form pixels (40, 10) to (120, 50)
  auto& after = d.place("B", gfx::Rect::xywh(150, 10, 20, 20));
  foundation::letProperty(*before.extenderObject(), "Caption", Variant("A0"));
  foundation::letProperty(*after.extenderObject(), "Caption", Variant("B"));
  ControlPtr a = owner(o).add("txtA", gfx::Rect::xywh(5, 5, 20, 10));   // form (45, 15)
  ControlPtr b = owner(o).add("txtB", gfx::Rect::xywh(40, 5, 20, 10));  // form (80, 15)
  o.surface().setAccessKeys("o");

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* trail;
    std::function<win::Hwnd()> focus;
  };
  auto on = [&](const ControlPtr& c) { return [&, c] { return hwndOf(c); }; };
  auto siteOn = [](host::ControlSite& s) { return [&s] { return s.hwnd(); }; };
  auto altO = [&] {
    d.windows.inputKey(win::VK_MENU, true);
    d.key('O');
    d.windows.inputKey(win::VK_MENU, false);
  };
  const Step steps[] = {
      {"the host gives the owner the focus", [&] { o.setFocus(); }, "Owner EnterFocus | txtA EnterFocus", on(a)},
      {"a press on the second constituent", [&] { clickAt(82, 17); }, "txtA ExitFocus | txtB EnterFocus", on(b)},
      {"a press on the owner's own face keeps it there", [&] { clickAt(100, 45); }, "", on(b)},
      {"the host asking again keeps it there too", [&] { o.setFocus(); }, "", on(b)},
      {"Tab out", [&] { d.key(win::VK_TAB); }, "txtB ExitFocus | Owner ExitFocus | B EnterFocus", siteOn(after)},
      {"Shift+Tab back lands on the last constituent", [&] { shiftTab(); },
       "B ExitFocus | Owner EnterFocus | txtB EnterFocus", on(b)},
      {"Shift+Tab to the first", [&] { shiftTab(); }, "txtB ExitFocus | txtA EnterFocus", on(a)},
      {"Shift+Tab skips the owner", [&] { shiftTab(); }, "txtA ExitFocus | Owner ExitFocus | A0 EnterFocus",
       siteOn(before)},
      {"a press on the owner's face from outside", [&] { clickAt(100, 45); },
       "A0 ExitFocus | Owner EnterFocus | txtA EnterFocus", on(a)},
      {"Tab on from there", [&] { d.key(win::VK_TAB); }, "txtA ExitFocus | txtB EnterFocus", on(b)},
      {"to the form", [&] { d.windows.setFocus(d.form->hwnd()); }, "txtB ExitFocus | Owner ExitFocus",
       [&] { return d.form->hwnd(); }},
      {"its access key", altO, "Owner EnterFocus | txtA EnterFocus", on(a)},
  };
  for (const auto& s : steps) {
    Probe::focusTrail().clear();
    s.act();
    EXPECT_EQ(join(Probe::focusTrail()), s.trail) << s.what;
    EXPECT_EQ(d.windows.focus(), s.focus()) << s.what;
  }
  EXPECT_EQ(only(d.events, {"focus"}),
            "focus Owner | focus B | focus Owner | focus A0 | focus Owner | focus - | focus Owner");
  EXPECT_EQ(join(owner(o).log), "AccessKeyPress 111");
}

// Constituents that cannot take the focus (hidden, disabled, or none at all)
// leave it with the owner, which is then a tab stop of its own; without the
// setting the owner keeps the focus as before.
TEST_F(Constituents, AnOwnerWithoutAConstituentToTakeItKeepsTheFocus) {
  struct Case {
    const char* what;
    bool focusOn;
    std::function<void(Compound&, const ControlPtr&)> prepare;
    const char* trail;
  };
  const Case cases[] = {
      {"hidden constituent", true,
       [](Compound& c, const ControlPtr& k) { extenderOf(c, k).setVisible(false); },
       "A0 ExitFocus | Owner EnterFocus"},
      {"disabled constituent", true, [](Compound&, const ControlPtr& k) { probe(k).setEnabled(false); },
       "A0 ExitFocus | Owner EnterFocus"},
      {"constituent gone", true, [](Compound& c, const ControlPtr& k) { c.site().destroyConstituent(k); },
       "A0 ExitFocus | Owner EnterFocus"},
      {"setting off", false, [](Compound&, const ControlPtr&) {}, "A0 ExitFocus | Owner EnterFocus"},
      {"setting on", true, [](Compound&, const ControlPtr&) {}, "A0 ExitFocus | Owner EnterFocus | txtA EnterFocus"},
  };
  for (const auto& c : cases) {
    Desk desk;
    desk.registry.add(Compound::info());
    auto& before = desk.place("A0", gfx::Rect::xywh(5, 10, 20, 20));
    foundation::letProperty(*before.extenderObject(), "Caption", Variant("A0"));
    Compound::nextDefaults().focusToConstituents = c.focusOn;
    auto& o = desk.place("Owner", gfx::Rect::xywh(40, 10, 80, 40), {}, "skCompound");
    Compound::nextDefaults() = {};
    ControlPtr k = owner(o).add("txtA", gfx::Rect::xywh(5, 5, 20, 10));
    c.prepare(owner(o), k);
    before.setFocus();
    Probe::focusTrail().clear();
    desk.key(win::VK_TAB);
    EXPECT_EQ(join(Probe::focusTrail()), c.trail) << c.what;
    EXPECT_EQ(desk.form->focused(), &o) << c.what;
  }
}

// ------------------------------------------------------------- key preview

struct PreviewCase {
  const char* what;
  bool preview;
  const char* ownerLog;
  const char* constituentKeys;
};

// The owner's handlers see each key of its focused constituent first; a key
// it changes reaches the constituent changed, one it sets to 0 goes no
// further. Floated to the top level, the constituent keeps the preview.
TEST_F(Constituents, TheOwnersKeyPreviewSeesAndChangesTheConstituentsKeys) {
  for (bool floated : {false, true}) {
    for (bool preview : {false, true}) {
      Desk desk;
      desk.registry.add(Compound::info());
      Compound::nextDefaults().keyPreview = preview;
      auto& o = desk.place("Owner", gfx::Rect::xywh(40, 10, 80, 40), {}, "skCompound");
      Compound::nextDefaults() = {};
      ControlPtr k = owner(o).add("txtA", gfx::Rect::xywh(5, 5, 20, 10));
      owner(o).onKey = [](const char* kind, std::int16_t& key) {
        if (std::string(kind) == "KeyPress" && key == 'a') key = 'b';
        if (std::string(kind) == "KeyPress" && key == 'x') key = 0;
        if (std::string(kind) == "KeyDown" && key == win::VK_F12) key = 0;
      };
      if (floated) desk.windows.setParent(hwndOf(k), 0);
      desk.windows.setFocus(hwndOf(k));
      ASSERT_EQ(desk.windows.focus(), hwndOf(k));
      desk.windows.sendKeys("axc");
      desk.key(win::VK_F12);
      const std::string label = std::string(floated ? "floated, " : "") + (preview ? "preview" : "no preview");
      EXPECT_EQ(join(owner(o).log),
                preview ? "KeyDown 65 | KeyPress 97 | KeyUp 65 | KeyDown 88 | KeyPress 120 | KeyUp 88 | "
                          "KeyDown 67 | KeyPress 99 | KeyUp 67 | KeyDown 123 | KeyUp 123"
                        : "")
          << label;
      EXPECT_EQ(only(probe(k).log, {"KeyPress", "KeyDown 123", "KeyUp 123"}),
                preview ? "KeyPress 98 | KeyPress 99 | KeyUp 123 0" : "KeyPress 97 | KeyPress 120 | KeyPress 99 | "
                                                                       "KeyDown 123 0 | KeyUp 123 0")
          << label;
    }
  }
}

// What the user sees: a text box constituent gets the characters the owner
// left it; the preview turned on at run time through the surface.
TEST_F(Constituents, ATextBoxConstituentTypesWhatThePreviewLeavesIt) {
  auto& o = placeOwner(false, false);
  ControlPtr t = o.control().site().createConstituent("VB.TextBox", "txtText", gfx::Rect::xywh(2, 2, 60, 20));
  owner(o).onKey = [](const char* kind, std::int16_t& key) {
    if (std::string(kind) == "KeyPress" && key >= 'a' && key <= 'z') key = static_cast<std::int16_t>(key - 32);
    if (std::string(kind) == "KeyPress" && key == '-') key = 0;
  };
  foundation::letProperty(*t, "Text", Variant(""));
  d.windows.setFocus(hwndOf(t));
  d.windows.sendKeys("a-b");
  EXPECT_EQ(foundation::getProperty(*t, "Text").toString(), "a-b");
  o.surface().setKeyPreview(true);
  EXPECT_TRUE(o.surface().keyPreview());
  d.windows.sendKeys("c-d");
  EXPECT_EQ(foundation::getProperty(*t, "Text").toString(), "a-bCD");
}

// What a control does with the windows it owns, through its desktop: an
// editor subclassed to take over paste and asked with an edit message; a
// panel floated over the screen, owned by the form, and put back.
TEST_F(Constituents, AControlSubclassesAnEditorAndFloatsAPanelThroughItsDesktop) {
  auto& o = placeOwner(false, false);
  foundation::Site& site = o.control().site();
  foundation::Desktop& desk = site.desktop();
  ControlPtr t = site.createConstituent("VB.TextBox", "txtText", gfx::Rect::xywh(2, 2, 60, 20));
  foundation::letProperty(*t, "Text", Variant("abc"));
  const win::Hwnd edit = hwndOf(t);

  int pastes = 0;
  foundation::Desktop::WndProc before;
  before = desk.setWindowProc(edit, [&](foundation::Hwnd h, foundation::Msg m, foundation::WParam w,
                                        foundation::LParam l) -> foundation::LResult {
    if (m == foundation::WM_PASTE) return ++pastes, 0;
    return desk.callWindowProc(before, h, m, w, l);
  });
  desk.setClipboardText("xyz");
  d.windows.setFocus(edit);
  d.windows.sendKeys("^v");
  EXPECT_EQ(pastes, 1);
  EXPECT_EQ(foundation::getProperty(*t, "Text").toString(), "abc");  // the paste was taken over
  EXPECT_EQ(desk.sendMessage(edit, foundation::EM_GETLINECOUNT), 1);
  EXPECT_EQ(desk.className(edit), d.windows.className(edit));
  EXPECT_EQ(desk.className(0xDEAD), "");

  ControlPtr panel = site.createConstituent("VB.PictureBox", "picList", gfx::Rect::xywh(0, 0, 30, 40));
  const win::Hwnd list = hwndOf(panel);
  const win::Hwnd inside = desk.parent(list);
  desk.setParent(list, 0);
  desk.setExStyle(list, desk.exStyle(list) | foundation::WS_EX_TOOLWINDOW);
  desk.setWindowPos(list, foundation::HWND_TOPMOST, 300, 200, 30, 40, foundation::SWP_SHOWWINDOW);
  EXPECT_EQ(desk.owner(list), d.form->hwnd());
  EXPECT_EQ(desk.windowRect(list), gfx::Rect::xywh(300, 200, 30, 40));
  EXPECT_TRUE(desk.isVisible(list));
  bool listed = false;
  desk.enumThreadWindows(desk.currentThreadId(), [&](foundation::Hwnd h) { return !(listed = h == list); });
  EXPECT_TRUE(listed);
  desk.setParent(list, inside);
  EXPECT_EQ(desk.parent(list), inside);

  std::vector<std::string> created;
  const auto hook = desk.setCreationHook(desk.currentThreadId(), [&](int code, foundation::Hwnd h) {
    if (code == foundation::HCBT_CREATEWND) created.push_back(desk.className(h));
  });
  ASSERT_NE(hook, 0u);
  site.createConstituent("VB.Label", "lbl", gfx::Rect::xywh(0, 0, 10, 10));
  EXPECT_TRUE(desk.unhook(hook));
  site.createConstituent("VB.Label", "lbl2", gfx::Rect::xywh(0, 0, 10, 10));
  EXPECT_EQ(created.size(), 1u);
}

// ------------------------------------------ nesting and control arrays

// A constituent inside a panel constituent: its window is the panel's child,
// it is placed in twips of the panel, the form shows it there, and it goes
// with the panel.
TEST_F(Constituents, AConstituentInsideAPanelIsPlacedInThePanelAndGoesWithIt) {
  auto& o = placeOwner(false, false, gfx::Rect::xywh(40, 10, 100, 60));
  Compound& c = owner(o);
  ControlPtr panel = c.add("Frame1", gfx::Rect::xywh(10, 10, 80, 40));
  ControlPtr inner = c.add("txtML", gfx::Rect::xywh(0, 0, 10, 10), {panel, 0});
  EXPECT_EQ(d.windows.parent(hwndOf(inner)), hwndOf(panel));
  EXPECT_EQ(inner->site().containerHwnd(), hwndOf(panel));
  extenderOf(c, inner).move(300, 150, 450, 300);  // twips: (20, 10), 30 x 20 pixels
  EXPECT_EQ(d.windows.rectInParent(hwndOf(inner)), gfx::Rect::xywh(20, 10, 30, 20));
  EXPECT_FLOAT_EQ(extenderOf(c, inner).left(), 300.0F);
  // The inner probe's square at (2, 2): form (40 + 10 + 20 + 2, 10 + 10 + 10 + 2).
  auto shot = d.form->compose();
  EXPECT_EQ(shot->pixel(72, 32), kSquare);
  EXPECT_NE(shot->pixel(69, 29), kSquare);

  // A parent that is no constituent of this owner is refused.
  auto& other = d.place("Other", gfx::Rect::xywh(150, 10, 20, 20));
  ControlPtr foreign = other.control().site().createConstituent("skProbe", "x", gfx::Rect::xywh(0, 0, 1, 1));
  EXPECT_EQ(errorOf([&] { c.add("bad", gfx::Rect::xywh(0, 0, 5, 5), {foreign}); }), 5);

  Probe::terminated().clear();
  c.site().destroyConstituent(panel);
  EXPECT_EQ(join(Probe::terminated()), "txtML(0) | Frame1");
  EXPECT_EQ(c.site().constituentExtender(inner), nullptr);
  EXPECT_TRUE(d.warnings.empty()) << join(d.warnings);
}

// Elements of a control array made at run time copy the lowest element
// (saved properties, parent, rectangle, handler), start hidden, and their
// events reach the owner with their index.
TEST_F(Constituents, ArrayElementsAreCopiesAndTheirEventsCarryTheirIndex) {
  auto& o = placeOwner(false, false, gfx::Rect::xywh(20, 10, 160, 60));
  Compound& c = owner(o);
  ControlPtr panel = c.add("Frame1", gfx::Rect::xywh(0, 0, 150, 50));
  ControlPtr first = c.add("txtText", gfx::Rect::xywh(5, 5, 20, 20), {panel, 0});
  probe(first).setValue(7);
  std::vector<std::string> heard;
  c.site().setConstituentEventHandler(
      first, [&](const foundation::EventInfo& e, std::int16_t index, std::span<Variant>) {
        heard.push_back(e.name + " " + std::to_string(index));
      });

  ControlPtr copy = c.site().loadConstituentCopy("txtText", 2);
  ASSERT_TRUE(copy);
  Probe& p = probe(copy);
  EXPECT_EQ(p.caption(), "txtText(0)");
  EXPECT_EQ(p.value(), 7);
  EXPECT_EQ(only(p.log, {"ReadProperties", "InitProperties", "Show"}), "ReadProperties");
  EXPECT_EQ(c.site().constituentIndex(copy), 2);
  EXPECT_EQ(c.site().constituentIndex(first), 0);
  EXPECT_EQ(d.windows.parent(hwndOf(copy)), hwndOf(panel));
  EXPECT_EQ(d.windows.rectInParent(hwndOf(copy)), gfx::Rect::xywh(5, 5, 20, 20));
  auto& ext = extenderOf(c, copy);
  EXPECT_FALSE(ext.visible());
  EXPECT_EQ(ext.name(), "txtText");

  ext.move(900, 75, 300, 300);  // pixels (60, 5)
  ext.setVisible(true);
  d.windows.processPending();  // the message loop paints it
  EXPECT_EQ(d.form->compose()->pixel(20 + 60 + 2, 10 + 5 + 2), kSquare);
  clickAt(20 + 60 + 5, 10 + 5 + 5);
  clickAt(20 + 5 + 5, 10 + 5 + 5);
  EXPECT_EQ(only(heard, {"Click"}), "Click 2 | Click 0");
  EXPECT_TRUE(only(d.events, {"txtText", "Frame1"}).empty());  // never the form's

  // Taken, negative or unknown: nothing made.
  EXPECT_FALSE(c.site().loadConstituentCopy("txtText", 2));
  EXPECT_FALSE(c.site().loadConstituentCopy("txtText", 0));
  EXPECT_FALSE(c.site().loadConstituentCopy("txtText", -1));
  EXPECT_FALSE(c.site().loadConstituentCopy("Frame1", 1));  // no array
  EXPECT_FALSE(c.site().loadConstituentCopy("nothing", 1));
  EXPECT_EQ(c.site().constituentIndex(panel), -1);

  // Destroyed, an element leaves the others; the lowest left is copied next.
  c.site().destroyConstituent(first);
  ControlPtr again = c.site().loadConstituentCopy("txtText", 1);
  ASSERT_TRUE(again);
  EXPECT_EQ(d.windows.rectInParent(hwndOf(again)), gfx::Rect::xywh(60, 5, 20, 20));
  EXPECT_TRUE(d.warnings.empty()) << join(d.warnings);
}

}  // namespace
}  // namespace probe
