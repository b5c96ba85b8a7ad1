// The constituents, which editor shows, where everything goes, and the flat
// border.

#include <cmath>
#include <utility>

#include "foundation/color.h"
#include "foundation/messages.h"
#include "gfx/dc_state.h"
#include "gfx/draw.h"
#include "skEditField/skEditField.h"
#include "text/font.h"

namespace skEditFieldLib {

using foundation::ControlPtr;
using foundation::Variant;

namespace {

// Halves to the even neighbour, as every real-to-integer step here.
int R(double v) { return gfx::roundClamped(v); }

constexpr const char* kEditorClass = "VB.TextBox";
constexpr const char* kPanelClass = "VB.PictureBox";
constexpr const char* kHorzClass = "skHorzScroller";
constexpr const char* kVertClass = "skVertScroller";

}  // namespace

// The design: borderless white multi-line editors in the clipping panel (one
// wrapping, one with a horizontal bar, one with both), the single-line editor,
// and the two bars, invisible and disabled. The editors come first so that
// the focus the control gets goes on to the visible one.
void skEditField::onInitialize() { createConstituents(); }

void skEditField::createConstituents() {
  auto& s = site();
  const int w = std::max(1, R(s.surface().scaleWidth()) - 4);
  const int h = std::max(1, R(s.surface().scaleHeight()) - 4);
  Frame1 = s.createConstituent(kPanelClass, "Frame1", gfx::Rect::xywh(2, 2, w, h),
                               {nullptr, -1, {{"BorderStyle", Variant(std::int16_t{0})}}});
  setVisible(Frame1, false);
  // The panel only clips; the editors inside it take the focus.
  const foundation::Hwnd panel = static_cast<foundation::Hwnd>(foundation::getProperty(*Frame1, "hWnd").toInt32());
  s.desktop().setStyle(panel, s.desktop().style(panel) & ~foundation::WS_TABSTOP);
  for (std::int16_t i = 0; i < 3; ++i) {
    std::vector<std::pair<std::string, Variant>> design{
        {"BackColor", Variant::color(kEditorBack)},
        {"MultiLine", Variant(true)},
        {"ScrollBars", Variant(static_cast<std::int16_t>(i == 0 ? 0 : i == 1 ? 1 : 3))},
        {"Text", Variant(std::string())}};
    editors_[static_cast<std::size_t>(i)] =
        s.createConstituent(kEditorClass, "txtML", gfx::Rect::xywh(0, 0, w, h), {Frame1, i, std::move(design)});
    setVisible(editors_[static_cast<std::size_t>(i)], false);
  }
  editors_[kSingleLine] = s.createConstituent(kEditorClass, "txtSL", gfx::Rect::xywh(2, 2, w, h),
                                             {nullptr, -1, {{"Text", Variant(std::string())}}});
  // The bars keep their built-in skins (a design bag without one would
  // leave them none) and start disabled.
  HS = s.createConstituent(kHorzClass, "HS", gfx::Rect::xywh(2, 2, std::max(w, 34), kBarThickness));
  VS = s.createConstituent(kVertClass, "VS", gfx::Rect::xywh(2, 2, kBarThickness, std::max(h, 34)));
  for (const auto& bar : {HS, VS}) {
    foundation::letProperty(*bar, "Enabled", Variant(false));
    setVisible(bar, false);
  }

  for (const auto& e : editors_) {
    s.setConstituentEventHandler(e, [this, e](const foundation::EventInfo& ev, std::span<Variant> args) {
      editorEvent(e, ev.name, args);
    });
  }
  s.setConstituentEventHandler(VS, [this](const foundation::EventInfo& ev, std::span<Variant>) {
    if (ev.name == "Change") verticalBarEvent(false);
    else if (ev.name == "Scroll") verticalBarEvent(true);
    else if (ev.name == "MouseUp") site().desktop().setFocus(editorHwnd(ActiveEditor()));
  });
  s.setConstituentEventHandler(HS, [this](const foundation::EventInfo& ev, std::span<Variant>) {
    if (ev.name == "Change") horizontalBarEvent(false);
    else if (ev.name == "Scroll") horizontalBarEvent(true);
    else if (ev.name == "MouseUp") site().desktop().setFocus(editorHwnd(ActiveEditor()));
  });
  ApplyEditorVisibility();
}

ControlPtr skEditField::constituent(const std::string& name) const {
  if (name == "txtSL") return editors_[kSingleLine];
  if (name == "txtML0") return editors_[0];
  if (name == "txtML1") return editors_[1];
  if (name == "txtML2") return editors_[2];
  if (name == "Frame1") return Frame1;
  if (name == "HS") return HS;
  if (name == "VS") return VS;
  return nullptr;
}

void skEditField::computeEditorMode() { editorMode_ = multiLine_ ? scrollBars_ : ModeSingle; }

ControlPtr skEditField::ActiveEditor() const {
  switch (editorMode_) {
    case ModeWrap:
    case ModeVert: return editors_[0];
    case ModeHorz: return editors_[1];
    case ModeBoth: return editors_[2];
    default: return editors_[kSingleLine];
  }
}

bool skEditField::isMultiEditor(const ControlPtr& c) const {
  return c && (c == editors_[0] || c == editors_[1] || c == editors_[2]);
}

foundation::Hwnd skEditField::editorHwnd(const ControlPtr& editor) const {
  if (!editor || !editor->attached()) return 0;
  return editor->site().surface().hWnd();
}

std::int64_t skEditField::send(const ControlPtr& editor, std::uint32_t msg, std::uint64_t w, std::int64_t l) const {
  const foundation::Hwnd h = editorHwnd(editor);
  return h ? site().desktop().sendMessage(h, msg, w, l) : 0;
}

void skEditField::setVisible(const ControlPtr& c, bool v) {
  if (foundation::Extender* x = c ? site().constituentExtender(c) : nullptr) x->setVisible(v);
}

// A constituent moved in pixels of its parent (the extender takes twips).
void skEditField::place(const ControlPtr& c, int x, int y, int w, int h) {
  foundation::Extender* e = c ? site().constituentExtender(c) : nullptr;
  if (!e) return;
  const double tx = site().surface().scaleX(1, foundation::ScaleUnit::Pixels, foundation::ScaleUnit::Twips);
  const double ty = site().surface().scaleY(1, foundation::ScaleUnit::Pixels, foundation::ScaleUnit::Twips);
  e->move(static_cast<float>(x * tx), static_cast<float>(y * ty), static_cast<float>(w * tx),
          static_cast<float>(h * ty));
}

void skEditField::ApplyEditorVisibility() {
  computeEditorMode();
  setVisible(editors_[kSingleLine], !multiLine_);
  setVisible(Frame1, multiLine_);
  setVisible(editors_[0], scrollBars_ == 0 || scrollBars_ == 2);
  setVisible(editors_[1], scrollBars_ == 1);
  setVisible(editors_[2], scrollBars_ == 3);
  setVisible(VS, multiLine_ && (scrollBars_ == 2 || scrollBars_ == 3));
  setVisible(HS, multiLine_ && (scrollBars_ == 1 || scrollBars_ == 3));
}

// --- size ------------------------------------------------------------------------------

void skEditField::onResize() {
  try {
    auto& s = site().surface();
    const int sw = R(s.scaleWidth());
    const int sh = R(s.scaleHeight());
    const ControlPtr& sl = editors_[kSingleLine];
    int w = 1;
    int h = 1;
    if (sw - 4 > 0 && sh - 4 > 0) {
      w = sw - 4;
      h = sh - 4;
      place(sl, 2, 2, w, h);
      LayoutEditors();
    } else {
      place(sl, 2, 2, 1, 1);
    }
    // A control narrower (or lower) than its editor grows around it.
    foundation::Extender& x = site().extender();
    const double tx = s.scaleX(1, foundation::ScaleUnit::Pixels, foundation::ScaleUnit::Twips);
    const double ty = s.scaleY(1, foundation::ScaleUnit::Pixels, foundation::ScaleUnit::Twips);
    const bool wider = w >= sw;
    const bool higher = h >= sh;
    if (wider || higher)
      x.move(x.left(), x.top(), wider ? static_cast<float>((w + 4) * tx) : x.width(),
             higher ? static_cast<float>((h + 4) * ty) : x.height());
  } catch (const std::exception&) {
    // A size the editors cannot take ends the resize quietly.
  }
}

void skEditField::LayoutEditors() {
  try {
    computeEditorMode();
    if (!editors_[kSingleLine] || !editors_[2]) return;
    auto& s = site().surface();
    const int sw = R(s.scaleWidth());
    const int sh = R(s.scaleHeight());
    const int w0 = std::max(1, sw - 4);
    const int h0 = std::max(1, sh - 4);
    // The system bars of the editor that has both: what its formatting
    // rectangle leaves at its right and bottom.
    gfx::Rect fr;
    send(editors_[2], foundation::EM_GETRECT, 0, reinterpret_cast<std::int64_t>(&fr));
    const gfx::Rect er = site().desktop().windowRect(editorHwnd(editors_[2]));
    const int barH = R(er.height() - fr.bottom);
    const int barW = R(er.width() - fr.right);

    int w = w0, h = h0, ew = w0, eh = h0;
    const auto placeHS = [&] { place(HS, 2, sh - kBarThickness - 2, w, kBarThickness); };
    const auto placeVS = [&] { place(VS, sw - kBarThickness - 2, 2, kBarThickness, h); };
    switch (editorMode_) {
      case ModeWrap: break;
      case ModeHorz:
        h = h0 - kBarThickness;
        ew = w;
        eh = h + barH;
        placeHS();
        break;
      case ModeVert:
        w = w0 - kBarThickness;
        ew = w;
        eh = h;
        placeVS();
        break;
      case ModeBoth:
        w = w0 - kBarThickness;
        h = h0 - kBarThickness;
        ew = w + barW;
        eh = h + barH;
        placeHS();
        placeVS();
        break;
      default: return;
    }
    if (!multiLine_) return;
    place(Frame1, 2, 2, std::max(w, 0), std::max(h, 0));
    for (int i = 0; i < 3; ++i) place(editors_[static_cast<std::size_t>(i)], 0, 0, std::max(ew, 0), std::max(eh, 0));
    MeasureVisibleText(ActiveEditor());
    // A small editor shows less than two lines: the bars still page by one,
    // as a page of nothing would stall them.
    if (VS) foundation::letProperty(*VS, "LargeChange", Variant(std::max(1, visibleLines_ - 1)));
    if (HS) foundation::letProperty(*HS, "LargeChange", Variant(std::max(1, visibleColumns_ - 1)));
  } catch (const std::exception&) {
    // Layout stops quietly at the first failure.
  }
}

// Whole lines and average characters that the editor's formatting
// rectangle holds in its font.
void skEditField::MeasureVisibleText(const ControlPtr& editor) {
  if (!editor) return;
  gfx::Rect fr;
  send(editor, foundation::EM_GETRECT, 0, reinterpret_cast<std::int64_t>(&fr));
  const foundation::FontPtr f = foundation::getProperty(*editor, "Font").toFont();
  if (!f) return;
  const text::FontMetrics& m = f->textFont()->metrics();
  if (m.height > 0) visibleLines_ = R(static_cast<double>(fr.height()) / m.height);
  if (m.aveCharWidth > 0) visibleColumns_ = R(static_cast<double>(fr.width()) / m.aveCharWidth);
}

// --- painting -------------------------------------------------------------------------

// The outline in BorderColor; inside it the light-grey face shows as a
// one-pixel ring around the editor.
void skEditField::onPaint() {
  auto& s = site().surface();
  gfx::Dc& dc = s.dc();
  gfx::DcStateGuard guard(dc);
  guard.pen(std::make_shared<gfx::Pen>(gfx::PenStyle::Solid, 1, foundation::translateColor(BorderColor())));
  guard.brush(gfx::Brush::stockHollow());
  gfx::rectangle(dc, 0, 0, R(s.scaleWidth()), R(s.scaleHeight()));
}

void skEditField::onTerminate() {
  Text();  // the editors go after this
  Timer1.setEnabled(false);
  stopFontListener();
}

}  // namespace skEditFieldLib
