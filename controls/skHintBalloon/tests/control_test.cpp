// The control on a form with the host's tooltip window: taking the window
// over (found or hooked), sizing and placing it when the host shows it,
// painting it, one active control per process, persistence.

#include <gtest/gtest.h>

#include <memory>

#include "control_testing/harness.h"
#include "control_testing/read_sequence.h"
#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/property_store.h"
#include "host/stock_controls.h"
#include "host/tooltip_window.h"
#include "skHintBalloon/skHintBalloon.h"
#include "skHintBalloon/tip_look.h"

namespace skHintBalloonLib {
namespace {

using control_testing::keys;

constexpr const char* kTip = "提示文字";  // 4 wide characters: 48 x 12 in the test font

gfx::PicturePtr solidPicture(int w, int h, gfx::Rgb c) {
  auto b = std::make_shared<gfx::Bitmap>(w, h);
  b->fill(c);
  return gfx::Picture::fromBitmap(b);
}

// A form at (100, 50) with a label "lab" at (20, 20, 100 x 30) whose tip is
// kTip, the host's tooltip window, and hint balloons placed on demand.
class Restyler : public ::testing::Test {
 public:
  explicit Restyler(gfx::Point formAt = {100, 50})
      : h_({&skHintBalloonClassInfo(), &host::labelClassInfo()}, options(formAt)) {
    host::ControlSite& lab = h_.form->create("lab", "VB.Label", gfx::Rect::xywh(20, 20, 100, 30));
    foundation::letProperty(*lab.extenderObject(), "ToolTipText", foundation::Variant(kTip));
    tips_ = std::make_unique<host::ToolTipWindow>(*h_.form);
  }
  ~Restyler() override {
    tips_.reset();
    h_.form.reset();
    EXPECT_EQ(tipModuleState().active, nullptr);  // every test leaves the module idle
    EXPECT_EQ(tipModuleState().current, nullptr);
  }
  static host::FormOptions options(gfx::Point at) {
    host::FormOptions o;
    o.position = at;
    return o;
  }
  skHintBalloon& place(const std::string& name) {
    return static_cast<skHintBalloon&>(h_.form->create(name, "skHintBalloon", gfx::Rect::xywh(300, 300, 32, 32)).control());
  }
  std::int32_t thread() const { return static_cast<std::int32_t>(h_.windows.threadId()); }
  bool start(skHintBalloon& c) {
    std::int32_t t = thread();
    return c.SetToolTips(t);
  }
  // The pointer rests on the label until the tip shows; leave() takes it off.
  void hover(int x = 30, int y = 30) {
    h_.move(x, y);
    h_.wait(600);
  }
  void leave() {
    h_.move(300, 200);
    h_.wait(100);
  }
  gfx::Rect tipRect() const { return h_.windows.windowRect(tips_->window()); }
  gfx::Rgb tipPixel(int x, int y) const { return h_.windows.surface(tips_->window())->pixel(x, y); }

  control_testing::FormHarness h_;
  std::unique_ptr<host::ToolTipWindow> tips_;
};

TEST_F(Restyler, TakesOverTheTipWindowTheThreadHas) {
  hover();
  const win::Hwnd tip = tips_->window();
  ASSERT_NE(tip, 0u);
  const gfx::Rect hostRect = tipRect();
  leave();
  auto& c = place("hint");
  EXPECT_TRUE(start(c));
  EXPECT_EQ(tipModuleState().tipWindow, tip);
  EXPECT_TRUE(tipModuleState().subclassed);
  EXPECT_FALSE(tipModuleState().waiting);
  hover();
  ASSERT_TRUE(tips_->shown());
  // 48 x 12 of text and the brim of 5 all round; at the pointer, where the host put its top.
  EXPECT_EQ(tipRect(), gfx::Rect::xywh(130, hostRect.top, 58, 22));
  EXPECT_EQ(tipModuleState().textRect, (gfx::Rect{5, 5, 53, 17}));
  EXPECT_EQ(tipModuleState().tipText, kTip);
}

TEST_F(Restyler, TheHookTakesOverTheFirstTipWindowAndGoes) {
  auto& c = place("hint");
  EXPECT_TRUE(start(c));
  EXPECT_TRUE(tipModuleState().waiting);
  EXPECT_FALSE(tipModuleState().subclassed);
  hover();
  ASSERT_TRUE(tips_->shown());
  EXPECT_FALSE(tipModuleState().waiting);
  EXPECT_TRUE(tipModuleState().subclassed);
  EXPECT_EQ(tipModuleState().tipWindow, tips_->window());
  EXPECT_EQ(tipRect().width(), 58);
  // Another window of the thread made later is left alone.
  win::CreateParams p;
  p.className = "VBBubbleOther";
  p.style = 0;
  const win::Hwnd other = h_.windows.create(p);
  EXPECT_EQ(tipModuleState().tipWindow, tips_->window());
  h_.windows.destroy(other);
}

TEST_F(Restyler, OneActiveControlAtATime) {
  auto& a = place("a");
  auto& b = place("b");
  EXPECT_TRUE(start(a));
  EXPECT_FALSE(start(b));  // waiting counts
  EXPECT_EQ(tipModuleState().active, &a);
  hover();
  EXPECT_FALSE(start(b));  // and so does active
  EXPECT_FALSE(start(a));
  b.UnToolTips();          // any instance stops it
  EXPECT_FALSE(tipModuleState().subclassed);
  EXPECT_EQ(tipModuleState().tipWindow, 0u);
  EXPECT_TRUE(start(b));
  EXPECT_EQ(tipModuleState().active, &b);
  EXPECT_TRUE(tipModuleState().subclassed);  // found this time: the window exists
}

TEST_F(Restyler, AThreadWithoutWindowsOrHookFails) {
  auto& c = place("hint");
  std::int32_t other = thread() + 1;
  EXPECT_FALSE(c.SetToolTips(other));
  EXPECT_EQ(tipModuleState().active, nullptr);
  EXPECT_FALSE(tipModuleState().waiting);
  EXPECT_TRUE(start(c));
}

TEST_F(Restyler, GivenBackTheWindowShowsTheHostsTipAgain) {
  auto& c = place("hint");
  c.setBackColor(0x000000FF);
  start(c);
  hover();
  EXPECT_EQ(tipPixel(2, 19), 0xFF0000u);
  leave();
  c.UnToolTips();
  hover();
  EXPECT_EQ(tipRect().width(), 48 + 6);  // the host's own size and look
  EXPECT_EQ(tipPixel(1, 1), foundation::systemColor(foundation::COLOR_INFOBK));
}

struct PositionCase {
  int positionX, positionY;
  int pointerX;       // client x over the label, form at x = 700
  int ttWidth, ttHeight;
  int x;              // expected left edge; -1: the host's top, else fixed y 0
  int y;
};

TEST(RestylerPositions, FixedPositionsAndTheRightEdge) {
  const PositionCase cases[] = {
      {0, 0, 30, 200, 0, 0, 0},         // both fixed: the top-left corner
      {40, 60, 30, 200, 0, 40, 60},
      {-1, 0, 30, 200, 0, 730, -1},     // either negative: at the pointer
      {0, -1, 30, 200, 0, 730, -1},
      {-1, -1, 100, 300, 30, 724, -1},  // 300 wide, 100 from the right edge of 1024
      {-1, -1, 100, 50, 30, 800, -1},   // fits
  };
  for (const auto& c : cases) {
    struct Fixture : Restyler {
      Fixture() : Restyler({700, 50}) {}
      void TestBody() override {}
    } f;
    f.h_.windows.setScreenSize({1024, 768});
    f.h_.form->create("wide", "VB.Label", gfx::Rect::xywh(20, 60, 200, 30));
    foundation::letProperty(*f.h_.form->find("wide")->extenderObject(), "ToolTipText", foundation::Variant("x"));
    auto& hint = f.place("hint");
    hint.setPositionX(c.positionX);
    hint.setPositionY(c.positionY);
    hint.setTTWidth(c.ttWidth);
    hint.setTTHeight(c.ttHeight);
    ASSERT_TRUE(f.start(hint));
    f.hover(c.pointerX, 70);
    ASSERT_TRUE(f.tips_->shown());
    const gfx::Rect r = f.tipRect();
    const int hostTop = f.h_.windows.cursorPos().y + 20;
    EXPECT_EQ(r.left, c.x) << c.positionX << "," << c.positionY << " pointer " << c.pointerX;
    EXPECT_EQ(r.top, c.y < 0 ? hostTop : c.y) << c.positionX << "," << c.positionY;
  }
}

TEST_F(Restyler, AFixedSizeWithAMalformedAreaFallsBackToTheBrim) {
  auto& c = place("hint");
  c.setTTWidth(150);
  c.setTTHeight(60);
  c.setAreaValue("10,20,140");
  start(c);
  hover();
  EXPECT_EQ(tipRect().width(), 150);
  EXPECT_EQ(tipRect().height(), 60);
  EXPECT_EQ(tipModuleState().textRect, (gfx::Rect{5, 5, 145, 55}));
}

TEST_F(Restyler, ChangesShowTheNextTimeTheTipShows) {
  auto& c = place("hint");
  start(c);
  hover();
  EXPECT_EQ(tipRect().height(), 22);
  c.setBrim(10);
  h_.wait(50);
  EXPECT_EQ(tipRect().height(), 22);  // nothing repaints or resizes now
  leave();
  hover();
  EXPECT_EQ(tipRect().height(), 32);
  leave();
  c.setFont(foundation::Font::create({text::kTestFace, 18.0}));  // a new tip font
  hover();
  EXPECT_EQ(tipRect().height(), 24 + 20);
}

// A loaded instance listens to its font object: a change makes a new tip font.
TEST_F(Restyler, ALoadedFontThatChangesMakesANewTipFont) {
  host::PropertyStore bag;
  auto font = foundation::Font::create({text::kTestFace, 9.0});
  bag.write("Font", foundation::Variant(font), foundation::Variant(foundation::FontPtr{}));
  auto& c = static_cast<skHintBalloon&>(h_.form->load("hint", "skHintBalloon", gfx::Rect::xywh(0, 0, 32, 32), bag).control());
  start(c);
  hover();
  EXPECT_EQ(tipRect().height(), 22);
  leave();
  c.Font()->setSize(18);
  hover();
  EXPECT_EQ(tipRect().height(), 34);
}

// An instance made by code (InitProperties, never loaded) styles the tip
// with its defaults: tooltip background, black flat border, black text.
TEST_F(Restyler, AnInstanceMadeAtRunTimePaintsWithItsDefaults) {
  auto& c = place("hint");
  EXPECT_EQ(tipModuleState().current, &c);
  start(c);
  hover();
  const gfx::Rgb back = foundation::systemColor(foundation::COLOR_INFOBK);
  EXPECT_EQ(tipPixel(0, 0), 0x000000u);
  EXPECT_EQ(tipPixel(57, 21), 0x000000u);
  EXPECT_EQ(tipPixel(1, 1), back);
  EXPECT_EQ(tipPixel(5, 5), 0x000000u);   // the first character's block, 11 wide
  EXPECT_EQ(tipPixel(15, 13), 0x000000u);
  EXPECT_EQ(tipPixel(16, 5), back);
  EXPECT_EQ(tipPixel(15, 14), back);
}

// Destroying an instance that is not restyling leaves the active one alone;
// destroying the active one gives the window back.
TEST_F(Restyler, OnlyTheActiveInstanceGivesTheWindowBack) {
  auto& a = place("a");
  a.setBackColor(0x0000FF00);
  start(a);
  place("b");  // made new: it styles the tip until it goes
  h_.form->destroy("b");
  EXPECT_EQ(tipModuleState().current, &a);
  EXPECT_EQ(tipModuleState().active, &a);
  hover();
  EXPECT_TRUE(tipModuleState().subclassed);
  EXPECT_EQ(tipPixel(2, 19), 0x00FF00u);
  leave();
  h_.form->destroy("a");
  EXPECT_EQ(tipModuleState().active, nullptr);
  EXPECT_FALSE(tipModuleState().subclassed);
  hover();
  EXPECT_EQ(tipPixel(1, 1), foundation::systemColor(foundation::COLOR_INFOBK));
}

// TTWidth 0 with a fixed height: a window without width, tiled with plan 10.
TEST_F(Restyler, AZeroWidthTileFillEnds) {
  auto& c = place("hint");
  c.setSkin(solidPicture(4, 4, 0x123456));
  c.setSkinPlan(SkinPlanFullTileFill);
  c.setTTWidth(0);
  c.setTTHeight(20);
  start(c);
  hover();
  EXPECT_TRUE(tips_->shown());
  EXPECT_EQ(tipRect().width(), 0);
}

// A bottom strip, a mark at the top and the 3-D border on the real window.
TEST_F(Restyler, PaintsSkinMarkBorderAndText) {
  auto& c = place("hint");
  const foundation::OleColor back = 0x003264C8;  // RGB(200, 100, 50)
  c.setBackColor(back);
  c.setForeColor(0x00FFFFFF);
  c.setSkin(solidPicture(20, 8, 0x0000FF));
  c.setMark(solidPicture(16, 16, 0x00FF00));
  c.setBorderStyle(BorderStyle3D);
  start(c);
  hover();
  // 58 wide; 22 + 8 + 16 + 10 high; text at (5, 21).
  ASSERT_EQ(tipRect().width(), 58);
  ASSERT_EQ(tipRect().height(), 56);
  EXPECT_EQ(tipPixel(21, 1), 0x00FF00u);   // the mark, centred at the top: x 21..36
  EXPECT_EQ(tipPixel(20, 1), 0xC86432u);
  EXPECT_EQ(tipPixel(10, 50), 0x0000FFu);  // the strip along the bottom
  EXPECT_EQ(tipPixel(10, 47), 0xC86432u);
  EXPECT_EQ(tipPixel(10, 0), 0xE9C1ADu);   // light top edge
  EXPECT_EQ(tipPixel(10, 55), 0x3C1E0Fu);  // dark bottom edge
  EXPECT_EQ(tipPixel(5, 21), 0xFFFFFFu);   // the text
  EXPECT_EQ(tipPixel(5, 20), 0xC86432u);
}

TEST_F(Restyler, ShowingsAndTheEndLeaveNoDrawingObjectBehind) {
  const auto before = gfx::liveCounts();
  {
    auto& c = place("hint");
    c.setSkin(solidPicture(6, 6, 0x123456));
    c.setMark(solidPicture(4, 4, 0x654321));
    start(c);
    for (int plan = 0; plan <= 10; ++plan) {
      c.setSkinPlan(plan);
      c.setBorderStyle(static_cast<std::int16_t>(plan % 5));
      hover();
      leave();
    }
    h_.form->destroy("hint");
  }
  const auto after = gfx::liveCounts();
  for (auto kind : {gfx::ObjectKind::Pen, gfx::ObjectKind::Brush, gfx::ObjectKind::Dc, gfx::ObjectKind::Font})
    EXPECT_EQ(after[kind], before[kind]) << static_cast<int>(kind);
}

// --- persistence and the interface -------------------------------------------------------

TEST(HintPersistence, NewStoresItsEmptyPicturesAndEveryKeyRoundTrips) {
  control_testing::FormHarness h({&skHintBalloonClassInfo()});
  auto& c = static_cast<skHintBalloon&>(h.form->create("a", "skHintBalloon", gfx::Rect::xywh(0, 0, 32, 32)).control());
  EXPECT_EQ(keys(h.form->save("a")), (std::vector<std::string>{"Mark", "Skin"}));
  EXPECT_EQ(control_testing::readSequenceMismatch(c), "");
  c.setBackColor(1);
  c.setForeColor(2);
  c.setFont(foundation::Font::create({text::kTestFace, 12.0}));
  c.setBorderStyle(BorderStyleBevelConvex);
  c.setAreaValue("1,2,3,4");
  c.setBorderColor(3);
  c.setBrim(7);
  c.setMark(solidPicture(3, 5, 0x111111));
  c.setMarkPosition(MarkPosDownRightCorner);
  c.setPositionX(10);
  c.setPositionY(20);
  c.setSkin(solidPicture(9, 4, 0x222222));
  c.setSkinPlan(SkinPlanStretchExFill);
  c.setTextAlignment(Center);
  c.setTextArea(AreaUserDefind);
  c.setTTHeight(40);
  c.setTTWidth(120);
  const host::PropertyStore bag = h.form->save("a");
  EXPECT_EQ(keys(bag), (std::vector<std::string>{"BackColor", "ForeColor", "Font", "BorderStyle", "AreaValue",
                                                  "BorderColor", "Brim", "Mark", "MarkPosition", "PositionX",
                                                  "PositionY", "Skin", "SkinPlan", "TextAlignment", "TextArea",
                                                  "TTHeight", "TTWidth"}));
  auto& d = static_cast<skHintBalloon&>(h.form->load("b", "skHintBalloon", gfx::Rect::xywh(0, 0, 32, 32), bag).control());
  EXPECT_EQ(tipModuleState().current, &d);  // the last loaded
  EXPECT_EQ(d.markSize(), (gfx::Size{3, 5}));
  EXPECT_EQ(d.skinSize(), (gfx::Size{9, 4}));
  const host::PropertyStore again = h.form->save("b");
  ASSERT_EQ(keys(again), keys(bag));
  for (std::size_t i = 0; i < bag.entries().size(); ++i)
    EXPECT_TRUE(bag.entries()[i].second.sameAs(again.entries()[i].second)) << keys(bag)[i];
  // A null picture is taken, and removes the mark.
  d.setMark(nullptr);
  EXPECT_EQ(d.Mark(), nullptr);
  EXPECT_EQ(d.markSize(), (gfx::Size{0, 0}));
}

TEST(HintInterface, IdsMethodsAndItsSizeOnTheForm) {
  const foundation::ClassInfo& info = skHintBalloonClassInfo();
  EXPECT_EQ(info.findProperty("BackColor")->id, 0x6803000f);
  EXPECT_EQ(info.findProperty("TTWidth")->id, 0x68030000);
  EXPECT_EQ(info.findProperty("Font")->id, -512);
  EXPECT_EQ(info.findMethod("SetToolTips")->id, 0x60030012);
  EXPECT_EQ(info.findMethod("UnToolTips")->id, 0x60030013);
  EXPECT_TRUE(info.invisibleAtRunTime);
  EXPECT_TRUE(info.events.empty());

  control_testing::FormHarness h({&skHintBalloonClassInfo()});
  host::ControlSite& site = h.form->create("a", "skHintBalloon", gfx::Rect::xywh(0, 0, 100, 50));
  auto ext = site.extenderObject();
  EXPECT_EQ(foundation::getProperty(*ext, "Width").toDouble(), 480.0);
  EXPECT_EQ(foundation::getProperty(*ext, "Height").toDouble(), 480.0);
  EXPECT_FALSE(foundation::getProperty(*ext, "Visible").toBool());
  // Through late binding, as a script calls it: the thread id by reference.
  std::vector<foundation::Variant> args{foundation::Variant(static_cast<std::int32_t>(h.windows.threadId()))};
  EXPECT_TRUE(foundation::callMethod(site.control(), "SetToolTips", args).toBool());
  std::vector<foundation::Variant> none;
  foundation::callMethod(site.control(), "UnToolTips", none);
  EXPECT_EQ(tipModuleState().active, nullptr);
}

}  // namespace
}  // namespace skHintBalloonLib
