// skPatternFieldDemo: a masked edit box whose format and alignment two lists
// choose, a product key typed into five boxes, and integers kept between
// -1000 and 1000 by two boxes with spin buttons.
#include <cstdint>
#include <utility>

#include "demo/program.h"
#include "foundation/type_info.h"
#include "host/control_site.h"
#include "skPatternField/skPatternField.h"

namespace {

using demo::Demo;
using demo::Variant;

// The list's items with their item data.
void fill(Demo& d, const char* list, std::initializer_list<std::pair<const char*, std::int32_t>> items) {
  for (const auto& [text, data] : items) {
    d.call(list, "AddItem", {text});
    const Variant at = d.get(list, "NewIndex");
    foundation::letProperty(*d.form().find(list)->extenderObject(), "ItemData", Variant(data), {at});
  }
}

// The chosen item's data, as the list keeps it.
Variant chosenData(Demo& d, const char* list) {
  const Variant at = d.get(list, "ListIndex");
  return foundation::getProperty(*d.form().find(list)->extenderObject(), "ItemData", {at});
}

void attach(Demo& d) {
  d.onForm("Load", [&d] {
    fill(d, "cboFormat",
         {{"无格式限制", 0}, {"将字母转为大写", 1}, {"仅允许输入大写字母", 2}, {"将字母转为小写", 3},
          {"仅允许输入小写字母", 4}, {"整数", 20}, {"小数", 21}, {"时间", 22}, {"日期", 23}, {"IP", 24}});
    fill(d, "cboAlign", {{"左对齐", 0}, {"右对齐", 1}, {"居中", 2}, {"分散", 3}});
  });
  d.on("cboFormat", "Click", [&d](std::span<Variant>) {
    if (d.get("cboFormat", "ListIndex").toInt32() >= 0)
      d.set("skPatternField1", "MaskFormat", chosenData(d, "cboFormat"));
  });
  d.on("cboAlign", "Click", [&d](std::span<Variant>) {
    if (d.get("cboAlign", "ListIndex").toInt32() >= 0)
      d.set("skPatternField1", "Alignment", chosenData(d, "cboAlign"));
  });
}

}  // namespace

demo::Program skPatternFieldDemo_program() {
  return {"skPatternFieldDemo", "Masked edit box",
          [](host::Registry& r) { r.add(skPatternFieldLib::skPatternFieldClassInfo()); }, attach, SK_DEMO_FOLDER};
}
