// The edit window's procedure: text, caret and selection, keys, mouse,
// clipboard, one level of undo, scrolling, wrapping and painting.
//
// Rows are the lines as shown: one per line without wrapping, one or more per
// line with it. `rows_` holds the first character of every row and is kept
// up to date edit by edit (only the lines an edit touches are wrapped again).

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/utf8.h"
#include "gfx/draw.h"
#include "gfx/system_colors.h"
#include "text/draw_text.h"
#include "text/font.h"
#include "win/edit.h"
#include "win/edit_text.h"
#include "win/menu.h"
#include "win/scroll_bar.h"

namespace win {
namespace {

// Timer ids on this window: caret blink, drag scrolling, and one for each bar's tracker.
constexpr std::uint32_t kCaretTimer = 0xEC01;
constexpr std::uint32_t kDragTimer = 0xEC02;
// Interval of the drag timer that keeps extending a selection while the pointer rests outside the
// text.
constexpr std::uint32_t kDragScrollMs = 50;
constexpr std::uint32_t kVBarTimer = 0xEC03;
constexpr std::uint32_t kHBarTimer = 0xEC04;
// The limit used when none is set; EM_LIMITTEXT with 0 or a larger value restores it.
constexpr std::size_t kNoLimit = 0x7FFFFFFE;

// The classic scheme's colours (0x00RRGGBB).
constexpr gfx::Rgb kWindowColor = gfx::systemColor(gfx::COLOR_WINDOW);
constexpr gfx::Rgb kWindowText = gfx::systemColor(gfx::COLOR_WINDOWTEXT);
constexpr gfx::Rgb kHighlight = gfx::systemColor(gfx::COLOR_HIGHLIGHT);
constexpr gfx::Rgb kHighlightText = gfx::systemColor(gfx::COLOR_HIGHLIGHTTEXT);
constexpr gfx::Rgb kGrayText = gfx::systemColor(gfx::COLOR_GRAYTEXT);
constexpr gfx::Rgb kBarFace = gfx::systemColor(gfx::COLOR_BTNFACE);

// Only space and tab separate words, for word moves, double-click selection and wrapping.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
// Characters at or above this value are break points in wrapLine: a row may end before or after
// each.
bool isWide(char32_t c) { return c >= 0x2E80; }

// The one undo level: undo replaces the inserted characters at pos with removed, then turns the
// record into the inverse edit, so a second undo redoes.
struct UndoRecord {
  bool valid = false;
  std::size_t pos = 0;
  std::size_t inserted = 0;  // characters now at pos that undo removes
  std::string removed;       // what undo puts back
  bool typing = false;       // characters typed one after another merge
  bool erasing = false;      // so do Backspace and Delete pressed one after another
};

// One instance per procedure from makeEditProc. Timer and menu callbacks hold weak pointers to it,
// so they do nothing once it is gone.
class Edit : public std::enable_shared_from_this<Edit> {
 public:
  explicit Edit(WindowSystem& ws) : ws_(ws) {}
  LResult proc(Hwnd h, Msg m, WParam w, LParam l);

 private:
  // --- setup and geometry ----------------------------------------------------
  void init(Hwnd h);
  std::uint32_t style() const { return ws_.style(hwnd_); }
  bool readOnly() const { return (style() & ES_READONLY) != 0; }
  // Wrapping is on only for a multi-line edit with neither a horizontal bar nor automatic sideways
  // scrolling.
  bool wraps() const { return multi_ && !(style() & (WS_HSCROLL | ES_AUTOHSCROLL)); }
  // Only a single-line edit hides its text; EM_SETPASSWORDCHAR refuses multi-line ones.
  bool hidden() const { return !multi_ && password_ != 0; }  // password characters shown
  int lineHeight() const { return std::max(1, font_->metrics().height); }
  gfx::Rect formatRect() const;
  // At least one row, even when the format rectangle is shorter than a line.
  std::size_t visibleRows() const {
    return static_cast<std::size_t>(std::max(1, formatRect().height() / lineHeight()));
  }
  void setFont(const text::Font* f);
  int advance(char32_t c);
  // Tab stops every 8 average character widths, counted from the row's start; average width 7
  // gives 56-pixel stops.
  int tabWidth() const { return std::max(1, 8 * std::max(1, font_->metrics().aveCharWidth)); }

  // --- rows ---------------------------------------------------------------------
  std::size_t rowCount() const { return rows_.size(); }
  std::size_t rowFromChar(std::size_t pos) const;
  // Out-of-range rows clamp to the last one; rows_ is never empty.
  std::size_t rowStart(std::size_t r) const { return rows_[std::min(r, rows_.size() - 1)]; }
  std::size_t rowEnd(std::size_t r) const;  // excludes a CR LF
  // The characters of a row and their x positions (xs has one more entry).
  void measureRow(std::size_t r, std::u32string& chars, std::vector<int>& xs);
  // Rows of line `line` (wrapped at laidWidth_ when laidWrap_) appended to out.
  void wrapLine(std::size_t line, std::vector<std::size_t>& out);
  std::string lineBytes_;     // buffers reused by wrapLine
  std::u32string lineChars_;
  void relayout();
  void checkLayout();  // wrapping width or mode changed since the last layout
  int alignOffset(int rowWidth) const;
  std::size_t posFromPoint(gfx::Point p);
  gfx::Point pointFromPos(std::size_t pos);

  // --- editing ------------------------------------------------------------------
  std::size_t selStart() const { return std::min(caret_, anchor_); }
  std::size_t selEnd() const { return std::max(caret_, anchor_); }
  std::size_t snap(std::size_t pos) const;
  void replaceRange(std::size_t from, std::size_t to, std::string_view s);
  bool insert(std::string_view s, bool user, bool undoable, bool typing);
  bool eraseRange(std::size_t from, std::size_t to, bool key = false);  // key: Backspace or Delete
  bool undo();
  void setText(std::string_view s);
  void changed();
  void notify(std::uint32_t code);
  std::size_t prevPos(std::size_t p) const;
  std::size_t nextPos(std::size_t p) const;
  std::size_t wordLeft(std::size_t p) const;
  std::size_t wordRight(std::size_t p) const;
  void moveCaret(std::size_t pos, bool extend, bool keepWantX = false);
  void setSel(std::size_t anchor, std::size_t caret);

  // --- scrolling, keys, mouse, paint --------------------------------------------
  void scrollToCaret();
  void scrollRows(std::ptrdiff_t d);
  void scrollX(int dx);
  int maxXOffset();
  void keyDown(WParam vk);
  void character(char32_t ch);
  void mouseTo(gfx::Point p);
  void dragTick();
  void contextMenu(LParam l);
  void restartCaret();
  void invalidate() { ws_.invalidate(hwnd_); }
  void paint();
  void drawScrollBars(gfx::Dc& dc);
  // The bars of a multi-line edit (empty rectangles where there is none).
  ScrollGeometry vBar();
  ScrollGeometry hBar();
  gfx::Rect corner();
  ScrollBarTracker* heldBar();  // the bar a press is held on, if any

  WindowSystem& ws_;
  Hwnd hwnd_ = 0;
  bool ready_ = false;
  bool multi_ = false;
  EditText text_;
  // Start character of every row, ascending; rows_[0] stays 0, so rowFromChar never steps below
  // the first row.
  std::vector<std::size_t> rows_{0};
  // The wrapping mode and width rows_ was built with; checkLayout compares them with the current
  // ones.
  bool laidWrap_ = false;
  int laidWidth_ = 0;
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  std::size_t longest_ = kUnknown;  // characters of the longest line, found when asked
  EditChange lastChange_;  // the last change of the text, for EM_GETLASTCHANGE

  // The selection runs between anchor_ and caret_; caret_ is the end that moves and may lie before
  // anchor_.
  std::size_t caret_ = 0, anchor_ = 0;
  int wantX_ = -1;  // the x that Up and Down keep
  // The top row shown; xOff_ below is the number of pixels the view is scrolled sideways.
  std::size_t firstRow_ = 0;
  int xOff_ = 0;
  std::size_t limit_ = kNoLimit;
  char32_t password_ = 0;
  int imeMode_ = 0;
  bool selectAllKey_ = false;
  Hwnd notifyTo_ = 0;
  // Set by EM_SETRECT; when empty, the format rectangle follows the client area.
  std::optional<gfx::Rect> rect_;
  text::FontPtr font_;
  gfx::Handle fontHandle_ = 0;
  // Advance widths of ASCII measured once per font; others_ caches the rest as they are met.
  std::array<int, 128> ascii_{};
  std::unordered_map<char32_t, int> others_;
  gfx::Rgb textColor_ = kWindowText;
  gfx::Rgb backColor_ = kWindowColor;
  bool focused_ = false, caretOn_ = false, dragging_ = false, modified_ = false;
  UndoRecord undo_;
  Hwnd menu_ = 0;
  std::unique_ptr<ScrollBarTracker> vTrack_, hTrack_;
};

// --- setup -------------------------------------------------------------------------

void Edit::init(Hwnd h) {
  // Runs on the first message and again whenever the procedure serves another window, replacing
  // the text, font and bars.
  ready_ = true;
  hwnd_ = h;
  multi_ = (ws_.style(h) & ES_MULTILINE) != 0;
  text_ = EditText(multi_);
  if (ws_.style(h) & ES_PASSWORD) password_ = U'*';
  // The default stock font; this also fills the width tables before anything is measured.
  setFont(nullptr);
  // The bars send their requests to the window's current procedure, as the
  // platform's window bars do, so a subclass sees them.
  std::weak_ptr<Edit> weak = weak_from_this();
  auto tracker = [&](bool vertical) {
    ScrollBarTracker::Hooks hooks;
    hooks.geometry = [this, vertical] { return vertical ? vBar() : hBar(); };
    hooks.request = [this, vertical](WParam code, long long pos) {
      // Only 16 bits fit in the high word; while the thumb is dragged the scroll handler reads the
      // full position from the tracker instead.
      const auto hi = static_cast<WParam>(std::clamp<long long>(pos, 0, 0xFFFF));
      ws_.sendMessage(hwnd_, vertical ? WM_VSCROLL : WM_HSCROLL, code | (hi << 16));
    };
    hooks.redraw = [this] { invalidate(); };
    return std::make_unique<ScrollBarTracker>(ws_, h, vertical ? kVBarTimer : kHBarTimer, std::move(hooks),
                                              [weak, vertical](Hwnd, std::uint32_t) {
                                                auto e = weak.lock();
                                                if (!e) return;
                                                auto& t = vertical ? e->vTrack_ : e->hTrack_;
                                                if (t) t->tick();
                                              });
  };
  vTrack_ = tracker(true);
  hTrack_ = tracker(false);
}

// fontHandle_ stays 0 for the default font and is what WM_GETFONT returns. Widths are measured
// again and the cache emptied, since every width depends on the font.
void Edit::setFont(const text::Font* f) {
  font_ = text::Font::createStock(f ? f->spec() : text::FontSpec{});
  fontHandle_ = f ? f->handle() : 0;
  for (std::size_t c = 0; c < ascii_.size(); ++c)
    ascii_[c] = text::textExtent(*font_, std::string(1, static_cast<char>(c))).width;
  others_.clear();
}

// ASCII comes from the table; any other character is measured once through textExtent and cached
// until the font changes.
int Edit::advance(char32_t c) {
  if (c < 128) return ascii_[c];
  auto it = others_.find(c);
  if (it != others_.end()) return it->second;
  const int w = text::textExtent(*font_, base::encodeUtf8(c)).width;
  others_.emplace(c, w);
  return w;
}

gfx::Rect Edit::formatRect() const {
  if (rect_) return *rect_;
  const gfx::Rect c = ws_.clientRect(hwnd_);
  // One pixel of margin on the left and right; a multi-line edit gives up a strip for each bar its
  // style asks for. Width and height are clamped so they never go negative.
  gfx::Rect r{1, 0, c.right - 1, c.bottom};
  if (multi_ && (style() & WS_VSCROLL)) r.right -= kEditScrollBarSize;
  if (multi_ && (style() & WS_HSCROLL)) r.bottom -= kEditScrollBarSize;
  r.right = std::max(r.left, r.right);
  r.bottom = std::max(r.top, r.bottom);
  return r;
}

// --- rows ----------------------------------------------------------------------------

std::size_t Edit::rowFromChar(std::size_t pos) const {
  // The last row starting at or before pos.
  auto it = std::upper_bound(rows_.begin(), rows_.end(), pos);
  return static_cast<std::size_t>(it - rows_.begin()) - 1;
}

// A row ends at the next row's start or at its line's end, whichever is first, so a CR LF never
// belongs to a row. Example: "abc\r\ndef" has rows 0 and 5; row 0 ends at 3.
std::size_t Edit::rowEnd(std::size_t r) const {
  const std::size_t s = rowStart(r);
  const std::size_t line = text_.lineFromChar(s);
  const std::size_t lineEnd = text_.lineStart(line) + text_.lineLength(line);
  if (r + 1 < rows_.size()) return std::min(rows_[r + 1], lineEnd);
  return lineEnd;
}

// xs[i] is the left edge of character i from the row's start, and xs.back() the row's width.
// Hidden text gives every character the password character's width.
void Edit::measureRow(std::size_t r, std::u32string& chars, std::vector<int>& xs) {
  const std::size_t s = rowStart(r);
  chars = base::decodeUtf8(text_.substr(s, rowEnd(r) - s));
  xs.resize(chars.size() + 1);
  int x = 0;
  const int pw = hidden() ? advance(password_) : 0;
  // A tab reaches the next stop: with 56-pixel stops and x at 20 it adds 36.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    xs[i] = x;
    if (hidden()) x += pw;
    else if (chars[i] == U'\t') x += tabWidth() - x % tabWidth();
    else x += advance(chars[i]);
  }
  xs[chars.size()] = x;
}

// Always pushes the line's start; without wrapping, or with no width, that is the line's only row.
void Edit::wrapLine(std::size_t line, std::vector<std::size_t>& out) {
  const std::size_t start = text_.lineStart(line);
  out.push_back(start);
  const int width = laidWidth_;
  if (!laidWrap_ || width <= 0) return;
  text_.lineInto(line, lineBytes_);
  lineChars_.clear();
  for (std::size_t b = 0; b < lineBytes_.size();) {
    const base::Utf8Char c = base::decodeUtf8At(lineBytes_, b);
    lineChars_.push_back(c.cp);
    b += c.bytes;
  }
  const std::u32string& chars = lineChars_;
  std::size_t rowBegin = 0;
  std::size_t lastBreak = 0;  // where the next row may start; 0: nowhere yet
  int x = 0;
  auto adv = [&](std::size_t i, int at) {
    return chars[i] == U'\t' ? tabWidth() - at % tabWidth() : advance(chars[i]);
  };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    // A wide character may start a row unless it is already the row's first.
    if (isWide(c) && i > rowBegin) lastBreak = i;
    int a = adv(i, x);
    // Blanks hang at the end of a row; anything else that does not fit
    // starts a new one at the last break, or here when the row has none.
    while (!isBlank(c) && x + a > width && i > rowBegin) {
      // The row ends at its last break, or at this character when it has none, splitting a long
      // word. Example: width 50, 10-pixel characters, "ab cdefg": e does not fit, and the break
      // after the blank gives rows "ab " and "cdefg".
      const std::size_t brk = lastBreak > rowBegin ? lastBreak : i;
      out.push_back(start + brk);
      rowBegin = brk;
      lastBreak = 0;
      x = 0;
      // x is measured again from the new row's start, since tabs depend on it. If the character
      // still does not fit, the loop breaks right before it; a character wider than the row stays
      // alone on one.
      for (std::size_t k = brk; k < i; ++k) x += adv(k, x);
      a = adv(i, x);
    }
    x += a;
    // After a blank or wide character the next one may start a row.
    if (isBlank(c) || isWide(c)) lastBreak = i + 1;
  }
}

// Rebuilds every row from the text and forgets the longest line; a single-line edit has one row.
void Edit::relayout() {
  longest_ = kUnknown;
  rows_.clear();
  laidWrap_ = wraps();
  laidWidth_ = formatRect().width();
  if (!multi_) {
    rows_.push_back(0);
    return;
  }
  rows_.reserve(text_.lineCount());
  for (std::size_t l = 0; l < text_.lineCount(); ++l) wrapLine(l, rows_);
}

void Edit::checkLayout() {
  const bool w = wraps();
  // Called before rows_ is used, so a changed style or size takes effect here. firstRow_ is
  // clamped because a new layout may have fewer rows.
  if (w != laidWrap_ || (w && formatRect().width() != laidWidth_)) relayout();
  firstRow_ = std::min(firstRow_, rowCount() - 1);
}

// Example: width 200 and a row 80 wide give 60 when centred and 120 when right-aligned; rows at
// least as wide as the rectangle start at its left.
int Edit::alignOffset(int rowWidth) const {
  const int width = formatRect().width();
  if (rowWidth >= width) return 0;
  if (style() & ES_CENTER) return (width - rowWidth) / 2;
  if (style() & ES_RIGHT) return width - rowWidth;
  return 0;
}

std::size_t Edit::posFromPoint(gfx::Point p) {
  const gfx::Rect fr = formatRect();
  std::ptrdiff_t r = static_cast<std::ptrdiff_t>(firstRow_);
  if (multi_) {
    const int dy = p.y - fr.top;
    // Rounds toward minus infinity so a point just above the rectangle maps to the row above: with
    // 16-pixel lines, dy -1 gives -1, not 0. A single-line edit always uses its only row.
    r += dy >= 0 ? dy / lineHeight() : -((-dy + lineHeight() - 1) / lineHeight());
  }
  r = std::clamp<std::ptrdiff_t>(r, 0, static_cast<std::ptrdiff_t>(rowCount()) - 1);
  const auto row = static_cast<std::size_t>(r);
  std::u32string chars;
  std::vector<int> xs;
  measureRow(row, chars, xs);
  // x in row coordinates. The index passes each character whose midpoint is at or left of x: with
  // xs {0, 10, 20} and x 14 it passes the first (midpoint 5) but not the second (midpoint 15),
  // giving 1.
  const int x = p.x - fr.left + xOff_ - alignOffset(xs.back());
  std::size_t i = 0;
  while (i < chars.size() && x >= (xs[i] + xs[i + 1] + 1) / 2) ++i;
  return rowStart(row) + i;
}

gfx::Point Edit::pointFromPos(std::size_t pos) {
  const gfx::Rect fr = formatRect();
  const std::size_t r = rowFromChar(pos);
  std::u32string chars;
  std::vector<int> xs;
  measureRow(r, chars, xs);
  // A position on the row's CR LF clamps to the row's end. y may fall outside the rectangle when
  // the row is scrolled away.
  const std::size_t i = std::min(pos - rowStart(r), chars.size());
  const int y = fr.top + (static_cast<int>(r) - static_cast<int>(firstRow_)) * lineHeight();
  return {fr.left - xOff_ + alignOffset(xs.back()) + xs[i], y};
}

// --- editing -------------------------------------------------------------------------

std::size_t Edit::snap(std::size_t pos) const {
  // Clamps to the text; example for the check below: a line "abc" at 0 followed by CR LF turns 4
  // into 3.
  pos = std::min(pos, text_.length());
  if (!multi_ || pos == 0) return pos;
  const std::size_t line = text_.lineFromChar(pos);
  // Between the CR and the LF of a line break: before the pair.
  if (text_.lineHasBreak(line) && pos == text_.lineStart(line) + text_.lineLength(line) + 1) return pos - 1;
  return pos;
}

// Applies the edit to text_, records lastChange_, marks the text modified, and rebuilds rows only
// for the lines the edit can touch.
void Edit::replaceRange(std::size_t from, std::size_t to, std::string_view s) {
  const std::size_t oldLen = text_.length();
  const std::size_t a = multi_ ? text_.lineStart(text_.lineFromChar(from)) : 0;
  // text_.replace rescans through the line after to's, so the line after that is the first whose
  // rows only move.
  const std::size_t lb = text_.lineFromChar(to) + 2;
  const bool toEnd = !multi_ || lb >= text_.lineCount();
  // That line's start in characters before the edit, or the old length when every line to the end
  // is touched.
  const std::size_t oldB = toEnd ? oldLen : text_.lineStart(lb);
  // Clamped as text_.replace clamps, so lastChange_ reports what actually changed.
  const std::size_t clampedTo = std::min(to, oldLen), clampedFrom = std::min(from, clampedTo);
  text_.replace(from, to, s);
  // The last field is the inserted length: new length plus removed minus old. Example: old length
  // 10, replacing 2..5 with "xy" leaves 9, and 9 + 3 - 10 = 2.
  lastChange_ = {lastChange_.serial + 1, clampedFrom, clampedTo - clampedFrom, text_.length() + clampedTo - clampedFrom - oldLen};
  modified_ = true;
  longest_ = kUnknown;
  if (!multi_) return;
  checkLayout();
  const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(text_.length()) - static_cast<std::ptrdiff_t>(oldLen);
  const std::size_t newB = toEnd ? text_.length() : static_cast<std::size_t>(static_cast<std::ptrdiff_t>(oldB) + delta);
  // Rows of the touched lines go; the rows after them move along.
  const auto first = std::lower_bound(rows_.begin(), rows_.end(), a);
  // [first, last) are the rows of the touched lines: from the row starting line a up to the row
  // starting line lb.
  const auto last = toEnd ? rows_.end() : std::lower_bound(first, rows_.end(), oldB);
  for (auto it = last; it != rows_.end(); ++it) *it = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*it) + delta);
  std::vector<std::size_t> fresh;
  for (std::size_t l = text_.lineFromChar(a); l < text_.lineCount(); ++l) {
    // Wrapping stops at the first untouched line, found at its new start.
    if (!toEnd && text_.lineStart(l) >= newB) break;
    wrapLine(l, fresh);
  }
  const auto at = rows_.erase(first, last);
  rows_.insert(at, fresh.begin(), fresh.end());
  firstRow_ = std::min(firstRow_, rowCount() - 1);
}

// user: refused when read-only; undoable: records undo; typing: may merge with the previous typed
// run. The input is repaired to valid UTF-8, cut to the room left under limit_, and replaces the
// selection; the caret ends after the new text.
bool Edit::insert(std::string_view s, bool user, bool undoable, bool typing) {
  if (user && readOnly()) return false;
  const std::size_t from = selStart(), to = selEnd();
  const std::size_t kept = text_.length() - (to - from);
  // Room counts what stays once the selection is removed. Example: limit 10, length 8, 3 selected:
  // 5 kept, so 5 may be added.
  const std::size_t room = kept >= limit_ ? 0 : limit_ - kept;
  std::string valid = base::isValidUtf8(s) ? std::string(s) : base::toValidUtf8(s);
  if (base::utf8Length(valid) > room) {
    valid = std::string(base::utf8Substr(valid, 0, room));
    notify(EN_MAXTEXT);
    // EN_MAXTEXT is sent whenever input was cut, even when some of it is still inserted.
    if (valid.empty()) return false;
  }
  if (valid.empty() && from == to) return false;
  const std::size_t n = base::utf8Length(valid);
  if (undoable) {
    // Typing merges only with a typing record, with no selection, and with the caret right after
    // the run that record inserted; each merge widens what undo removes.
    if (typing && undo_.valid && undo_.typing && from == to && undo_.pos + undo_.inserted == from) {
      undo_.inserted += n;
    } else {
      // A new record saves the replaced selection so undo can put it back.
      undo_ = {true, from, n, text_.substr(from, to - from), typing};
    }
  }
  replaceRange(from, to, valid);
  caret_ = anchor_ = from + n;
  wantX_ = -1;
  changed();
  return true;
}

// Read-only is checked by every caller, not here. key marks Backspace or Delete, so repeated
// presses share one undo step.
bool Edit::eraseRange(std::size_t from, std::size_t to, bool key) {
  if (from >= to) return false;
  // A key that goes on where the last one stopped joins its undo step.
  const bool join = key && undo_.valid && undo_.erasing && undo_.inserted == 0;
  if (join && to == undo_.pos) {  // Backspace again
    // The removed text goes in front and pos moves back. Example: in "abc", erasing 2..3 records
    // pos 2 and "c"; then erasing 1..2 makes it pos 1 and "bc".
    undo_.removed.insert(0, text_.substr(from, to - from));
    undo_.pos = from;
  } else if (join && from == undo_.pos) {  // Delete again
    undo_.removed += text_.substr(from, to - from);
  } else {
    // Any other erase starts a new record, which later erases may join only when it came from a
    // key.
    undo_ = {true, from, 0, text_.substr(from, to - from), false, key};
  }
  replaceRange(from, to, {});
  caret_ = anchor_ = from;
  wantX_ = -1;
  changed();
  return true;
}

// Swaps the text in the record's range, clamped to the current length, with its saved text, then
// stores the inverse, so undoing twice restores the state before the first. The restored text ends
// up selected.
bool Edit::undo() {
  if (!undo_.valid) return false;
  const UndoRecord r = undo_;
  const std::size_t to = std::min(r.pos + r.inserted, text_.length());
  const std::size_t from = std::min(r.pos, to);
  std::string back = text_.substr(from, to - from);
  replaceRange(from, to, r.removed);
  const std::size_t n = base::utf8Length(r.removed);
  // typing and erasing are false, so the next typed character or erase starts a new record.
  undo_ = {true, from, n, std::move(back), false};
  anchor_ = from;
  caret_ = from + n;
  wantX_ = -1;
  changed();
  return true;
}

// Replaces all text and resets caret, scrolling, undo and the modified flag. Identical text still
// resets all that but sends no EN_CHANGE and leaves lastChange_ alone. limit_ is not applied here.
void Edit::setText(std::string_view s) {
  std::string fixed;
  if (!base::isValidUtf8(s)) fixed = base::toValidUtf8(s);
  const std::string_view valid = fixed.empty() ? s : fixed;
  const bool same = valid.size() == text_.byteSize() && text_.text() == valid;
  const std::size_t oldLen = text_.length();
  text_.assign(valid);
  // Reported as removing every old character and inserting every new one.
  if (!same) lastChange_ = {lastChange_.serial + 1, 0, oldLen, text_.length()};
  relayout();
  caret_ = anchor_ = 0;
  firstRow_ = 0;
  xOff_ = 0;
  wantX_ = -1;
  undo_ = {};
  modified_ = false;
  invalidate();
  if (!same) notify(EN_CHANGE);
}

void Edit::changed() {
  scrollToCaret();
  restartCaret();
  invalidate();
  notify(EN_CHANGE);
}

// EN_ codes go to the window set by EM_SETNOTIFYWINDOW, else to the parent, else to the owner, as
// WM_COMMAND with the code in the high 16 bits of wParam and the edit's handle in lParam.
void Edit::notify(std::uint32_t code) {
  Hwnd to = notifyTo_;
  if (!to) to = ws_.parent(hwnd_) ? ws_.parent(hwnd_) : ws_.owner(hwnd_);
  if (to && ws_.isWindow(to)) ws_.sendMessage(to, WM_COMMAND, WParam{code} << 16, static_cast<LParam>(hwnd_));
}

std::size_t Edit::prevPos(std::size_t p) const {
  if (p == 0) return 0;
  if (multi_) {
    const std::size_t line = text_.lineFromChar(p);
    // At the start of any line but the first, this steps back over the whole CR LF pair, so the
    // caret never rests inside it.
    if (line > 0 && p == text_.lineStart(line)) return p - 2;
  }
  return p - 1;
}

std::size_t Edit::nextPos(std::size_t p) const {
  if (p >= text_.length()) return text_.length();
  if (multi_) {
    const std::size_t line = text_.lineFromChar(p);
    // At the end of a line that has a break, this steps over the whole pair.
    if (text_.lineHasBreak(line) && p == text_.lineStart(line) + text_.lineLength(line)) return p + 2;
  }
  return p + 1;
}

// Moves to the start of the word before p on p's line: back over blanks, then over non-blanks.
// Example: "foo  bar" with p 5 gives 0. At a line's start it goes to the end of the previous line.
std::size_t Edit::wordLeft(std::size_t p) const {
  const std::size_t line = text_.lineFromChar(p);
  const std::size_t start = text_.lineStart(line);
  if (p == start) return prevPos(p);
  const std::u32string s = base::decodeUtf8(text_.substr(start, p - start));
  std::size_t i = s.size();
  while (i > 0 && isBlank(s[i - 1])) --i;
  while (i > 0 && !isBlank(s[i - 1])) --i;
  return start + i;
}

// Moves forward over the rest of the word, then over the blanks after it: "foo  bar" with p 0
// gives 5. At or past the line's end it steps to the next line.
std::size_t Edit::wordRight(std::size_t p) const {
  const std::size_t line = text_.lineFromChar(p);
  const std::size_t start = text_.lineStart(line);
  const std::size_t len = text_.lineLength(line);
  if (p >= start + len) return nextPos(p);
  const std::u32string s = base::decodeUtf8(text_.substr(p, start + len - p));
  std::size_t i = 0;
  while (i < s.size() && !isBlank(s[i])) ++i;
  while (i < s.size() && isBlank(s[i])) ++i;
  return p + i;
}

// extend keeps the anchor so the selection grows; keepWantX keeps the column for Up and Down.
void Edit::moveCaret(std::size_t pos, bool extend, bool keepWantX) {
  caret_ = snap(pos);
  if (!extend) anchor_ = caret_;
  if (!keepWantX) wantX_ = -1;
  scrollToCaret();
  restartCaret();
  invalidate();
}

void Edit::setSel(std::size_t anchor, std::size_t caret) {
  anchor_ = snap(anchor);
  caret_ = snap(caret);
  wantX_ = -1;
  scrollToCaret();
  restartCaret();
  invalidate();
}

// --- scrolling -------------------------------------------------------------------------

void Edit::scrollToCaret() {
  // The layout is brought up to date before the caret's row is looked up. Vertically the view
  // moves only as far as needed to show that row.
  checkLayout();
  const gfx::Rect fr = formatRect();
  if (multi_) {
    const std::size_t r = rowFromChar(caret_);
    const std::size_t vis = visibleRows();
    if (r < firstRow_) firstRow_ = r;
    else if (r >= firstRow_ + vis) firstRow_ = r - vis + 1;
  }
  if (wraps()) {
    xOff_ = 0;
    return;
  }
  // The caret's x in text coordinates. When it leaves the view it is brought back a quarter of the
  // width in from the edge it crossed. Example: width 200, xOff_ 200, x 450: xOff_ becomes 300,
  // putting the caret 150 pixels in.
  const int x = pointFromPos(caret_).x - fr.left + xOff_;
  const int width = std::max(1, fr.width());
  if (x < xOff_) xOff_ = std::max(0, x - width / 4);
  else if (x >= xOff_ + width) xOff_ = x - width * 3 / 4;
}

void Edit::scrollRows(std::ptrdiff_t d) {
  if (!multi_) return;
  checkLayout();
  const std::size_t vis = visibleRows();
  // Example: 100 rows with 20 visible allow first rows 0 to 80; text with fewer rows than fit
  // stays at 0.
  const std::size_t maxFirst = rowCount() > vis ? rowCount() - vis : 0;
  const std::ptrdiff_t target = static_cast<std::ptrdiff_t>(firstRow_) + d;
  const std::size_t f = target < 0 ? 0 : std::min(static_cast<std::size_t>(target), maxFirst);
  if (f != firstRow_) {
    firstRow_ = f;
    invalidate();
  }
}

// An estimate: the longest line's length times the widest character, less half the view. The
// length is cached in longest_ until the text or layout changes. Example: 100 characters, width
// 10, view 400: 800.
int Edit::maxXOffset() {
  if (wraps()) return 0;
  if (longest_ == kUnknown) {
    longest_ = 0;
    for (std::size_t l = 0; l < text_.lineCount(); ++l) longest_ = std::max(longest_, text_.lineLength(l));
  }
  // Capped at 2^20 characters before the int multiplication.
  const int chars = static_cast<int>(std::min<std::size_t>(longest_, 1u << 20));
  return std::max(0, chars * std::max(1, font_->metrics().maxCharWidth) - formatRect().width() / 2);
}

void Edit::scrollX(int dx) {
  if (wraps()) return;
  // The upper bound is at least xOff_, so an offset that scrollToCaret set past the estimate is
  // not pulled back; it can only move left.
  const int x = std::clamp(xOff_ + dx, 0, std::max(xOff_, maxXOffset()));
  if (x != xOff_) {
    xOff_ = x;
    invalidate();
  }
}

// --- keys ----------------------------------------------------------------------------------

void Edit::keyDown(WParam vk) {
  // Modifier state is read when the key is handled.
  const bool shift = ws_.asyncKeyState(VK_SHIFT) != 0;
  const bool ctrl = ws_.asyncKeyState(VK_CONTROL) != 0;
  const bool sel = caret_ != anchor_;
  checkLayout();
  auto rowMove = [&](std::ptrdiff_t d) {
    const std::size_t r = rowFromChar(caret_);
    // The first Up or Down records the caret's x and later ones reuse it, so crossing a short row
    // and back returns near the same column.
    if (wantX_ < 0) wantX_ = pointFromPos(caret_).x;
    const std::ptrdiff_t t = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(r) + d, 0,
                                                        static_cast<std::ptrdiff_t>(rowCount()) - 1);
    const int y = formatRect().top + (static_cast<int>(t) - static_cast<int>(firstRow_)) * lineHeight();
    // Row t's position at the kept x, measured without scrolling.
    const auto row = static_cast<std::size_t>(t);
    std::u32string chars;
    std::vector<int> xs;
    measureRow(row, chars, xs);
    (void)y;
    // The same midpoint rule as posFromPoint, with wantX_ as the point's x.
    const int x = wantX_ - formatRect().left + xOff_ - alignOffset(xs.back());
    std::size_t i = 0;
    while (i < chars.size() && x >= (xs[i] + xs[i + 1] + 1) / 2) ++i;
    moveCaret(rowStart(row) + i, shift, true);
  };
  switch (vk) {
    case VK_LEFT:
      // Without Shift a selection collapses to its left end instead of moving the caret; with Ctrl
      // the caret moves by words.
      if (ctrl) moveCaret(wordLeft(caret_), shift);
      else moveCaret(sel && !shift ? selStart() : prevPos(caret_), shift);
      break;
    case VK_RIGHT:
      // Likewise for Right: a selection collapses to its right end.
      if (ctrl) moveCaret(wordRight(caret_), shift);
      else moveCaret(sel && !shift ? selEnd() : nextPos(caret_), shift);
      break;
    case VK_UP:
      // A single-line edit treats Up and Down like Left and Right.
      if (multi_) rowMove(-1);
      else moveCaret(sel && !shift ? selStart() : prevPos(caret_), shift);
      break;
    case VK_DOWN:
      if (multi_) rowMove(1);
      else moveCaret(sel && !shift ? selEnd() : nextPos(caret_), shift);
      break;
    case VK_HOME:
      // Home and End go to the row's ends, which for a wrapped line are not its line's ends; with
      // Ctrl they go to the text's ends.
      moveCaret(ctrl ? 0 : rowStart(rowFromChar(caret_)), shift);
      break;
    case VK_END:
      moveCaret(ctrl ? text_.length() : rowEnd(rowFromChar(caret_)), shift);
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (multi_) {
        // The view scrolls a page, then the caret moves a page of rows at its kept x.
        const auto page = static_cast<std::ptrdiff_t>(visibleRows());
        scrollRows(vk == VK_PRIOR ? -page : page);
        rowMove(vk == VK_PRIOR ? -page : page);
      }
      break;
    case VK_DELETE:
      // Shift+Delete cuts. Otherwise Delete clears the selection, or erases the next character (a
      // whole CR LF pair at a line end) as an undo step later presses can join.
      if (shift) ws_.sendMessage(hwnd_, WM_CUT);
      else if (readOnly()) break;
      else if (sel) ws_.sendMessage(hwnd_, WM_CLEAR);
      else eraseRange(caret_, nextPos(caret_), true);
      break;
    case VK_INSERT:
      if (shift) ws_.sendMessage(hwnd_, WM_PASTE);
      else if (ctrl) ws_.sendMessage(hwnd_, WM_COPY);
      break;
    case VK_APPS:
      // lParam -1 places the menu at the caret instead of the pointer.
      ws_.sendMessage(hwnd_, WM_CONTEXTMENU, hwnd_, -1);
      break;
    case VK_F10:
      if (shift) ws_.sendMessage(hwnd_, WM_CONTEXTMENU, hwnd_, -1);
      break;
    default:
      break;
  }
}

// Control codes for clipboard and undo commands go out as messages, so a subclass of the window
// sees them.
void Edit::character(char32_t ch) {
  switch (ch) {
    case 1:  // Ctrl+A, where asked for
      if (selectAllKey_) setSel(0, text_.length());
      return;
    case 3: ws_.sendMessage(hwnd_, WM_COPY); return;
    case 22: ws_.sendMessage(hwnd_, WM_PASTE); return;
    case 24: ws_.sendMessage(hwnd_, WM_CUT); return;
    case 26: ws_.sendMessage(hwnd_, WM_UNDO); return;
    // With a selection it goes as a new undo step; otherwise the character before the caret, or
    // the CR LF pair before a line start, is erased and may join the previous erase step.
    case 8:
      if (readOnly()) return;
      if (caret_ != anchor_) eraseRange(selStart(), selEnd());
      else eraseRange(prevPos(caret_), caret_, true);
      return;
    case 13:
      // A CR LF pair is inserted as its own undo step; a single-line edit ignores this, as it does
      // a tab.
      if (multi_) insert("\r\n", true, true, false);
      return;
    case 9:
      if (multi_) insert("\t", true, true, true);
      return;
    default:
      break;
  }
  // The remaining control characters and 0x7F are dropped.
  if (ch < 0x20 || ch == 0x7F) return;
  insert(base::encodeUtf8(ch), true, true, true);
}

// --- mouse ---------------------------------------------------------------------------------

void Edit::mouseTo(gfx::Point p) {
  // Called while dragging: moves the caret to p and keeps the anchor, extending the selection.
  checkLayout();
  const gfx::Rect fr = formatRect();
  // Outside the text the view follows the pointer.
  if (multi_ && p.y < fr.top) scrollRows(-1);
  else if (multi_ && p.y >= fr.bottom) scrollRows(1);
  // Sideways the view moves one average character width per call; vertically one row per call.
  if (!wraps() && p.x < fr.left) scrollX(-std::max(1, font_->metrics().aveCharWidth));
  else if (!wraps() && p.x >= fr.right) scrollX(std::max(1, font_->metrics().aveCharWidth));
  // The point is clamped into the rectangle, so the caret lands on the nearest visible character.
  const gfx::Point q{std::clamp(p.x, fr.left, std::max(fr.left, fr.right - 1)),
                     std::clamp(p.y, fr.top, std::max(fr.top, fr.bottom - 1))};
  caret_ = snap(posFromPoint(q));
  wantX_ = -1;
  restartCaret();
  invalidate();
  // While the pointer is outside, a timer repeats this so the view keeps scrolling when the mouse
  // stops; the timer stops once the pointer is back inside.
  if (!fr.contains(p)) {
    if (!ws_.hasTimer(hwnd_, kDragTimer)) {
      std::weak_ptr<Edit> weak = weak_from_this();
      ws_.setTimer(hwnd_, kDragTimer, kDragScrollMs, [weak](Hwnd, std::uint32_t) {
        if (auto e = weak.lock()) e->dragTick();
      });
    }
  } else {
    ws_.killTimer(hwnd_, kDragTimer);
  }
}

void Edit::dragTick() {
  // Stops the timer once the drag has ended or the capture went elsewhere.
  if (!dragging_ || ws_.capture() != hwnd_) {
    dragging_ = false;
    ws_.killTimer(hwnd_, kDragTimer);
    return;
  }
  mouseTo(ws_.screenToClient(hwnd_, ws_.cursorPos()));
}

void Edit::contextMenu(LParam l) {
  // Only one menu at a time; its callback resets menu_.
  if (menu_ && ws_.isWindow(menu_)) return;
  if (ws_.focus() != hwnd_) ws_.setFocus(hwnd_);
  gfx::Point at;
  // -1 means the keyboard opened it: the menu goes one line below the caret, in screen
  // coordinates.
  if (l == -1) {
    at = pointFromPos(caret_);
    at.y += lineHeight();
    at = ws_.clientToScreen(hwnd_, at);
  } else {
    at = pointFromParam(l);
  }
  const bool sel = caret_ != anchor_;
  const bool ro = readOnly();
  // Cut and Copy stay disabled while the text is hidden.
  const bool shown = !hidden();
  // Select All is enabled only when some text lies outside the selection.
  std::vector<MenuItem> items = {
      {"&Undo", kEditMenuUndo, undo_.valid && !ro},
      {"", 0, false, true},
      {"Cu&t", kEditMenuCut, sel && !ro && shown},
      {"&Copy", kEditMenuCopy, sel && shown},
      {"&Paste", kEditMenuPaste, ws_.clipboardText().has_value() && !ro},
      {"&Delete", kEditMenuDelete, sel && !ro},
      {"", 0, false, true},
      {"Select &All", kEditMenuSelectAll, text_.length() > 0 && (selStart() > 0 || selEnd() < text_.length())},
  };
  std::weak_ptr<Edit> weak = weak_from_this();
  const Hwnd h = hwnd_;
  menu_ = openPopupMenu(ws_, h, at, std::move(items), [weak, h](std::uint32_t id) {
    auto e = weak.lock();
    if (!e) return;
    // Cleared before the command runs, so another menu can open afterwards.
    e->menu_ = 0;
    WindowSystem& ws = e->ws_;
    if (!ws.isWindow(h)) return;
    // Each command goes through the window's current procedure.
    switch (id) {
      case kEditMenuUndo: ws.sendMessage(h, WM_UNDO); break;
      case kEditMenuCut: ws.sendMessage(h, WM_CUT); break;
      case kEditMenuCopy: ws.sendMessage(h, WM_COPY); break;
      case kEditMenuPaste: ws.sendMessage(h, WM_PASTE); break;
      case kEditMenuDelete: ws.sendMessage(h, WM_CLEAR); break;
      case kEditMenuSelectAll: ws.sendMessage(h, EM_SETSEL, 0, -1); break;
      default: break;
    }
  });
}

// Shows the caret at once and restarts blinking, so it is visible right after each move or edit;
// without focus nothing happens.
void Edit::restartCaret() {
  if (!focused_) return;
  caretOn_ = true;
  std::weak_ptr<Edit> weak = weak_from_this();
  ws_.setTimer(hwnd_, kCaretTimer, kCaretBlinkMs, [weak](Hwnd, std::uint32_t) {
    if (auto e = weak.lock()) {
      e->caretOn_ = !e->caretOn_;
      e->invalidate();
    }
  });
}

// --- painting -----------------------------------------------------------------------------

void Edit::paint() {
  // Everything outside the format rectangle shows only the background; text and caret are clipped
  // to it.
  checkLayout();
  gfx::DcPtr dc = ws_.windowDc(hwnd_);
  const gfx::Rect client = ws_.clientRect(hwnd_);
  {
    const gfx::Brush back(backColor_);
    gfx::fillRect(*dc, client, back);
  }
  const bool enabled = ws_.isEnabled(hwnd_);
  const gfx::Rect fr = formatRect();
  dc->selectFont(font_);
  dc->setBkMode(gfx::BkMode::Transparent);
  dc->setClip(fr.intersect(client));
  // The selection shows only when the edit is enabled and either focused or styled ES_NOHIDESEL.
  const bool showSel = enabled && (focused_ || (style() & ES_NOHIDESEL)) && caret_ != anchor_;
  const std::size_t s0 = selStart(), s1 = selEnd();
  const int lh = lineHeight();
  std::u32string chars;
  std::vector<int> xs;
  std::string run;
  const std::string pw = password_ ? base::encodeUtf8(password_) : std::string();
  for (std::size_t r = firstRow_; r < rowCount(); ++r) {
    const int y = fr.top + static_cast<int>(r - firstRow_) * lh;
    // Stops at the first row below the rectangle.
    if (y >= fr.bottom) break;
    measureRow(r, chars, xs);
    const std::size_t rs = rowStart(r);
    const int x0 = fr.left - xOff_ + alignOffset(xs.back());
    // Runs of equal selection state, split at tabs.
    std::size_t i = 0;
    while (i < chars.size()) {
      const bool selected = showSel && rs + i >= s0 && rs + i < s1;
      // A run ends at a tab or where the selection starts or ends.
      std::size_t j = i;
      run.clear();
      while (j < chars.size() && chars[j] != U'\t' && (showSel && rs + j >= s0 && rs + j < s1) == selected) {
        if (hidden()) run += pw;
        else base::appendUtf8(run, chars[j]);
        ++j;
      }
      if (j == i) ++j;  // a tab: only its selection shows
      if (selected) {
        const gfx::Brush hb(kHighlight);
        gfx::fillRect(*dc, gfx::Rect{x0 + xs[i], y, x0 + xs[j], y + lh}, hb);
      }
      // Runs that end at or left of the rectangle's left edge are not drawn.
      if (!run.empty() && x0 + xs[j] > fr.left) {
        // Disabled text is grey even where selected; selected text uses the highlight colours.
        dc->setTextColor(!enabled ? kGrayText : selected ? kHighlightText : textColor_);
        text::textOut(*dc, x0 + xs[i], y, run);
      }
      i = j;
    }
  }
  if (focused_ && caretOn_ && enabled) {
    const gfx::Point c = pointFromPos(caret_);
    // The caret is a one-pixel column a line high, drawn by inverting the colour beneath it.
    for (int yy = c.y; yy < c.y + lh; ++yy) {
      const std::uint32_t px = gfx::getPixel(*dc, c.x, yy);
      if (px != 0xFFFFFFFF) gfx::setPixel(*dc, c.x, yy, ~px & 0xFFFFFF);
    }
  }
  // Clipping is removed so the bars outside the format rectangle can be drawn.
  dc->setClip(std::nullopt);
  drawScrollBars(*dc);
}

// The bars of a multi-line edit: the vertical one over the rows (a page of
// visible rows), the horizontal one over the pixels the view may move.
ScrollGeometry Edit::vBar() {
  // Scrolls over rows: positions from 0 to the row count less the visible rows, a page being the
  // visible rows. It lies on the right edge and stops above the horizontal bar when both are
  // present.
  if (!multi_ || !(style() & WS_VSCROLL)) return {};
  const gfx::Rect c = ws_.clientRect(hwnd_);
  const int b = kEditScrollBarSize;
  const std::size_t vis = visibleRows();
  ScrollValues v;
  v.max = rowCount() > vis ? static_cast<long long>(rowCount() - vis) : 0;
  v.page = static_cast<long long>(vis);
  v.pos = static_cast<long long>(firstRow_);
  return scrollGeometry({c.right - b, 0, c.right, c.bottom - ((style() & WS_HSCROLL) ? b : 0)}, true, v);
}

ScrollGeometry Edit::hBar() {
  // Scrolls over pixels up to maxXOffset, with the format rectangle's width as a page.
  if (!multi_ || !(style() & WS_HSCROLL)) return {};
  const gfx::Rect c = ws_.clientRect(hwnd_);
  const int b = kEditScrollBarSize;
  ScrollValues v;
  v.max = maxXOffset();
  v.page = std::max(1, formatRect().width());
  v.pos = xOff_;
  return scrollGeometry({0, c.bottom - b, c.right - ((style() & WS_VSCROLL) ? b : 0), c.bottom}, false, v);
}

gfx::Rect Edit::corner() {
  // Only when both bars are present: the square where they meet.
  if (!multi_ || (style() & (WS_VSCROLL | WS_HSCROLL)) != (WS_VSCROLL | WS_HSCROLL)) return {};
  const gfx::Rect c = ws_.clientRect(hwnd_);
  const int b = kEditScrollBarSize;
  return {c.right - b, c.bottom - b, c.right, c.bottom};
}

ScrollBarTracker* Edit::heldBar() {
  // The vertical bar is checked first.
  if (vTrack_ && vTrack_->active()) return vTrack_.get();
  if (hTrack_ && hTrack_->active()) return hTrack_.get();
  return nullptr;
}

void Edit::drawScrollBars(gfx::Dc& dc) {
  drawScrollBar(dc, vBar(), vTrack_ ? vTrack_->shownPressed() : ScrollPart::None);
  drawScrollBar(dc, hBar(), hTrack_ ? hTrack_->shownPressed() : ScrollPart::None);
  const gfx::Rect k = corner();
  if (!k.empty()) gfx::fillRect(dc, k, gfx::Brush(kBarFace));
}

// --- the procedure ---------------------------------------------------------------------------

LResult Edit::proc(Hwnd h, Msg m, WParam w, LParam l) {
  // State is rebuilt when the procedure first runs or serves a different window.
  if (!ready_ || hwnd_ != h) init(h);
  const auto sw = static_cast<std::int64_t>(w);
  switch (m) {
    case WM_CREATE: {
      const auto* p = reinterpret_cast<const CreateParams*>(l);
      // Initial text comes from the creation parameters; rows are rebuilt only when there is some.
      if (p && !p->text.empty()) {
        text_.assign(p->text);
        relayout();
      }
      // A single-line edit shorter than one line grows to a line's height.
      if (!multi_ && ws_.clientRect(h).height() < lineHeight())
        ws_.setWindowPos(h, 0, 0, 0, ws_.clientRect(h).width(), lineHeight(), SWP_NOMOVE | SWP_NOZORDER);
      return 0;
    }
    case WM_WINDOWPOSCHANGING: {
      // A single-line edit is never lower than one line of its font.
      auto* p = reinterpret_cast<WindowPos*>(l);
      // Moves made with SWP_NOSIZE leave the height alone.
      if (p && !multi_ && !(p->flags & SWP_NOSIZE) && p->cy < lineHeight()) p->cy = lineHeight();
      return 0;
    }
    case WM_SIZE:
      // A new size may change the wrap width and move the caret out of view.
      checkLayout();
      scrollToCaret();
      invalidate();
      return 0;
    case WM_PAINT:
      paint();
      return 0;
    case WM_ENABLE:
      invalidate();
      return 0;
    case WM_SETFOCUS:
      focused_ = true;
      restartCaret();
      invalidate();
      notify(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      caretOn_ = false;
      // Losing focus ends a drag and stops the caret blinking.
      dragging_ = false;
      ws_.killTimer(h, kCaretTimer);
      invalidate();
      notify(EN_KILLFOCUS);
      return 0;
    case WM_DESTROY:
      // An open menu closes with the window.
      if (menu_) closePopupMenu(ws_);
      return 0;
    case WM_SETFONT: {
      setFont(gfx::fromHandle<text::Font>(static_cast<gfx::Handle>(w)));
      relayout();
      if (!multi_) ws_.setWindowPos(h, 0, 0, 0, ws_.clientRect(h).width(), ws_.clientRect(h).height(),
                                    SWP_NOMOVE | SWP_NOZORDER);
      scrollToCaret();
      // A non-zero lParam asks for a repaint now.
      if (l) invalidate();
      return 0;
    }
    case WM_GETFONT:
      return fontHandle_;
    case WM_SETTEXT:
      // A null pointer sets empty text; the result is 1 either way.
      setText(l ? std::string_view(reinterpret_cast<const char*>(l)) : std::string_view());
      return 1;
    case WM_GETTEXT: {
      auto* buf = reinterpret_cast<char*>(l);
      if (!buf || w == 0) return 0;
      const std::string t = text_.text();
      // At most w - 1 bytes fit with the terminator, and the cut then backs off continuation bytes
      // so no character is split. Example: "abé" (61 62 C3 A9) into 4 bytes: 3 would end inside é,
      // so "ab" is copied.
      std::size_t n = std::min<std::size_t>(t.size(), w - 1);
      while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
      std::copy_n(t.data(), n, buf);
      buf[n] = '\0';
      return static_cast<LResult>(n);
    }
    case WM_GETTEXTLENGTH:
      // In UTF-8 bytes, which can be more than characters.
      return static_cast<LResult>(text_.byteSize());
    case WM_KEYDOWN:
      if (ws_.isEnabled(h)) keyDown(w);
      return 0;
    case WM_CHAR:
      if (ws_.isEnabled(h)) character(static_cast<char32_t>(w));
      return 0;
    case WM_LBUTTONDOWN: {
      checkLayout();
      {
        const gfx::Point p = pointFromParam(l);
        // A press on a bar scrolls; it moves neither the caret nor the focus.
        if (vTrack_->press(p) || hTrack_->press(p) || corner().contains(p)) return 0;
      }
      if (ws_.focus() != h) ws_.setFocus(h);
      // Shift extends from the existing anchor; dragging_ lets WM_MOUSEMOVE extend the selection
      // until the button is released.
      const bool shift = (w & MK_SHIFT) != 0;
      checkLayout();
      caret_ = snap(posFromPoint(pointFromParam(l)));
      if (!shift) anchor_ = caret_;
      wantX_ = -1;
      dragging_ = true;
      scrollToCaret();
      restartCaret();
      invalidate();
      return 0;
    }
    case WM_MOUSEMOVE:
      // A held bar takes the move; otherwise only a drag with the left button down moves the
      // caret.
      if (auto* bar = heldBar()) bar->move(pointFromParam(l));
      else if (dragging_ && (w & MK_LBUTTON)) mouseTo(pointFromParam(l));
      return 0;
    case WM_CAPTURECHANGED:
      // Capture moving to another window cancels a held bar.
      if (static_cast<Hwnd>(l) != h) {
        if (auto* bar = heldBar()) bar->cancel();
      }
      return 0;
    case WM_LBUTTONUP:
      if (auto* bar = heldBar()) {
        bar->release(pointFromParam(l));
        return 0;
      }
      dragging_ = false;
      ws_.killTimer(h, kDragTimer);
      return 0;
    case WM_LBUTTONDBLCLK: {
      checkLayout();
      {
        // Quick clicks on a bar are presses each (an arrow clicked twice scrolls twice).
        const gfx::Point at = pointFromParam(l);
        if (vTrack_->press(at) || hTrack_->press(at) || corner().contains(at)) return 0;
      }
      // Selects the run of blanks or non-blanks around the click within its line; a word takes its
      // trailing blanks. Example: "foo  bar" clicked at 1 selects 0..5, "foo  "; clicked at 3, the
      // two blanks 3..5.
      const std::size_t p = snap(posFromPoint(pointFromParam(l)));
      const std::size_t line = text_.lineFromChar(p);
      const std::size_t start = text_.lineStart(line);
      const std::u32string s = base::decodeUtf8(text_.line(line));
      std::size_t a = p - start, b = p - start;
      const bool blank = a < s.size() && isBlank(s[a]);
      while (a > 0 && isBlank(s[a - 1]) == blank) --a;
      while (b < s.size() && isBlank(s[b]) == blank) ++b;
      if (!blank) while (b < s.size() && isBlank(s[b])) ++b;  // a word takes its trailing blanks
      setSel(start + a, start + b);
      // A double click does not start a drag.
      dragging_ = false;
      return 0;
    }
    case WM_RBUTTONDOWN:
      if (ws_.focus() != h) ws_.setFocus(h);
      return 0;
    case WM_RBUTTONUP:
      // The menu opens at the pointer's screen position.
      ws_.sendMessage(h, WM_CONTEXTMENU, h, makePointParam(ws_.cursorPos().x, ws_.cursorPos().y));
      return 0;
    case WM_CONTEXTMENU:
      contextMenu(l);
      return 0;
    case WM_COPY:
      // Hidden text is never copied.
      if (caret_ != anchor_ && !hidden()) ws_.setClipboardText(text_.substr(selStart(), selEnd() - selStart()));
      return 0;
    case WM_CUT:
      if (caret_ == anchor_ || hidden() || readOnly()) return 0;
      ws_.setClipboardText(text_.substr(selStart(), selEnd() - selStart()));
      eraseRange(selStart(), selEnd());
      return 0;
    case WM_CLEAR:
      if (!readOnly()) eraseRange(selStart(), selEnd());
      return 0;
    case WM_PASTE: {
      const auto clip = ws_.clipboardText();
      if (!clip || readOnly()) return 0;
      std::string_view s = *clip;
      // A single line takes the text up to the first line break.
      if (!multi_) s = s.substr(0, std::min(s.find('\r'), s.find('\n')));
      // Pasted text is cut to the limit like typed text and forms its own undo step.
      insert(s, true, true, false);
      return 0;
    }
    case WM_UNDO:
    case EM_UNDO:
      // Refused in a read-only edit; 1 when something was undone.
      return !readOnly() && undo() ? 1 : 0;
    case EM_CANUNDO:
      return undo_.valid ? 1 : 0;
    case EM_EMPTYUNDOBUFFER:
      undo_ = {};
      return 0;
    case EM_GETSEL: {
      // Both ends go to the optional pointers and also come back in one value: start in the low 32
      // bits, end in the high 32.
      const auto a = static_cast<std::uint32_t>(selStart()), b = static_cast<std::uint32_t>(selEnd());
      if (w) *reinterpret_cast<std::uint32_t*>(w) = a;
      if (l) *reinterpret_cast<std::uint32_t*>(l) = b;
      return static_cast<LResult>(a) | (static_cast<LResult>(b) << 32);
    }
    case EM_SETSEL: {
      const auto sl = static_cast<std::int64_t>(l);
      // -1 as the start collapses the selection at the caret.
      if (sw == -1) {
        setSel(caret_, caret_);
        return 0;
      }
      const std::size_t len = text_.length();
      // A negative start becomes 0 and a negative end the text's length, and both clamp to the
      // text. The caret goes to the end value, so a start above the end selects backwards.
      // Example: 0, -1 selects all.
      const std::size_t a = sw < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(sw), len);
      const std::size_t b = sl < 0 ? len : std::min<std::size_t>(static_cast<std::size_t>(sl), len);
      setSel(a, b);
      return 0;
    }
    case EM_REPLACESEL: {
      const std::string_view s = l ? std::string_view(reinterpret_cast<const char*>(l)) : std::string_view();
      // Not refused when read-only, since it is not user input; non-zero w makes it undoable.
      insert(s, false, w != 0, false);
      return 0;
    }
    case EM_GETRECT:
      if (l) *reinterpret_cast<gfx::Rect*>(l) = formatRect();
      return 0;
    case EM_SETRECT:
      if (l) rect_ = *reinterpret_cast<const gfx::Rect*>(l);
      else rect_.reset();
      // A null lParam returns to the default rectangle; every row is rebuilt for the new width.
      relayout();
      scrollToCaret();
      invalidate();
      return 0;
    case EM_GETLINECOUNT:
      checkLayout();
      // Counts rows as shown, so a wrapped line counts once per row.
      return static_cast<LResult>(rowCount());
    case EM_LINEINDEX: {
      checkLayout();
      const std::size_t r = sw == -1 ? rowFromChar(caret_) : static_cast<std::size_t>(sw);
      // -1 asks for the caret's row; other negative rows and rows past the end give -1.
      if (sw < -1 || r >= rowCount()) return -1;
      return static_cast<LResult>(rowStart(r));
    }
    case EM_LINELENGTH: {
      checkLayout();
      // A negative value asks for the caret's row; the length excludes any CR LF.
      const std::size_t p = sw < 0 ? caret_ : std::min<std::size_t>(static_cast<std::size_t>(sw), text_.length());
      const std::size_t r = rowFromChar(p);
      return static_cast<LResult>(rowEnd(r) - rowStart(r));
    }
    case EM_LINEFROMCHAR: {
      checkLayout();
      // A negative value asks for the row of the selection start.
      const std::size_t p = sw < 0 ? selStart() : std::min<std::size_t>(static_cast<std::size_t>(sw), text_.length());
      return static_cast<LResult>(rowFromChar(p));
    }
    case EM_GETFIRSTVISIBLELINE:
      checkLayout();
      // For a single-line edit, the character position at the format rectangle's left edge instead
      // of a row.
      if (!multi_) return static_cast<LResult>(posFromPoint({formatRect().left, 0}));
      return static_cast<LResult>(firstRow_);
    case EM_LINESCROLL: {
      if (!multi_) return 0;
      // Sideways by characters times the average width, vertically by rows; each amount is clamped
      // first.
      const auto chars = static_cast<std::int64_t>(std::clamp<std::int64_t>(sw, -(1 << 20), 1 << 20));
      scrollX(static_cast<int>(chars) * std::max(1, font_->metrics().aveCharWidth));
      scrollRows(static_cast<std::ptrdiff_t>(std::clamp<std::int64_t>(l, -(1LL << 40), 1LL << 40)));
      return 1;
    }
    case EM_SCROLL:
    case WM_VSCROLL: {
      if (!multi_) return 0;
      const auto page = static_cast<std::ptrdiff_t>(visibleRows());
      // Kept so EM_SCROLL can report the rows actually moved, which scrollRows may clamp.
      const std::size_t before = firstRow_;
      switch (w & 0xFFFF) {
        case SB_LINEUP: scrollRows(-1); break;
        case SB_LINEDOWN: scrollRows(1); break;
        case SB_PAGEUP: scrollRows(-page); break;
        case SB_PAGEDOWN: scrollRows(page); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
          // The high word holds 16 bits; while the thumb is held the bar has
          // the whole position.
          const long long to = vTrack_->dragging() ? vTrack_->trackPos() : static_cast<long long>((w >> 16) & 0xFFFF);
          scrollRows(static_cast<std::ptrdiff_t>(to) - static_cast<std::ptrdiff_t>(firstRow_));
          break;
        }
        // Scrolling by the whole row count lands at the top or bottom because scrollRows clamps
        // it.
        case SB_TOP: scrollRows(-static_cast<std::ptrdiff_t>(rowCount())); break;
        case SB_BOTTOM: scrollRows(static_cast<std::ptrdiff_t>(rowCount())); break;
        default: break;
      }
      if (m == EM_SCROLL) return (LResult{1} << 32) | static_cast<LResult>(static_cast<std::ptrdiff_t>(firstRow_) - static_cast<std::ptrdiff_t>(before));
      return 0;
    }
    // Not limited to multi-line edits; scrollX does nothing while wrapping.
    case WM_HSCROLL: {
      const int ave = std::max(1, font_->metrics().aveCharWidth);
      switch (w & 0xFFFF) {
        case SB_LINELEFT: scrollX(-ave); break;
        case SB_LINERIGHT: scrollX(ave); break;
        case SB_PAGELEFT: scrollX(-formatRect().width()); break;
        case SB_PAGERIGHT: scrollX(formatRect().width()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
          const long long to = hTrack_->dragging() ? hTrack_->trackPos() : static_cast<long long>((w >> 16) & 0xFFFF);
          scrollX(static_cast<int>(std::clamp<long long>(to, 0, 1LL << 30)) - xOff_);
          break;
        }
        default: break;
      }
      return 0;
    }
    case EM_SCROLLCARET:
      scrollToCaret();
      invalidate();
      return 1;
    case EM_GETMODIFY:
      return modified_ ? 1 : 0;
    case EM_SETMODIFY:
      modified_ = w != 0;
      return 0;
    case EM_LIMITTEXT:
      if (sw < 0) return 0;  // refused, so the caller can report it
      // 0 or anything above kNoLimit means no limit. The limit is applied only when inserting, so
      // existing text is not cut.
      limit_ = sw == 0 || static_cast<std::size_t>(sw) > kNoLimit ? kNoLimit : static_cast<std::size_t>(sw);
      return 1;
    case EM_GETLIMITTEXT:
      return static_cast<LResult>(limit_);
    case EM_SETREADONLY:
      ws_.setStyle(h, w ? (style() | ES_READONLY) : (style() & ~ES_READONLY));
      invalidate();
      return 1;
    case EM_SETPASSWORDCHAR:
      if (multi_) return 0;
      // Values beyond the Unicode range or in the surrogate range become U+FFFD; 0 turns hiding
      // off and clears ES_PASSWORD.
      password_ = w > 0x10FFFF || (w >= 0xD800 && w <= 0xDFFF) ? char32_t{0xFFFD} : static_cast<char32_t>(w);
      ws_.setStyle(h, password_ ? (style() | ES_PASSWORD) : (style() & ~ES_PASSWORD));
      scrollToCaret();
      invalidate();
      return 1;
    case EM_GETPASSWORDCHAR:
      return password_;
    case EM_POSFROMCHAR: {
      checkLayout();
      // Negative positions become 0; a position inside a CR LF maps to the pair's start.
      const gfx::Point p = pointFromPos(snap(static_cast<std::size_t>(std::max<std::int64_t>(sw, 0))));
      return makePointParam(p.x, p.y);
    }
    case EM_CHARFROMPOS: {
      checkLayout();
      const std::size_t p = snap(posFromPoint(pointFromParam(l)));
      // The character in the low 32 bits, its row in the high 32.
      return static_cast<LResult>(p) | (static_cast<LResult>(rowFromChar(p)) << 32);
    }
    case EM_SETCOLORS:
      // Only the low 24 bits are kept: wParam is the text colour, lParam the background.
      textColor_ = static_cast<gfx::Rgb>(w & 0xFFFFFF);
      backColor_ = static_cast<gfx::Rgb>(l & 0xFFFFFF);
      invalidate();
      return 1;
    case EM_SETIMEMODE:
      imeMode_ = static_cast<int>(w & 0xFFFF);
      return 1;
    case EM_GETIMEMODE:
      return imeMode_;
    case EM_SETSELECTALLKEY:
      selectAllKey_ = w != 0;
      return 1;
    case EM_SETNOTIFYWINDOW:
      notifyTo_ = static_cast<Hwnd>(w);
      return 1;
    case EM_GETLASTCHANGE:
      if (auto* c = reinterpret_cast<EditChange*>(l)) *c = lastChange_;
      return static_cast<LResult>(lastChange_.serial);
    case EM_GETRANGETEXT: {
      auto* r = reinterpret_cast<EditRangeText*>(l);
      if (!r || !r->text) return 0;
      // The range is clamped to the text and ordered; the result is the number of bytes copied.
      const std::size_t to = std::min<std::uint64_t>(r->to, text_.length());
      const std::size_t from = std::min<std::uint64_t>(r->from, to);
      *r->text = text_.substr(from, to - from);
      return static_cast<LResult>(r->text->size());
    }
    default:
      return ws_.defWindowProc(h, m, w, l);
  }
}

}  // namespace

WndProc makeEditProc(WindowSystem& ws) {
  // The returned procedure owns the edit; once every copy of it is destroyed, the weak pointers in
  // timers and menus expire.
  auto edit = std::make_shared<Edit>(ws);
  return [edit](Hwnd h, Msg m, WParam w, LParam l) { return edit->proc(h, m, w, l); };
}

}  // namespace win
