// The interpreter against a small control: script errors with their messages,
// the log lines and value formats, expect, input, pictures, tips and files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "gfx/image_io.h"
#include "probe_control.h"
#include "scenario/runner.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// A control made of two probes (an array, the second a copy of the first):
// the focus passes on to them, its key preview turns "a" into "b", and what
// the probes raise comes to the form as Part(Index, What, First argument).
class Pair final : public foundation::Control {
 public:
  // These ids must match the ones given to event() in info() and the first argument of each
  // raise() below; a mismatch would make a raised event reach the form under the wrong name.
  enum : foundation::DispId { kKeyPress = 1, kPart = 2 };
  static const foundation::ClassInfo& info() {
    using foundation::VarType;
    // The ClassInfo is built once on the first call and kept. The fixture registers it, and
    // classInfo() hands it out, so every Pair reports this one description.
    static const foundation::ClassInfo i =
        foundation::ClassBuilder<Pair>("ProbeLib", "Pair")
            .event("KeyPress", kKeyPress, foundation::keyPressParams())
            .event("Part", kPart,
                   {foundation::byVal("Index", VarType::I2), foundation::byVal("What", VarType::String),
                    foundation::byVal("First", VarType::String)})
            .build();
    return i;
  }
  const foundation::ClassInfo& classInfo() const override { return info(); }
  // Both flags are checked by the constituent test. focusToConstituents makes "focus p" land on a
  // constituent: the Part events carry index 0, and p's own KeyDown is never raised. keyPreview
  // makes p's onKeyPress run before the constituent's KeyPress is raised: p.KeyPress(97) comes
  // ahead of Part(0, "KeyPress", "98").
  SurfaceDefaults surfaceDefaults() const override {
    SurfaceDefaults d;
    d.focusToConstituents = true;
    d.keyPreview = true;
    return d;
  }
  // Builds the two constituents. The first, "txtText", is a Probe at (2, 2) of 16 by 16. The
  // second is a copy of it with index 1, moved to the right so that a click can tell the two
  // apart.
  void onInitProperties() override {
    auto first = site().createConstituent("Probe", "txtText", gfx::Rect::xywh(2, 2, 16, 16), {nullptr, 0});
    // Every event of a constituent comes back through this handler as one Part event: the index,
    // the event name, and the first argument as text. An event without arguments, such as Click,
    // gives "-", as in Part(1, "Click", "-").
    site().setConstituentEventHandler(
        first, [this](const foundation::EventInfo& e, std::int16_t index, std::span<foundation::Variant> args) {
          std::string what = e.name;
          std::string arg = args.empty() ? std::string("-") : args[0].toString();
          raise(kPart, index, what, arg);
        });
    // The copy raises its events through the same handler with index 1; the constituent test's
    // Part(1, "MouseDown", "1") shows this.
    auto second = site().loadConstituentCopy("txtText", 1);
    // The move is skipped when no extender is returned.
    if (foundation::Extender* x = site().constituentExtender(second)) {
      // Extender positions are in units of 15 per pixel, the same factor that makes a 40-pixel
      // Probe report Width 600. The copy therefore sits at pixel (20, 2) with size 16 by 16. With
      // p at (10, 10), "move 35 15" is p's pixel (25, 5), which falls inside the copy.
      x->move(20 * 15, 2 * 15, 16 * 15, 16 * 15);
      // The copy is shown here; the click in the constituent test lands on it.
      x->setVisible(true);
    }
  }
  // The KeyPress event is raised with the key as typed, and only then is 'a' changed to 'b'
  // through the reference. So the form sees 97 while the constituent receives 98. Other keys pass
  // unchanged: 'x' stays 120.
  void onKeyPress(std::int16_t& k) override {
    raise(kKeyPress, k);
    if (k == 'a') k = 'b';
  }
};

// status is compared with kRanToEnd, kScriptError or kExpectFailed. log holds what the script
// printed, and errors holds the diagnostics, each starting with the prefix that where() builds.
struct Result {
  int status;
  std::string log;
  std::string errors;
};

class Runner : public ::testing::Test {
 protected:
  // Both classes are registered so that scripts can create Probe and Pair by name.
  Runner() {
    registry_.add(probe::Probe::info());
    registry_.add(Pair::info());
    // The directory is named from the process id and the test name, so concurrent test processes
    // and separate tests never share files. Relative paths in a script, such as "p.png", are
    // resolved in this directory.
    dir_ = fs::temp_directory_path() / ("skrun_tests_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  // The error_code overload keeps a failed cleanup from throwing out of the destructor.
  ~Runner() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The script is passed as text. The path t.skr inside dir_ is used for messages and relative
  // files, and no file is written for it here.
  Result run(const std::string& script) {
    std::ostringstream log, errors;
    const int status = runScript(script, dir_ / "t.skr", registry_, log, errors);
    return {status, log.str(), errors.str()};
  }
  // For example, where(3) gives "<dir>/t.skr:3: ", the prefix every diagnostic in errors begins
  // with.
  std::string where(int line) const { return (dir_ / "t.skr").string() + ":" + std::to_string(line) + ": "; }

  host::Registry registry_;
  fs::path dir_;
};

TEST_F(Runner, ScriptErrorsNameTheLineAndStopEverything) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"bogus 1 2", 1, "unknown command bogus"},
      {"\n# note\ncreate a Probe at 1 x size 3 4", 3, "bad number x for y"},
      {"create a Probe at 1 2 size 3.5 4", 1, "bad number 3.5 for the width: a whole number is needed"},
      {"create a Probe at 1 2 size 3 4 on b", 1, "unexpected on"},
      {"create a Probe at 1 2", 1, "missing \"size\""},
      {"get nobody.Caption", 1, "no control named \"nobody\""},
      {"get Caption", 1, "NAME.MEMBER expected, not Caption"},
      {"set a.Caption", 1, "missing a value"},
      {"set a.Count 12a", 1, "bad number 12a"},
      {"set a.Count bogus", 1,
       "bad value bogus (a number, a quoted string, True, False, nothing, date, picture or threadid)"},
      {"set a.List(x) 1", 1, "bad index \"x\" in a.List(x)"},
      {"keydown Hyper", 1, "unknown key Hyper"},
      {"click twice", 1, "left, right or middle expected, not twice"},
      {"trace colours on", 1, "trace changed or trace focus expected, not trace colours"},
      {"today 2026-02-30", 1, "bad date 2026-02-30 (YYYY-MM-DD expected)"},
      {"expect unquoted", 1, "the expected line expected as a quoted string, not unquoted"},
      {"set a.Caption \"open", 1, "string without its closing \""},
      {"create a Nothing at 0 0 size 5 5", 1, nullptr},  // the host's own words follow
      {"form 100 100\nform 100 100", 2, "form is given twice"},
      {"create a Probe at 0 0 size 5 5\nform 100 100", 2,
       "form must come before the first control (line 1 made the form with its defaults)"},
      {"form 100 100\nscreen 800 600", 2, "screen must come before form and every control"},
      {"create a Probe at 0 0 size 5 5\ncreate b Probe at 0 0 size 5 5 in nobody", 2,
       "no control named \"nobody\""},
      {"accesskey ab", 1, "one character expected after accesskey, not \"ab\""},
  };
  for (const auto& c : cases) {
    const Result r = run(c.script);
    EXPECT_EQ(r.status, kScriptError) << c.script;
    // A case with a message must match the whole errors text, including the trailing newline.
    if (c.message) {
      EXPECT_EQ(r.errors, where(c.line) + c.message + "\n") << c.script;
    } else {
      // The host's own words are not fixed, so only the start is checked: rfind(prefix, 0) == 0 is
      // a starts-with test.
      EXPECT_EQ(r.errors.rfind(where(c.line) + "cannot place a (Nothing): ", 0), 0u) << r.errors;
    }
  }
}

TEST_F(Runner, ASyntaxErrorLateInTheScriptStopsItBeforeAnythingRuns) {
  const Result r = run("create a Probe at 0 0 size 10 10\nget a.Caption\nget a.Caption extra\n");
  EXPECT_EQ(r.status, kScriptError);
  EXPECT_EQ(r.log, "");
  EXPECT_EQ(r.errors, where(3) + "unexpected extra\n");
}

// The three bytes EF BB BF are the UTF-8 byte order mark. It is skipped, and the CR of each CRLF
// is dropped before parsing.
TEST_F(Runner, ReadsAByteOrderMarkAndCrLfLines) {
  const Result r = run("\xEF\xBB\xBF" "create a Probe at 0 0 size 10 10\r\nget a.Count\r\n");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  EXPECT_EQ(r.log, "a.Count = 0\n");
}

TEST_F(Runner, NothingRunsAfterARunTimeError) {
  const Result r = run("create a Probe at 0 0 size 10 10\nset a.Caption \"x\"\nget b.Caption\nget a.Caption\n");
  EXPECT_EQ(r.status, kScriptError);
  EXPECT_EQ(r.log, "event a.Changed(\"x\")\n");
  EXPECT_EQ(r.errors, where(3) + "no control named \"b\"\n");
}

// Worked values from this script: &H10& prints as 16. Count -1 is refused with error 380. Width
// 600 and Left 150 are 40 and 10 pixels times 15. &H8000000F& prints as the unsigned 2147483663.
// save lists the stored properties in the order the control writes them.
TEST_F(Runner, PrintsValuesEventsErrorsAndMessageBoxes) {
  const Result r = run(R"(form 200 100 caption "Test"
ambientfont "SkTest" 9
create a Probe at 10 10 size 40 20
set a.Caption "say \"hi\"\tnow"
get a.Caption
set a.Value True
get a.Value
set a.Count &H10&
get a.Count
set a.Count -1
set a.Ratio 2.5
get a.Ratio
set a.Ratio 150
get a.Ratio
set a.Small 7
get a.Small
set a.BackColor &H8000000F&
get a.BackColor
set a.When date 2026-12-10
get a.When
get a.Font
set a.Font.Bold True
get a.Font
get a.Picture
get a.Width
get a.Left
get a.Bogus
call a.AddItem "x"
call a.AddItem "y"
get a.List(1)
set a.List(1) "z"
get a.List(1)
get a.List(9)
call a.Sum 2 3
call a.Warn
call a.Hello
save a
)");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  const char* expected = R"(event a.Changed("say \"hi\"\tnow")
a.Caption = "say \"hi\"\tnow"
a.Value = True
a.Count = 16
error a.Count 380 "Invalid property value"
a.Ratio = 2.5
a.Ratio = 150
a.Small = 7
a.BackColor = 2147483663
a.When = date 2026-12-10
a.Font = font "SkTest" 9
a.Font = font "SkTest" 9 bold
a.Picture = nothing
a.Width = 600
a.Left = 150
error a.Bogus 438 "Object doesn't support this property or method"
a.List(1) = "y"
a.List(1) = "z"
error a.List(9) 5 "Invalid procedure call or argument"
a.Sum -> 5
msgbox 16 "注意 \"x\""
event a.Hello(True, 2.5, "hi")
save a.Caption = "say \"hi\"\tnow"
save a.Value = True
save a.Count = 16
save a.Ratio = 150
save a.Font = font "SkTest" 9 bold
save a.When = date 2026-12-10
save a.Small = 7
)";
  EXPECT_EQ(compareLogs(expected, r.log), "") << r.log;
}

// Each expect searches only what was printed since the previous expect, or since the start.
TEST_F(Runner, ExpectLooksAtWhatWasPrintedSinceThePreviousOne) {
  const std::string base = "create a Probe at 0 0 size 10 10\nset a.Caption \"x\"\n";
  EXPECT_EQ(run(base + "expect \"event a.Changed(\\\"x\\\")\"\n").status, kRanToEnd);
  const Result twice = run(base + "expect \"event a.Changed(\\\"x\\\")\"\nexpect \"event a.Changed(\\\"x\\\")\"\nget a.Caption\n");
  EXPECT_EQ(twice.status, kExpectFailed);
  EXPECT_EQ(twice.errors, where(4) + "expect failed: \"event a.Changed(\\\"x\\\")\" was not printed "
                                     "(nothing was printed since the previous expect)\n");
  EXPECT_EQ(twice.log, "event a.Changed(\"x\")\n");  // nothing after the failed expect
  const Result other = run(base + "expect \"a.Caption = 1\"\n");
  EXPECT_EQ(other.status, kExpectFailed);
  EXPECT_EQ(other.errors, where(3) + "expect failed: \"a.Caption = 1\" was not printed; printed since the "
                                     "previous expect:\n  event a.Changed(\"x\")\n");
}

// Event arguments are relative to the control. Pointer (15, 12) over a at (10, 10) gives
// MouseDown(1, 0, 5, 2), and a right press over b gives button 2 at (10, 2). "key 5 shift" raises
// KeyDown 16 then 53, both with shift 1, and KeyPress 37.
TEST_F(Runner, MouseAndKeysReachTheControlUnderThePointer) {
  const Result r = run(R"(form 200 100
create a Probe at 10 10 size 40 20
create b Probe at 100 10 size 40 20
move 15 12
click
move 110 12
down right
up right
focus a
key A
key A shift
key 5 shift
key Enter
type "b1 "
)");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  const char* expected = R"(event a.MouseDown(1, 0, 5, 2)
event a.Click
event b.MouseDown(2, 0, 10, 2)
event a.KeyDown(65, 0)
event a.KeyPress(97)
event a.KeyDown(16, 1)
event a.KeyDown(65, 1)
event a.KeyPress(65)
event a.KeyDown(16, 1)
event a.KeyDown(53, 1)
event a.KeyPress(37)
event a.KeyDown(13, 0)
event a.KeyPress(13)
event a.KeyDown(66, 0)
event a.KeyPress(98)
event a.KeyDown(49, 0)
event a.KeyPress(49)
event a.KeyDown(32, 0)
event a.KeyPress(32)
)";
  EXPECT_EQ(compareLogs(expected, r.log), "") << r.log;
}

// Only the first Value change is logged, because tracing of changes is off before the second.
// Destroying the focused b logs "focus none".
TEST_F(Runner, TracesPropertyNotificationsAndFocus) {
  const Result r = run(R"(create a Probe at 10 10 size 40 20
create b Probe at 100 10 size 40 20
trace changed on
trace focus on
set a.Value True
focus b
trace changed off
set a.Value False
destroy b
)");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  EXPECT_EQ(compareLogs("changed a.Value\nfocus b\nfocus none\n", r.log), "") << r.log;
}

// Log colours and file pixels are ordered differently: the log shows red as &H000000FF&, while the
// PNG's ARGB value masked to 0xFFFFFF is 0xFF0000.
TEST_F(Runner, PixelsSnapshotsAndPictures) {
  {
    // The 3 by 2 picture is written before the script runs; the braces end the bitmap's lifetime
    // right after.
    gfx::Bitmap pic(3, 2);
    pic.fill(0x123456);
    gfx::writePngFile(pic, dir_ / "p.png");
  }
  const Result r = run(R"(form 100 60 backcolor &H00FFFFFF&
create a Probe at 10 10 size 20 10
set a.BackColor &H000000FF&
pixel a 0 0
pixel a 19 9
pixel a 20 0
set a.Picture picture "p.png"
get a.Picture
set a.Picture nothing
get a.Picture
snapshot all.png
snapshot one.png a
)");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  EXPECT_EQ(compareLogs("pixel a 0 0 = &H000000FF&\npixel a 19 9 = &H000000FF&\npixel a 20 0 = &H00FFFFFF&\n"
                        "a.Picture = picture 3\u00D72\na.Picture = nothing\n",
                        r.log),
            "")
      << r.log;
  const gfx::Image all = gfx::readImageFile(dir_ / "all.png");
  EXPECT_EQ(all.width, 100);
  EXPECT_EQ(all.height, 60);
  // 10 * 100 + 10 is row 10, column 10 of the 100-wide snapshot: a's top-left pixel.
  EXPECT_EQ(all.argb[10 * 100 + 10] & 0xFFFFFF, 0xFF0000u);
  const gfx::Image one = gfx::readImageFile(dir_ / "one.png");
  EXPECT_EQ(one.width, 20);
  EXPECT_EQ(one.height, 10);
  EXPECT_EQ(one.argb[0] & 0xFFFFFF, 0xFF0000u);

  EXPECT_EQ(run("create a Probe at 0 0 size 5 5\npixel a 0 900").errors,
            where(2) + "pixel 0 900 of a is outside the form\n");
  const Result missing = run("create a Probe at 0 0 size 5 5\nget a.Count\nset a.Picture picture \"none.png\"");
  EXPECT_EQ(missing.status, kScriptError);
  EXPECT_EQ(missing.log, "a.Count = 0\n");  // read when the step runs
  // A picture the script made itself, and a colour as the log prints it.
  const Result own = run(R"(form 40 30 backcolor 2147483663
create a Probe at 0 0 size 5 5
snapshot shot.png
set a.Picture picture "shot.png"
get a.Picture
)");
  EXPECT_EQ(own.status, kRanToEnd) << own.errors;
  EXPECT_EQ(own.log, "a.Picture = picture 40\u00D730\n");
}

// The form's screen origin is (50, 40), so "move 20 15" puts the pointer at screen (70, 55). The
// tip stays hidden after 300 ms and appears after 600 ms. A press hides it, and even after 1000 ms
// more it stays hidden while the pointer has not moved.
TEST_F(Runner, TheTipShowsAfterTheRestAndHidesOnAPress) {
  const Result r = run(R"(form 200 100 at 50 40
create a Probe at 10 10 size 40 20
set a.ToolTipText "提示"
move 20 15
tip
wait 300
tip
wait 300
tip
down
tip
up
wait 1000
tip
)");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  std::istringstream lines(r.log);
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) got.push_back(l);
  // There are seven lines: five tip lines plus the MouseDown and Click raised by down and up.
  ASSERT_EQ(got.size(), 7u) << r.log;
  EXPECT_EQ(got[0], "tip none");
  EXPECT_EQ(got[1], "tip none");
  // Just under the pointer at (70, 55) on the screen.
  EXPECT_EQ(got[2].rfind("tip 70 75 ", 0), 0u) << got[2];
  EXPECT_NE(got[2].find(" \"提示\""), std::string::npos) << got[2];
  EXPECT_EQ(got[3], "event a.MouseDown(1, 0, 10, 5)");
  EXPECT_EQ(got[4], "tip none");
  EXPECT_EQ(got[5], "event a.Click");
  EXPECT_EQ(got[6], "tip none");  // not again until the pointer leaves
}

// The first run saves a's bag into dir_, and the second run loads it from there into a new control
// b.
TEST_F(Runner, SavesAndLoadsBagsAndForms) {
  const Result saved = run(R"(create a Probe at 10 10 size 40 20
set a.Caption "kept"
set a.Small 3
save a a.skbag
)");
  ASSERT_EQ(saved.status, kRanToEnd) << saved.errors;
  const Result loaded = run(R"(load b Probe at 0 0 size 10 10 from a.skbag
get b.Caption
get b.Small
save b
)");
  EXPECT_EQ(loaded.status, kRanToEnd) << loaded.errors;
  EXPECT_EQ(compareLogs("b.Caption = \"kept\"\nb.Small = 3\nsave b.Caption = \"kept\"\nsave b.Small = 3\n", loaded.log),
            "")
      << loaded.log;

  // A value of the wrong kind reads as the default, and the container warns.
  std::ofstream(dir_ / "w.skbag") << R"({"format": "skbag", "version": 1, "properties": {"Count": "many"}})";
  const Result warned = run("load w Probe at 0 0 size 5 5 from w.skbag\nget w.Count\n");
  EXPECT_EQ(warned.status, kRanToEnd) << warned.errors;
  // "many" is not a number for Count, so the default 0 is read; the run goes on, and the warning
  // names the key.
  EXPECT_EQ(warned.log, "w.Count = 0\n");
  EXPECT_EQ(warned.errors.rfind(where(1) + "warning: ", 0), 0u) << warned.errors;
  EXPECT_NE(warned.errors.find("Count"), std::string::npos) << warned.errors;

  std::ofstream(dir_ / "f.skform") << R"({"format": "skform", "version": 1,
  "form": {"name": "F", "caption": "Loaded", "width": 120, "height": 80},
  "controls": [
    {"name": "p", "class": "ProbeLib.Probe", "left": 4, "top": 5, "width": 30, "height": 20,
     "properties": {"Caption": "from file", "Count": 4}}
  ]})";
  const Result form = run("loadform f.skform\nget p.Caption\nget p.Count\nget p.Left\n");
  EXPECT_EQ(form.status, kRanToEnd) << form.errors;
  // Form files give positions in pixels, so "left": 4 is read back as p.Left = 60 (4 times 15).
  EXPECT_EQ(compareLogs("p.Caption = \"from file\"\np.Count = 4\np.Left = 60\n", form.log), "") << form.log;

  std::ofstream(dir_ / "bad.skform") << "{\"format\": \"skform\", \"version\": 1,\n \"controls\": [1,]}";
  const Result bad = run("loadform bad.skform\n");
  EXPECT_EQ(bad.status, kScriptError);
  EXPECT_EQ(bad.errors.rfind(where(1) + (dir_ / "bad.skform").string() + ":2:17: ", 0), 0u) << bad.errors;
}

// Array items are converted for the method: the number 3 is stored as the string "3", and an empty
// array adds nothing. A method that takes a single value refuses an array with error 13.
TEST_F(Runner, ArraysReachMethodsAndPrintAsTheyAreWritten) {
  const Result r = run(R"(create a Probe at 0 0 size 10 10
call a.AddMoreItem array "甲" "b" 3 end
call a.AddMoreItem array end
get a.Items
get a.List(2)
call a.AddItem array "x" end
call a.Sum array end 1
)");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  EXPECT_EQ(compareLogs("a.Items = array \"甲\" \"b\" \"3\" end\n"
                        "a.List(2) = \"3\"\n"
                        "error a.AddItem 13 \"Type mismatch\"\n"
                        "error a.Sum 13 \"Type mismatch\"\n",
                        r.log),
            "")
      << r.log;

  const std::pair<const char*, const char*> bad[] = {
      {"call a.AddMoreItem array \"x\"", "array without its end"},
      {"call a.AddMoreItem array array end end", "an array holds numbers, strings, True, False and dates only"},
      {"call a.AddMoreItem array nothing end", "an array holds numbers, strings, True, False and dates only"},
  };
  for (const auto& [script, message] : bad) {
    const Result e = run(std::string("create a Probe at 0 0 size 10 10\n") + script + "\n");
    EXPECT_EQ(e.status, kScriptError) << script;
    EXPECT_EQ(e.errors, where(2) + message + "\n") << script;
  }
}

// An empty result means the logs match. CR before LF is ignored, and the first differing line is
// named, including where one log runs out.
TEST(CompareLogs, NamesTheFirstDifference) {
  EXPECT_EQ(compareLogs("a\nb\n", "a\nb\n"), "");
  EXPECT_EQ(compareLogs("a\r\nb\r\n", "a\nb\n"), "");
  EXPECT_EQ(compareLogs("a\nb\n", "a\nc\n"), "line 2:\n  expected: b\n  printed:  c");
  EXPECT_EQ(compareLogs("a\n", "a\nb\n"), "line 2: the log goes on with \"b\"");
  EXPECT_EQ(compareLogs("a\nb\n", "a\n"), "line 2: the log ends; expected \"b\"");
}

// Focus, keys and events of a control made of constituents, from a script.
TEST_F(Runner, AControlOfConstituentsPassesTheFocusOnAndPreviewsTheirKeys) {
  // Tab moves the focus from p to b. The shift of "key Tab shift" is pressed while b has the
  // focus, so b logs KeyDown(16, 1). The Tab then brings the focus back to p, whose keys now reach
  // constituent 1, the last one clicked. The Tab key itself logs no event.
  const Result r = run(R"(form 200 100
create p Pair at 10 10 size 60 20
create b Probe at 100 10 size 40 20
trace focus on
focus p
type "ax"
move 35 15
click
key Tab
key Tab shift
type "a"
)");
  EXPECT_EQ(r.status, kRanToEnd) << r.errors;
  const char* expected = R"(focus p
event p.Part(0, "KeyDown", "65")
event p.KeyPress(97)
event p.Part(0, "KeyPress", "98")
event p.Part(0, "KeyDown", "88")
event p.KeyPress(120)
event p.Part(0, "KeyPress", "120")
event p.Part(1, "MouseDown", "1")
event p.Part(1, "Click", "-")
focus b
event b.KeyDown(16, 1)
focus p
event p.Part(1, "KeyDown", "65")
event p.KeyPress(97)
event p.Part(1, "KeyPress", "98")
)";
  EXPECT_EQ(compareLogs(expected, r.log), "") << r.log;
}

}  // namespace
}  // namespace scenario
