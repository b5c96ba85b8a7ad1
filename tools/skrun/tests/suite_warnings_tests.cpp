// Mistakes the suite's controls accept but a developer should hear about,
// through scripts as a user meets them: skins that do not fit their
// control's cells, keys nobody reads, a misspelt key of a form file. Each is
// a warning (the script goes on and the control does what it always did).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "gfx/image_io.h"
#include "scenario/runner.h"

void registerSuiteClasses(host::Registry& registry);

namespace scenario {
namespace {

namespace fs = std::filesystem;

class SuiteWarnings : public ::testing::Test {
 protected:
  SuiteWarnings() {
    registerSuiteClasses(registry_);
    dir_ = fs::temp_directory_path() / ("skrun_suite_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  ~SuiteWarnings() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  struct Result {
    int status;
    std::string log, errors;
  };
  Result run(const std::string& script) {
    std::ostringstream log, errors;
    const int status = runScript(script, dir_ / "t.skr", registry_, log, errors);
    return {status, log.str(), errors.str()};
  }
  // A skin of one colour per cell column, so a stale pixel would show.
  void skin(const std::string& name, int w, int h, gfx::Rgb colour = gfx::rgb(200, 40, 40)) {
    gfx::Bitmap b(w, h);
    b.fill(colour);
    gfx::writePngFile(b, dir_ / name);
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  host::Registry registry_;
  fs::path dir_;
};

TEST_F(SuiteWarnings, ASkinThatDoesNotFitItsCellsIsSaidOnce) {
  struct Case {
    const char* cls;
    int w, h;
    const char* why;  // empty: it fits
  } cases[] = {
      {"skPushPad", 90, 21, ""},
      {"skPushPad", 4, 21, "too few cells: 5 cells side by side wanted, got 4x21"},
      {"skPushPad", 47, 21, "the width does not divide into 5 cells side by side, got 47x21"},
      {"skPushPad", 20, 21, "cells of 4x21 are narrower than twice the border (3)"},
      {"skTickToggle", 156, 13, ""},
      {"skTickToggle", 156, 12, "wrong height: 12 cells of 13x13 wanted, got 156x12"},
      {"skTickToggle", 130, 13, "too few cells: 12 cells of 13x13 wanted, got 130x13"},
      {"skRadioToggle", 104, 13, ""},
      {"skRadioToggle", 52, 13, "too few cells: 8 cells of 13x13 wanted, got 52x13"},
      {"skFillGauge", 15, 70, ""},
      {"skFillGauge", 15, 60, "too few cells: 7 cells of 15x10 wanted, got 15x60"},
      {"skFillGauge", 70, 15, "wrong width: 7 cells of 15x10 wanted, got 70x15"},
      {"skHorzScroller", 68, 68, ""},
      {"skVertScroller", 68, 51, "wrong height: 4 cells of 17x68 wanted, got 68x51"},
      {"skHorzScroller", 51, 68, "too few cells: 4 cells of 17x68 wanted, got 51x68"},
      {"skShapePad", 92, 108, ""},
      {"skShapePad", 92, 107, "the height does not divide into 4 cells stacked, got 92x107"},
      {"skShapePad", 92, 3, "too few cells: 4 cells stacked wanted, got 92x3"},
  };
  for (const auto& c : cases) {
    skin("s.png", c.w, c.h);
    // Paints after the first measure the same skin again: still one warning.
    const Result r = run(std::string("create b ") + c.cls + " at 0 0 size 80 30\nset b.Skin picture \"s.png\"\n" +
                         "resize b 90 30\nmove 5 5\nmove 200 200\nget b.Left\n");
    ASSERT_EQ(r.status, kRanToEnd) << c.cls << " " << c.w << "x" << c.h << ": " << r.errors;
    EXPECT_NE(r.log.find("b.Left = 0\n"), std::string::npos) << r.log;  // the script went on
    if (std::string(c.why).empty()) {
      EXPECT_EQ(r.errors.find("skin does not fit"), std::string::npos) << c.cls << ": " << r.errors;
    } else {
      const std::string line = (dir_ / "t.skr").string() + ":2: warning: b: skin does not fit: " + c.why + "\n";
      EXPECT_EQ(count(r.errors, "skin does not fit"), 1) << c.cls << ": " << r.errors;
      EXPECT_NE(r.errors.find(line), std::string::npos) << c.cls << ": " << r.errors;
    }
  }
  // The same misfit again after a skin that fits is a new skin: said again.
  skin("bad.png", 4, 21);
  skin("good.png", 90, 21);
  const Result again = run("create b skPushPad at 0 0 size 80 30\nset b.Skin picture \"bad.png\"\n"
                           "set b.Skin picture \"good.png\"\nset b.Skin picture \"bad.png\"\n");
  EXPECT_EQ(count(again.errors, "skin does not fit"), 2) << again.errors;
  // A border that no longer fits the cells.
  const Result border = run("create b skPushPad at 0 0 size 80 30\nset b.BorderWidth 12\n");
  EXPECT_NE(border.errors.find(":2: warning: b: skin does not fit: cells of 18x21 are narrower than twice the border (12)"),
            std::string::npos)
      << border.errors;
}

// A new skin set at run time leaves nothing of the old one, also where the
// new one has no cell to draw.
TEST_F(SuiteWarnings, ANewSkinLeavesNoPixelOfTheOld) {
  skin("red.png", 156, 13, gfx::rgb(255, 0, 0));
  skin("blue1.png", 13, 13, gfx::rgb(0, 0, 255));
  const Result r = run("form 200 100 backcolor &H00FFFFFF&\ncreate t skTickToggle at 0 0 size 120 20\n"
                       "set t.Value 1\nset t.Skin picture \"red.png\"\npixel t 6 10\n"
                       "set t.Skin picture \"blue1.png\"\npixel t 6 10\n");
  ASSERT_EQ(r.status, kRanToEnd) << r.errors;
  EXPECT_NE(r.log.find("pixel t 6 10 = &H000000FF&\n"), std::string::npos) << r.log;
  EXPECT_EQ(count(r.log, "&H000000FF&"), 1) << r.log;  // red once, then gone

  skin("red5.png", 90, 21, gfx::rgb(255, 0, 0));
  skin("thin.png", 4, 21, gfx::rgb(0, 0, 255));
  const Result p = run("create b skPushPad at 0 0 size 80 30\nset b.Skin picture \"red5.png\"\npixel b 1 1\n"
                       "set b.Skin picture \"thin.png\"\npixel b 1 1\n");
  ASSERT_EQ(p.status, kRanToEnd) << p.errors;
  EXPECT_EQ(count(p.log, "&H000000FF&"), 1) << p.log;
}

TEST_F(SuiteWarnings, KeysNobodyReadsAreSaid) {
  std::ofstream(dir_ / "b.skbag") << R"({"format": "skbag", "version": 1, "properties": {"Captoin": "OK", "Caption": "x"}})";
  const Result bag = run("load b skPushPad at 0 0 size 80 30 from b.skbag\nget b.Caption\n");
  ASSERT_EQ(bag.status, kRanToEnd) << bag.errors;
  EXPECT_EQ(bag.log, "b.Caption = \"x\"\n");
  EXPECT_EQ(bag.errors, (dir_ / "t.skr").string() +
                            ":1: warning: b: property 'Captoin' is not read by skPushPad; it is ignored\n");

  std::ofstream(dir_ / "f.skform") << "{\"format\": \"skform\", \"version\": 1,\n"
                                      " \"control\": [{\"name\": \"b\", \"class\": \"skPushPad\"}]}\n";
  const Result form = run("loadform \"f.skform\"\n");
  ASSERT_EQ(form.status, kRanToEnd) << form.errors;
  EXPECT_NE(form.errors.find((dir_ / "f.skform").string() + ":2: unknown key \"control\""), std::string::npos)
      << form.errors;
}

}  // namespace
}  // namespace scenario
