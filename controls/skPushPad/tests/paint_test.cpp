// What each paint puts on the screen: the skin cell cut into nine pieces, the
// picture at its place, the caption in its rectangle with shadow or relief,
// the focus rectangle; and that every paint releases what it made.

#include <optional>
#include <vector>

#include "foundation/color.h"

#include "gfx/draw.h"
#include "pushpad_fixture.h"
#include "text/test_font.h"

namespace skPushPadLib::testing {
namespace {

constexpr gfx::Rgb kPictureColor = gfx::rgb(0x12, 0x34, 0x56);
constexpr gfx::Rgb kMagenta = gfx::rgb(0xFF, 0x00, 0xFF);

// The smallest rectangle of a button holding pixels of colour c.
std::optional<gfx::Rect> boundsOf(const gfx::Bitmap& bmp, const gfx::Rect& area, gfx::Rgb c) {
  std::optional<gfx::Rect> r;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (bmp.pixel(x, y) == c) {
        if (!r) r = gfx::Rect{x, y, x + 1, y + 1};
        r->left = std::min(r->left, x);
        r->top = std::min(r->top, y);
        r->right = std::max(r->right, x + 1);
        r->bottom = std::max(r->bottom, y + 1);
      }
  if (r) *r = r->offset(-area.left, -area.top);
  return r;
}

class Painting : public PushPadTest {
 protected:
  // A new button "b" without the focus rectangle, the pointer away from it.
  skPushPad& fresh() {
    if (form->find("b")) {
      button(win::VK_LBUTTON, false);
      moveOut();
      form->destroy("b");
    }
    auto& pad = place();
    pad.setFocusRectEffect(false);
    return pad;
  }
  skPushPad& pad() { return static_cast<skPushPad&>(site().control()); }
  // Back to the normal state: released, enabled, pointer gone, focus away.
  void rest() {
    button(win::VK_LBUTTON, false);
    pad().setEnabled(true);
    moveTo(50, 15);
    moveOut();
    wait(30);
    site("other").setFocus();
    ASSERT_EQ(pad().visualState(), StateNormal);
  }
  // Drives a resting button into state s through its inputs.
  void enter(int s) {
    switch (s) {
      case StatePressed: moveTo(50, 15); button(win::VK_LBUTTON, true); break;
      case StateDisabled: pad().setEnabled(false); break;
      case StateHover: moveTo(50, 15); break;
      case StateFocus: site().setFocus(); break;
      default: break;
    }
    ASSERT_EQ(pad().visualState(), s);
  }
  std::optional<gfx::Rect> bounds(gfx::Rgb c) { return boundsOf(*form->compose(), site().rect(), c); }
  // The button's pixels, and how many of them differ from an earlier shot.
  std::vector<gfx::Rgb> shot() {
    const auto bmp = form->compose();
    const gfx::Rect r = site().rect();
    std::vector<gfx::Rgb> out;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out.push_back(bmp->pixel(x, y));
    return out;
  }
  int changedSince(const std::vector<gfx::Rgb>& before) {
    const auto now = shot();
    int changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] != before[i];
    return changed;
  }
};

// Every pixel of each of the nine rectangles shows its own piece of the
// state's cell: corners unscaled, edges and centre stretched.
TEST_F(Painting, EachStateShowsItsCellInNinePieces) {
  const int W = 100, H = 30, B = 3;
  const gfx::Rect pieces[9] = {{0, 0, B, B},         {B, 0, W - B, B},         {W - B, 0, W, B},
                               {0, B, B, H - B},     {B, B, W - B, H - B},     {W - B, B, W, H - B},
                               {0, H - B, B, H},     {B, H - B, W - B, H},     {W - B, H - B, W, H}};
  for (int s = 0; s < kSkinCells; ++s) {
    SCOPED_TRACE("state " + std::to_string(s));
    fresh();
    enter(s);
    const auto bmp = form->compose();
    for (int piece = 0; piece < 9; ++piece) {
      int wrong = 0;
      for (int y = pieces[piece].top; y < pieces[piece].bottom; ++y)
        for (int x = pieces[piece].left; x < pieces[piece].right; ++x)
          wrong += bmp->pixel(kRect.left + x, kRect.top + y) != pieceColor(s, piece);
      EXPECT_EQ(wrong, 0) << "piece " << piece;
    }
    button(win::VK_LBUTTON, false);
  }
}

// The built-in skin on 100 x 30: a 3-pixel border copied as it is, the 12 x 15
// centre of the cell stretched to 94 x 24.
TEST_F(Painting, BuiltInSkinKeepsItsBorderAndStretchesTheCentre) {
  auto& pad = fresh();
  pad.setSkin(makeDefaultSkin());
  const auto skin = pad.Skin()->bitmap();
  ASSERT_EQ(skin->width(), 90);
  ASSERT_EQ(skin->height(), 21);
  const auto bmp = form->compose();
  const auto at = [&](int x, int y) { return bmp->pixel(kRect.left + x, kRect.top + y); };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(at(x, y), skin->pixel(x, y));
      EXPECT_EQ(at(97 + x, 27 + y), skin->pixel(15 + x, 18 + y));
    }
  // The centre's rows are uniform in the skin, so in the button too; its
  // first and last rows are the cell's.
  for (int y = 3; y < 27; ++y)
    for (int x = 3; x < 97; ++x) ASSERT_EQ(at(x, y), at(3, y)) << x << "," << y;
  EXPECT_EQ(at(3, 3), skin->pixel(3, 3));
  EXPECT_EQ(at(50, 26), skin->pixel(9, 17));
  EXPECT_NE(at(2, 10), at(3, 10));  // the border ends at 3 pixels
}

// The stretched pieces are averaged, not picked: a centre of alternating
// columns of two colours, shrunk to half its width, shows their mean (halves
// rounded up) on every pixel.
TEST_F(Painting, StretchedPiecesAreAveraged) {
  constexpr gfx::Rgb kA = gfx::rgb(0x10, 0x80, 0xF0);
  constexpr gfx::Rgb kB = gfx::rgb(0x30, 0x20, 0x51);
  constexpr gfx::Rgb kMean = gfx::rgb(0x20, 0x50, 0xA1);
  // Cells of 194 x 12: the 188 x 6 centre goes to 94 x 24 on 100 x 30.
  const auto skin = makeTestSkin(194, 12, 3);
  for (int cell = 0; cell < kSkinCells; ++cell)
    for (int y = 3; y < 9; ++y)
      for (int x = 3; x < 191; ++x) skin->bitmap()->setPixel(cell * 194 + x, y, x % 2 ? kA : kB);
  fresh().setSkin(skin);
  const auto bmp = form->compose();
  int wrong = 0;
  for (int y = 3; y < 27; ++y)
    for (int x = 3; x < 97; ++x) wrong += bmp->pixel(kRect.left + x, kRect.top + y) != kMean;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(pixel(0, 0), pieceColor(StateNormal, TopLeft));
}

TEST_F(Painting, SkinOfNoneIsIgnored) {
  auto& pad = fresh();
  const auto skin = pad.Skin();
  std::vector<std::string> changed;
  auto listener = form->listener();
  listener.propertyChanged = [&](host::ControlSite&, std::string_view p) { changed.emplace_back(p); };
  form->setListener(listener);
  pad.setSkin(nullptr);
  EXPECT_EQ(pad.Skin(), skin);
  EXPECT_TRUE(changed.empty());
}

// Without a skin that has five cells to cut, each paint starts from the back
// colour: a click shows one caption, moved by the press, and leaves the
// button as it was; the focus rectangle goes with the focus.
TEST_F(Painting, WithoutADrawableSkinEachPaintStartsFromTheBackColour) {
  place("other", gfx::Rect::xywh(20, 100, 100, 30));
  const gfx::Rgb face = foundation::systemColor(foundation::COLOR_BTNFACE);
  struct Case {
    const char* name;
    foundation::PicturePtr skin;  // null: no "Skin" in the bag
  };
  const Case cases[] = {
      {"no skin in the bag", nullptr},
      {"an icon", gfx::Picture::fromIcon(std::make_shared<gfx::Icon>(
                      std::make_shared<gfx::Bitmap>(60, 12),
                      std::make_shared<gfx::Bitmap>(60, 12, gfx::PixelFormat::Mono1)))},
      {"narrower than five cells", solidPicture(4, 12, 0x00FF00)},
      {"an empty picture", std::make_shared<gfx::Picture>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::PropertyStore bag;
    bag.set("Font", foundation::Variant(testFont()));
    bag.set("Caption", foundation::Variant("Hello"));
    if (c.skin) bag.set("Skin", foundation::Variant(c.skin));
    form->load("b", "skPushPad", kRect, bag);
    const auto atRest = shot();
    EXPECT_EQ(pixel(1, 1), face);
    const auto caption = bounds(0);
    ASSERT_TRUE(caption);
    enter(StatePressed);
    EXPECT_EQ(bounds(0), caption->offset(1, 1));
    EXPECT_EQ(pixel(1, 1), face);
    rest();
    EXPECT_EQ(changedSince(atRest), 0);
    form->destroy("b");
  }
}

// The picture's place for each PicPosition on 100 x 30 (BorderWidth, Brim and
// Spacing 3, caption "A" in the test font: text height 12) for an 8 x 6
// picture, at rest and pressed.
TEST_F(Painting, PicturePlacedByPicPosition) {
  struct Case {
    std::int32_t position;
    gfx::Point rest, pressed;
  };
  const Case cases[] = {
      {PicAbove, {46, 4}, {47, 6}},    // y = R(4.5) and R(5.5): halves to even
      {PicBelow, {46, 20}, {47, 20}},  // R(19.5), R(20.5)
      {PicLeft, {6, 12}, {7, 13}},
      {PicRight, {86, 12}, {87, 13}},
      {PicCenter, {46, 12}, {47, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("PicPosition " + std::to_string(c.position));
    auto& pad = fresh();
    pad.setFont(testFont());
    pad.setCaption("A");
    pad.setPicPosition(c.position);
    pad.setPicture(solidPicture(8, 6, kPictureColor));
    EXPECT_EQ(bounds(kPictureColor), gfx::Rect::xywh(c.rest.x, c.rest.y, 8, 6));
    enter(StatePressed);
    EXPECT_EQ(bounds(kPictureColor), gfx::Rect::xywh(c.pressed.x, c.pressed.y, 8, 6));
    button(win::VK_LBUTTON, false);
  }
}

TEST_F(Painting, PictureMaskColourShowsTheSkin) {
  auto& pad = fresh();
  auto pic = solidPicture(8, 6, kPictureColor);
  pic->bitmap()->setPixel(0, 0, kMagenta);
  pad.setPicPosition(PicCenter);
  pad.setPicture(pic);
  EXPECT_EQ(pixel(46, 12), pieceColor(StateNormal, Centre));
  EXPECT_EQ(pixel(47, 12), kPictureColor);
  pad.setMaskColor(0x00563412);  // the picture's colour as an interface colour
  EXPECT_EQ(pixel(47, 12), pieceColor(StateNormal, Centre));
  EXPECT_EQ(pixel(46, 12), kMagenta);
}

// A picture of another kind takes its place in the layout but draws nothing.
TEST_F(Painting, OtherPictureKindsAreLaidOutButNotDrawn) {
  auto& pad = fresh();
  pad.setFont(testFont());
  pad.setTextAlignment(TextAlignLeft);
  pad.setCaption("A");
  const int hm = gfx::pixelsToHimetric(8);
  pad.setPicture(gfx::Picture::opaqueOfType(gfx::PictureType::Metafile, hm, hm));
  // Left of the caption: the caption starts after BW + Br + 8 + Sp.
  EXPECT_EQ(bounds(0)->left, 17);
  for (int s : {StateNormal, StateDisabled}) {
    enter(s);
    int wrong = 0;
    for (int y = 3; y < 27; ++y)
      for (int x = 3; x < 17; ++x) wrong += pixel(x, y) != pieceColor(s, Centre);
    EXPECT_EQ(wrong, 0);
  }
}

// The caption's rectangle for each case, seen through the left edge of a
// left-aligned and the right edge of a right-aligned "A" (a 5 x 9 block in
// the test font, advance 6), and the top of the text: centred vertically with
// the font's external leading (2) in the line height.
TEST_F(Painting, CaptionRectangleFollowsThePicture) {
  struct Case {
    const char* name;
    std::optional<std::int32_t> position;  // none: no picture
    gfx::Rect rest, pressed;               // left, top, right of the text rectangle
  };
  const Case cases[] = {
      {"no picture", std::nullopt, {3, 9, 97, 0}, {4, 10, 98, 0}},
      // Edges derived from the picture's place move by two pixels when pressed.
      {"above", PicAbove, {3, 13, 97, 0}, {4, 16, 98, 0}},
      {"below", PicBelow, {3, 5, 97, 0}, {4, 6, 98, 0}},
      {"left", PicLeft, {17, 9, 94, 0}, {19, 10, 95, 0}},
      {"right", PicRight, {6, 9, 83, 0}, {7, 10, 85, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool pressed : {false, true}) {
      const gfx::Rect& want = pressed ? c.pressed : c.rest;
      for (const auto align : {TextAlignLeft, TextAlignRight}) {
        auto& pad = fresh();
        pad.setFont(testFont());
        pad.setTextAlignment(align);
        pad.setCaption("A");
        if (c.position) {
          pad.setPicPosition(*c.position);
          pad.setPicture(solidPicture(8, 6, kPictureColor));
        }
        if (pressed) enter(StatePressed);
        const auto text = bounds(0);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->top, want.top) << "pressed " << pressed;
        EXPECT_EQ(text->height(), text::testfont::ascent(12));
        if (align == TextAlignLeft)
          EXPECT_EQ(text->left, want.left) << "pressed " << pressed;
        else
          EXPECT_EQ(text->right, want.right - 1) << "pressed " << pressed;  // 1-pixel gap
        button(win::VK_LBUTTON, false);
      }
    }
  }
}

// A PicPosition out of the range keeps the picture's place and the caption's
// rectangle, already centred, of the last paint: repaints move nothing.
TEST_F(Painting, UnknownPicPositionKeepsTheLastPlaces) {
  auto& pad = fresh();
  pad.setFont(testFont());
  pad.setCaption("Drift");
  pad.setPicture(solidPicture(8, 6, kPictureColor));  // at the left
  const auto atLeft = shot();
  pad.setPicPosition(7);
  EXPECT_EQ(changedSince(atLeft), 0);
  for (int i = 0; i < 5; ++i) pad.setBrim(3);  // a repaint each
  EXPECT_EQ(changedSince(atLeft), 0);
}

TEST_F(Painting, CentredPictureDrawsNoCaption) {
  for (const bool withPicture : {false, true}) {
    auto& pad = fresh();
    pad.setFont(testFont());
    pad.setCaption("Hidden");
    pad.setPicPosition(PicCenter);
    if (withPicture) pad.setPicture(solidPicture(8, 6, kPictureColor));
    EXPECT_FALSE(bounds(0)) << withPicture;
  }
}

TEST_F(Painting, CaptionColoursPerState) {
  auto& pad = fresh();
  pad.setFont(testFont());
  pad.setCaption("A");
  pad.setEnableTextColor(0x000000FF);   // red
  pad.setDisableTextColor(0x00FF0000);  // blue
  EXPECT_TRUE(bounds(gfx::rgb(0xFF, 0, 0)));
  pad.setEnabled(false);
  EXPECT_FALSE(bounds(gfx::rgb(0xFF, 0, 0)));
  EXPECT_TRUE(bounds(gfx::rgb(0, 0, 0xFF)));
  // A system colour is drawn in its current value.
  pad.setDisableTextColor(0x80000000u | foundation::COLOR_HIGHLIGHT);
  EXPECT_TRUE(bounds(foundation::systemColor(foundation::COLOR_HIGHLIGHT)));
}

// The shadow copy lies one pixel right and down, the relief one left and up;
// in each state only its own pair of bits counts, and the shadow bit wins.
TEST_F(Painting, ShadowOrReliefPerStateBits) {
  struct Case {
    std::int32_t flags;
    int state;
    int expect;  // +1 shadow, -1 relief, 0 none
  };
  const Case cases[] = {
      {Caption3DNormal | Caption3DNormalRilievi, StateNormal, +1},
      {Caption3DNormalRilievi, StateNormal, -1},
      {Caption3DDown | Caption3DActive | Caption3DFocus | Caption3DDisable, StateNormal, 0},
      {Caption3DDown, StatePressed, +1},
      {Caption3DDownRilievi | Caption3DNormal, StatePressed, -1},
      {Caption3DDisableRilievi, StateDisabled, -1},
      {Caption3DActive, StateHover, +1},
      {Caption3DFocusRilievi, StateFocus, -1},
  };
  constexpr gfx::Rgb kShadow = gfx::rgb(0xFF, 0x00, 0x00);
  for (const Case& c : cases) {
    SCOPED_TRACE("flags " + std::to_string(c.flags) + " state " + std::to_string(c.state));
    auto& pad = fresh();
    pad.setFont(testFont());
    pad.setCaption("A");
    pad.setEnableTextColor(0);
    pad.setDisableTextColor(0);
    pad.setCaptionShadowColor(0x000000FF);
    pad.setCaption3DFlag(c.flags);
    enter(c.state);
    const auto text = bounds(0);
    const auto shadow = bounds(kShadow);
    ASSERT_TRUE(text);
    if (c.expect == 0) {
      EXPECT_FALSE(shadow);
    } else {
      ASSERT_TRUE(shadow);
      // The copy shows only where the caption does not cover it.
      if (c.expect > 0) {
        EXPECT_EQ(shadow->right, text->right + 1);
        EXPECT_EQ(shadow->bottom, text->bottom + 1);
      } else {
        EXPECT_EQ(shadow->left, text->left - 1);
        EXPECT_EQ(shadow->top, text->top - 1);
      }
    }
    button(win::VK_LBUTTON, false);
  }
}

// The caption's "&" underlines the next letter and is not drawn.
TEST_F(Painting, CaptionPrefixUnderlines) {
  auto& pad = fresh();
  pad.setFont(testFont());
  pad.setTextAlignment(TextAlignLeft);
  pad.setCaption("&A");
  const auto text = bounds(0);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->left, 3);
  EXPECT_EQ(text->width(), 6);  // the underline spans the advance
  EXPECT_EQ(text->height(), text::testfont::underlineRow(12) + 1);
}

// In the disabled state the picture over the skin is blended at alpha 80: the
// opaque part becomes (picture * 80 + skin * 175) / 255, the transparent part
// keeps the skin exactly. Icons and bitmaps alike.
TEST_F(Painting, DisabledPictureIsFadedOverTheSkin) {
  const gfx::Rgb skin = pieceColor(StateDisabled, Centre);
  const auto blend = [](gfx::Rgb p, gfx::Rgb d) {
    const auto ch = [](int s, int b) {
      return static_cast<std::uint8_t>(gfx::roundHalfEven((s * 80 + b * 175) / 255.0));
    };
    return gfx::rgb(ch(gfx::red(p), gfx::red(d)), ch(gfx::green(p), gfx::green(d)),
                    ch(gfx::blue(p), gfx::blue(d)));
  };
  // An 8 x 6 picture with its left column transparent.
  auto colour = std::make_shared<gfx::Bitmap>(8, 6);
  colour->fill(kPictureColor);
  auto mask = std::make_shared<gfx::Bitmap>(8, 6, gfx::PixelFormat::Mono1);
  auto bitmap = std::make_shared<gfx::Bitmap>(8, 6);
  bitmap->fill(kPictureColor);
  for (int y = 0; y < 6; ++y) {
    mask->setPixel(0, y, 1);
    bitmap->setPixel(0, y, kMagenta);
  }
  const foundation::PicturePtr pictures[] = {
      gfx::Picture::fromIcon(std::make_shared<gfx::Icon>(colour, mask)),
      gfx::Picture::fromBitmap(bitmap)};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture->type() == gfx::PictureType::Icon ? "icon" : "bitmap");
    auto& pad = fresh();
    pad.setPicPosition(PicCenter);
    pad.setPicture(picture);
    EXPECT_EQ(pixel(47, 12), kPictureColor);
    pad.setEnabled(false);
    EXPECT_EQ(pixel(46, 12), skin);
    EXPECT_EQ(pixel(47, 12), blend(kPictureColor, skin));
    EXPECT_EQ(pixel(53, 17), blend(kPictureColor, skin));
    EXPECT_EQ(pixel(54, 12), skin);
  }
}

// The dotted focus rectangle inside the border, when focused, and in the
// pressed state even without the focus.
TEST_F(Painting, FocusRectangle) {
  const auto dotted = [this] {
    // Inverted pixels on the rectangle's edge, none just outside it.
    int inverted = 0, outside = 0;
    for (int x = 3; x < 97; ++x) {
      inverted += pixel(x, 3) != pieceColor(cellShown(), Centre);
      outside += pixel(x, 2) != pieceColor(cellShown(), Top);
    }
    return inverted > 20 && outside == 0;
  };
  auto& pad = place();
  EXPECT_FALSE(dotted());
  pad.onDblClick();  // the pressed look without pressing or focusing
  EXPECT_EQ(cellShown(), StatePressed);
  EXPECT_TRUE(dotted());
  site().setFocus();
  EXPECT_EQ(cellShown(), StateFocus);
  EXPECT_TRUE(dotted());
  pad.setFocusRectEffect(false);
  pad.setBrim(3);  // any repaint
  EXPECT_FALSE(dotted());
}

// Values no setter would give (they can come from a bag or late binding)
// paint what they can and never fail; a skin that is not a bitmap is not drawn
// (the back colour is, see WithoutADrawableSkinEachPaintStartsFromTheBackColour).
TEST_F(Painting, OddValuesPaintWithoutFailing) {
  auto& pad = fresh();
  pad.setFont(testFont());
  pad.setCaption("Odd &values");
  pad.setPicture(solidPicture(8, 6, kPictureColor));
  const foundation::PicturePtr skins[] = {
      solidPicture(3, 3, 0x00FF00),  // narrower than five cells: no cell at all
      gfx::Picture::fromIcon(std::make_shared<gfx::Icon>(
          std::make_shared<gfx::Bitmap>(60, 12),
          std::make_shared<gfx::Bitmap>(60, 12, gfx::PixelFormat::Mono1))),
      std::make_shared<gfx::Picture>()};
  pad.setSkin(solidPicture(60, 12, 0x00FF00));
  const gfx::LiveCounts before = gfx::liveCounts();
  const std::int32_t odd[] = {0, -1, 1 << 30, -(1 << 30), 2147483647, -2147483647 - 1};
  const std::int32_t positions[] = {PicAbove, PicBelow, PicLeft, PicRight, PicCenter, 7, -3};
  for (const std::int32_t v : odd) {
    pad.setBrim(v);
    pad.setSpacing(v);
    pad.setTextAlignment(v);
    pad.setCaption3DFlag(v);
    for (const std::int32_t position : positions) pad.setPicPosition(position);
  }
  pad.setBrim(3);
  pad.setSpacing(3);
  pad.setTextAlignment(TextAlignCenter);
  for (const auto& skin : skins) {
    pad.setSkin(skin);
    pad.setEnabled(false);
    pad.setEnabled(true);
  }
  pad.setSkin(solidPicture(60, 12, 0x00FF00));
  EXPECT_EQ(gfx::liveCounts(), before);
}

// Nothing a paint makes outlives it: state changes, property changes and a
// button's whole life leave the drawing layer's counts as they were.
TEST_F(Painting, PaintsAndPropertyChangesReleaseEverything) {
  place("other", gfx::Rect::xywh(20, 100, 100, 30));
  auto& pad = fresh();
  const auto font = testFont();
  pad.setFont(font);
  pad.setCaption("Caption");
  pad.setPicture(solidPicture(8, 6, kPictureColor));
  const gfx::LiveCounts before = gfx::liveCounts();
  for (int s = 0; s < kSkinCells; ++s) {
    enter(s);
    rest();
    EXPECT_EQ(gfx::liveCounts(), before) << "state " << s;
  }
  pad.setPicture(gfx::Picture::fromIcon(std::make_shared<gfx::Icon>(
      std::make_shared<gfx::Bitmap>(8, 6), std::make_shared<gfx::Bitmap>(8, 6, gfx::PixelFormat::Mono1))));
  const gfx::LiveCounts withIcon = gfx::liveCounts();
  pad.setEnabled(false);
  pad.setCaption3DFlag(0xFFFF);
  pad.setTextAlignment(TextAlignRight);
  pad.setPicPosition(PicAbove);
  pad.setMaskColor(0x80000000u | foundation::COLOR_BTNFACE);
  pad.setBorderWidth(0);
  pad.setEnabled(true);
  EXPECT_EQ(gfx::liveCounts(), withIcon);
}

TEST_F(Painting, DestroyingAButtonReleasesEverything) {
  place("warm");  // fonts and caches the first button brings along
  const gfx::LiveCounts before = gfx::liveCounts();
  {
    auto& pad = place();
    pad.setFont(testFont());
    pad.setCaption("Caption");
    pad.setPicture(solidPicture(8, 6, kPictureColor));
    moveTo(50, 15);
    pad.setEnabled(false);
  }
  form->destroy("b");
  EXPECT_EQ(gfx::liveCounts(), before);
}

}  // namespace
}  // namespace skPushPadLib::testing
