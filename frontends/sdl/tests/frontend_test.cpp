// The loop on SDL's dummy video driver: synthetic SDL events in, window-system
// input, raised events and presented pixels out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "foundation/class_builder.h"
#include "gfx/draw.h"
#include "host/control_site.h"
#include "host/form.h"
#include "sdlfront/run_windows.h"

namespace {

// Distinct colours, so one pixel read tells the probe's state (idle or held) or shows that the
// hand-made tool window was presented.
constexpr gfx::Rgb kIdle = 0x336699, kPressed = 0xCC3300, kTip = 0x10E020;

// A control that shows whether it is pressed and reports what reaches it.
class Probe final : public foundation::Control {
 public:
  // Dispatch ids run from 1 in declaration order; info() binds each one to its event name and
  // by-reference arguments.
  enum : foundation::DispId { EvDown = 1, EvUp, EvClick, EvDbl, EvKeyDown, EvKeyPress };
  static const foundation::ClassInfo& info() {
    using foundation::byRef;
    using foundation::VarType;
    // A function-local static is built once and shared by every Probe; the fixture registers this
    // same ClassInfo with the registry.
    static const foundation::ClassInfo ci =
        foundation::ClassBuilder<Probe>("ProbeLib", "Probe")
            .event("MouseDown", EvDown, {byRef("Button", VarType::I2)})
            .event("MouseUp", EvUp, {byRef("Button", VarType::I2)})
            .event("Click", EvClick)
            .event("DblClick", EvDbl)
            .event("KeyDown", EvKeyDown, {byRef("KeyCode", VarType::I2)})
            .event("KeyPress", EvKeyPress, {byRef("KeyAscii", VarType::I2)})
            .build();
    return ci;
  }
  const foundation::ClassInfo& classInfo() const override { return info(); }

  void onShow() override { paint(); }
  void onPaint() override { paint(); }
  // The repaint in kPressed comes before the event is raised, so a readBack after the step shows
  // the pressed colour. Only the button is passed on, which gives log lines such as MouseDown(1).
  void onMouseDown(std::int16_t button, std::int16_t, float, float) override {
    colour_ = kPressed;
    paint();
    raise(EvDown, button);
  }
  void onMouseUp(std::int16_t button, std::int16_t, float, float) override {
    colour_ = kIdle;
    paint();
    raise(EvUp, button);
  }
  void onClick() override { raise(EvClick); }
  void onDblClick() override { raise(EvDbl); }
  void onKeyDown(std::int16_t& keyCode, std::int16_t) override { raise(EvKeyDown, keyCode); }
  void onKeyPress(std::int16_t& keyAscii) override { raise(EvKeyPress, keyAscii); }

 private:
  // Fills the whole surface, with its scale size truncated to int, in the current colour.
  void paint() {
    foundation::Surface& s = site().surface();
    gfx::Brush brush(colour_);
    gfx::fillRect(
        s.dc(), {0, 0, static_cast<int>(s.scaleWidth()), static_cast<int>(s.scaleHeight())}, brush);
  }
  gfx::Rgb colour_ = kIdle;
};

class Frontend : public testing::Test {
 protected:
  // The dummy video driver is chosen before any SDL window is opened, so the tests run without a
  // display; overwrite is set to 1.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  // Every test starts from a form at screen (50,40) with a 200×100 client and one probe "p1" at
  // client (10,20), size 60×30. Time is whatever clockMs holds, so tests advance it by hand.
  Frontend() {
    registry.add(Probe::info());
    host::FormOptions fo;
    fo.clientSize = {200, 100};
    fo.position = {50, 40};
    fo.caption = "Probe form";
    form = std::make_unique<host::Form>(ws, registry, fo);
    probe = &form->create("p1", "ProbeLib.Probe", gfx::Rect::xywh(10, 20, 60, 30));
    // CTest runs the cases side by side: one log file each.
    logPath = testing::TempDir() + "sdl_frontend_" +
              testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
              std::to_string(getpid()) + ".log";
    // A stale file from an earlier run would make newLog return old lines.
    std::remove(logPath.c_str());
    options.logTo = logPath;
    // Captures `this`, so the clock reads the fixture's current clockMs on every call.
    options.clock = [this] { return clockMs; };
    options.realToday = false;
  }

  // The frontend goes first so it has stopped writing the log before the file is removed.
  ~Frontend() override {
    frontend.reset();
    std::remove(logPath.c_str());
  }

  // Call this only after changing `options`, since the frontend takes them when it is built.
  // formId is the SDL window that mirrors the form.
  void open() {
    frontend = std::make_unique<sdlfront::WindowFrontend>(*form, options);
    ASSERT_TRUE(frontend->ok()) << frontend->error();
    formId = frontend->sdlWindowId(form->hwnd());
    ASSERT_NE(formId, 0u);
  }

  // SDL_PushEvent returns 1 when the event was queued. Nothing is handled until step(), so tests
  // can queue a whole sequence first.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void motion(std::uint32_t id, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  // `clicks` is SDL's click count for the press; 2 marks the second press of a double click.
  void button(bool down, int x, int y, std::uint8_t clicks = 1,
              std::uint8_t which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = formId;
    e.button.button = which;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void key(bool down, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = formId;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    push(e);
  }
  // SDL_strlcpy truncates to SDL's fixed text buffer and always terminates it.
  void text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = formId;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    push(e);
  }
  void windowEvent(std::uint32_t id, SDL_WindowEventID what, int d1 = 0, int d2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = static_cast<Uint8>(what);
    e.window.data1 = d1;
    e.window.data2 = d2;
    push(e);
  }
  // One pass of the frontend loop, called with 0; it handles the events pushed since the last
  // step.
  void step() { frontend->step(0); }

  // The log lines written since the last call.
  std::vector<std::string> newLog() {
    std::ifstream in(logPath);
    std::vector<std::string> lines;
    std::string line;
    int n = 0;
    while (std::getline(in, line))
      if (n++ >= consumed) lines.push_back(line);
    consumed = n;
    return lines;
  }

  // Members are destroyed in reverse order, so `frontend` goes before `form` and `form` before
  // `ws` and `registry`, which it refers to.
  win::WindowSystem ws;
  host::Registry registry;
  std::unique_ptr<host::Form> form;
  host::ControlSite* probe = nullptr;
  std::string logPath;
  sdlfront::Options options;
  std::uint64_t clockMs = 1000;
  std::unique_ptr<sdlfront::WindowFrontend> frontend;
  // Stays 0 until open() has found the form's SDL window.
  std::uint32_t formId = 0;
  int consumed = 0;
};

using Lines = std::vector<std::string>;

TEST_F(Frontend, TheFormWindowShowsItsComposition) {
  open();
  SDL_Window* w = SDL_GetWindowFromID(formId);
  ASSERT_TRUE(w);
  EXPECT_STREQ(SDL_GetWindowTitle(w), "Probe form");
  EXPECT_FALSE(SDL_GetWindowFlags(w) & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_UTILITY));
  EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
  int width = 0, height = 0;
  SDL_GetWindowSize(w, &width, &height);
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 100);

  // Compared pixel by pixel, the presented image must equal the form's own composition; (10,20) is
  // the probe's top-left corner.
  const gfx::BitmapPtr shown = frontend->readBack(form->hwnd());
  const gfx::BitmapPtr composed = form->compose();
  ASSERT_TRUE(shown && composed);
  ASSERT_EQ(shown->size(), composed->size());
  for (int y = 0; y < shown->height(); ++y)
    for (int x = 0; x < shown->width(); ++x)
      ASSERT_EQ(shown->pixel(x, y), composed->pixel(x, y)) << x << "," << y;
  EXPECT_EQ(shown->pixel(10, 20), kIdle);
  // Shown and active: the first control in the tab order has the focus.
  EXPECT_EQ(ws.focus(), probe->hwnd());
}

TEST_F(Frontend, MouseInputLandsAtTheScreenPointAndRepaints) {
  open();
  motion(formId, 15, 25);
  step();
  EXPECT_EQ(ws.cursorPos(), (gfx::Point{65, 65}));  // the form's origin (50, 40) plus the point
  EXPECT_EQ(ws.windowFromPoint(ws.cursorPos()), probe->hwnd());

  button(true, 15, 25);
  step();
  EXPECT_EQ(frontend->readBack(form->hwnd())->pixel(15, 25), kPressed);
  button(false, 15, 25);
  step();
  EXPECT_EQ(frontend->readBack(form->hwnd())->pixel(15, 25), kIdle);
  // One press and release over the probe gives MouseDown, MouseUp and Click, in that order.
  EXPECT_EQ(newLog(), (Lines{"event p1.MouseDown(1)", "event p1.MouseUp(1)", "event p1.Click"}));

  // The second press of a pair is the double click, the third a plain press.
  button(true, 15, 25, 2);
  // All four button events are queued and handled by the single step below.
  button(false, 15, 25, 2);
  button(true, 15, 25, 3, SDL_BUTTON_RIGHT);
  button(false, 15, 25, 3, SDL_BUTTON_RIGHT);
  step();
  const Lines lines = newLog();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "event p1.DblClick"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "event p1.MouseDown(2)"), lines.end());
  // The clicks=2 left press gives DblClick and no MouseDown(1), while the clicks=3 right press
  // gives MouseDown(2).
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "event p1.MouseDown(1)"), 0);

  // A press somewhere else first moves the pointer there.
  button(true, 150, 80);
  // The point (150,80) plus the form origin (50,40) is (200,120). That is outside the probe's
  // client rect (10..69, 20..49), so no control event is logged.
  button(false, 150, 80);
  step();
  EXPECT_EQ(ws.cursorPos(), (gfx::Point{200, 120}));
  EXPECT_EQ(newLog(), Lines{});

  // Leaving every window: the window system sees the pointer over none of ours.
  windowEvent(formId, SDL_WINDOWEVENT_LEAVE);
  // After SDL's leave event the cursor position maps to no window.
  step();
  EXPECT_EQ(ws.windowFromPoint(ws.cursorPos()), 0u);
}

TEST_F(Frontend, KeysAndTextGiveEachCharacterOnce) {
  open();
  // The focus is set and settled by a step, and newLog drops everything logged so far, so only the
  // key lines below are counted.
  probe->setFocus();
  step();
  newLog();
  key(true, SDLK_a);
  text("a");
  key(false, SDLK_a);
  key(true, SDLK_RETURN);
  key(false, SDLK_RETURN);
  text("中");
  key(true, SDLK_LCTRL, KMOD_LCTRL);
  key(true, SDLK_v, KMOD_LCTRL);
  key(false, SDLK_v, KMOD_LCTRL);
  key(false, SDLK_LCTRL);
  step();
  const Lines lines = newLog();
  auto has = [&](const std::string& l) { return std::count(lines.begin(), lines.end(), l); };
  EXPECT_EQ(has("event p1.KeyDown(65)"), 1);
  EXPECT_EQ(has("event p1.KeyPress(97)"), 1);  // from the text input only
  EXPECT_EQ(has("event p1.KeyDown(13)"), 1);
  EXPECT_EQ(has("event p1.KeyPress(13)"), 1);     // from the key, SDL sends no text for it
  EXPECT_EQ(has("event p1.KeyPress(20013)"), 1);  // 中
  EXPECT_EQ(has("event p1.KeyDown(17)"), 1);
  EXPECT_EQ(has("event p1.KeyPress(22)"), 1);  // Ctrl+V
  auto presses = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("event p1.KeyPress(", 0) == 0;
  });
  // The four presses are the text "a", Enter, 中 (code point 20013) and Ctrl+V (22). The key-down
  // of 'a' gives KeyDown(65) but no second character.
  EXPECT_EQ(presses, 4) << testing::PrintToString(lines);
}

TEST_F(Frontend, KeysHeldWhenTheWindowLosesTheKeyboardAreReleased) {
  open();
  key(true, SDLK_LSHIFT, KMOD_LSHIFT);
  step();
  // The high bit of asyncKeyState marks the key as held.
  EXPECT_TRUE(ws.asyncKeyState(win::VK_SHIFT) & 0x8000);
  windowEvent(formId, SDL_WINDOWEVENT_FOCUS_LOST);
  step();
  EXPECT_FALSE(ws.asyncKeyState(win::VK_SHIFT) & 0x8000);
}

TEST_F(Frontend, TheRealClockDrivesTimers) {
  open();
  int ticks = 0;
  // The timer has a 100 ms period.
  ws.setTimer(probe->hwnd(), 7, 100, [&](win::Hwnd, std::uint32_t) { ++ticks; });
  const std::uint64_t before = ws.now();
  // After 250 ms the timer fires at 100 and 200, giving 2 ticks; at 299 ms it is still 2, and the
  // third tick comes at exactly 300.
  clockMs += 250;
  frontend->step(0);
  EXPECT_EQ(ws.now(), before + 250);
  EXPECT_EQ(ticks, 2);
  clockMs += 49;
  frontend->step(0);
  EXPECT_EQ(ticks, 2);
  clockMs += 1;
  frontend->step(0);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Frontend, OtherTopLevelWindowsGetToolWindowsOfTheirOwn) {
  open();
  win::CreateParams p;
  p.className = "VBBubble";
  // Without WS_VISIBLE the SDL window starts hidden; topmost and tool-window map to always-on-top,
  // utility, borderless and skip-taskbar.
  p.style = win::WS_POPUP;  // hidden until shown
  p.exStyle = win::WS_EX_TOPMOST | win::WS_EX_TOOLWINDOW;
  p.owner = form->hwnd();
  p.rect = gfx::Rect::xywh(300, 200, 50, 20);
  const win::Hwnd tip = ws.create(p);
  ws.surface(tip)->fill(kTip);
  // This step finds the new top-level window and opens an SDL window for it.
  step();
  const std::uint32_t id = frontend->sdlWindowId(tip);
  ASSERT_NE(id, 0u);
  SDL_Window* w = SDL_GetWindowFromID(id);
  ASSERT_TRUE(w);
  const Uint32 flags = SDL_GetWindowFlags(w);
  EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(flags & SDL_WINDOW_UTILITY);
  EXPECT_TRUE(flags & SDL_WINDOW_SKIP_TASKBAR);
  EXPECT_TRUE(flags & SDL_WINDOW_ALWAYS_ON_TOP);
  EXPECT_TRUE(flags & SDL_WINDOW_HIDDEN);

  ws.show(tip, true);
  step();
  EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
  ASSERT_TRUE(frontend->presented(tip));
  EXPECT_EQ(frontend->presented(tip)->pixel(49, 19), kTip);

  motion(id, 3, 4);
  step();
  // The point is relative to the tip's SDL window: (300+3, 200+4).
  EXPECT_EQ(ws.cursorPos(), (gfx::Point{303, 204}));

  ws.destroy(tip);
  step();
  // Once the window is destroyed, the next step drops its SDL window and its id mapping.
  EXPECT_EQ(frontend->sdlWindowId(tip), 0u);
  EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
}

TEST_F(Frontend, TheHostsTooltipWindowShowsAsAToolWindow) {
  // ToolTipText is set before open(), so the tooltip window is created during the loop.
  foundation::letProperty(*probe->extenderObject(), "ToolTipText",
                          foundation::Variant("Hello tip"));
  open();
  motion(formId, 15, 25);
  step();
  for (int i = 0; i < 12; ++i) {  // the pointer rests for 600 ms
    clockMs += 50;
    step();
  }
  win::Hwnd tip = 0;
  // The tooltip window is taken as the only mirrored window other than the form.
  for (win::Hwnd h : frontend->mirrored())
    if (h != form->hwnd()) tip = h;
  ASSERT_NE(tip, 0u);
  EXPECT_EQ(ws.className(tip), "VBBubbleRT6");
  EXPECT_EQ(ws.text(tip), "Hello tip");
  SDL_Window* w = SDL_GetWindowFromID(frontend->sdlWindowId(tip));
  ASSERT_TRUE(w);
  EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
  EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_BORDERLESS);
  int x = 0, y = 0;
  SDL_GetWindowPosition(w, &x, &y);
  // The SDL window sits at the top-left of the tooltip's window-system rect.
  EXPECT_EQ(gfx::Rect::xywh(x, y, ws.windowRect(tip).width(), ws.windowRect(tip).height()),
            ws.windowRect(tip));

  // A press hides it.
  button(true, 15, 25);
  button(false, 15, 25);
  step();
  EXPECT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
}

TEST_F(Frontend, MovingTheFormWindowMovesTheFormAndClosingEndsTheLoop) {
  open();
  // data1 and data2 carry the new screen position; the form keeps its 200×100 size.
  windowEvent(formId, SDL_WINDOWEVENT_MOVED, 70, 80);
  step();
  EXPECT_EQ(ws.windowRect(form->hwnd()), gfx::Rect::xywh(70, 80, 200, 100));
  EXPECT_FALSE(frontend->done());
  windowEvent(formId, SDL_WINDOWEVENT_CLOSE);
  step();
  EXPECT_TRUE(frontend->done());
}

TEST_F(Frontend, MessageBoxesAreAnsweredAndLogged) {
  open();
  // The box is answered IDOK without a user and logged as its style flags in decimal, then the
  // quoted text.
  EXPECT_EQ(ws.messageBox(form->hwnd(), "非法的边框值!", "", win::MB_ICONERROR), win::IDOK);
  EXPECT_EQ(newLog(), (Lines{"msgbox 16 \"非法的边框值!\""}));
}

TEST_F(Frontend, QuitsAfterTheGivenTime) {
  // Must be set before open(). The clock starts at 1000, so the loop ends at 1500 and not at 1499.
  options.quitAfterMs = 500;
  open();
  clockMs += 499;
  step();
  EXPECT_FALSE(frontend->done());
  clockMs += 1;
  step();
  EXPECT_TRUE(frontend->done());
}

TEST_F(Frontend, TheFormsOwnListenerStillHearsEventsAndGetsItsPlaceBack) {
  int heard = 0;
  host::FormListener mine;
  mine.event = [&](host::ControlSite&, const foundation::EventInfo&,
                   std::span<foundation::Variant>) { ++heard; };
  // This listener is installed before open(). The frontend's logging still forwards events to it,
  // and it must be back in place after the frontend is gone.
  form->setListener(mine);
  open();
  motion(formId, 15, 25);
  button(true, 15, 25);
  button(false, 15, 25);
  step();
  EXPECT_EQ(heard, 3);  // MouseDown, MouseUp, Click
  EXPECT_EQ(newLog().size(), 3u);
  frontend.reset();
  // The cursor still rests over the probe from the motion above, so input fed straight to the
  // window system reaches p1. That gives three more events heard and no log lines.
  ws.inputMouseButton(win::VK_LBUTTON, true);
  ws.inputMouseButton(win::VK_LBUTTON, false);
  ws.processPending();
  EXPECT_EQ(heard, 6);
  EXPECT_EQ(newLog().size(), 0u);
}

}  // namespace
