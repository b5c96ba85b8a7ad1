// The field's model: properties and their effects, the formatted text, and
// reading the bag (writing and the initial values come from the class table).

#include <algorithm>
#include <cmath>
#include <utility>

#include "dates/dates.h"
#include "foundation/persistence.h"
#include "gfx/draw.h"
#include "skCalendarDrop/skCalendarDrop.h"

namespace skCalendarDropLib {

using foundation::FontPtr;
using foundation::OleColor;
using foundation::PicturePtr;

namespace {
constexpr std::uint32_t kHoverMs = 50;
constexpr std::uint32_t kTrackMs = 20;
constexpr std::uint32_t kRepeatMs = 200;

// Dates the arithmetic accepts; anything else (a NaN from a script) is day 0.
double saneDate(double d) { return std::isfinite(d) ? d : 0.0; }
}  // namespace

skCalendarDrop::skCalendarDrop()
    : skin_(makeDefaultSkin()),
      timer1_(*this, kHoverMs, [this] { hoverTick(); }),
      timer2_(*this, kTrackMs, [this] { tick2(); }),
      timer3_(*this, kRepeatMs, [this] { tick3(); }) {
  loadSkinImage();
}

skCalendarDrop::~skCalendarDrop() = default;

skCalendarDrop::SurfaceDefaults skCalendarDrop::surfaceDefaults() const {
  SurfaceDefaults d;
  d.autoRedraw = true;
  d.backColor = 0x00FFFFFF;
  d.foreColor = 0;
  d.keyPreview = true;  // the calendar's keys work while it has the focus
  return d;
}

// --- pass-through properties that do more ---------------------------------------------

// The background is also the fill of the border box.
void skCalendarDrop::setBackColor(OleColor v) {
  site().surface().setBackColor(v);
  notify("BackColor");
  paintField();
}

// The field's text and the calendar's day numbers.
void skCalendarDrop::setForeColor(OleColor v) {
  site().surface().setForeColor(v);
  notify("ForeColor");
  paintField();
  DrawMonth();
}

void skCalendarDrop::setEnabled(bool v) {
  site().surface().setEnabled(v);
  notify("Enabled");
  if (!v) {
    // no hover on a disabled field
    timer1_.setEnabled(false);
    buttonState_ = 0;
  }
  dropState_ = v ? 0 : 3;
  paintField();
}

void skCalendarDrop::setFont(FontPtr f) {
  site().surface().setFont(std::move(f));
  notify("Font");
  layout();
  paintField();
}

void skCalendarDrop::surfaceChanged(foundation::SurfaceProperty) { paintField(); }

// --- the date -----------------------------------------------------------------------------

// A Value from code moves the calendar too, so that a later Enter or opening
// does not bring back the calendar's older date.
void skCalendarDrop::setValue(foundation::DateValue v) {
  value_ = saneDate(v.days);
  notify("Value");
  ShowValue();
  GotoDate(value_);
}

std::int16_t skCalendarDrop::Year() const {
  return static_cast<std::int16_t>(dates::toYearMonthDay(value_).year);
}
std::int16_t skCalendarDrop::Month() const {
  return static_cast<std::int16_t>(dates::toYearMonthDay(value_).month);
}
std::int16_t skCalendarDrop::Day() const {
  return static_cast<std::int16_t>(dates::toYearMonthDay(value_).day);
}

void skCalendarDrop::setDateFormat(std::int32_t v) {
  dateFormat_ = v;
  notify("DateFormat");
  ShowValue();
}

void skCalendarDrop::setFormatString(std::string v) {
  formatString_ = std::move(v);
  notify("FormatString");
  ShowValue();
}

// A format outside the three leaves the text as it is.
void skCalendarDrop::ShowValue() {
  switch (dateFormat_) {
    case DateShort: setLabelText(dates::formatShortDate(value_)); break;
    case DateLong: setLabelText(dates::formatLongDate(value_)); break;
    case DateCustom: setLabelText(dates::formatDate(value_, formatString_)); break;
    default: break;
  }
}

// Change follows the label's text: only a different text raises it, and
// nothing is raised while the control is being made or loaded.
void skCalendarDrop::setLabelText(std::string t) {
  if (t == labelText_) return;
  labelText_ = std::move(t);
  paintField();
  if (laidOut_) raise(EvChange);
}

// --- colours and looks ---------------------------------------------------------------------

void skCalendarDrop::setBorderColor(OleColor v) {
  borderColor_ = v;
  notify("BorderColor");
  paintField();
  showCalendar();  // the marker's outline
}

void skCalendarDrop::setHeightColor(OleColor v) {
  heightColor_ = v;
  notify("HeightColor");
  showCalendar();  // the marker's fill
}

void skCalendarDrop::setDynamicBorder(bool v) {
  dynamicBorder_ = v;
  notify("DynamicBorder");
}
void skCalendarDrop::setBorderShadowColor(OleColor v) {
  borderShadowColor_ = v;
  notify("BorderShadowColor");
}
void skCalendarDrop::setBorderHeightColor(OleColor v) {
  borderHeightColor_ = v;
  notify("BorderHeightColor");
}

void skCalendarDrop::setTitelTextColor(OleColor v) {
  titelTextColor_ = v;
  notify("TitelTextColor");
  DrawMonth();
}

void skCalendarDrop::setTitelBackColor(OleColor v) {
  titelBackColor_ = v;
  notify("TitelBackColor");
  DrawMonth();
}

// A null picture is ignored.
void skCalendarDrop::setSkin(PicturePtr p) {
  if (!p) return;
  skin_ = std::move(p);
  loadSkinImage();
  notify("Skin");
  dropState_ = 0;
  paintField();
  DrawMonth();  // the navigation arrows
}

void skCalendarDrop::setButtonStyle(std::int32_t v) {
  buttonStyle_ = v;
  notify("ButtonStyle");
  layout();
  paintField();
}

// The holder's image: the bitmap, or an icon drawn on white.
void skCalendarDrop::loadSkinImage() {
  skinDc_ = std::make_unique<gfx::Dc>();
  skinImage_.reset();
  if (!skin_) return;
  if (skin_->type() == gfx::PictureType::Bitmap && skin_->bitmap()) {
    skinImage_ = skin_->bitmap();
  } else if (skin_->type() == gfx::PictureType::Icon && skin_->icon()) {
    const auto& icon = *skin_->icon();
    skinImage_ = std::make_shared<gfx::Bitmap>(icon.width(), icon.height());
    skinImage_->fill(gfx::rgb(255, 255, 255));
    gfx::Dc dc;
    dc.selectBitmap(skinImage_);
    gfx::drawIcon(dc, 0, 0, icon);
  }
  if (skinImage_) skinDc_->selectBitmap(skinImage_);
}

// --- the container's notifications ---------------------------------------------------------

void skCalendarDrop::onInitialize() { createCalendar(); }

void skCalendarDrop::onInitProperties() {
  foundation::initProperties(*this);
  value_ = site().desktop().today();
  calendarDate_ = value_;
  setTodayCaption();
  layout();
  ShowValue();
  DrawMonth();
  laidOut_ = true;
}

void skCalendarDrop::onReadProperties(foundation::PropertyBag& bag) {
  auto& s = site().surface();
  s.setEnabled(bag.readBool("Enabled", true));
  s.setBackColor(bag.readColor("BackColor", 0x00FFFFFF));
  s.setForeColor(bag.readColor("ForeColor", 0));
  borderColor_ = bag.readColor("BorderColor", 12164479);
  heightColor_ = bag.readColor("HeightColor", 11229727);
  borderShadowColor_ = bag.readColor("BorderShadowColor", 15322543);
  borderHeightColor_ = bag.readColor("BorderHeightColor", 16375231);
  titelTextColor_ = bag.readColor("TitelTextColor", 0);
  titelBackColor_ = bag.readColor("TitelBackColor", 12640223);
  skin_ = bag.readPicture("Skin");  // a bag without a skin leaves the holder empty
  loadSkinImage();
  s.setFont(readListenedFont(bag));
  value_ = saneDate(bag.read("Value", foundation::Variant::date(0)).toDate());
  dynamicBorder_ = bag.readBool("DynamicBorder", false);
  dateFormat_ = bag.readInt32("DateFormat", DateShort);
  formatString_ = bag.readString("FormatString", "yyyy-mm-dd");
  s.setMouseIcon(bag.readPicture("MouseIcon"));
  s.setMousePointer(bag.readInt16("MousePointer", 0));
  buttonStyle_ = bag.readInt32("ButtonStyle", Normal);
  layout();
  dropState_ = s.enabled() ? 0 : 3;
  // Whatever the bag held, a loaded field shows today.
  calendarDate_ = site().desktop().today();
  setTodayCaption();
  value_ = calendarDate_;
  ShowValue();
  DrawMonth();
  paintField();
  laidOut_ = true;
}

void skCalendarDrop::onWriteProperties(foundation::PropertyBag& bag) {
  foundation::writeProperties(*this, bag);
}

void skCalendarDrop::onResize() {
  layout();
  paintField();
}

void skCalendarDrop::onShow() { paintField(); }

void skCalendarDrop::onTerminate() {
  timer1_.setEnabled(false);
  timer2_.setEnabled(false);
  timer3_.setEnabled(false);
  if (open_) site().desktop().releaseCapture();
  open_ = false;
  stopFontListener();
  month_.reset();
}

}  // namespace skCalendarDropLib
