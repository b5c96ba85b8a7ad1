// The model: properties, persistence and the container's notifications.
// Setters store and notify only: the tip reads them when it is next placed
// or painted.

#include <utility>

#include "foundation/helpers.h"
#include "foundation/persistence.h"
#include "gfx/picture.h"
#include "skHintBalloon/skHintBalloon.h"
#include "tip_module.h"

namespace skHintBalloonLib {

using foundation::OleColor;
using foundation::PicturePtr;

namespace {
constexpr int kIconSize = 32;  // pixels, in the designer
}

skHintBalloon::skHintBalloon() = default;

skHintBalloon::~skHintBalloon() {
  // A host that never sent Terminate must not leave the tip pointing here.
  if (!terminated_) module::forget(*this);
}

skHintBalloon::SurfaceDefaults skHintBalloon::surfaceDefaults() const {
  SurfaceDefaults d;
  d.canGetFocus = false;
  return d;
}

void skHintBalloon::setBackColor(OleColor v) {
  backColor_ = v;
  notify("BackColor");
}

void skHintBalloon::setForeColor(OleColor v) {
  foreColor_ = v;
  notify("ForeColor");
}

void skHintBalloon::setBorderStyle(std::int16_t v) {
  borderStyle_ = v;
  notify("BorderStyle");
}

void skHintBalloon::setAreaValue(std::string v) {
  areaValue_ = std::move(v);
  notify("AreaValue");
}

void skHintBalloon::setBorderColor(OleColor v) {
  borderColor_ = v;
  notify("BorderColor");
}

void skHintBalloon::setBrim(std::int32_t v) {
  brim_ = v;
  notify("Brim");
}

// A null picture is taken too: it removes the mark from the tip.
void skHintBalloon::setMark(PicturePtr p) {
  mark_ = std::move(p);
  markSize_ = foundation::picturePixelSize(mark_);
  notify("Mark");
}

void skHintBalloon::setMarkPosition(std::int32_t v) {
  markPosition_ = v;
  notify("MarkPosition");
}

void skHintBalloon::setPositionX(std::int32_t v) {
  positionX_ = v;
  notify("PositionX");
}

void skHintBalloon::setPositionY(std::int32_t v) {
  positionY_ = v;
  notify("PositionY");
}

// As Mark: a null picture removes the skin.
void skHintBalloon::setSkin(PicturePtr p) {
  skin_ = std::move(p);
  skinSize_ = foundation::picturePixelSize(skin_);
  notify("Skin");
}

void skHintBalloon::setSkinPlan(std::int32_t v) {
  skinPlan_ = v;
  notify("SkinPlan");
}

void skHintBalloon::setTextAlignment(std::int32_t v) {
  textAlignment_ = v;
  notify("TextAlignment");
}

void skHintBalloon::setTextArea(std::int32_t v) {
  textArea_ = v;
  notify("TextArea");
}

void skHintBalloon::setTTHeight(std::int32_t v) {
  ttHeight_ = v;
  notify("TTHeight");
}

void skHintBalloon::setTTWidth(std::int32_t v) {
  ttWidth_ = v;
  notify("TTWidth");
}

void skHintBalloon::surfaceChanged(foundation::SurfaceProperty what) {
  if (what == foundation::SurfaceProperty::Font) module::fontChanged();
}

bool skHintBalloon::SetToolTips(std::int32_t& threadId) { return module::setToolTips(*this, threadId); }

void skHintBalloon::UnToolTips() { module::unToolTips(); }

// --- the container's notifications ------------------------------------------------------------

void skHintBalloon::resetLook() {
  skinSize_ = markSize_ = {};
}

// The defaults of the class table. Made new, the instance styles the tip
// until another one is loaded or starts restyling: a control made by code at
// run time must not leave the tip with nothing to read.
void skHintBalloon::onInitProperties() {
  foundation::initProperties(*this);
  resetLook();
  module::makeCurrent(*this);
}

void skHintBalloon::onReadProperties(foundation::PropertyBag& bag) {
  backColor_ = bag.readColor("BackColor", kDefaultBackColor);
  foreColor_ = bag.readColor("ForeColor", 0);
  site().surface().setFont(readListenedFont(bag));
  borderStyle_ = bag.readInt16("BorderStyle", BorderStyleFlat);
  areaValue_ = bag.readString("AreaValue", "");
  borderColor_ = bag.readColor("BorderColor", 0);
  brim_ = bag.readInt32("Brim", kDefaultBrim);
  setMark(bag.readPicture("Mark"));
  markPosition_ = bag.readInt32("MarkPosition", MarkPosTop);
  positionX_ = bag.readInt32("PositionX", -1);
  positionY_ = bag.readInt32("PositionY", -1);
  setSkin(bag.readPicture("Skin"));
  skinPlan_ = bag.readInt32("SkinPlan", SkinPlanBottomStretch);
  textAlignment_ = bag.readInt32("TextAlignment", LeftJustify);
  textArea_ = bag.readInt32("TextArea", AreaAuto);
  ttHeight_ = bag.readInt32("TTHeight", 0);
  ttWidth_ = bag.readInt32("TTWidth", kDefaultTTWidth);
  module::makeCurrent(*this);
}

void skHintBalloon::onWriteProperties(foundation::PropertyBag& bag) { foundation::writeProperties(*this, bag); }

// Always 32 x 32 pixels on the form.
void skHintBalloon::onResize() {
  if (resizing_) return;
  resizing_ = true;
  auto& ext = site().extender();
  const float side = static_cast<float>(kIconSize * gfx::kTwipsPerPixel);
  if (ext.width() != side || ext.height() != side) ext.move(ext.left(), ext.top(), side, side);
  resizing_ = false;
}

void skHintBalloon::onTerminate() {
  terminated_ = true;
  stopFontListener();
  module::released(*this);
}

}  // namespace skHintBalloonLib
