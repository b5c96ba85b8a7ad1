/*
 * Checks WindowSystem's desktop services. Message boxes are recorded and answered by an installed
 * MessageBoxService, or with IDOK when none is set. The tests also cover optional clipboard text
 * and a screen size clamped at zero. Each WindowSystem keeps its own state and thread id.
 */
#include <gtest/gtest.h>

#include "win/window_system.h"

namespace win {
namespace {

class Answer : public MessageBoxService {
 public:
  // Records each text and answers 7 regardless of owner, title or style.
  int show(Hwnd, std::string_view text, std::string_view, std::uint32_t) override {
    shown.emplace_back(text);
    return 7;
  }
  std::vector<std::string> shown;
};

TEST(Services, MessageBoxesAreRecordedAndAnswered) {
  WindowSystem ws;
  EXPECT_EQ(ws.messageBox(0, "非法的边框值!", "skPushPad", MB_ICONERROR), IDOK);
  Answer answer;
  ws.setMessageBoxService(&answer);
  EXPECT_EQ(ws.messageBox(5, "无效属性值", "", MB_OK | MB_ICONERROR), 7);
  ws.setMessageBoxService(nullptr);
  EXPECT_EQ(ws.messageBox(0, "x", "", MB_OK), IDOK);

  // All three boxes are recorded, including the one the service answered.
  ASSERT_EQ(ws.recordedMessageBoxes().size(), 3u);
  const RecordedMessageBox& first = ws.recordedMessageBoxes()[0];
  EXPECT_EQ(first.text, "非法的边框值!");
  EXPECT_EQ(first.title, "skPushPad");
  // The style is stored as passed; MB_ICONERROR alone reads 16.
  EXPECT_EQ(first.style, 16u);
  EXPECT_EQ(ws.recordedMessageBoxes()[1].owner, 5u);
  EXPECT_EQ(answer.shown, std::vector<std::string>{"无效属性值"});
}

TEST(Services, ClipboardScreenAndSeparateDesktops) {
  WindowSystem ws;
  EXPECT_EQ(ws.clipboardText(), std::nullopt);
  ws.setClipboardText("12:30:45");
  EXPECT_EQ(ws.clipboardText(), "12:30:45");
  ws.setClipboardText(std::nullopt);
  EXPECT_EQ(ws.clipboardText(), std::nullopt);

  EXPECT_EQ(ws.screenSize(), (gfx::Size{1024, 768}));
  ws.setScreenSize({800, -1});
  // A negative dimension is clamped to 0.
  EXPECT_EQ(ws.screenSize(), (gfx::Size{800, 0}));

  WindowSystem other;
  EXPECT_NE(other.threadId(), ws.threadId());
  EXPECT_EQ(other.screenSize(), (gfx::Size{1024, 768}));
}

}  // namespace
}  // namespace win
