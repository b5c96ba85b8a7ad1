// Persistence from the class table: WriteProperties in the declared write
// order with the declared defaults, InitProperties with the initial values,
// and the check that a written-out read sequence agrees with the table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_testing/harness.h"
#include "control_testing/read_sequence.h"
#include "foundation/class_builder.h"
#include "foundation/persistence.h"
#include "foundation/surface_control.h"

namespace {

using foundation::Variant;

// How the probe reads: as its table says, or with one of two faults.
enum class Reading { AsDeclared, SwappedKeys, WrongDefault, MissingKey };
// Read by Stored::onReadProperties; each case sets it and then puts it back to AsDeclared, so
// later fixtures and tests read as declared.
Reading gReading = Reading::AsDeclared;

// Init and write come from the class table through the foundation helpers, while reading is
// written by hand, so readSequenceMismatch has a hand-written sequence to compare with the table.
class Stored final : public foundation::SurfaceControl {
 public:
  const foundation::ClassInfo& classInfo() const override;
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string v) { caption_ = std::move(v); }
  std::int32_t Size() const { return size_; }
  void setSize(std::int32_t v) { size_ = v; }

  void onInitProperties() override { foundation::initProperties(*this); }
  void onWriteProperties(foundation::PropertyBag& bag) override { foundation::writeProperties(*this, bag); }
  // Declared: written Size, Caption, MousePointer; read Caption, Size, MousePointer.
  void onReadProperties(foundation::PropertyBag& bag) override {
    // SwappedKeys reads Size first, so read 0 is Size where the table's read order starts with
    // Caption.
    if (gReading == Reading::SwappedKeys) size_ = bag.readInt32("Size", 3);
    caption_ = bag.readString("Caption", "");
    // MissingKey still reads Size in its place, so the first difference is the absent third read,
    // MousePointer.
    if (gReading == Reading::AsDeclared || gReading == Reading::MissingKey) size_ = bag.readInt32("Size", 3);
    // WrongDefault keeps the declared order but passes 4 where the table declares 3.
    if (gReading == Reading::WrongDefault) size_ = bag.readInt32("Size", 4);
    if (gReading != Reading::MissingKey) site().surface().setMousePointer(bag.readInt16("MousePointer", 0));
  }

  std::string caption_;
  std::int32_t size_ = 0;
};

const foundation::ClassInfo& storedInfo() {
  using C = Stored;
  // Each saved(write position, read position, default, initializer) follows its prop. The write
  // order is Size, Caption, MousePointer and the read order is Caption, Size, MousePointer. Size's
  // initializer sets 7, not its default 3, so a test can tell an initial value from a bag default.
  // MousePointer has no initializer.
  static const foundation::ClassInfo info =
      foundation::ClassBuilder<C>("ProbeLib", "Stored")
          .prop("Caption", foundation::vbId(2), &C::Caption, &C::setCaption)
          .saved(2, 1, std::string(), [](C& c) { c.caption_ = c.site().ambient().displayName(); })
          .prop("Size", foundation::vbId(1), &C::Size, &C::setSize)
          .saved(1, 2, std::int32_t{3}, [](C& c) { c.size_ = 7; })
          .prop("MousePointer", foundation::vbId(0), &C::MousePointer, &C::setMousePointer)
          .saved(3, 3, std::int16_t{0})
          .build();
  return info;
}
const foundation::ClassInfo& Stored::classInfo() const { return storedInfo(); }

// On read it hands back the default. Each write is logged as key=value/default, so one line shows
// both the order and the declared defaults.
class WriteLog final : public foundation::PropertyBag {
 public:
  std::vector<std::string> lines;
  Variant read(std::string_view, const Variant& def) override { return def; }
  void write(std::string_view key, const Variant& value, const Variant& def) override {
    lines.push_back(std::string(key) + "=" + control_testing::formatArg(value) + "/" +
                    control_testing::formatArg(def));
  }
};

struct Fixture {
  control_testing::FormHarness h{{&storedInfo()}};
  // Initialised after h because members are built in declaration order; the form must exist before
  // create is called.
  Stored& stored = static_cast<Stored&>(h.form->create("s1", "Stored", {0, 0, 20, 20}).control());
};

TEST(PersistenceTable, InitAndWriteComeFromTheTable) {
  Fixture f;
  EXPECT_EQ(f.stored.Caption(), "s1");  // the initial value, not the bag default
  EXPECT_EQ(f.stored.Size(), 7);
  f.stored.setMousePointer(2);
  WriteLog bag;
  f.stored.onWriteProperties(bag);
  // Size comes first although Caption is declared first, because the write positions set the
  // order. Each value is paired with its table default.
  EXPECT_EQ(control_testing::joinLog(bag.lines), R"(Size=7/3 Caption="s1"/"" MousePointer=2/0)");
}

TEST(PersistenceTable, ReadSequenceCheckNamesTheFirstDifference) {
  const std::pair<Reading, std::string> cases[] = {
      {Reading::AsDeclared, ""},
      {Reading::SwappedKeys, "read 0: Size, the table has Caption"},
      {Reading::WrongDefault, "read 1 (Size): default 4, the table has 3"},
      {Reading::MissingKey, "read 2: missing MousePointer"},
  };
  for (const auto& [reading, expected] : cases) {
    Fixture f;
    gReading = reading;
    // An empty string means the hand-written reads match the table. Otherwise it names the first
    // differing read, by its index.
    EXPECT_EQ(control_testing::readSequenceMismatch(f.stored), expected);
    gReading = Reading::AsDeclared;
  }
}

}  // namespace
