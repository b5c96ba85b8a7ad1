// The state machine of the three styles, driven through the form and the
// window system: input sequences against raised events and the face shown.

#include <gtest/gtest.h>

#include "foundation/type_info.h"
#include "harness.h"

namespace skShapePadLib::testing {
namespace {

// The button stands at (10, 10); with the test skin it is 20 x 10, so
// (20, 15) is over it and (200, 200) is not.
struct Placed {
  Harness h;
  host::ControlSite* site = nullptr;
  skShapePad* pad = nullptr;
  explicit Placed(std::int32_t style = StyleNormal, int cells = 4) {
    site = &h.place("s", gfx::Rect::xywh(10, 10, 150, 60));
    pad = &Harness::control(*site);
    pad->setStyle(style);
    pad->setSkin(cellColourSkin(cells));
    h.move(200, 200);
    h.log.clear();
  }
  gfx::Rgb face() const { return facePixel(*site, 10, 5); }
};

// The name of a table row as a test name.
constexpr auto caseName = [](const auto& info) {
  std::string n;
  for (const char* q = info.param.name; *q; ++q)
    n += std::isalnum(static_cast<unsigned char>(*q)) ? *q : '_';
  return n;
};

// --- style 0: the face changes at once -------------------------------------------

struct FaceCase {
  const char* name;
  const char* steps;
  const char* events;
  int cell;
};

const FaceCase kNormalCases[] = {
    {"entering shows hover, MouseInto without MouseMove", "move 20 15", "s.MouseInto", 1},
    {"moves inside raise MouseMove", "move 20 15; move 21 15; move 22 16",
     "s.MouseInto s.MouseMove s.MouseMove", 1},
    {"a press shows the pressed cell", "move 20 15; down", "s.MouseInto s.MouseDown", 2},
    {"any button presses", "move 20 15; rdown", "s.MouseInto s.MouseDown", 2},
    {"released, the hover face comes with the next tick", "move 20 15; click; wait 10",
     "s.MouseInto s.MouseDown s.MouseUp s.Click", 1},
    {"leaving shows normal and raises MouseLeave", "move 20 15; move 200 200; wait 10",
     "s.MouseInto s.MouseLeave", 0},
    {"held outside: normal face, no MouseLeave", "move 20 15; down; move 200 200; wait 50",
     "s.MouseInto s.MouseDown s.MouseMove", 0},
    {"released outside: MouseLeave at the next tick",
     "move 20 15; down; move 200 200; wait 50; up; wait 10",
     "s.MouseInto s.MouseDown s.MouseMove s.MouseUp s.MouseLeave", 0},
    {"dragged back in with the button held: pressed again",
     "move 20 15; down; move 200 200; wait 20; move 20 15; wait 10",
     "s.MouseInto s.MouseDown s.MouseMove s.MouseMove", 2},
    {"Space does not click", "key", "s.KeyDown s.KeyUp", 0},
    {"the access key clicks", "accesskey G", "s.Click", 0},
};

class NormalStyle : public ::testing::TestWithParam<FaceCase> {};

TEST_P(NormalStyle, EventsAndFace) {
  const FaceCase& c = GetParam();
  Placed p;
  p.pad->setCaption("&Go");
  p.site->setFocus();
  p.h.withMoves = true;
  p.h.log.clear();
  p.h.run(c.steps);
  EXPECT_EQ(p.h.joinedLog(), c.events);
  EXPECT_EQ(p.face(), cellColour(c.cell));
}

INSTANTIATE_TEST_SUITE_P(Table, NormalStyle, ::testing::ValuesIn(kNormalCases),
                         caseName);

TEST(ShapeMouse, PixelCoordinatesPassUnchanged) {
  Placed p;
  p.h.withArgs = true;
  p.h.run("move 13 17; down");
  EXPECT_EQ(p.h.joinedLog(), "s.MouseInto s.MouseDown(1, 0, 3, 7)");
}

// --- style 1: the cross-fade ------------------------------------------------------------

TEST(ShapeFade, EnteringShowsThreePicturesThenStops) {
  Placed p(StyleFade);
  p.h.run("move 20 15");
  EXPECT_EQ(p.face(), cellColour(0));  // entering starts the fade only
  for (int alpha : {85, 170, 255}) {
    p.h.wait(50);
    EXPECT_EQ(p.pad->fadeAlpha(), alpha);
    EXPECT_EQ(p.face(), blend(cellColour(0), cellColour(1), alpha)) << alpha;
  }
  EXPECT_EQ(p.face(), cellColour(1));
  p.h.wait(50);  // the fourth tick stops the timer
  EXPECT_EQ(p.pad->fadeAlpha(), 0);
  const auto shown = p.site->surface().picture();
  p.h.wait(200);
  EXPECT_EQ(p.site->surface().picture(), shown);  // no more pictures
}

TEST(ShapeFade, PressShowsPressedAtOnceAndReleaseFadesToHover) {
  Placed p(StyleFade);
  p.h.run("move 20 15; wait 200; down");
  EXPECT_EQ(p.face(), cellColour(2));
  p.h.run("up; wait 10");  // the tick finds the pointer over it: pressed to hover
  p.h.wait(50);
  EXPECT_EQ(p.face(), blend(cellColour(2), cellColour(1), 85));
}

TEST(ShapeFade, ANewFadeContinuesFromTheCurrentAlpha) {
  Placed p(StyleFade);
  p.h.run("move 20 15; wait 50");
  ASSERT_EQ(p.pad->fadeAlpha(), 85);
  p.h.run("move 200 200; wait 10");  // leaving: hover toward normal
  p.h.wait(50);
  EXPECT_EQ(p.pad->fadeAlpha(), 170);
  EXPECT_EQ(p.face(), blend(cellColour(1), cellColour(0), 170));
}

TEST(ShapeFade, SpeedSetsTheStep) {
  Placed p(StyleFade);
  p.pad->setSpeed(20);
  p.h.run("move 20 15; wait 20");
  EXPECT_EQ(p.pad->fadeAlpha(), 85);
  p.h.wait(20);
  EXPECT_EQ(p.pad->fadeAlpha(), 170);
}

TEST(ShapeSpeed, ZeroOrBelowIsIgnoredSilently) {
  Placed p(StyleFade);
  int notices = 0;
  auto listener = p.h.form->listener();
  listener.propertyChanged = [&](host::ControlSite&, std::string_view) { ++notices; };
  p.h.form->setListener(listener);
  for (std::int32_t v : {0, -5}) {
    p.pad->setSpeed(v);
    EXPECT_EQ(p.pad->Speed(), 50);
  }
  EXPECT_EQ(notices, 0);
  p.h.run("move 20 15; wait 49");
  EXPECT_EQ(p.pad->fadeAlpha(), 0);
  p.h.wait(1);
  EXPECT_EQ(p.pad->fadeAlpha(), 85);  // still every 50 ms
}

// A fade that starts as the previous one shows its last picture, and a press
// during a fade: each face the state asks for is reached and stays.
struct FadeCase {
  const char* name;
  const char* steps;
  int from, to, alpha;  // the face: from faded toward to; alpha 255 is the to cell
};

const FadeCase kFadeCases[] = {
    {"leaving as the hover fade ends fades toward normal",
     "move 20 15; wait 150; move 200 200; wait 10; wait 50", 1, 0, 85},
    {"leaving as the hover fade ends reaches normal",
     "move 20 15; wait 150; move 200 200; wait 500", 1, 0, 255},
    {"released as the hover fade ends fades from pressed",
     "move 20 15; wait 155; click; wait 10; wait 45", 2, 1, 85},
    {"released as the hover fade ends reaches hover", "move 20 15; wait 155; click; wait 500", 2,
     1, 255},
    {"a press during a fade keeps the pressed face", "move 20 15; wait 60; down; wait 300", 0, 2,
     255},
    {"released after a press during a fade, pressed fades to hover afresh",
     "move 20 15; wait 60; down; wait 300; up; wait 10; wait 50", 2, 1, 85},
};

class FadeStyle : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeStyle, FaceReached) {
  const FadeCase& c = GetParam();
  Placed p(StyleFade);
  p.h.run(c.steps);
  const gfx::Rgb to = cellColour(c.to);
  EXPECT_EQ(p.face(), c.alpha == 255 ? to : blend(cellColour(c.from), to, c.alpha));
}

INSTANTIATE_TEST_SUITE_P(Table, FadeStyle, ::testing::ValuesIn(kFadeCases),
                         caseName);

// --- style 2: the animation ----------------------------------------------------------------

TEST(ShapeAnimation, FramesCycleAtSpeedAndStopOnLeaving) {
  Placed p(StyleAnimation, 5);
  p.pad->setFrameCount(4);  // four frames and the disabled face: 20 x 10
  EXPECT_EQ(p.site->rect(), gfx::Rect::xywh(10, 10, 20, 10));
  p.h.run("move 20 15");
  EXPECT_EQ(p.face(), cellColour(0));
  for (int frame : {1, 2, 3, 0, 1}) {
    p.h.wait(50);
    EXPECT_EQ(p.face(), cellColour(frame)) << frame;
  }
  p.h.run("move 200 200; wait 10");
  EXPECT_EQ(p.face(), cellColour(0));
  p.h.wait(200);
  EXPECT_EQ(p.face(), cellColour(0));
  p.pad->setEnabled(false);
  EXPECT_EQ(p.face(), cellColour(4));  // the fifth cell
}

TEST(ShapeAnimation, APressStopsOnTheCurrentFrame) {
  Placed p(StyleAnimation, 5);
  p.pad->setFrameCount(4);
  p.h.run("move 20 15; wait 100; down");
  EXPECT_EQ(p.face(), cellColour(2));
  p.h.wait(200);
  EXPECT_EQ(p.face(), cellColour(2));
}

// --- sizes, enabling, caption -----------------------------------------------------------

TEST(ShapeSize, AlwaysOneCellWhateverTheContainerGives) {
  Harness h;
  auto& site = h.place("s", gfx::Rect::xywh(10, 10, 200, 100));
  EXPECT_EQ(site.rect(), gfx::Rect::xywh(10, 10, 92, 27));  // the built-in skin's cell
  site.setRect(gfx::Rect::xywh(30, 40, 10, 10));
  EXPECT_EQ(site.rect(), gfx::Rect::xywh(30, 40, 92, 27));
  auto& pad = Harness::control(site);
  pad.setSkin(cellColourSkin(4, 30, 8));
  EXPECT_EQ(site.rect(), gfx::Rect::xywh(30, 40, 30, 8));
  pad.setFrameCount(1);  // not style 2: no resize
  EXPECT_EQ(site.rect(), gfx::Rect::xywh(30, 40, 30, 8));
  pad.setStyle(StyleAnimation);
  pad.setFrameCount(3);  // 32 / 4 = 8
  pad.setFrameCount(1);  // 32 / 2 = 16
  EXPECT_EQ(site.rect(), gfx::Rect::xywh(30, 40, 30, 16));
}

// Odd values: no frames or fewer, a skin that is not a bitmap. Nothing fails;
// a face that cannot be made is none.
TEST(ShapeOddValues, DrawWithoutFailing) {
  Placed p(StyleAnimation, 5);
  for (std::int32_t frames : {0, -1, -5, INT32_MIN, INT32_MAX}) {
    p.pad->setFrameCount(frames);
    p.h.run("move 20 15; wait 120; move 200 200; wait 20");
    p.pad->setEnabled(false);
    p.pad->setEnabled(true);
    p.h.form->compose();
  }
  auto bmp = std::make_shared<gfx::Bitmap>(4, 4);
  p.pad->setSkin(gfx::Picture::fromIcon(std::make_shared<gfx::Icon>(bmp, std::vector<std::uint8_t>(16, 255))));
  EXPECT_EQ(p.site->surface().picture(), nullptr);
  p.h.run("move 20 15; wait 60");
  p.h.form->compose();
}

// Disabled while the pointer is over it, from its own Click handler or while
// a fade or the frames run: the disabled face stays, nothing is raised until
// it is enabled again, and then the pointer entering works as before.
struct DisableCase {
  const char* name;
  std::int32_t style;
  const char* steps;        // disabled after these, or at the Click they raise
  bool inClick;
  int disabledCell;
  const char* reenterSteps;  // after enabling again
  int reenteredCell;
};

const DisableCase kDisableCases[] = {
    {"style 0 in the Click handler", StyleNormal, "move 20 15; click", true, 3, "move 21 15", 1},
    {"style 0 with the pointer over it", StyleNormal, "move 20 15; wait 30", false, 3,
     "move 21 15", 1},
    {"style 1 in the Click handler", StyleFade, "move 20 15; wait 200; click", true, 3,
     "move 21 15; wait 150", 1},
    {"style 1 during a fade", StyleFade, "move 20 15; wait 60", false, 3, "move 21 15; wait 150",
     1},
    {"style 2 while the frames run", StyleAnimation, "move 20 15; wait 60", false, 4,
     "move 21 15; wait 100", 3},
};

class Disabling : public ::testing::TestWithParam<DisableCase> {};

TEST_P(Disabling, KeepsTheDisabledFaceUntilEnabled) {
  const DisableCase& c = GetParam();
  Placed p(c.style, c.style == StyleAnimation ? 5 : 4);
  if (c.style == StyleAnimation) p.pad->setFrameCount(4);
  if (c.inClick) {
    auto listener = p.h.form->listener();
    listener.event = [&, log = listener.event](host::ControlSite& site,
                                               const foundation::EventInfo& e,
                                               std::span<foundation::Variant> args) {
      log(site, e, args);
      if (e.name == "Click") p.pad->setEnabled(false);
    };
    p.h.form->setListener(listener);
  }
  p.h.run(c.steps);
  if (!c.inClick) p.pad->setEnabled(false);
  ASSERT_EQ(p.pad->Enabled(), false);
  p.h.log.clear();
  p.h.run("wait 300; move 22 16; wait 30; move 200 200; wait 300");
  EXPECT_EQ(p.face(), cellColour(c.disabledCell));
  EXPECT_EQ(p.pad->state(), StateDisabled);
  EXPECT_EQ(p.h.joinedLog(), "");  // no MouseLeave

  p.pad->setEnabled(true);
  EXPECT_EQ(p.face(), cellColour(0));
  p.h.run(c.reenterSteps);
  EXPECT_EQ(p.face(), cellColour(c.reenteredCell));
  p.h.run("move 200 200; wait 200");
  EXPECT_EQ(p.h.joinedLog(), "s.MouseInto s.MouseLeave");
  EXPECT_EQ(p.face(), cellColour(0));
}

INSTANTIATE_TEST_SUITE_P(Table, Disabling, ::testing::ValuesIn(kDisableCases), caseName);

TEST(ShapeEnabled, FacesOfEnablingAndDisabling) {
  Placed p;
  p.pad->setEnabled(false);
  EXPECT_EQ(p.face(), cellColour(3));
  EXPECT_EQ(p.pad->state(), StateDisabled);
  p.pad->setEnabled(true);
  EXPECT_EQ(p.face(), cellColour(0));
  EXPECT_EQ(p.pad->state(), StateHover);
}

TEST(ShapeCaption, AccessKeyFollowsEveryCaptionWithoutNotice) {
  Placed p;
  std::vector<std::string> changed;
  auto listener = p.h.form->listener();
  listener.propertyChanged = [&](host::ControlSite&, std::string_view n) { changed.emplace_back(n); };
  p.h.form->setListener(listener);
  const std::pair<const char*, const char*> steps[] = {
      {"&Go", "G"}, {"plain", ""}, {"x&Yes", "Y"}, {"a && b", ""}, {"a & b", ""}};
  for (auto [caption, key] : steps) {
    p.pad->setCaption(caption);
    EXPECT_EQ(p.pad->AccessKey(), key) << caption;
  }
  EXPECT_EQ(changed, std::vector<std::string>(5, "Caption"));
}

}  // namespace
}  // namespace skShapePadLib::testing
