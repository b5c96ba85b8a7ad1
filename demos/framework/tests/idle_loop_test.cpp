// A shown window that has nothing to do must not wake: the loop sleeps until
// input or the next due timer. These count the loop's rounds, never time them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "host/form.h"
#include "host/stock_controls.h"
#include "sdlfront/run_windows.h"

namespace {

class IdleLoop : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  IdleLoop() {
    host::registerStockControls(registry);
    host::FormOptions fo;
    fo.clientSize = {160, 90};
    fo.caption = "Idle";
    form = std::make_unique<host::Form>(ws, registry, fo);
    form->create("lab", "VB.Label", gfx::Rect::xywh(8, 8, 80, 16));
  }

  // Opens the window and lets it settle (the window events of opening).
  void open() {
    frontend = std::make_unique<sdlfront::WindowFrontend>(*form, sdlfront::Options{});
    ASSERT_TRUE(frontend->ok()) << frontend->error();
    for (int i = 0; i < 20 && SDL_PollEvent(nullptr); ++i) frontend->step(0);
    // The tip watch looks once where the pointer is, then sleeps.
    for (int i = 0; i < 10 && ws.nextDue(); ++i) frontend->step(sdlfront::kWaitForever);
    ASSERT_FALSE(ws.nextDue()) << "a timer stays due on an idle window";
  }

  // Rounds of the loop until it is done.
  int runCounting() {
    int rounds = 0;
    while (!frontend->done()) {
      frontend->step(sdlfront::kWaitForever);
      ++rounds;
    }
    return rounds;
  }

  static void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

  win::WindowSystem ws;
  host::Registry registry;
  std::unique_ptr<host::Form> form;
  std::unique_ptr<sdlfront::WindowFrontend> frontend;
};

TEST_F(IdleLoop, WakesOnlyForInput) {
  open();
  // Another thread gives the only input there is, a quit, after a while longer
  // than any polling period would be; the loop must not have woken before it.
  std::thread quitter([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    pushQuit();
  });
  const int rounds = runCounting();
  quitter.join();
  EXPECT_EQ(rounds, 1);
}

TEST_F(IdleLoop, WakesOncePerDueTimer) {
  open();
  int ticks = 0;
  ws.setTimer(form->hwnd(), 77, 40, [&](win::Hwnd h, std::uint32_t id) {
    if (++ticks == 4) {
      ws.killTimer(h, id);
      pushQuit();
    }
  });
  const int rounds = runCounting();
  EXPECT_EQ(ticks, 4);
  // Four rounds for the ticks, one for the quit; none in between.
  EXPECT_EQ(rounds, 5);
}

}  // namespace
