// Form files and bag files: round trips that keep every value kind, stable
// text, pictures beside the form or embedded, and the messages for bad files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "foundation/font.h"
#include "gfx/image_io.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/form_file.h"
#include "probe_control.h"
#include "win/window_system.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using foundation::Variant;
using foundation::VarType;

// Reads the whole file in binary mode so saved text and PNG bytes compare exactly, with no newline
// translation; a file that cannot be opened gives an empty string.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Standard base64 with '=' padding, used to build an embedded png-base64 picture by hand. Each
// group of up to three bytes becomes a 24-bit value cut into four 6-bit alphabet indices. For the
// single byte 0x4D, v is 0x4D0000: the indices are 19 and 16, giving "TQ==".
std::string base64(const std::vector<std::uint8_t>& bytes) {
  static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= bytes[i + 2];
    out += k[(v >> 18) & 63];
    out += k[(v >> 12) & 63];
    // The third character exists only when the group has a second byte, and the fourth only when
    // it has a third; otherwise '=' pads the group to four characters.
    out += i + 1 < bytes.size() ? k[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? k[v & 63] : '=';
  }
  return out;
}

// A bitmap whose every pixel has its own colour.
gfx::PicturePtr testBitmap(int w, int h) {
  // Red grows by 20 per column and green by 40 per row, so pixel (2, 1) is rgb(50, 70, 77), which
  // the round trip checks after loading. The colours stay distinct only while x is at most 12 and
  // y at most 5; the tests use at most 4×3.
  auto b = std::make_shared<gfx::Bitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->setPixel(x, y, gfx::rgb(static_cast<std::uint8_t>(10 + x * 20), static_cast<std::uint8_t>(30 + y * 40), 77));
  return gfx::Picture::fromBitmap(b);
}

// Four different colours plus per-pixel alpha bytes that include 0 and 128, so a round trip must
// keep full and partial transparency as well as the colours. The alpha list has one byte per pixel
// of the 2×2 bitmap.
gfx::PicturePtr testIcon() {
  auto c = std::make_shared<gfx::Bitmap>(2, 2);
  c->setPixel(0, 0, 0xFF0000);
  c->setPixel(1, 0, 0x00FF00);
  c->setPixel(0, 1, 0x0000FF);
  c->setPixel(1, 1, 0x808080);
  return gfx::Picture::fromIcon(std::make_shared<gfx::Icon>(c, std::vector<std::uint8_t>{255, 0, 128, 255}));
}

// Registers both probe classes so forms can create probes and probe boxes. Gives each test a fresh
// temporary directory named from the process id and the test name, so tests and concurrent runs
// never share files.
class FormFiles : public ::testing::Test {
 protected:
  FormFiles() {
    registry_.add(probe::Probe::info());
    registry_.add(probe::Probe::boxInfo());
    dir_ = fs::temp_directory_path() /
           ("form_file_tests_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clearing first means leftovers from an earlier run with the same id and name cannot leak
    // into the byte comparisons.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~FormFiles() override {
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Every form gets the same fixed options, including a non-ASCII caption. A saved form and a form
  // loaded from it therefore start alike.
  std::unique_ptr<Form> newForm() {
    FormOptions o;
    o.name = "Main";
    o.caption = "主窗口";
    o.clientSize = {300, 200};
    o.backColor = 0x00E0E0E0;
    return std::make_unique<Form>(windows_, registry_, o);
  }
  // The static_cast assumes the site's control is a probe::Probe, which holds only for controls
  // made from the registered probe classes.
  static probe::Probe& probeOf(ControlSite& s) { return static_cast<probe::Probe&>(s.control()); }

  win::WindowSystem windows_;
  Registry registry_;
  fs::path dir_;
};

// Builds a container, a child inside it and a second control, and gives the child one value of
// every kind. The test saves the form, checks text fragments, loads into a fresh form and compares
// values. It then saves again and requires byte-identical text and PNG.
TEST_F(FormFiles, SaveLoadSaveGivesTheSameTextAndTheSameValues) {
  const fs::path file = dir_ / "main.skform";
  std::string first;
  {
    auto form = newForm();
    form->create("box", "ProbeLib.ProbeBox", gfx::Rect::xywh(5, 6, 200, 150));
    // The last argument places "a" inside "box"; the short class name "Probe" is accepted here
    // just as the qualified "ProbeLib.Probe" is below.
    ControlSite& a = form->create("a", "Probe", gfx::Rect::xywh(10, 20, 40, 30), "box");
    form->create("b", "ProbeLib.Probe", gfx::Rect::xywh(250, 10, 30, 30));
    // Default and Cancel live on the extender, not the control, so they are let through the site's
    // extender object; after loading, the form reports them as its default and cancel controls.
    foundation::letProperty(*a.extenderObject(), "Default", Variant(true));
    foundation::letProperty(*form->find("b")->extenderObject(), "Cancel", Variant(true));
    probe::Probe& p = probeOf(a);
    // Quotes, an ampersand, a newline and non-ASCII text exercise string escaping in both
    // directions.
    p.setCaption("确定 \"&OK\"\n");
    p.setValue(true);
    p.setCount(5);
    // 0.1 has no exact binary value, so exact equality after loading shows the double is written
    // with enough digits to read back unchanged.
    p.setRatio(0.1);
    // The text check expects this value written as a nested object rather than a bare number.
    p.setSmall(-3);
    p.setBackColor(0x00FF00FF);
    // Half a day past midnight, which the text check expects as 12:00:00 in the saved date.
    p.setWhen(foundation::DateValue{*win::makeDate(2026, 12, 10) + 0.5});
    auto font = foundation::Font::create({"SkTest", 12.5, 700, true, false, true, 0});
    p.setFont(font);
    // A bitmap picture is written beside the form as its own PNG, named from the form file's stem,
    // the control and the property: "main.a.Picture.png".
    p.setPicture(testBitmap(3, 2));
    p.setIcon(testIcon());
    // Saving inside the block lets the first form be destroyed before a second one loads the file.
    saveForm(*form, file);
    first = readText(file);
  }
  EXPECT_NE(first.find("\"class\": \"ProbeLib.Probe\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"container\": \"box\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"Small\": {\n"), std::string::npos) << first;
  EXPECT_NE(first.find("\"picture\": \"main.a.Picture.png\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"kind\": \"icon\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"color\": \"&H00FF00FF&\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"date\": \"2026-12-10 12:00:00\""), std::string::npos) << first;
  // Properties in the order the control wrote them.
  EXPECT_LT(first.find("\"Caption\""), first.find("\"Value\""));
  EXPECT_LT(first.find("\"Font\""), first.find("\"Picture\""));
  // Kept so the second save can be required to rewrite the picture with identical bytes.
  const std::string png = readText(dir_ / "main.a.Picture.png");

  auto form = newForm();
  loadForm(*form, file);
  // Three controls: the box, "a" inside it, and "b".
  ASSERT_EQ(form->controls().size(), 3u);
  ControlSite* a = form->find("a");
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->containerSite());
  EXPECT_EQ(a->containerSite()->name(), "box");
  EXPECT_EQ(form->defaultControl(), a);
  EXPECT_EQ(form->cancelControl(), form->find("b"));
  EXPECT_EQ(a->rect(), gfx::Rect::xywh(10, 20, 40, 30));
  probe::Probe& p = probeOf(*a);
  EXPECT_EQ(p.caption(), "确定 \"&OK\"\n");
  EXPECT_TRUE(p.value());
  EXPECT_EQ(p.count(), 5);
  EXPECT_EQ(p.ratio(), 0.1);
  EXPECT_EQ(p.small(), -3);
  EXPECT_EQ(p.backColor(), 0x00FF00FFu);
  EXPECT_EQ(p.when().days, *win::makeDate(2026, 12, 10) + 0.5);
  ASSERT_TRUE(p.font());
  EXPECT_EQ(p.font()->spec(), (text::FontSpec{"SkTest", 12.5, 700, true, false, true, 0}));
  ASSERT_TRUE(p.picture() && p.picture()->bitmap());
  EXPECT_EQ(p.picture()->bitmap()->pixel(2, 1), gfx::rgb(50, 70, 77));
  ASSERT_TRUE(p.icon() && p.icon()->icon());
  EXPECT_EQ(p.picture()->type(), gfx::PictureType::Bitmap);
  EXPECT_EQ(p.icon()->type(), gfx::PictureType::Icon);
  EXPECT_EQ(p.icon()->icon()->alpha(), (std::vector<std::uint8_t>{255, 0, 128, 255}));

  // Saving the loaded form over the same file must reproduce both files byte for byte, so the
  // writer's order and number formatting are stable.
  saveForm(*form, file);
  EXPECT_EQ(readText(file), first);
  EXPECT_EQ(readText(dir_ / "main.a.Picture.png"), png);
}

// Saves one value of each Variant type, loads them and requires the same keys in the same order,
// with the same types and values. Saving the loaded store again must give identical text.
TEST_F(FormFiles, BagFilesKeepTheVariantTypes) {
  PropertyStore store;
  store.set("B", Variant(true));
  store.set("I2", Variant(std::int16_t{-7}));
  store.set("I4", Variant(std::int32_t{123456}));
  // A float 0.1 widened to double would print as 0.10000000149011612; the text check requires
  // "value": 0.1 tagged R4, so the writer prints the float's own shortest form.
  store.set("R4", Variant(0.1f));
  store.set("R8", Variant(150.0));
  store.set("S", Variant("文字"));
  store.set("C", Variant::color(0x8000000F));
  store.set("D", Variant::date(*win::makeDate(1999, 1, 2)));
  store.set("Odd", Variant::date(0.123456789));
  store.set("F", Variant(foundation::Font::create({"宋体", 9, 400, false, true, false, 134})));
  // An empty picture has nothing to compare by value, so the loop only requires that a Picture of
  // type None comes back.
  store.set("E", Variant(std::make_shared<gfx::Picture>()));
  store.set("Empty", Variant());
  const fs::path file = dir_ / "bag.skbag";
  savePropertyStore(store, file);
  const std::string text = readText(file);
  // The expected text pins the writer's layout, down to six spaces of indentation for keys inside
  // a property object.
  EXPECT_NE(text.find("\"R4\": {\n      \"type\": \"R4\",\n      \"value\": 0.1\n"), std::string::npos) << text;

  const PropertyStore back = loadPropertyStore(file);
  // Entries are compared by index, which holds only because loading keeps the saved order.
  ASSERT_EQ(back.entries().size(), store.entries().size());
  for (std::size_t i = 0; i < store.entries().size(); ++i) {
    const auto& [key, value] = store.entries()[i];
    EXPECT_EQ(back.entries()[i].first, key);
    const Variant& got = back.entries()[i].second;
    EXPECT_EQ(got.type(), value.type()) << key;
    if (value.type() == VarType::Picture) {
      ASSERT_TRUE(got.toPicture()) << key;
      EXPECT_EQ(got.toPicture()->type(), gfx::PictureType::None);
    } else {
      EXPECT_TRUE(got.sameAs(value)) << key;
    }
  }
  savePropertyStore(back, file);
  EXPECT_EQ(readText(file), text);
}

// A hand-written bag embeds a 4×3 PNG as base64 instead of naming a file. The parse must give back
// a bitmap with every pixel equal to the source. The path is passed to the parser, but no file is
// written.
TEST_F(FormFiles, ReadsEmbeddedPictures) {
  const gfx::PicturePtr pic = testBitmap(4, 3);
  const std::string text = R"({"format": "skbag", "version": 1, "properties": {"Skin": {"picture": {"png-base64": ")" +
                           base64(gfx::encodePng(*pic->bitmap())) + "\"}}}}";
  const PropertyStore store = parsePropertyStoreText(text, dir_ / "x.skbag");
  ASSERT_EQ(store.entries().size(), 1u);
  const gfx::PicturePtr got = store.entries()[0].second.toPicture();
  ASSERT_TRUE(got && got->bitmap());
  EXPECT_EQ(got->bitmap()->size(), (gfx::Size{4, 3}));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(got->bitmap()->pixel(x, y), pic->bitmap()->pixel(x, y));
}

TEST_F(FormFiles, BadFilesAreRefusedWithTheFileTheLineAndWhatIsWrong) {
  // The path is never opened. It appears in messages, and a relative picture name is resolved
  // against its directory: "gone.png" becomes "/forms/gone.png".
  const fs::path f = "/forms/bad.skform";
  const std::string head = "{\"format\": \"skform\", \"version\": 1,\n";
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"", "/forms/bad.skform:1:1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"{\"format\": \"skform\",\n  \"version\": tru}",
       "/forms/bad.skform:2:17: syntax error while parsing value - invalid literal..."},
      {"[1, 2]", "/forms/bad.skform:1: expected an object at the top"},
      {"{\"format\": \"skform\",\n \"x\": 1e2000}", "/forms/bad.skform:2:7: number overflow parsing '1e2000'"},
      {"{\"version\": 1}", "/forms/bad.skform:1: missing \"format\": \"skform\""},
      {"{\"format\": \"skbag\", \"version\": 1}", "/forms/bad.skform:1: format: expected \"skform\""},
      {"{\"format\": \"skform\",\n\"version\": 2}",
       "/forms/bad.skform:2: version: unsupported version 2 (this program reads version 1)"},
      {head + "\"controls\": {}}", "/forms/bad.skform:2: controls: expected an array"},
      {head + "\"controls\": [\n  {\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1},\n"
              "  {\"name\": \"b\",\n   \"class\": 5}]}",
       "/forms/bad.skform:5: controls[1].class: expected a string"},
      {head + "\"controls\": [\n  {\"name\": \"a\", \"class\": \"P\"}]}",
       "/forms/bad.skform:3: controls[0]: missing \"left\""},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1},\n"
              "{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1}]}",
       "/forms/bad.skform:3: controls[1].name: \"a\" is used twice"},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"container\": \"box\", \"left\": 0}]}",
       "/forms/bad.skform:2: controls[0].container: no control \"box\" before this one"},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": -1, \"height\": 1}]}",
       "/forms/bad.skform:2: controls[0].width: negative"},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1,\n"
              "\"properties\": {\"Back\": {\"color\": \"red\"}}}]}",
       "/forms/bad.skform:3: controls[0].properties.Back.color: expected a colour such as \"&H00FF00FF&\", not \"red\""},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1,\n"
              "\"properties\": {\"D\": {\"date\": \"2026-02-30\"}}}]}",
       "/forms/bad.skform:3: controls[0].properties.D.date: not a date: \"2026-02-30\""},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1,\n"
              "\"properties\": {\"X\": {\"what\": 1}}}]}",
       "/forms/bad.skform:3: controls[0].properties.X: unknown value object (expected color, date, font, picture or "
       "type/value)"},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1,\n"
              "\"properties\": {\"S\": {\"type\": \"I2\", \"value\": 40000}}}]}",
       "/forms/bad.skform:3: controls[0].properties.S.value: expected a 16-bit integer"},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1,\n"
              "\"properties\": {\"Skin\": {\"picture\": \"gone.png\"}}}]}",
       "/forms/bad.skform:3: controls[0].properties.Skin.picture: missing image file /forms/gone.png"},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1,\n"
              "\"properties\": {\"Skin\": {\"picture\": {\"png-base64\": \"@@\"}}}}]}",
       "/forms/bad.skform:3: controls[0].properties.Skin.picture.png-base64: not base64"},
      {head + "\"controls\": [{\"name\": \"a\", \"class\": \"P\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1,\n"
              "\"properties\": {\"F\": {\"font\": {\"name\": \"x\", \"size\": -1}}}}]}",
       "/forms/bad.skform:3: controls[0].properties.F.font.size: out of range (-1)"},
  };
  // A case that parses without throwing is recorded as a failure rather than stopping the loop.
  for (const auto& c : cases) {
    try {
      parseFormText(c.text, f);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const FormFileError& e) {
      // A message ending in "..." gives the start of the library's own words.
      const std::string m = e.what();
      // The cut of three characters drops the "..." from the expected text and the same length
      // from the actual message before comparing.
      if (c.message.ends_with("..."))
        EXPECT_EQ(m.substr(0, c.message.size() - 3), c.message.substr(0, c.message.size() - 3)) << c.text;
      else
        EXPECT_EQ(m, c.message) << c.text;
    }
  }
}

// A valid first control followed by an unknown class must fail with a message naming the line,
// index, control and class. It must also leave the form with no controls at all, not even the
// valid one.
TEST_F(FormFiles, AnUnknownClassIsNamedAndNothingOfTheFileStays) {
  const fs::path file = dir_ / "f.skform";
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before loading.
  std::ofstream(file) << R"({"format": "skform", "version": 1, "controls": [
  {"name": "a", "class": "ProbeLib.Probe", "left": 0, "top": 0, "width": 10, "height": 10},
  {"name": "b", "class": "NoLib.Nothing", "left": 0, "top": 0, "width": 10, "height": 10}]})";
  auto form = newForm();
  try {
    loadForm(*form, file);
    ADD_FAILURE() << "loaded";
  } catch (const FormFileError& e) {
    const std::string m = e.what();
    // rfind at position 0 returning 0 is a starts-with test; the rest of the message, from the
    // failed creation, is not pinned.
    EXPECT_EQ(m.rfind(file.string() + ":3: controls[1] \"b\" of class \"NoLib.Nothing\": ", 0), 0u) << m;
  }
  EXPECT_TRUE(form->controls().empty());
  // A file that does not exist is also reported as a FormFileError.
  EXPECT_THROW(loadForm(*form, dir_ / "missing.skform"), FormFileError);
}

TEST_F(FormFiles, AValueOfTheWrongKindReadsAsTheDefault) {
  const fs::path file = dir_ / "f.skform";
  std::ofstream(file) << R"({"format": "skform", "version": 1, "controls": [
  {"name": "a", "class": "ProbeLib.Probe", "left": 0, "top": 0, "width": 10, "height": 10,
   "properties": {"Caption": "ok", "Count": "many", "Value": {"font": {"name": "x"}}}}]})";
  // Reading alone keeps "Count" as the string the file gives; entry 1 is "Count" because the
  // file's order is kept.
  const FormFileContents c = readFormFile(file);
  ASSERT_EQ(c.controls.size(), 1u);
  EXPECT_EQ(c.controls[0].properties.entries()[1].second.type(), VarType::String);  // kept as the file says
  auto form = newForm();
  loadForm(*form, file);
  probe::Probe& p = probeOf(*form->find("a"));
  EXPECT_EQ(p.caption(), "ok");
  // Letting the string and the font object into the control gives its defaults, 0 and false, and
  // loading still succeeds with no error.
  EXPECT_EQ(p.count(), 0);
  EXPECT_FALSE(p.value());
}

// The "form" object maps left and top to the position, width and height to the client size, and
// the &H…& text to the back colour; with no "controls" key the list is empty.
TEST_F(FormFiles, TheFormPartGivesTheFormsOptions) {
  const FormFileContents c = parseFormText(
      R"({"format": "skform", "version": 1, "form": {"name": "F", "caption": "标题", "left": 3, "top": 4,
          "width": 320, "height": 240, "backColor": "&H00FFFFFF&"}})",
      "f.skform");
  EXPECT_EQ(c.form.name, "F");
  EXPECT_EQ(c.form.caption, "标题");
  EXPECT_EQ(c.form.position, (gfx::Point{3, 4}));
  EXPECT_EQ(c.form.clientSize, (gfx::Size{320, 240}));
  EXPECT_EQ(c.form.backColor, 0x00FFFFFFu);
  EXPECT_TRUE(c.controls.empty());
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Registers only the probe class and makes a form with default options. A listener records each
// warning message and each changed property name, so tests can check what loading reported. Every
// test in the process uses the same directory, which is cleared in both SetUp and TearDown.
class HandWrittenForms : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sk_hand_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    registry_.add(probe::Probe::info());
    form_ = std::make_unique<Form>(windows_, registry_);
    FormListener l;
    // Both lambdas capture this, so they write into the fixture's vectors for as long as the form
    // lives.
    l.warning = [this](const std::string& m) { warnings_.push_back(m); };
    l.propertyChanged = [this](ControlSite&, std::string_view p) { changes_.emplace_back(p); };
    form_->setListener(std::move(l));
  }
  void TearDown() override {
    form_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static probe::Probe& probeOf(ControlSite& s) { return static_cast<probe::Probe&>(s.control()); }
  // Each call overwrites the same file.
  fs::path write(const std::string& text) {
    const fs::path f = dir_ / "hand.skform";
    std::ofstream(f) << text;
    return f;
  }
  win::WindowSystem windows_;
  Registry registry_;
  std::unique_ptr<Form> form_;
  std::vector<std::string> warnings_;
  std::vector<std::string> changes_;
  fs::path dir_;
};

// "set" makes a new control and lets its properties in the file's order
// (through the extender, dots walking into the font); a failing let is a
// warning with the file and line, and the rest are still set.
TEST_F(HandWrittenForms, SetLetsPropertiesInOrderAfterInitProperties) {
  const fs::path f = write(R"({"format": "skform", "version": 1,
  "form": {"font": {"name": "SkTest", "size": 12}},
  "controls": [
    {"name": "a", "class": "ProbeLib.Probe", "left": 1, "top": 2, "width": 30, "height": 20,
     "set": {"Count": 7,
             "Nope": 1,
             "Caption": "hi", "Font.Bold": true, "Left": 150}}]})");
  loadForm(*form_, f);
  ControlSite* s = form_->find("a");
  ASSERT_NE(s, nullptr);
  probe::Probe& p = probeOf(*s);
  EXPECT_EQ(p.count(), 7);
  EXPECT_EQ(p.caption(), "hi");
  ASSERT_TRUE(p.font());
  // The control never sets a font name, so the name comes from the form's ambient font in the
  // file, while Font.Bold changes only the weight.
  EXPECT_EQ(p.font()->name(), "SkTest");  // the form's ambient font, from the file
  EXPECT_TRUE(p.font()->bold());
  EXPECT_EQ(s->rect().left, 10);
  EXPECT_EQ(form_->ambientFont()->size(), 12);
  const std::vector<std::string> order(changes_.begin(), changes_.end());
  EXPECT_EQ(order, (std::vector<std::string>{"Count", "Caption"}));
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0].rfind(f.string() + ":6: controls[0] \"a\": set \"Nope\": ", 0), 0u) << warnings_[0];
  EXPECT_NE(warnings_[0].find("Probe.Nope: Object doesn't support this property or method (438)"), std::string::npos)
      << warnings_[0];
}

// A saved control keeps loading as saved; both kinds in one entry are refused;
// a misspelt top-level key is a warning, not an empty form without a word.
TEST_F(HandWrittenForms, SavedBagsStayBagsAndMistakesAreSaid) {
  const fs::path f = write(R"({"format": "skform", "version": 1,
  "contrls": [],
  "controls": [
    {"name": "a", "class": "ProbeLib.Probe", "left": 0, "top": 0, "width": 9, "height": 9,
     "properties": {"Caption": "saved"}}]})");
  loadForm(*form_, f);
  EXPECT_EQ(probeOf(*form_->find("a")).caption(), "saved");
  EXPECT_TRUE(changes_.empty());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0].rfind(f.string() + ":2: unknown key \"contrls\"", 0), 0u) << warnings_[0];

  // An entry with both "properties" and "set" is refused, and the control it names must not remain
  // on the form.
  const fs::path both = write(R"({"format": "skform", "version": 1, "controls": [
    {"name": "b", "class": "ProbeLib.Probe", "left": 0, "top": 0, "width": 9, "height": 9,
     "properties": {}, "set": {}}]})");
  EXPECT_THROW(loadForm(*form_, both), FormFileError);
  EXPECT_EQ(form_->find("b"), nullptr);
}

}  // namespace
}  // namespace host
