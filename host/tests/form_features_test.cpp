// What the form offers beyond its controls: its own events and frame
// settings, and the top-level windows it owns composed over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/color.h"
#include "host/compose.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/form_file.h"
#include "probe_control.h"
#include "win/messages.h"
#include "win/window_system.h"

namespace host {
namespace {

// Colours written as 0xRRGGBB, matching the pixels the tests compare after masking with 0xFFFFFF.
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

class FormFeatures : public ::testing::Test {
 protected:
  // Every test gets a form with a 200 by 100 white client at screen (100, 50). As the cases below
  // show, client pixel (x, y) is screen (100 + x, 50 + y), which click relies on.
  FormFeatures() {
    registry_.add(probe::Probe::info());
    FormOptions o;
    o.position = {100, 50};
    o.clientSize = {200, 100};
    o.backColor = 0x00FFFFFF;
    form_ = std::make_unique<Form>(windows_, registry_, o);
    FormListener l;
    // Form events are logged by name, and each one is checked to come from this form.
    l.formEvent = [this](Form& f, std::string_view ev) {
      EXPECT_EQ(&f, form_.get());
      log_.push_back(std::string(ev));
    };
    // Of control events only Click is logged, as name.Click, so log_ holds form and control clicks
    // in the order they happened.
    l.event = [this](ControlSite& s, const foundation::EventInfo& ev, std::span<foundation::Variant>) {
      if (ev.name == "Click") log_.push_back(s.name() + "." + ev.name);
    };
    form_->setListener(std::move(l));
  }
  // A top-level window of one colour at a screen rectangle.
  win::Hwnd floating(const gfx::Rect& screen, std::uint32_t rgb, win::Hwnd owner, bool visible = true) {
    // The window paints by filling its whole surface with rgb. It is also filled once right after
    // creation, so it has its colour before any WM_PAINT arrives.
    win::CreateParams p;
    p.className = "Floating";
    p.style = visible ? win::WS_VISIBLE | win::WS_POPUP : win::WS_POPUP;
    p.owner = owner;
    p.rect = screen;
    p.proc = [this, rgb](win::Hwnd h, win::Msg m, win::WParam w, win::LParam l) -> win::LResult {
      if (m == win::WM_PAINT) {
        if (const auto& s = windows_.surface(h)) s->fill(rgb);
        return 0;
      }
      return windows_.defWindowProc(h, m, w, l);
    };
    const win::Hwnd h = windows_.create(p);
    if (const auto& s = windows_.surface(h)) s->fill(rgb);
    return h;
  }
  // Composes the form, then draws its owned top-level windows over it, offset by the client's
  // screen origin so that screen rectangles land on form pixels.
  gfx::BitmapPtr seen() {
    gfx::BitmapPtr all = form_->compose();
    drawOwnedWindows(windows_, form_->hwnd(), *all, windows_.clientToScreen(form_->hwnd(), {0, 0}));
    return all;
  }
  void click(int x, int y) {
    windows_.inputMouseMove({100 + x, 50 + y});
    windows_.inputMouseButton(win::VK_LBUTTON, true);
    windows_.inputMouseButton(win::VK_LBUTTON, false);
    windows_.processPending();
  }

  win::WindowSystem windows_;
  Registry registry_;
  std::unique_ptr<Form> form_;
  std::vector<std::string> log_;
};

TEST_F(FormFeatures, OwnedTopLevelWindowsAreComposedOverTheFormInZOrder) {
  ControlSite& c = form_->create("c", "Probe", gfx::Rect::xywh(0, 0, 100, 50));
  foundation::letProperty(*c.extenderObject(), "BackColor", foundation::Variant(std::int32_t{0x00808080}));
  // Owned directly; a later one above it; one floated out of a control
  // (owned by the form through setParent); one owned by a control's window.
  floating(gfx::Rect::xywh(110, 60, 20, 10), kRed, form_->hwnd());
  // Red covers screen x 110 to 130 and blue covers 120 to 140. Blue was created later and lies
  // above red where they overlap, as case (25, 15) checks.
  floating(gfx::Rect::xywh(120, 60, 20, 10), kBlue, form_->hwnd());
  const win::Hwnd child = floating(gfx::Rect::xywh(0, 0, 10, 10), kGreen, 0);
  win::CreateParams cp;
  cp.className = "Inner";
  cp.parent = c.hwnd();
  cp.rect = gfx::Rect::xywh(70, 30, 10, 10);
  // The window starts as a child of control c, is floated out with setParent and moved to screen
  // (250, 120), which is form (150, 70) and the green case.
  const win::Hwnd inner = windows_.create(cp);
  windows_.setParent(child, 0);
  windows_.destroy(child);  // gone windows leave nothing
  windows_.setParent(inner, 0);
  windows_.setWindowPos(inner, 0, 250, 120, 10, 10, win::SWP_NOZORDER);
  windows_.surface(inner)->fill(kGreen);
  // This window is owned by the control's window rather than the form and lands at form (60, 10);
  // case (60, 15) expects its blue.
  floating(gfx::Rect::xywh(160, 60, 10, 10), kBlue, c.hwnd());
  // Neither an unowned window nor a hidden owned one shows.
  floating(gfx::Rect::xywh(100, 80, 10, 10), kRed, 0);
  floating(gfx::Rect::xywh(100, 90, 10, 10), kRed, form_->hwnd(), false);

  const gfx::BitmapPtr all = seen();
  struct Case {
    int x, y;
    std::uint32_t rgb;
  } cases[] = {{10, 10, kRed},     {15, 15, kRed},   {25, 15, kBlue},   {60, 15, kBlue},
               {150, 70, kGreen},  {5, 35, 0x808080}, {5, 45, 0x808080}, {150, 95, 0xFFFFFF},
               {50, 10, 0x808080}};
  // Masks off the top byte so that only the colour is compared; (5, 45) is still inside control c,
  // which ends at y 50.
  for (const Case& k : cases)
    EXPECT_EQ(all->pixel(k.x, k.y) & 0xFFFFFF, k.rgb) << k.x << "," << k.y;
}

TEST_F(FormFeatures, OwnershipFollowsTheChainAndStopsAtOtherForms) {
  const win::Hwnd a = floating(gfx::Rect::xywh(0, 0, 5, 5), kRed, form_->hwnd());
  const win::Hwnd b = floating(gfx::Rect::xywh(0, 0, 5, 5), kRed, a);
  Form other(windows_, registry_, {});
  const win::Hwnd c = floating(gfx::Rect::xywh(0, 0, 5, 5), kRed, other.hwnd());
  EXPECT_TRUE(ownedBy(windows_, a, form_->hwnd()));
  // b is owned by a, which is owned by the form, so ownership follows the chain.
  EXPECT_TRUE(ownedBy(windows_, b, form_->hwnd()));
  EXPECT_FALSE(ownedBy(windows_, c, form_->hwnd()));
  // A window is not owned by itself, and an unknown handle is owned by nothing.
  EXPECT_FALSE(ownedBy(windows_, form_->hwnd(), form_->hwnd()));
  EXPECT_FALSE(ownedBy(windows_, 999999, form_->hwnd()));
}

TEST_F(FormFeatures, LoadClickOnTheBackgroundAndUnloadReachTheListener) {
  form_->create("c", "Probe", gfx::Rect::xywh(0, 0, 50, 20));
  form_->create("d", "Probe", gfx::Rect::xywh(60, 0, 50, 20));
  form_->raiseLoad();
  // Form (10, 10) lies on control c, so only c.Click is logged there.
  click(10, 10);    // on a control: its Click only
  click(150, 80);   // on the background
  // Pressed on a control, released on the background: nobody's click.
  windows_.inputMouseMove({110, 60});
  windows_.inputMouseButton(win::VK_LBUTTON, true);
  windows_.inputMouseMove({250, 130});
  windows_.inputMouseButton(win::VK_LBUTTON, false);
  windows_.processPending();
  // The right button is no click.
  windows_.inputMouseButton(win::VK_RBUTTON, true);
  windows_.inputMouseButton(win::VK_RBUTTON, false);
  // After unload the form has no controls but keeps its window, as the last two checks show.
  form_->unload();
  EXPECT_EQ(log_, (std::vector<std::string>{"Load", "c.Click", "Click", "Unload"}));
  EXPECT_TRUE(form_->controls().empty());
  EXPECT_TRUE(windows_.isWindow(form_->hwnd()));
}

TEST_F(FormFeatures, AFailingFormHandlerBecomesAWarning) {
  std::vector<std::string> warnings;
  FormListener l;
  l.formEvent = [](Form&, std::string_view) { throw std::runtime_error("boom"); };
  l.warning = [&](const std::string& m) { warnings.push_back(m); };
  form_->setListener(std::move(l));
  // The throwing handler does not escape raiseLoad; it becomes exactly one warning that names the
  // event and holds the exception's message.
  form_->raiseLoad();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Load"), std::string::npos);
  EXPECT_NE(warnings[0].find("boom"), std::string::npos);
}

TEST(FormFileFrame, TheFrameSettingsRoundTripAndDefaultsStayUnwritten) {
  const auto dir = std::filesystem::temp_directory_path() / "sk_form_frame";
  std::filesystem::create_directories(dir);
  win::WindowSystem ws;
  Registry reg;
  FormOptions fixed;
  fixed.borderStyle = 1;
  fixed.maxButton = false;
  fixed.minButton = false;
  fixed.caption = "演示";
  {
    Form f(ws, reg, fixed);
    saveForm(f, dir / "fixed.skform");
    Form g(ws, reg, {});
    saveForm(g, dir / "plain.skform");
  }
  const FormFileContents a = readFormFile(dir / "fixed.skform");
  EXPECT_EQ(a.form.borderStyle, 1);
  EXPECT_FALSE(a.form.maxButton);
  EXPECT_FALSE(a.form.minButton);
  EXPECT_EQ(a.form.caption, "演示");
  // With borderStyle 1 the form reads back as not resizable.
  EXPECT_FALSE(a.form.resizable());
  const FormFileContents b = readFormFile(dir / "plain.skform");
  // A default form reads back with borderStyle 2, both buttons and resizable, and none of these
  // keys is written: the search for "Button" covers both button keys.
  EXPECT_EQ(b.form.borderStyle, 2);
  EXPECT_TRUE(b.form.maxButton && b.form.minButton && b.form.resizable());
  std::ifstream in(dir / "plain.skform");
  std::stringstream buf;
  buf << in.rdbuf();
  const std::string text = buf.str();
  EXPECT_EQ(text.find("borderStyle"), std::string::npos);
  EXPECT_EQ(text.find("Button"), std::string::npos);
  std::filesystem::remove_all(dir);
  // A borderStyle of 6 and a maxButton given as a number are both refused with FormFileError.
  for (const char* bad : {R"({"format": "skform", "version": 1, "form": {"borderStyle": 6}})",
                          R"({"format": "skform", "version": 1, "form": {"maxButton": 1}})"})
    EXPECT_THROW(parseFormText(bad, "bad.skform"), FormFileError) << bad;
}

// A probe whose class is invisible at run time.
const foundation::ClassInfo& hiddenInfo() {
  // Copies a probe class under the name Hidden and marks it invisible at run time; the static
  // builds it only once.
  static const foundation::ClassInfo ci = [] {
    foundation::ClassInfo c = probe::Probe::build("Hidden", false);
    c.invisibleAtRunTime = true;
    return c;
  }();
  return ci;
}

TEST_F(FormFeatures, InvisibleAtRunTimeNeverShowsAndIsAnIconAtDesignTime) {
  registry_.add(hiddenInfo());
  auto grey = [](ControlSite& s) {
    foundation::letProperty(*s.extenderObject(), "BackColor", foundation::Variant(std::int32_t{0x00808080}));
  };
  ControlSite& run = form_->create("run", "Hidden", gfx::Rect::xywh(10, 10, 50, 50));
  grey(run);
  // Setting Visible to true still leaves the window hidden, the property reads false and nothing
  // is drawn, yet the site keeps its full 50-pixel width.
  foundation::letProperty(*run.extenderObject(), "Visible", foundation::Variant(true));
  EXPECT_FALSE(windows_.isVisible(run.hwnd()));
  EXPECT_FALSE(foundation::getProperty(*run.extenderObject(), "Visible").toBool());
  EXPECT_EQ(form_->compose()->pixel(30, 30) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(run.rect().width(), 50);
  // It still works: its members answer.
  foundation::letProperty(*run.extenderObject(), "Caption", foundation::Variant("x"));
  EXPECT_EQ(foundation::getProperty(*run.extenderObject(), "Caption").toString(), "x");

  // Controls created from here on are at design time.
  form_->setUserMode(false);
  ControlSite& design = form_->create("design", "Hidden", gfx::Rect::xywh(100, 10, 50, 50));
  grey(design);
  design.setRect(gfx::Rect::xywh(110, 20, 80, 60));
  // At design time the class keeps the requested position but is fixed at 32 by 32.
  EXPECT_EQ(design.rect(), gfx::Rect::xywh(110, 20, 32, 32));
  ControlSite& plain = form_->create("plain", "Probe", gfx::Rect::xywh(150, 60, 40, 30));
  grey(plain);  // other classes are untouched at design time
  const gfx::BitmapPtr all = form_->compose();
  const struct {
    int x, y;
    std::uint32_t rgb;
  } cases[] = {{111, 21, 0xC0C0C0}, {141, 51, 0x404040}, {117, 29, 0xFFFFE1},
               {120, 31, 0x000080}, {145, 40, 0xFFFFFF}, {160, 70, 0x808080}};
  // The first four cases sample the icon drawn in that square; (145, 40) lies just past it on
  // white, and (160, 70) is the plain probe's grey.
  for (const auto& k : cases) EXPECT_EQ(all->pixel(k.x, k.y) & 0xFFFFFF, k.rgb) << k.x << "," << k.y;
}

TEST(FormFileArrays, ArraysAreJsonArraysBothWays) {
  const auto dir = std::filesystem::temp_directory_path() / "sk_form_arrays";
  std::filesystem::create_directories(dir);
  PropertyStore store;
  // An array mixing a string, a 16-bit integer, a colour and an empty value.
  const foundation::Variant items = foundation::Variant::array(
      {foundation::Variant("一"), foundation::Variant(std::int16_t{2}), foundation::Variant::color(0x8000000F),
       foundation::Variant()});
  store.write("Items", items, foundation::Variant());
  savePropertyStore(store, dir / "a.skbag");
  std::ifstream in(dir / "a.skbag");
  std::stringstream buf;
  buf << in.rdbuf();
  // The property is written to the file as a JSON array.
  EXPECT_NE(buf.str().find(R"("Items": [)"), std::string::npos) << buf.str();
  PropertyStore back = parsePropertyStoreText(buf.str(), dir / "a.skbag");
  const foundation::Variant read = back.read("Items", foundation::Variant());
  ASSERT_EQ(read.type(), foundation::VarType::Array);
  EXPECT_TRUE(read.sameAs(items));
  // The colour element reads back as a colour, not as a plain number.
  EXPECT_EQ((*read.toArray())[2].type(), foundation::VarType::Color);
  std::filesystem::remove_all(dir);

  // Arrays inside arrays are refused.
  EXPECT_THROW(parsePropertyStoreText(R"({"format": "skbag", "version": 1, "properties": {"A": [1, [2]]}})",
                                      "nested.skbag"),
               FormFileError);
  const PropertyStore empty = parsePropertyStoreText(
      R"({"format": "skbag", "version": 1, "properties": {"A": []}})", "empty.skbag");
  // An empty JSON array reads back as an empty array, not as an empty value.
  EXPECT_TRUE(empty.entries().at(0).second.toArray()->empty());
}

}  // namespace
}  // namespace host
