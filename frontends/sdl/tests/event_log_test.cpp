/*
 * Checks the text the event log writes: eventLine gives "event <control>.<event>" with arguments
 * in brackets only when there are some, and logValue renders each Variant kind as the cases list.
 */
#include "sdlfront/event_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/font.h"
#include "gfx/picture.h"
#include "win/dates.h"

namespace {

using foundation::Variant;
using sdlfront::eventLine;
using sdlfront::logValue;

TEST(EventLog, LineWithoutAndWithArguments) {
  EXPECT_EQ(eventLine("cmdOK", "Click", {}), "event cmdOK.Click");
  // Arguments print as bare values. The float 150.0f prints as 150 and 2.5f as 2.5, with no type
  // marks.
  const std::vector<Variant> args{Variant(std::int16_t{1}), Variant(std::int16_t{0}),
                                  Variant(150.0f), Variant(2.5f)};
  EXPECT_EQ(eventLine("Flat", "MouseMove", args), "event Flat.MouseMove(1, 0, 150, 2.5)");
}

TEST(EventLog, ValuesAsTheScenarioLogWritesThem) {
  auto bitmap = std::make_shared<gfx::Bitmap>(16, 12);
  struct Case {
    Variant v;
    std::string text;
  };
  // Strings are quoted with backslash escapes for quote, backslash and newline, while other UTF-8
  // passes through as is. A colour prints as its decimal value: 0x00FF00FF is 255*65536+255 =
  // 16711935. A null picture prints as "nothing" and a real one as its width×height.
  const Case cases[] = {
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant(std::int16_t{-13}), "-13"},
      {Variant(std::int32_t{100000}), "100000"},
      {Variant(0.1f), "0.1"},  // shortest form of the float, not 0.100000001
      {Variant(1.0 / 3.0), "0.3333333333333333"},
      {Variant(std::string("a \"q\" \\ \n")), "\"a \\\"q\\\" \\\\ \\n\""},
      {Variant(std::string("确定")), "\"确定\""},
      {Variant::color(0x00FF00FF), "16711935"},
      {Variant::date(*win::makeDate(2026, 12, 10)), "date 2026-12-10"},
      {Variant(gfx::PicturePtr{}), "nothing"},
      {Variant(gfx::Picture::fromBitmap(bitmap)), "picture 16\u00d712"},
      {Variant(), "empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(logValue(c.v), c.text);
}

}  // namespace
