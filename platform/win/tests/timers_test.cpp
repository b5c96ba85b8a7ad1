/*
 * Tests the WindowSystem's simulated clock and timers. advance moves the clock and fires due
 * timers in time order, calling the callback or sending WM_TIMER when there is none. setTimer
 * re-arms a timer from the current time, while killTimer and destroy remove timers. nextDue
 * reports the next firing. Limits on re-entrant ticks and on huge advances keep advance finite,
 * and today follows the clock as a day number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "desk.h"

namespace win {
namespace {

using test::Desk;
using V = std::vector<std::string>;

class Timers : public ::testing::Test {
 protected:
  // A callback that writes "name@time".
  TimerProc tick(const std::string& name) {
    return [this, name](Hwnd, std::uint32_t) { ticks.push_back(name + "@" + std::to_string(d.ws.now())); };
  }
  Desk d;
  // Members initialize in declaration order, so d exists before w is made.
  Hwnd w = d.make("w", 0, gfx::Rect::xywh(0, 0, 10, 10));
  V ticks;
};

TEST_F(Timers, DueTimersFireInTimeOrderTiesInCreationOrder) {
  d.ws.setTimer(w, 1, 30, tick("a"));
  d.ws.setTimer(w, 2, 50, tick("b"));
  d.ws.advance(149);
  // At 150 both timers are due, and a, created first, fires before b.
  EXPECT_EQ(ticks, (V{"a@30", "b@50", "a@60", "a@90", "b@100", "a@120"}));
  EXPECT_EQ(d.ws.now(), 149u);
  EXPECT_EQ(d.ws.nextDue(), 150u);
  d.ws.advance(1);
  EXPECT_EQ(ticks.back(), "b@150");
  EXPECT_EQ(ticks[ticks.size() - 2], "a@150");
}

TEST_F(Timers, AdvanceOfZeroAndTheShortestInterval) {
  d.ws.setTimer(w, 1, 0, tick("a"));  // raised to 10 ms
  d.ws.advance(0);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(d.ws.now(), 0u);
  d.ws.advance(25);
  // The zero interval becomes 10 ms, so 25 ms hold ticks at 10 and 20.
  EXPECT_EQ(ticks, (V{"a@10", "a@20"}));
}

TEST_F(Timers, ReArmedInsideItsTickRestartsFromNowWithTheNewInterval) {
  int n = 0;
  d.ws.setTimer(w, 1, 500, [&](Hwnd h, std::uint32_t id) {
    ticks.push_back("t@" + std::to_string(d.ws.now()));
    if (++n == 1) d.ws.setTimer(h, id, 100, [&](Hwnd, std::uint32_t) {
      ticks.push_back("r@" + std::to_string(d.ws.now()));
    });
  });
  d.ws.advance(750);
  // Re-armed at 500 with 100 ms, the timer fires at 600 and 700 within 750.
  EXPECT_EQ(ticks, (V{"t@500", "r@600", "r@700"}));
  // Re-armed from outside a tick: from that moment.
  d.ws.setTimer(w, 1, 40, tick("x"));
  d.ws.advance(100);
  // Set at 750 with 40 ms, it fires at 790 and 830 before 850.
  EXPECT_EQ(ticks.back(), "x@830");
}

TEST_F(Timers, KilledInsideATickDoNotFireAgain) {
  d.ws.setTimer(w, 1, 100, [&](Hwnd h, std::uint32_t id) {
    ticks.push_back("self@" + std::to_string(d.ws.now()));
    EXPECT_TRUE(d.ws.killTimer(h, id));
    // Killing the other timer due at the same moment keeps it from firing.
    EXPECT_TRUE(d.ws.killTimer(h, 2));  // due at the same moment, not fired yet
  });
  d.ws.setTimer(w, 2, 100, tick("other"));
  d.ws.advance(1000);
  EXPECT_EQ(ticks, V{"self@100"});
  EXPECT_FALSE(d.ws.hasTimer(w, 1));
  EXPECT_FALSE(d.ws.killTimer(w, 1));
  // With no timers left, nextDue is empty.
  EXPECT_EQ(d.ws.nextDue(), std::nullopt);
}

TEST_F(Timers, WithoutACallbackTheWindowGetsWmTimer) {
  d.ws.setTimer(w, 7, 30);
  d.ws.setTimer(0xBAD, 1, 30);  // no such window: refused
  EXPECT_FALSE(d.ws.hasTimer(0xBAD, 1));
  d.ws.advance(60);
  // A 30 ms timer over 60 ms sends two WM_TIMER messages carrying id 7.
  EXPECT_EQ(d.take(), (V{"w WM_TIMER 7", "w WM_TIMER 7"}));
  d.ws.destroy(w);
  EXPECT_FALSE(d.ws.hasTimer(w, 7));
}

TEST_F(Timers, ATimerThatReArmsForeverCannotHangAnAdvance) {
  int n = 0;
  TimerProc again;
  again = [&](Hwnd h, std::uint32_t id) {
    ++n;
    d.ws.setTimer(h, id, 1, again);
    d.ws.advance(1000);  // a tick cannot move the clock
  };
  d.ws.setTimer(w, 1, 1, again);
  d.ws.advance(1000);
  // The 1 ms interval is raised to 10, so 1000 ms give 100 ticks, and the nested advance does not
  // move the clock.
  EXPECT_EQ(n, 100);
  EXPECT_EQ(d.ws.now(), 1000u);
}

TEST_F(Timers, AHugeAdvanceMergesMissedTicksAndTheClockEnds) {
  long n = 0;
  std::uint64_t lastTick = 0;
  d.ws.setTimer(w, 1, 10, [&](Hwnd, std::uint32_t) {
    ++n;
    lastTick = d.ws.now();
  });
  d.ws.advance(20'000'005);  // two million ticks due: a million, then one merged
  // Two million ticks are due. The first million fire one by one, and the rest merge into one tick
  // at the end time. The next tick is due 10 ms later.
  EXPECT_EQ(n, 1'000'001);
  EXPECT_EQ(lastTick, 20'000'005u);  // the merged tick sees the end of the wait
  EXPECT_EQ(d.ws.nextDue(), 20'000'015u);
  d.ws.advance(std::numeric_limits<std::uint64_t>::max());
  const std::uint64_t end = d.ws.now();
  d.ws.advance(std::numeric_limits<std::uint64_t>::max());
  // A maximal advance stops the clock at a fixed end, and a second maximal advance leaves it
  // there.
  EXPECT_EQ(d.ws.now(), end);
  EXPECT_GT(*d.ws.nextDue(), end);
}

TEST_F(Timers, TodayFollowsTheClock) {
  EXPECT_EQ(d.ws.today(), 46366.0);  // 2026-12-10
  // One day is 86,400,000 ms, so the whole day number changes only at the boundary.
  d.ws.advance(86'400'000 - 1);
  EXPECT_EQ(d.ws.today(), 46366.0);
  d.ws.advance(1);
  EXPECT_EQ(d.ws.today(), 46367.0);
  d.ws.setToday(45000.75);  // 18:00
  d.ws.advance(6 * 3'600'000);
  // 45000.75 plus a quarter day is exactly 45001.0.
  EXPECT_EQ(d.ws.today(), 45001.0);
  EXPECT_DOUBLE_EQ(d.ws.nowDate(), 45001.0);
  d.ws.setToday(std::numeric_limits<double>::quiet_NaN());  // ignored
  EXPECT_EQ(d.ws.today(), 45001.0);
}

}  // namespace
}  // namespace win
