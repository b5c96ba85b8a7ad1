// The group frame as the user and the application see it: its outline and
// caption in the fixed-metric test font, the enabling of the controls placed
// on it, the container's colour, its events and its persistence.

#include <gtest/gtest.h>

#include <memory>

#include "control_testing/harness.h"
#include "foundation/class_builder.h"
#include "foundation/color.h"
#include "foundation/font.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/property_store.h"
#include "host/registry.h"
#include "skGroupPanel/skGroupPanel.h"
#include "text/font.h"
#include "win/window_system.h"
#ifdef SK_WITH_TOGGLES
#include "skRadioToggle/skRadioToggle.h"
#include "skTickToggle/skTickToggle.h"
#endif

namespace skGroupPanelLib::testing {
namespace {

using foundation::Variant;
using foundation::rgbFromOle;

// Every Enabled it is given goes into a log shared by all probes, so the
// order of propagation shows.
std::vector<std::string>* gEnabledLog = nullptr;

// A test control whose Enabled reads and writes its site's surface and, while a Harness is alive,
// appends "name=True" or "name=False" to the shared log for each value set, so the order in which
// a frame reaches its children can be checked.
class Probe final : public foundation::Control {
 public:
  const foundation::ClassInfo& classInfo() const override { return info(); }
  static const foundation::ClassInfo& info() {
    // Built once, on the first call; the static local makes every later call return the same
    // table.
    static const foundation::ClassInfo i = [] {
      foundation::ClassBuilder<Probe> b("TestLib", "Probe");
      b.prop("Enabled", foundation::kDispIdEnabled, &Probe::Enabled, &Probe::setEnabled);
      return b.build();
    }();
    return i;
  }
  bool Enabled() const { return site().surface().enabled(); }
  void setEnabled(bool v) {
    site().surface().setEnabled(v);
    // Without a live Harness the pointer is null and only the surface changes.
    if (gEnabledLog) gEnabledLog->push_back(site().extender().name() + (v ? "=True" : "=False"));
  }
};

// A control without an Enabled property.
class Plain final : public foundation::Control {
 public:
  const foundation::ClassInfo& classInfo() const override { return info(); }
  static const foundation::ClassInfo& info() {
    // No properties at all: a frame changing Enabled has nothing to set here, and the propagation
    // test checks that it passes over such a control.
    static const foundation::ClassInfo i = foundation::ClassBuilder<Plain>("TestLib", "Plain").build();
    return i;
  }
};

constexpr foundation::OleColor kFormBack = 0x00804020;
// The frame's top-left on the form, in pixels; pixel checks add these to frame-relative
// coordinates to read the composed form bitmap.
constexpr int kX = 10, kY = 10;

// The classes the form can create; the two toggle classes are registered only when SK_WITH_TOGGLES
// is defined.
std::vector<const foundation::ClassInfo*> frameTestClasses() {
  return {&skGroupPanelClassInfo(), &Probe::info(), &Plain::info(),
#ifdef SK_WITH_TOGGLES
          &skRadioToggleLib::skRadioToggleClassInfo(), &skTickToggleLib::skTickToggleClassInfo(),
#endif
  };
}

// A form with the test classes and an event log; `enabled` collects the Probe log through
// gEnabledLog.
struct Harness : control_testing::FormHarness {
  std::vector<std::string> enabled;
  std::function<void(std::span<Variant>)> onEvent;

  // Points the global log at this harness's vector, so only one Harness at a time collects it; the
  // destructor clears the pointer so later Probes do not write into a destroyed vector.
  Harness() : FormHarness(frameTestClasses(), control_testing::withBackColor(kFormBack)) {
    gEnabledLog = &enabled;
    listen([this](host::ControlSite& site, const foundation::EventInfo& event,
                  std::span<Variant> args) {
      // Each event becomes "site.Event", with arguments in parentheses and Object arguments shown
      // as "Data": six drop arguments give "f.OLEDragDrop(Data, 1, 1, 0, 12.5, 7)", an event
      // without arguments just "f.Click".
      std::string line = site.name() + "." + event.name;
      for (std::size_t i = 0; i < args.size(); ++i)
        line += (i ? ", " : "(") +
                (args[i].type() == foundation::VarType::Object ? "Data" : args[i].toString());
      log.push_back(args.empty() ? line : line + ")");
      // Runs after the line is logged and gets the arguments as a span, so a handler can write
      // back through by-reference parameters, as the drop test does with Effect.
      if (onEvent) onEvent(args);
    });
  }
  ~Harness() { gEnabledLog = nullptr; }

  // `in` names the container; the tests leave it empty for a frame placed directly on the form.
  skGroupPanel& frame(const char* name, gfx::Rect r, const char* in = "") {
    return static_cast<skGroupPanel&>(form->create(name, "skGroupPanel", r, in).control());
  }
  // Every placed control gets the same rectangle; only its container matters to the tests.
  foundation::Control& place(const char* name, const char* cls, const char* in) {
    return form->create(name, cls, gfx::Rect::xywh(10, 20, 40, 20), in).control();
  }
  std::string joined(const std::vector<std::string>& v) const { return control_testing::joinLog(v); }
};

// --- painting ---------------------------------------------------------------------------

struct Painted {
  Harness h;
  skGroupPanel& f;
  gfx::Rgb back = rgbFromOle(kDefaultBackColor);
  // The outline is drawn in ForeColor, so with defaults it takes kDefaultForeColor.
  gfx::Rgb outline = rgbFromOle(kDefaultForeColor);
  // 4185 x 2475 twips, a 9-point caption: 12 pixels high, 6 per character
  Painted() : f(h.frame("f", gfx::Rect::xywh(kX, kY, 279, 165))) {
    // The fixed-metric face makes the caption's pixels predictable: "AB" is 2 x 6 = 12 pixels wide
    // and 12 high.
    f.setFont(foundation::Font::create({text::kTestFace, 9.0}));
    f.setCaption("AB");
  }
  gfx::BitmapPtr shot() const { return h.form->compose(); }
};

// The caption sits at (10, 0) and covers x 10..21, y 0..11; the top edge runs at y 6, the middle
// of the caption's 12 pixels, and shows on both sides of it but not behind it.
TEST(FramePaint, RoundedOutlineThroughTheMiddleOfTheCaption) {
  Painted p;
  EXPECT_EQ(p.f.captionRect(), gfx::Rect::xywh(10, 0, 12, 12));
  const auto s = p.shot();
  // Turns frame-relative coordinates into coordinates of the composed form bitmap.
  const auto at = [&](int x, int y) { return s->pixel(kX + x, kY + y); };
  struct Spot {
    int x, y;
    gfx::Rgb expected;
    const char* what;
  } spots[] = {
      {5, 6, p.outline, "top edge left of the caption"},
      {22, 6, p.outline, "top edge right of the caption"},
      {200, 6, p.outline, "top edge"},
      {0, 6, p.back, "the rounded corner"},
      {0, 80, p.outline, "left edge"},
      {278, 80, p.outline, "right edge, right exclusive"},
      {140, 164, p.outline, "bottom edge, bottom exclusive"},
      {140, 5, p.back, "above the outline"},
      {140, 80, p.back, "inside"},
      {15, 6, p.back, "the label hides the outline between its letters"},
      {21, 6, p.back, "and up to its right edge"},
      {11, 3, foundation::systemColor(foundation::COLOR_BTNTEXT), "caption text"},
  };
  for (const auto& q : spots) EXPECT_EQ(at(q.x, q.y), q.expected) << q.what;
}

// The cases run in turn on one frame. The corner pixel (0, 6) tells square (outline) from rounded
// and none (background); the edge pixel (0, 80) tells none from the other two. The last case
// restores the default rounded style.
TEST(FramePaint, BorderStyles) {
  struct Case {
    std::int16_t style;
    gfx::Rgb corner, edge;
  };
  Painted p;
  const Case cases[] = {{BorderSquare, p.outline, p.outline},
                        {BorderNone, p.back, p.back},
                        {BorderRounded, p.back, p.outline}};
  for (const auto& c : cases) {
    p.f.setBorderStyle(c.style);
    const auto s = p.shot();
    EXPECT_EQ(s->pixel(kX + 0, kY + 6), c.corner) << c.style;
    EXPECT_EQ(s->pixel(kX + 0, kY + 80), c.edge) << c.style;
    EXPECT_EQ(s->pixel(kX + 11, kY + 3), foundation::systemColor(foundation::COLOR_BTNTEXT))
        << "the caption shows with every style";
  }
}

TEST(FramePaint, AnEmptyCaptionHidesTheLabel) {
  Painted p;
  p.f.setCaption("");
  EXPECT_FALSE(p.f.captionVisible());
  const auto s = p.shot();
  // With no caption the top edge runs unbroken through x 10..29, where the label would otherwise
  // hide it.
  for (int x = 10; x < 30; ++x) EXPECT_EQ(s->pixel(kX + x, kY + 6), p.outline) << x;
}

// Disabled text is checked at two points: (11, 3) in the button shadow colour and (15, 9) in the
// button highlight colour.
TEST(FramePaint, DisabledCaptionIsEmbossedGrey) {
  Painted p;
  p.f.setEnabled(false);
  const auto s = p.shot();
  EXPECT_EQ(s->pixel(kX + 11, kY + 3), foundation::systemColor(foundation::COLOR_BTNSHADOW));
  EXPECT_EQ(s->pixel(kX + 15, kY + 9), foundation::systemColor(foundation::COLOR_BTNHIGHLIGHT));
}

// OLE colours are 0x00BBGGRR: 0x000000FF is red and goes to the outline, 0x0000FF00 is green and
// goes to the caption text, 0x00FF0000 is blue and fills the inside and the caption's background.
TEST(FramePaint, ColoursOfOutlineCaptionAndBackground) {
  Painted p;
  p.f.setForeColor(0x000000FF);
  p.f.setCaptionColor(0x0000FF00);
  p.f.setBackColor(0x00FF0000);
  const auto s = p.shot();
  EXPECT_EQ(s->pixel(kX + 200, kY + 6), gfx::rgb(255, 0, 0));
  EXPECT_EQ(s->pixel(kX + 11, kY + 3), gfx::rgb(0, 255, 0));
  EXPECT_EQ(s->pixel(kX + 15, kY + 6), gfx::rgb(0, 0, 255));
  EXPECT_EQ(s->pixel(kX + 140, kY + 80), gfx::rgb(0, 0, 255));
}

TEST(FramePaint, FollowsTheContainersBackColour) {
  Painted p;
  // Changing the form's back colour changes the frame's BackColor property as well as what it
  // paints.
  p.h.form->setBackColor(0x00112233);
  EXPECT_EQ(p.f.BackColor(), 0x00112233u);
  const auto s = p.shot();
  EXPECT_EQ(s->pixel(kX + 140, kY + 80), rgbFromOle(0x00112233));
  EXPECT_EQ(s->pixel(kX + 15, kY + 6), rgbFromOle(0x00112233));  // the caption's background too
}

// Counts drawing objects alive: changing caption, border, enabled state and colour and composing
// must leave the count where placing left it, and destroying the frame must bring it back to the
// starting count.
TEST(FramePaint, DrawingObjectsAreAllReleased) {
  Harness h;
  const auto before = gfx::liveCounts();
  {
    auto& f = h.frame("f", gfx::Rect::xywh(kX, kY, 200, 100));
    const auto placed = gfx::liveCounts();
    f.setCaption("Group");
    f.setBorderStyle(BorderSquare);
    f.setEnabled(false);
    f.setForeColor(0x00102030);
    h.form->compose();
    EXPECT_EQ(gfx::liveCounts(), placed);
    h.form->destroy("f");
  }
  EXPECT_EQ(gfx::liveCounts(), before);
}

// --- enabling what lies on it ------------------------------------------------------------

TEST(FrameEnabled, PropagatesInTheHostsOrderSkippingControlsWithoutEnabled) {
  // Creation order is p1, n, g (holding p3), then p2, and the log shows that order with n skipped.
  // p3 comes before p2 because g was created first. g itself does not log, so its state is checked
  // directly.
  Harness h;
  auto& f = h.frame("f", gfx::Rect::xywh(0, 0, 300, 200));
  h.place("p1", "Probe", "f");
  h.place("n", "Plain", "f");
  h.frame("g", gfx::Rect::xywh(100, 50, 150, 100), "f");
  h.place("p3", "Probe", "g");
  auto& p2 = h.place("p2", "Probe", "f");
  // Set before the log is cleared, so it is not part of the expected sequence; re-enabling still
  // sets p2 to True, as the last check shows.
  static_cast<Probe&>(p2).setEnabled(false);  // the application's own choice
  h.enabled.clear();

  f.setEnabled(false);
  EXPECT_EQ(h.joined(h.enabled), "p1=False p3=False p2=False");
  EXPECT_FALSE(static_cast<skGroupPanel&>(h.form->find("g")->control()).Enabled());
  h.enabled.clear();
  f.setEnabled(true);
  EXPECT_EQ(h.joined(h.enabled), "p1=True p3=True p2=True");
  EXPECT_TRUE(static_cast<Probe&>(p2).Enabled());
}

#ifdef SK_WITH_TOGGLES
// The check box is disabled by the application first, yet enabling the frame enables it again, as
// it does for the option button and the nested frame.
TEST(FrameEnabled, DisablesAnOptionButtonACheckBoxAndANestedFrameAndEnablesThemAgain) {
  Harness h;
  auto& f = h.frame("f", gfx::Rect::xywh(0, 0, 300, 200));
  auto& option = static_cast<skRadioToggleLib::skRadioToggle&>(h.place("o", "skRadioToggle", "f"));
  auto& check = static_cast<skTickToggleLib::skTickToggle&>(h.place("c", "skTickToggle", "f"));
  auto& inner = h.frame("g", gfx::Rect::xywh(100, 50, 150, 100), "f");
  check.setEnabled(false);
  f.setEnabled(false);
  EXPECT_FALSE(option.Enabled());
  EXPECT_FALSE(check.Enabled());
  EXPECT_FALSE(inner.Enabled());
  f.setEnabled(true);
  EXPECT_TRUE(option.Enabled());
  EXPECT_TRUE(check.Enabled());
  EXPECT_TRUE(inner.Enabled());
}
#endif

// --- events -----------------------------------------------------------------------------------

TEST(FrameEvents, ClicksAndTheDragAndDropNotificationsComeOutAsItsEvents) {
  Harness h;
  h.frame("f", gfx::Rect::xywh(kX, kY, 200, 100));
  host::ControlSite& site = *h.form->find("f");
  // Moves the pointer to (50, 50) inside the frame. A press and release gives Click; the double
  // click and the release after it give DblClick.
  h.windows.inputMouseMove(h.windows.clientToScreen(h.form->hwnd(), {kX + 50, kY + 50}));
  h.windows.inputMouseButton(win::VK_LBUTTON, true);
  h.windows.inputMouseButton(win::VK_LBUTTON, false);
  h.windows.inputDoubleClick(win::VK_LBUTTON);
  h.windows.inputMouseButton(win::VK_LBUTTON, false);
  EXPECT_EQ(h.joined(h.log), "f.Click f.DblClick");

  h.log.clear();
  // Only OLEDragDrop among these has six arguments; setting Effect (index 1) to 0 is a handler
  // refusing the drop.
  h.onEvent = [](std::span<Variant> args) {
    if (args.size() == 6) args[1] = Variant(std::int32_t{0});  // the handler refuses the drop
  };
  std::vector<Variant> drop{Variant(foundation::ObjectPtr{}), Variant(std::int32_t{1}),
                            Variant(std::int16_t{1}),          Variant(std::int16_t{0}),
                            Variant(12.5f),                    Variant(7.0f)};
  site.deliverNotification("OLEDragDrop", drop);
  // The handler's change reaches the caller's vector, because the arguments are passed by
  // reference.
  EXPECT_EQ(drop[1].toInt32(), 0);
  std::vector<Variant> feedback{Variant(std::int32_t{2}), Variant(true)};
  site.deliverNotification("OLEGiveFeedback", feedback);
  std::vector<Variant> none;
  // A notification name the class has no event for raises nothing, so exactly two lines are
  // logged.
  site.deliverNotification("SomethingElse", none);
  ASSERT_EQ(h.log.size(), 2u);
  EXPECT_EQ(h.log[0], "f.OLEDragDrop(Data, 1, 1, 0, 12.5, 7)");
  EXPECT_EQ(h.log[1], "f.OLEGiveFeedback(2, True)");
  const auto& info = skGroupPanelClassInfo();
  std::vector<std::string> events;
  for (const auto& e : info.events) events.push_back(e.name + "=" + std::to_string(e.id));
  // Ids follow the table's order, 1 to 8.
  EXPECT_EQ(events, (std::vector<std::string>{"Click=1", "DblClick=2", "OLECompleteDrag=3",
                                              "OLEDragDrop=4", "OLEDragOver=5",
                                              "OLEGiveFeedback=6", "OLESetData=7",
                                              "OLEStartDrag=8"}));
  // OLEDragOver takes the six drop parameters plus State.
  EXPECT_EQ(info.findEvent("OLEDragOver")->params.size(), 7u);
  // Set by container() in the class table.
  EXPECT_TRUE(info.isContainer);
}

// --- persistence ----------------------------------------------------------------------------

using control_testing::keys;

// A new frame's caption equals its display name, which is also Caption's bag default, so nothing
// differs from a default and the store holds no keys.
TEST(FramePersistence, NewFrameIsCaptionedWithItsNameAndStoresNothing) {
  Harness h;
  auto& f = h.frame("Frame1", gfx::Rect::xywh(0, 0, 200, 100));
  EXPECT_EQ(f.Caption(), "Frame1");
  EXPECT_TRUE(f.captionVisible());
  EXPECT_TRUE(keys(h.form->save("Frame1")).empty());
}

TEST(FramePersistence, EveryKeyInOrderAndARoundTrip) {
  Harness h;
  auto& f = h.frame("f", gfx::Rect::xywh(0, 0, 200, 100));
  auto icon = gfx::Picture::fromBitmap(std::make_shared<gfx::Bitmap>(4, 4));
  f.setEnabled(false);
  f.setBackColor(0x00010203);
  f.setForeColor(0x00040506);
  f.setCaption("Options");
  f.setCaptionColor(0x00070809);
  f.setFont(foundation::Font::create({text::kTestFace, 12.0}));
  f.setOLEDropMode(1);
  f.setBorderStyle(BorderNone);
  f.setMouseIcon(icon);
  f.setMousePointer(5);
  const host::PropertyStore first = h.form->save("f");
  // The keys follow the write places 1..11 of the class table, with labCaption.BackColor first.
  EXPECT_EQ(keys(first),
            (std::vector<std::string>{"labCaption.BackColor", "Enabled", "BackColor", "ForeColor",
                                      "Caption", "CaptionColor", "Font", "OLEDropMode",
                                      "BorderStyle", "MouseIcon", "MousePointer"}));
  auto& copy = static_cast<skGroupPanel&>(
      h.form->load("g", "skGroupPanel", gfx::Rect::xywh(0, 100, 200, 100), first).control());
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.BackColor(), 0x00010203u);
  EXPECT_EQ(copy.ForeColor(), 0x00040506u);
  EXPECT_EQ(copy.Caption(), "Options");
  EXPECT_EQ(copy.CaptionColor(), 0x00070809u);
  EXPECT_EQ(copy.Font()->size(), 12.0);
  EXPECT_EQ(copy.OLEDropMode(), 1);
  EXPECT_EQ(copy.BorderStyle(), BorderNone);
  EXPECT_EQ(copy.MouseIcon(), icon);
  EXPECT_EQ(copy.MousePointer(), 5);
  // Saving the loaded copy must give the same keys in the same order with equal values.
  const host::PropertyStore second = h.form->save("g");
  ASSERT_EQ(keys(second), keys(first));
  for (std::size_t i = 0; i < first.entries().size(); ++i)
    EXPECT_TRUE(first.entries()[i].second.sameAs(second.entries()[i].second)) << keys(first)[i];
}

// A caption equal to the name is not written; on load it comes back through the default, which is
// the display name, and the name is unchanged.
TEST(FramePersistence, ACaptionEqualToTheNameSurvivesSaveAndLoad) {
  Harness h;
  h.frame("Frame1", gfx::Rect::xywh(0, 0, 200, 100));
  const host::PropertyStore saved = h.form->save("Frame1");
  h.form->destroy("Frame1");
  auto& f = static_cast<skGroupPanel&>(
      h.form->load("Frame1", "skGroupPanel", gfx::Rect::xywh(0, 0, 200, 100), saved).control());
  EXPECT_EQ(f.Caption(), "Frame1");
  EXPECT_TRUE(f.captionVisible());
}

// An empty store gives every table default, and the caption falls back to the name "f".
TEST(FramePersistence, EmptyBagGivesTheDefaultsAndTheNameAsCaption) {
  Harness h;
  auto& f = static_cast<skGroupPanel&>(
      h.form->load("f", "skGroupPanel", gfx::Rect::xywh(0, 0, 200, 100), host::PropertyStore{})
          .control());
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(f.BackColor(), kDefaultBackColor);
  EXPECT_EQ(f.ForeColor(), kDefaultForeColor);
  EXPECT_EQ(f.CaptionColor(), kDefaultCaptionColor);
  EXPECT_EQ(f.Caption(), "f");
  EXPECT_TRUE(f.captionVisible());
  EXPECT_EQ(f.BorderStyle(), BorderRounded);
}

}  // namespace
}  // namespace skGroupPanelLib::testing
