#pragma once
// The classic scroll bar, for anything that shows one: the edit window's bars
// and the stock scroll-bar controls. Geometry from the values, the part under
// a point, the thumb drag's mapping back to a value, the drawing (raised or
// pressed arrows) and a tracker that turns a press into scroll requests:
// once at the press, then repeated on the window system's clock while the
// button is held, and the thumb following the pointer.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>

#include "gfx/dc.h"
#include "gfx/geometry.h"
#include "win/window_system.h"

namespace win {

inline constexpr int kScrollBarSize = 17;       // thickness, arrow boxes and the square thumb
inline constexpr int kScrollMinThumb = 8;       // a proportional thumb is never shorter
inline constexpr std::uint32_t kScrollFirstRepeatMs = 400;  // held: the first repeat ...
inline constexpr std::uint32_t kScrollRepeatMs = 50;        // ... and every one after it

// Scroll requests: the SB_ codes in base/window_messages.h.

// The values a bar shows: positions from min to max (the value at the far
// end), and the page, the amount in view (0: a square thumb, as a stock
// scroll bar has).
struct ScrollValues {
  long long min = 0, max = 0, page = 0, pos = 0;
};

enum class ScrollPart { None, LineDec, PageDec, Thumb, PageInc, LineInc };

struct ScrollGeometry {
  bool vertical = true;
  ScrollValues values;
  gfx::Rect bar, dec, inc, track, thumb;  // thumb empty when the range is empty or there is no room
};

ScrollGeometry scrollGeometry(const gfx::Rect& bar, bool vertical, const ScrollValues& v);
ScrollPart scrollHitTest(const ScrollGeometry& g, gfx::Point p);
// The value for a thumb whose leading edge lies at `thumbStart` (x or y).
long long scrollPosFromThumb(const ScrollGeometry& g, int thumbStart);
// Draws the bar in the classic colours; `pressed` is the part held down
// under the pointer (arrows look pressed; the held track darkens).
void drawScrollBar(gfx::Dc& dc, const ScrollGeometry& g, ScrollPart pressed = ScrollPart::None);

// Drives one bar through a press, pointer moves and the release. The owner
// passes pointer positions in the coordinates of the geometry; requests go
// back through `request` (an SB_ code, and the thumb's value for
// SB_THUMBTRACK and SB_THUMBPOSITION), after which the tracker asks for the
// geometry again, so a held track stops when the thumb reaches the pointer.
class ScrollBarTracker {
 public:
  struct Hooks {
    std::function<ScrollGeometry()> geometry;
    std::function<void(WParam code, long long pos)> request;
    std::function<void()> redraw;
  };
  // `onTimer` must call tick(); the owner builds it so that it never outlives
  // the tracker's owner.
  ScrollBarTracker(WindowSystem& ws, Hwnd hwnd, std::uint32_t timerId, Hooks hooks, TimerProc onTimer);

  bool press(gfx::Point p);  // false (and nothing done) when p is not on the bar
  void move(gfx::Point p);
  void release(gfx::Point p);
  void cancel();  // the capture went elsewhere: end without a final request
  void tick();

  bool active() const { return part_ != ScrollPart::None; }
  bool dragging() const { return part_ == ScrollPart::Thumb; }
  long long trackPos() const { return trackPos_; }  // the thumb's value while dragging
  ScrollPart shownPressed() const;                  // what looks pressed now

 private:
  void step();
  void stop();
  WindowSystem& ws_;
  Hwnd hwnd_;
  std::uint32_t timerId_;
  Hooks hooks_;
  TimerProc onTimer_;
  ScrollPart part_ = ScrollPart::None;
  gfx::Point pointer_{};
  int grab_ = 0;  // pointer minus the thumb's leading edge at the press
  long long trackPos_ = 0;
  bool repeating_ = false;
};

}  // namespace win

#pragma GCC visibility pop
