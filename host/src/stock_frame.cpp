// VB.Frame: a captioned container. An etched groove runs round it from the
// middle of the caption's line down; the caption interrupts it at the top
// left. Disabled, its caption is etched grey and what it holds takes no
// input (its window is disabled, and with it the windows inside).

#include "foundation/color.h"
#include "gfx/draw.h"
#include "host/stock_controls.h"
#include "stock_classic.h"
#include "stock_control.h"
#include "text/draw_text.h"

namespace host {
namespace {

using foundation::Variant;

constexpr int kCaptionLeft = 8;  // where the caption starts on the groove

enum : foundation::DispId { kIdBorderStyle = -504, kIdCaption = -518 };

class Frame final : public stock::StockControl {
 public:
  const foundation::ClassInfo& classInfo() const override { return frameClassInfo(); }

  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d = StockControl::surfaceDefaults();
    d.canGetFocus = false;
    return d;
  }

  std::string caption() const { return caption_; }
  void setCaption(std::string c) {
    caption_ = std::move(c);
    site().surface().setAccessKeys(stock::mnemonicOf(caption_));
    notify("Caption");
    refresh();
  }
  std::int16_t borderStyle() const { return borderStyle_; }
  void setBorderStyle(std::int16_t v) {
    if (v != 0 && v != 1) stock::invalidValue();
    borderStyle_ = v;
    notify("BorderStyle");
    refresh();
  }

  void onInitProperties() override {
    initFont();
    caption_ = site().ambient().displayName();
    site().surface().setAccessKeys(stock::mnemonicOf(caption_));
  }
  void onReadProperties(foundation::PropertyBag& bag) override {
    readBackColor(bag);
    borderStyle_ = bag.readInt16("BorderStyle", 1) ? 1 : 0;
    caption_ = bag.readString("Caption", site().ambient().displayName());
    readEnabledFontForeColor(bag);
    site().surface().setAccessKeys(stock::mnemonicOf(caption_));
  }
  void onWriteProperties(foundation::PropertyBag& bag) override {
    writeBackColor(bag);
    bag.write("BorderStyle", Variant(borderStyle_), Variant(std::int16_t{1}));
    bag.write("Caption", Variant(caption_), Variant(site().ambient().displayName()));
    writeEnabledFontForeColor(bag);
  }

  void onPaint() override {
    auto& s = site().surface();
    gfx::Dc& dc = s.dc();
    const int w = static_cast<int>(s.scaleWidth()), h = static_cast<int>(s.scaleHeight());
    const unsigned format = text::DT_SINGLELINE | text::DT_LEFT | text::DT_TOP;
    gfx::Rect text = stock::measureCaption(dc, caption_, gfx::Rect::xywh(kCaptionLeft, 0, w, h), format);
    const int line = static_cast<int>(s.textHeight("A"));
    if (borderStyle_) {
      stock::drawEtched(dc, {0, line / 2, w, h});
      if (!caption_.empty()) {
        // The caption sits on its own background across the groove.
        gfx::fillRect(dc, {text.left, 0, text.right + 1, line},
                      gfx::Brush(foundation::translateColor(BackColor())));
      }
    }
    stock::drawCaption(dc, caption_, text, format, Enabled(), foundation::translateColor(ForeColor()));
  }

  // The host keeps the old pixels where they fit; all of it is drawn again.
  void onResize() override { refresh(); }

  // The frame's access key gives the focus to the control after it in the tab order.
  void onAccessKeyPress(std::int16_t) override {
    auto& desktop = site().desktop();
    if (foundation::Hwnd next = desktop.nextTabStop(site().surface().hWnd(), false)) desktop.setFocus(next);
  }

 protected:
  void surfaceChanged(foundation::SurfaceProperty) override { refresh(); }
  void raiseMouse(foundation::DispId id, std::int16_t button, std::int16_t shift, float x, float y) override {
    raiseMouseInContainerUnits(id, button, shift, x, y);
  }

 private:
  std::string caption_;
  std::int16_t borderStyle_ = 1;
};

}  // namespace

const foundation::ClassInfo& frameClassInfo() {
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<Frame> b("VB", "Frame");
    stock::addBackColor(b)
        .prop("BorderStyle", kIdBorderStyle, &Frame::borderStyle, &Frame::setBorderStyle, "BorderStyleConstants")
        .prop("Caption", kIdCaption, &Frame::caption, &Frame::setCaption);
    stock::addEnabledFontForeColor(b);
    stock::addRefresh(b);
    stock::addClickEvents(b);
    stock::addMouseEvents(b)
        .enumeration("BorderStyleConstants", {{"vbBSNone", 0}, {"vbFixedSingle", 1}})
        .container();
    return b.build();
  }();
  return info;
}

}  // namespace host
