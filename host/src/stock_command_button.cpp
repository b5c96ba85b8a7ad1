// VB.CommandButton: a raised face that looks pushed while pressed, framed in
// black while it has the focus or is the form's default button (unless another
// command button has the focus), with the dotted focus rectangle inside.
// Style 1 (graphical) shows Picture above the caption, DownPicture while
// pushed and DisabledPicture, or the picture embossed, while disabled.

#include "gfx/draw.h"
#include "host/form.h"
#include "host/stock_controls.h"
#include "site_impl.h"
#include "stock_button.h"
#include "text/draw_text.h"

namespace host {
namespace {

using foundation::PicturePtr;
using foundation::Variant;

// The content area (caption, picture and the dotted focus rectangle) is the client rectangle inset
// by this amount on every side, so it stays clear of the frame and edges. For example, a 75×23
// button gets the content area {4, 4, 71, 19}.
constexpr int kContentInset = 4;  // the edges, the black frame and a pixel's gap

// Value is 0 and Style is 1. Picture, DownPicture and DisabledPicture follow by enum increment as
// 2, 3 and 4.
enum : foundation::DispId { kIdValue = 0, kIdStyle = 1, kIdPicture, kIdDownPicture, kIdDisabledPicture };

class CommandButton final : public stock::ButtonBase {
 public:
  const foundation::ClassInfo& classInfo() const override { return commandButtonClassInfo(); }

  std::int16_t style() const { return style_; }
  // Any value other than 0 or 1 throws from invalidValue, which is noreturn, so style_ keeps its
  // old value. A valid value is notified first and then repainted.
  void setStyle(std::int16_t v) {
    if (v != 0 && v != 1) stock::invalidValue();
    style_ = v;
    notify("Style");
    refresh();
  }
  PicturePtr picture() const { return picture_; }
  void setPicture(PicturePtr p) { setPictureOf(picture_, std::move(p), "Picture"); }
  PicturePtr downPicture() const { return downPicture_; }
  void setDownPicture(PicturePtr p) { setPictureOf(downPicture_, std::move(p), "DownPicture"); }
  PicturePtr disabledPicture() const { return disabledPicture_; }
  void setDisabledPicture(PicturePtr p) { setPictureOf(disabledPicture_, std::move(p), "DisabledPicture"); }
  // Setting it True clicks the button; it reads False.
  bool value() const { return false; }
  // False does nothing. True runs press(), which raises Click, and value() still reports False
  // afterwards.
  void setValue(bool v) {
    if (v) press();
  }

  void onInitProperties() override { initCaption(); }
  // Properties are read in the bag's alphabetical order. Any nonzero Style is stored as 1, so a
  // stored 5 loads as graphical. A missing picture entry leaves that slot to whatever readPicture
  // returns for an absent name.
  void onReadProperties(foundation::PropertyBag& bag) override {
    readBackColor(bag);
    readCaption(bag);
    disabledPicture_ = bag.readPicture("DisabledPicture");
    downPicture_ = bag.readPicture("DownPicture");
    readEnabledFontForeColor(bag);
    picture_ = bag.readPicture("Picture");
    style_ = bag.readInt16("Style", 0) ? 1 : 0;
  }
  // Each property is written alongside its default. The three pictures have an empty PicturePtr as
  // their default, and Style has 0.
  void onWriteProperties(foundation::PropertyBag& bag) override {
    writeBackColor(bag);
    writeCaption(bag);
    bag.write("DisabledPicture", Variant(disabledPicture_), Variant(PicturePtr{}));
    bag.write("DownPicture", Variant(downPicture_), Variant(PicturePtr{}));
    writeEnabledFontForeColor(bag);
    bag.write("Picture", Variant(picture_), Variant(PicturePtr{}));
    bag.write("Style", Variant(style_), Variant(std::int16_t{0}));
  }

  // Enter on the focused button clicks it (the form's Enter goes to the
  // default button only while no button has the focus).
  void onKeyDown(std::int16_t& keyCode, std::int16_t shift) override {
    // The base handler runs first. Then only a plain Enter (code 13, no Shift, Ctrl or Alt) on an
    // attached button clicks it, so Shift+Enter does not.
    ButtonBase::onKeyDown(keyCode, shift);
    if (keyCode == 13 && shift == 0 && attached()) press();
  }
  // Whether the default button shows its black frame depends on which control has the focus, so
  // the default button is repainted whenever this button gains the focus.
  void onEnterFocus() override {
    ButtonBase::onEnterFocus();
    refreshDefault();
  }
  // Leaving the focus can give the frame back to the default button, so it is repainted here too.
  void onExitFocus() override {
    ButtonBase::onExitFocus();
    refreshDefault();
  }

  void onPaint() override {
    gfx::Dc& dc = site().surface().dc();
    const gfx::Rect client{0, 0, width(), height()};
    gfx::Rect r = client;
    // The one-pixel black frame is drawn first, and the face edges are then drawn one pixel
    // further in.
    if (focused() || defaultShown()) {
      stock::drawEdge(dc, r, stock::sys(gfx::COLOR_WINDOWFRAME), stock::sys(gfx::COLOR_WINDOWFRAME));
      r = stock::inset(r, 1);
    }
    // While pushed, the face gets a flat shadow-coloured edge in place of the raised one.
    if (pushed()) stock::drawEdge(dc, r, stock::sys(gfx::COLOR_BTNSHADOW), stock::sys(gfx::COLOR_BTNSHADOW));
    else stock::drawRaised(dc, r);

    gfx::Rect content = stock::inset(client, kContentInset);
    // While pushed, the caption and picture shift one pixel right and down, which makes the face
    // look sunk.
    if (pushed()) content = content.offset(1, 1);
    const unsigned format = text::DT_CENTER | text::DT_WORDBREAK;
    const gfx::Rect measured = stock::measureCaption(dc, caption_, content, format);
    // An empty caption takes no height, so a graphical button gives its whole content area to the
    // picture.
    const int captionHeight = caption_.empty() ? 0 : measured.height();
    // In graphical style the caption fills a strip at the bottom and the picture is centred above
    // it. For example, content 40 pixels high with a 13-pixel caption leaves a 27-pixel picture
    // area.
    if (style_ == 1) {
      drawGraphic(dc, {content.left, content.top, content.right, content.bottom - captionHeight});
      stock::drawCaption(dc, caption_, {content.left, content.bottom - captionHeight, content.right, content.bottom},
                         format, Enabled(), foreRgb());
    } else {
      // In standard style the caption block is centred vertically. For example, content {4, 4, 71,
      // 19} with a 13-pixel caption gives top = 4 + (15 − 13) / 2 = 5.
      const int top = content.top + (content.height() - captionHeight) / 2;
      stock::drawCaption(dc, caption_, {content.left, top, content.right, content.bottom}, format, Enabled(),
                         foreRgb());
    }
    // The focus rectangle uses the unshifted inset, so it does not move while the button is
    // pushed.
    if (focused()) gfx::drawFocusRect(dc, stock::inset(client, kContentInset));
  }

 protected:
  // Both setValue(true) and the Enter key come through here.
  void press() override { raise(stock::EvClick); }

 private:
  // This is the one setter shared by the three picture properties: it stores the picture, notifies
  // the property's name, then repaints.
  void setPictureOf(PicturePtr& slot, PicturePtr p, const char* name) {
    slot = std::move(p);
    notify(name);
    refresh();
  }

  // The picture for the present state, centred in `area`.
  void drawGraphic(gfx::Dc& dc, const gfx::Rect& area) {
    // The picture is chosen in this order. When disabled, DisabledPicture is used, or else Picture
    // drawn embossed. When enabled and pushed, DownPicture is used if it is set. Otherwise Picture
    // is used. If the chosen slot is empty, nothing is drawn.
    PicturePtr p = picture_;
    bool emboss = false;
    if (!Enabled()) {
      if (disabledPicture_) p = disabledPicture_;
      else emboss = true;
    } else if (pushed() && downPicture_) {
      p = downPicture_;
    }
    if (!p) return;
    const gfx::Size sz = stock::pictureSize(p);
    // Only the vertical position is clamped. A picture 32 pixels high in a 27-pixel area gives (27
    // − 32) / 2 = −2, clamped to 0, so it is top-aligned. A wider picture still starts left of the
    // area.
    const int x = area.left + (area.width() - sz.width) / 2;
    const int y = area.top + std::max(0, (area.height() - sz.height) / 2);
    if (emboss) stock::drawPictureDisabled(dc, p, x, y);
    else stock::drawPicture(dc, p, x, y);
  }

  // form() and self() both require the site to be a SiteImpl.
  Form& form() const { return static_cast<SiteImpl&>(site()).form(); }
  ControlSite* self() const { return static_cast<SiteImpl*>(&site()); }
  // The default button keeps its black frame while no other command button
  // has the focus.
  bool defaultShown() const {
    // Only the form's default control can show the frame. It keeps the frame while nothing has the
    // focus, while it has the focus itself, or while the focused control's ClassInfo is not the
    // single static CommandButton one.
    if (form().defaultControl() != self()) return false;
    const ControlSite* f = form().focused();
    return !f || f == self() || &f->classInfo() != &commandButtonClassInfo();
  }
  void refreshDefault() {
    // This repaints the default button when it is a different control. A form without a default
    // control does nothing.
    ControlSite* def = form().defaultControl();
    if (def && def != self()) def->surface().refresh();
  }

  PicturePtr picture_, downPicture_, disabledPicture_;
  std::int16_t style_ = 0;
};

}  // namespace

// The class information is built once, on first call, from a static local. Style names
// ButtonConstants, the enumeration that is registered with the events further down.
const foundation::ClassInfo& commandButtonClassInfo() {
  static const foundation::ClassInfo info = [] {
    foundation::ClassBuilder<CommandButton> b("VB", "CommandButton");
    b.prop("Value", kIdValue, &CommandButton::value, &CommandButton::setValue);
    stock::addBackColor(b)
        .prop("Caption", stock::kIdButtonCaption, &CommandButton::caption, &CommandButton::setCaption)
        .prop("DisabledPicture", kIdDisabledPicture, &CommandButton::disabledPicture,
              &CommandButton::setDisabledPicture)
        .prop("DownPicture", kIdDownPicture, &CommandButton::downPicture, &CommandButton::setDownPicture);
    stock::addEnabledFontForeColor(b)
        .prop("Picture", kIdPicture, &CommandButton::picture, &CommandButton::setPicture)
        .prop("Style", kIdStyle, &CommandButton::style, &CommandButton::setStyle, "ButtonConstants");
    stock::addRefresh(b);
    stock::addButtonEvents(b).enumeration("ButtonConstants", {{"vbButtonStandard", 0}, {"vbButtonGraphical", 1}});
    return b.build();
  }();
  return info;
}

}  // namespace host
