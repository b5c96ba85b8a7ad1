// A click on the window's background saves the dynamic-border box's button
// skin as tt.bmp in the working directory; when that cannot be written the
// user is told in a message box and the program goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "demo/program.h"
#include "gfx/image_io.h"
#include "gfx/picture.h"
#include "win/messages.h"
#include "win/window_system.h"

demo::Program skDropFieldDemo_program();

namespace {

namespace fs = std::filesystem;

class SaveSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("skDropFieldDemo_save_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  // Pressed and released on the form itself, below the two frames.
  static void clickBackground(demo::Loaded& l) {
    win::WindowSystem& ws = l.windows();
    ws.inputMouseMove(ws.clientToScreen(l.form().hwnd(), {550, 315}));
    ws.inputMouseButton(win::VK_LBUTTON, true);
    ws.inputMouseButton(win::VK_LBUTTON, false);
    ws.processPending();
  }
  fs::path home_, dir_;
};

TEST_F(SaveSkin, WritesTheButtonSkinIntoTheWorkingDirectory) {
  demo::Loaded l(skDropFieldDemo_program());
  clickBackground(l);
  EXPECT_TRUE(l.windows().recordedMessageBoxes().empty());
  ASSERT_TRUE(fs::is_regular_file("tt.bmp"));

  const gfx::PicturePtr skin = l.demo().get("skDropField4", "ButtonSkin").toPicture();
  ASSERT_TRUE(skin && skin->bitmap());
  const gfx::Bitmap& want = *skin->bitmap();
  const gfx::BitmapPtr saved = gfx::toBitmap(gfx::readImageFile("tt.bmp"));
  ASSERT_EQ(saved->size(), want.size());
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) ASSERT_EQ(saved->pixel(x, y), want.pixel(x, y)) << x << "," << y;
}

TEST_F(SaveSkin, AFileThatCannotBeWrittenIsToldAndTheProgramGoesOn) {
  fs::create_directory("tt.bmp");  // in the way, whoever runs the test
  demo::Loaded l(skDropFieldDemo_program());
  clickBackground(l);
  const auto& boxes = l.windows().recordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].style, 16u);
  EXPECT_NE(boxes[0].text.find("tt.bmp"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].owner, l.form().hwnd());

  // Still running: with the way clear, the next click saves.
  fs::remove("tt.bmp");
  clickBackground(l);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file("tt.bmp"));
}

}  // namespace
