// The month calendar: a picture box of the control (picList) that floats as a
// tool window while open. Its title bar, weekday header and today line are
// drawn on it as panels, the days in a grid of 7 columns of 42 pixels and rows
// of 18 from y = 50, and the marker over the current day with the pen that
// ORs its colour with the inverted picture (black digits under it turn
// white). Input on the panels is told apart by where it happens; a press
// keeps its panel until the release, as a child window would.

#include <algorithm>
#include <cmath>
#include <string>

#include "dates/dates.h"
#include "foundation/color.h"
#include "foundation/messages.h"
#include "gfx/draw.h"
#include "skCalendarDrop/skCalendarDrop.h"
#include "text/draw_text.h"

namespace skCalendarDropLib {

using foundation::Variant;
using foundation::translateColor;
namespace cal = calendar;

namespace {

constexpr foundation::OleColor kWindowColour = 0x80000005;
constexpr const char* kWeekdays = "星期日 星期一 星期二 星期三 星期四 星期五 星期六";
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

// Panels and buttons of the calendar, inside pixels.
constexpr gfx::Rect kTitleBar = gfx::Rect::xywh(0, 0, cal::kWidth, cal::kTitleHeight);
constexpr gfx::Rect kHeader = gfx::Rect::xywh(1, cal::kHeaderTop, 292, cal::kHeaderHeight);
constexpr gfx::Rect kFooter = gfx::Rect::xywh(1, cal::kFooterTop, 292, 26);
constexpr gfx::Rect kTodayLine = gfx::Rect::xywh(1, cal::kFooterTop + 2, 289, 16);
constexpr gfx::Rect kNav[2] = {gfx::Rect::xywh(cal::kPrevLeft, cal::kNavTop, cal::kNavSize, cal::kNavSize),
                               gfx::Rect::xywh(cal::kNextLeft, cal::kNavTop, cal::kNavSize, cal::kNavSize)};
constexpr gfx::Rect kTitleText = gfx::Rect::xywh(31, 6, 230, 12);
constexpr gfx::Rect kHeaderText = gfx::Rect::xywh(1 + 3, cal::kHeaderTop + 5, 288, 14);

enum Region { OnGrid, OnPrev, OnNext, OnTitle, OnHeader, OnToday, OnFooter };

Region regionAt(float fx, float fy) {
  const gfx::Point p{static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy))};
  if (kNav[0].contains(p)) return OnPrev;
  if (kNav[1].contains(p)) return OnNext;
  if (kTitleBar.contains(p)) return OnTitle;
  if (kHeader.contains(p)) return OnHeader;
  if (kTodayLine.contains(p)) return OnToday;
  if (kFooter.contains(p)) return OnFooter;
  return OnGrid;
}

// VB's integer division of a rounded value: truncated toward zero.
int roundedDiv(double v, int d) {
  const double r = std::nearbyint(std::clamp(v, -1e9, 1e9));
  return static_cast<int>(std::trunc(r / d));
}

struct Selected {
  gfx::Dc& dc;
  gfx::PenPtr oldPen;
  gfx::BrushPtr oldBrush;
  Selected(gfx::Dc& d, gfx::PenPtr pen, gfx::BrushPtr brush)
      : dc(d), oldPen(d.selectPen(std::move(pen))), oldBrush(d.selectBrush(std::move(brush))) {}
  ~Selected() {
    dc.selectPen(oldPen);
    dc.selectBrush(oldBrush);
  }
};

}  // namespace

// --- the window ----------------------------------------------------------------------------

void skCalendarDrop::createCalendar() {
  picList_ = site().createConstituent("VB.PictureBox", "picList",
                                      gfx::Rect::xywh(0, 0, cal::kOuterWidth, cal::kOuterHeight));
  if (!picList_) return;
  if (auto* ext = site().constituentExtender(picList_)) ext->setVisible(false);
  // Floating, it never shows in the task bar.
  site().desktop().setExStyle(calendarWindow(), foundation::WS_EX_TOOLWINDOW);
  foundation::letProperty(*picList_, "AutoRedraw", Variant(true));
  foundation::letProperty(*picList_, "BorderStyle", Variant(std::int16_t{1}));
  foundation::letProperty(*picList_, "BackColor", Variant::color(kWindowColour));
  site().setConstituentEventHandler(
      picList_, foundation::Site::ConstituentEventHandler(
                    [this](const foundation::EventInfo& e, std::span<Variant> args) { calendarEvent(e, args); }));
  // Its own 9-point font in the face of the form's.
  text::FontSpec spec;
  if (auto f = site().ambient().font()) spec.face = f->name(), spec.charset = f->spec().charset;
  spec.sizePoints = 9.0;
  calendarFont_ = foundation::Font::create(spec);
  month_ = std::make_unique<gfx::Dc>();
  month_->selectBitmap(std::make_shared<gfx::Bitmap>(cal::kWidth, cal::kHeight));
}

foundation::Hwnd skCalendarDrop::calendarWindow() const {
  if (!picList_) return 0;
  return static_cast<foundation::Hwnd>(foundation::getProperty(*picList_, "hWnd").toInt32());
}

gfx::Dc* skCalendarDrop::calendarDc() const {
  if (!picList_) return nullptr;
  const auto h = foundation::getProperty(*picList_, "hDC").toInt32();
  return gfx::fromHandle<gfx::Dc>(static_cast<gfx::Handle>(h));
}

void skCalendarDrop::setTodayCaption() {
  todayCaption_ = " 今天: " + dates::formatShortDate(site().desktop().today());
}

// --- drawing -------------------------------------------------------------------------------

gfx::Point skCalendarDrop::dayTextOrigin(int day) const {
  const int a = firstCell_ - 1 + day - 1;
  return {(a % 7) * cal::kColumn + 15, (a / 7) * cal::kRow + 53};
}

void skCalendarDrop::DrawMonth() {
  if (!month_ || !attached()) return;
  const auto ymd = dates::toYearMonthDay(calendarDate_);
  const double first = dates::makeDate(ymd.year, ymd.month, 1).value_or(calendarDate_);
  const int n = dates::daysInMonth(ymd.year, ymd.month);
  const int c = dates::weekday(first) - 1;
  firstCell_ = c + 1;
  endCell_ = c + n + 1;
  monthTitle_ = dates::formatDate(calendarDate_, "yyyy 年 mm 月");

  gfx::Dc& dc = *month_;
  gfx::fillRect(dc, {0, 0, cal::kWidth, cal::kHeight}, gfx::Brush(translateColor(kWindowColour)));
  dc.selectFont(calendarFont_->textFont());
  dc.setBkMode(gfx::BkMode::Transparent);
  const unsigned flags = text::DT_SINGLELINE | text::DT_NOPREFIX;

  // title bar: the buttons and the month
  gfx::fillRect(dc, kTitleBar, gfx::Brush(translateColor(titelBackColor_)));
  for (int k = 0; k < 2; ++k) DrawSkinButton(dc, kNav[k], navLook_[k], k);
  dc.setTextColor(translateColor(titelTextColor_));
  gfx::Rect r = kTitleText;
  text::drawText(dc, monthTitle_, r, flags | text::DT_CENTER);

  // weekday header with its separator
  gfx::fillRect(dc, kHeader, gfx::Brush(gfx::rgb(255, 255, 255)));
  gfx::fillRect(dc, gfx::Rect::xywh(kHeader.left + 2, kHeader.top + 20, 287, 1), gfx::Brush(0));
  dc.setTextColor(0);
  r = kHeaderText;
  text::drawText(dc, kWeekdays, r, flags);

  // the today line
  gfx::fillRect(dc, kFooter, gfx::Brush(gfx::rgb(255, 255, 255)));
  r = kTodayLine;
  text::drawText(dc, todayCaption_, r, flags);

  // the days
  dc.setTextColor(translateColor(site().surface().foreColor()));
  for (int i = 1; i <= n; ++i) {
    const gfx::Point at = dayTextOrigin(i);
    text::textOut(dc, at.x, at.y, i < 10 ? " " + std::to_string(i) : std::to_string(i));
  }
  PlaceMarker();
}

void skCalendarDrop::PlaceMarker() {
  const int a = firstCell_ - 1 + dates::toYearMonthDay(calendarDate_).day - 1;
  marker_ = {(a % 7) * cal::kColumn + 1, (a / 7) * cal::kRow + cal::kGridTop};
  showCalendar();
}

// The month as drawn, the marker over it, shown in picList.
void skCalendarDrop::showCalendar() {
  gfx::Dc* dc = calendarDc();
  if (!dc || !month_) return;
  gfx::bitBlt(*dc, 0, 0, cal::kWidth, cal::kHeight, *month_, 0, 0, gfx::Rop::SrcCopy);
  drawMarker(*dc);
  std::vector<Variant> none;
  foundation::callMethod(*picList_, "Refresh", none);
}

void skCalendarDrop::drawMarker(gfx::Dc& dc) const {
  Selected sel(dc, std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1, translateColor(borderColor_)),
               std::make_shared<gfx::Brush>(translateColor(heightColor_)));
  const gfx::Rop2 old = dc.setRop2(gfx::Rop2::MergePenNot);
  gfx::rectangle(dc, marker_.x, marker_.y, marker_.x + cal::kMarkerWidth, marker_.y + cal::kMarkerHeight);
  dc.setRop2(old);
}

void skCalendarDrop::drawNavButton(int k, int state) {
  navLook_[k] = state;
  if (!month_) return;
  DrawSkinButton(*month_, kNav[k], state, k);
  showCalendar();
}

void skCalendarDrop::resetNav() {
  if (navState_ == 0) return;
  navLook_[0] = navLook_[1] = 0;
  if (month_) {
    DrawSkinButton(*month_, kNav[0], 0, KindPrevious);
    DrawSkinButton(*month_, kNav[1], 0, KindNext);
  }
  showCalendar();
  navState_ = 0;
}

// --- dates ---------------------------------------------------------------------------------

void skCalendarDrop::GotoDate(double d) {
  const auto a = dates::toYearMonthDay(d);
  const auto b = dates::toYearMonthDay(calendarDate_);
  calendarDate_ = d;
  if (a.year == b.year && a.month == b.month) PlaceMarker();
  else DrawMonth();
}

// Column by the rounded x, row by the rounded distance below the grid's top,
// both truncated toward zero (so the 17 pixels over the first row count as
// row 0).
bool skCalendarDrop::dayAt(float x, float y, int& day, int& row, int& column) const {
  column = roundedDiv(x, cal::kColumn);
  row = roundedDiv(static_cast<double>(y) - cal::kGridTop, cal::kRow);
  const int cell = row * 7 + column + 1;
  if (cell < firstCell_ || cell >= endCell_) return false;
  day = cell - firstCell_ + 1;
  return true;
}

// --- opening and closing -------------------------------------------------------------------

// Below the field, or above it when the rest of the screen is too short.
void skCalendarDrop::OpenCalendar() {
  if (!picList_) return;
  auto& d = site().desktop();
  auto& s = site().surface();
  const gfx::Rect r = d.windowRect(s.hWnd());
  const int innerHeight = cal::kHeight;
  const int top = innerHeight > d.screenSize().height - r.bottom ? r.top - 3 - innerHeight : r.bottom + 1;
  floatCalendar(true, {r.left, top});
  d.setCapture(calendarWindow());
  open_ = true;
  DrawMonth();
}

void skCalendarDrop::CloseCalendar() {
  timer2_.setEnabled(false);
  timer3_.setEnabled(false);
  auto& d = site().desktop();
  const foundation::Hwnd w = calendarWindow();
  if (picList_ && d.capture() == w) d.releaseCapture();
  // A click on the calendar gave it the focus; the keys go back to the field.
  const bool hadFocus = picList_ && d.focus() == w;
  floatCalendar(false, {});
  if (hadFocus) d.setFocus(site().surface().hWnd());
  open_ = false;
  raise(EvCloseUp);
}

void skCalendarDrop::floatCalendar(bool on, gfx::Point topLeft) {
  auto* ext = picList_ ? site().constituentExtender(picList_) : nullptr;
  if (!ext) return;
  auto& d = site().desktop();
  const foundation::Hwnd w = calendarWindow();
  if (on) {
    d.setParent(w, 0);
    d.moveWindow(w, gfx::Rect::xywh(topLeft.x, topLeft.y, cal::kOuterWidth, cal::kOuterHeight));
    ext->setVisible(true);
    d.bringToTop(w);
  } else {
    ext->setVisible(false);
    d.setParent(w, site().surface().hWnd());
    d.moveWindow(w, gfx::Rect::xywh(0, 0, cal::kOuterWidth, cal::kOuterHeight));
  }
}

// --- pointer tracking ----------------------------------------------------------------------

void skCalendarDrop::calendarEvent(const foundation::EventInfo& e, std::span<Variant> args) {
  auto arg = [&](std::size_t i) { return i < args.size() ? args[i].toFloat() : 0.0f; };
  auto argI = [&](std::size_t i) { return i < args.size() ? args[i].toInt16() : std::int16_t{0}; };
  if (args.size() >= 4)
    lastPos_ = {static_cast<int>(std::floor(arg(2))), static_cast<int>(std::floor(arg(3)))};
  if (e.name == "MouseMove") calendarMouseMove(arg(2), arg(3));
  else if (e.name == "MouseDown") calendarMouseDown(argI(0), argI(1), arg(2), arg(3));
  else if (e.name == "MouseUp") calendarMouseUp(argI(0), argI(1), arg(2), arg(3));
  else if (e.name == "DblClick") calendarDblClick();
}

// While the capture is held every move lands on the calendar itself; once it
// is released the panels and buttons get their own.
void skCalendarDrop::calendarMouseMove(float x, float y) {
  if (!timer2_.enabled()) {
    site().desktop().releaseCapture();
    timer2_.setEnabled(true);
    resetNav();
    return;
  }
  const int region = navHeld_ >= 0 ? (navHeld_ == 0 ? OnPrev : OnNext) : regionAt(x, y);
  if (region == OnPrev || region == OnNext) {
    const int k = region == OnPrev ? 0 : 1;
    if (navState_ == 1) return;
    drawNavButton(k, 1);
    navState_ = 1;
    return;
  }
  if (region == OnGrid) {
    int day = 0, row = 0, column = 0;
    if (dayAt(x, y, day, row, column)) {
      marker_ = {column * cal::kColumn + 1, row * cal::kRow + cal::kGridTop};
      showCalendar();
    }
  }
  resetNav();
}

void skCalendarDrop::calendarMouseDown(std::int16_t button, std::int16_t, float x, float y) {
  if (!timer2_.enabled() || button != 1) return;  // captured: only the release counts
  const int region = regionAt(x, y);
  if (region != OnPrev && region != OnNext) return;
  const int k = region == OnPrev ? 0 : 1;
  navHeld_ = k;
  drawNavButton(k, 2);
  navState_ = 2;
  navDirection_ = k;
  timer3_.setEnabled(true);
}

void skCalendarDrop::calendarMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (navHeld_ >= 0) {
    const int k = navHeld_;
    navHeld_ = -1;
    timer3_.setEnabled(false);
    if (navState_ != 1) {
      drawNavButton(k, 1);
      navState_ = 1;
    }
    const int s = k == 0 ? -1 : 1;
    GotoDate(shift == kCtrl ? dates::addYears(calendarDate_, s) : dates::addMonths(calendarDate_, s));
    return;
  }
  if (button != 1 && button != 2 && button != 4) return;
  const int region = timer2_.enabled() ? regionAt(x, y) : OnGrid;
  if (region == OnTitle || region == OnHeader || region == OnFooter) return;
  if (region == OnToday) {
    const double today = site().desktop().today();
    calendarDate_ = today;
    setValue(foundation::DateValue{today});
    CloseCalendar();
    return;
  }
  int day = 0, row = 0, column = 0;
  if (timer2_.enabled() && dayAt(x, y, day, row, column)) {
    const auto ymd = dates::toYearMonthDay(calendarDate_);
    if (auto d = dates::makeDate(ymd.year, ymd.month, day)) {
      calendarDate_ = *d;
      setValue(foundation::DateValue{*d});
    }
  }
  CloseCalendar();
}

// The second press of a double click comes as DblClick alone, where the
// pointer last was.
void skCalendarDrop::calendarDblClick() {
  if (!open_ || !timer2_.enabled()) return;
  const int region = regionAt(static_cast<float>(lastPos_.x), static_cast<float>(lastPos_.y));
  if (region != OnPrev && region != OnNext) return;
  const int k = region == OnPrev ? 0 : 1;
  navHeld_ = k;
  drawNavButton(k, 2);
  navState_ = 2;
}

// Outside the calendar (edges inside) the capture comes back.
void skCalendarDrop::tick2() {
  auto& d = site().desktop();
  const foundation::Hwnd w = calendarWindow();
  const gfx::Point cur = d.cursorPos();
  const gfx::Point o = d.clientToScreen(w, {0, 0});  // the frame is inside the window
  if (cur.x >= o.x && cur.x <= o.x + cal::kOuterWidth && cur.y >= o.y && cur.y <= o.y + cal::kOuterHeight)
    return;
  d.setCapture(w);
  timer2_.setEnabled(false);
}

void skCalendarDrop::tick3() {
  GotoDate(dates::addMonths(calendarDate_, navDirection_ == 0 ? -1 : 1));
}

// --- keys ----------------------------------------------------------------------------------

void skCalendarDrop::onKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  using namespace foundation;
  switch (keyCode) {
    case VK_DOWN:
      if (shift == kAlt) {
        if (auto d = dates::parseDate(labelText_)) calendarDate_ = *d;
        OpenCalendar();
      } else {
        GotoDate(dates::addDays(calendarDate_, 7));
      }
      break;
    case VK_RETURN:
      setValue(DateValue{calendarDate_});
      CloseCalendar();
      break;
    case VK_ESCAPE: CloseCalendar(); break;
    case VK_PRIOR: GotoDate(dates::addMonths(calendarDate_, -1)); break;
    case VK_NEXT: GotoDate(dates::addMonths(calendarDate_, 1)); break;
    case VK_END: GotoDate(dates::addYears(calendarDate_, 1)); break;
    case VK_HOME: GotoDate(dates::addYears(calendarDate_, -1)); break;
    case VK_LEFT: GotoDate(dates::addDays(calendarDate_, -1)); break;
    case VK_UP: GotoDate(dates::addDays(calendarDate_, -7)); break;
    case VK_RIGHT: GotoDate(dates::addDays(calendarDate_, 1)); break;
    default: break;
  }
  raise(EvKeyDown, keyCode, shift);
}

}  // namespace skCalendarDropLib
