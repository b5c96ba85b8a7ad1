// Every program's window, and the gallery's: it loads from its form file
// without a warning, draws something of its size, and when it goes every
// drawing object it made goes with it.
#include <gtest/gtest.h>

#include <set>

#include "catalogue.h"
#include "gallery.h"
#include "gfx/objects.h"

namespace {

std::vector<demo::Program> everyWindow() {
  std::vector<demo::Program> all = gallery::programs();
  all.push_back(gallery::galleryProgram(gallery::programs()));
  return all;
}

TEST(DemoWindows, LoadDrawAndReleaseEverything) {
  const std::vector<demo::Program> all = everyWindow();
  ASSERT_GE(all.size(), 8u);  // seven programs at least, and the gallery
  for (const demo::Program& p : all) {
    SCOPED_TRACE(p.name);
    const gfx::LiveCounts before = gfx::liveCounts();
    {
      demo::Loaded loaded(p);
      EXPECT_TRUE(loaded.warnings().empty()) << loaded.warnings().front();
      EXPECT_FALSE(loaded.form().controls().empty());
      const gfx::BitmapPtr shown = loaded.form().compose();
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->size(), loaded.form().options().clientSize);
      std::set<std::uint32_t> colours;
      for (int y = 0; y < shown->height(); y += 3)
        for (int x = 0; x < shown->width(); x += 3) colours.insert(shown->pixel(x, y));
      EXPECT_GT(colours.size(), 8u) << "the window shows hardly anything";
    }
    EXPECT_EQ(gfx::liveCounts(), before) << "drawing objects outlive the window";
  }
}

TEST(DemoWindows, ProgramsHaveTheirCaptionAndOwnNames) {
  std::set<std::string> names;
  for (const demo::Program& p : gallery::programs()) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(names.insert(p.name).second);
    EXPECT_EQ(p.name.rfind("sk", 0), 0u);
    EXPECT_EQ(p.name.substr(p.name.size() - 4), "Demo");
    const std::string caption = demo::formOptionsOf(p).caption;
    EXPECT_EQ(caption.rfind("Quarvel系列控件", 0), 0u) << caption;
  }
}

// The launcher lists every program, and a row of the gallery appears only
// for a control that is built.
TEST(DemoWindows, GalleryListsEveryProgramAndBuiltControl) {
  const std::vector<demo::Program> programs = gallery::programs();
  demo::Loaded g(gallery::galleryProgram(programs));
  for (const demo::Program& p : programs) EXPECT_TRUE(g.demo().exists("run" + p.name)) << p.name;
  for (const gallery::ControlRow& row : gallery::controlRows()) {
    const bool built = g.form().registry().find(row.classId) != nullptr;
    EXPECT_EQ(g.demo().exists(row.classId + "_0"), built) << row.classId;
  }
}

}  // namespace
