// Form files and single property-bag files: their structure, and loading and
// saving forms through them. The JSON positions for messages are in
// form_file_json.cpp, the property values in form_file_values.cpp. See
// docs/scenario-scripts.md for the format.

#include "host/form_file.h"

#include <fstream>
#include <set>
#include <sstream>

#include "form_file_json.h"
#include "form_file_values.h"
#include "foundation/font.h"
#include "foundation/type_info.h"
#include "host/control_site.h"

namespace host {
namespace {

using namespace formfile;
namespace fs = std::filesystem;

// Both savers write this number, and it is the only version expectFormat accepts; a file with any
// other integer version is rejected rather than read.
constexpr int kVersion = 1;

// A form file or a bag file being read.
class FileReader : public ValueReader {
 public:
  using ValueReader::ValueReader;

  // The checks run in order and fail throws, so only the first problem is reported: a root that is
  // not an object, then a missing or wrong "format", then a "version" that is missing, not an
  // integer or different.
  void expectFormat(const Json& root, const char* format) {
    if (!root.is_object()) fail({}, "expected an object at the top");
    const Json* f = member(root, "format");
    if (!f) fail({}, std::string("missing \"format\": \"") + format + "\"");
    if (!f->is_string() || f->get<std::string>() != format)
      fail({"format"}, std::string("expected \"") + format + "\"");
    const Json* v = member(root, "version");
    if (!v) fail({}, "missing \"version\"");
    if (!v->is_number_integer()) fail({"version"}, "expected an integer");
    if (v->get<std::int64_t>() != kVersion)
      fail({"version"}, "unsupported version " + v->dump() + " (this program reads version 1)");
  }

  // Reads a whole "skform" document into FormFileContents without touching any form. Unknown
  // top-level keys only add a warning, while an unknown member inside "form" or in a control entry
  // stops the read through fail.
  FormFileContents form(const Json& root) {
    expectFormat(root, "skform");
    FormFileContents out;
    for (const auto& [k, m] : root.items()) {
      static const std::set<std::string> known{"format", "version", "form", "controls"};
      if (!known.count(k))
        out.warnings.push_back(where({k}) + "unknown key \"" + k + "\" (not one of \"format\", \"version\", "
                               "\"form\", \"controls\"); it is ignored");
      (void)m;
    }
    // "form" is optional; members left out keep the FormFileContents defaults, and each one is
    // checked under a path such as form.width so that an error points at its line.
    if (const Json* f = member(root, "form")) {
      const Path fp{"form"};
      if (!f->is_object()) fail(fp, "expected an object");
      for (const auto& [k, m] : f->items()) {
        Path p = fp;
        p.emplace_back(k);
        if (k == "name") out.form.name = stringAt(m, p);
        else if (k == "caption") out.form.caption = stringAt(m, p);
        else if (k == "width") out.form.clientSize.width = positiveAt(m, p);
        else if (k == "height") out.form.clientSize.height = positiveAt(m, p);
        else if (k == "left") out.form.position.x = intAt(m, p);
        else if (k == "top") out.form.position.y = intAt(m, p);
        else if (k == "backColor") out.form.backColor = colorAt(m, p);
        else if (k == "borderStyle") out.form.borderStyle = borderStyleAt(m, p);
        else if (k == "maxButton") out.form.maxButton = boolAt(m, p);
        else if (k == "minButton") out.form.minButton = boolAt(m, p);
        else if (k == "font") out.font = fontAt(m, p);
        else fail(p, "unknown form member");
      }
    }
    const Json* controls = member(root, "controls");
    if (!controls) return out;
    if (!controls->is_array()) fail({"controls"}, "expected an array");
    // names grows as the entries are read, so a container can only name a control that appears
    // earlier in the array.
    std::set<std::string> names;
    // The line of each entry, counted in one pass.
    std::vector<int> lines;
    {
      // Each element's offset is reached from the previous one, so the text is scanned only once:
      // with entries starting after 4 and 9 newlines, their lines are 5 and 10.
      std::size_t from = 0;
      int line = 1;
      for (std::size_t start : arrayElements(text_, {"controls"})) {
        for (; from < start; ++from) line += text_[from] == '\n';
        lines.push_back(line);
      }
    }
    for (std::size_t i = 0; i < controls->size(); ++i) {
      const Json& c = (*controls)[i];
      const Path cp{std::string("controls"), i};
      if (!c.is_object()) fail(cp, "expected an object");
      auto need = [&](const char* key) -> const Json& {
        const Json* m = member(c, key);
        if (!m) fail(cp, std::string("missing \"") + key + "\"");
        return *m;
      };
      auto at = [&](const char* key) {
        Path p = cp;
        p.emplace_back(key);
        return p;
      };
      FormFileControl ctl;
      ctl.line = i < lines.size() ? lines[i] : 0;
      ctl.name = stringAt(need("name"), at("name"));
      if (ctl.name.empty()) fail(at("name"), "empty name");
      if (!names.insert(ctl.name).second) fail(at("name"), "\"" + ctl.name + "\" is used twice");
      ctl.classId = stringAt(need("class"), at("class"));
      if (ctl.classId.empty()) fail(at("class"), "empty class name");
      if (const Json* k = member(c, "container")) {
        ctl.container = stringAt(*k, at("container"));
        // The control's own name is already in names, so a container equal to it would pass the
        // count; the equality test is what rejects a control that names itself.
        if (!names.count(ctl.container) || ctl.container == ctl.name)
          fail(at("container"), "no control \"" + ctl.container + "\" before this one");
      }
      const int left = intAt(need("left"), at("left"));
      const int top = intAt(need("top"), at("top"));
      const int width = intAt(need("width"), at("width"));
      const int height = intAt(need("height"), at("height"));
      // Zero sizes are allowed here, unlike the form's own width and height, which positiveAt
      // requires to be above 0.
      if (width < 0) fail(at("width"), "negative");
      if (height < 0) fail(at("height"), "negative");
      ctl.rect = gfx::Rect::xywh(left, top, width, height);
      const Json* bag = member(c, "properties");
      const Json* set = member(c, "set");
      // An entry with "properties" is restored from a saved bag; an entry without it is created
      // new, and any "set" values are applied to it by name afterwards.
      if (bag && set) fail(cp, "either \"properties\" (a saved bag) or \"set\" (a new control), not both");
      if (bag) ctl.properties = propertiesAt(*bag, at("properties"));
      ctl.isNew = !bag;
      if (set) {
        ctl.settings = propertiesAt(*set, at("set"));
        for (const auto& [k, v] : ctl.settings.entries()) {
          Path p = at("set");
          p.emplace_back(k);
          // One line is recorded per setting, in the order entries() gives them; loadForm pairs
          // the nth entry with the nth line when it reports a failed setting.
          ctl.settingLines.push_back(lineOf(p));
          (void)v;
        }
      }
      if (const Json* d = member(c, "default")) ctl.isDefault = boolAt(*d, at("default"));
      if (const Json* k = member(c, "cancel")) ctl.isCancel = boolAt(*k, at("cancel"));
      // This check runs after the required members have been read, so a missing member is reported
      // before an unknown one.
      for (const auto& [k, m] : c.items()) {
        static const std::set<std::string> known{"name", "class", "container", "left", "top",
                                                 "width", "height", "default", "cancel", "properties", "set"};
        if (!known.count(k)) fail(at(k.c_str()), "unknown control member");
        (void)m;
      }
      out.controls.push_back(std::move(ctl));
    }
    return out;
  }

  // Returns 0 when the path cannot be located in the text, and where then prints that 0 as the
  // line.
  int lineOf(const Path& p) const {
    const auto at = findValue(text_, p);
    return at ? lineColAt(text_, *at).line : 0;
  }
  // Used for warnings, which carry a position but, unlike fail, do not stop the read.
  std::string where(const Path& p) const { return file_.string() + ":" + std::to_string(lineOf(p)) + ": "; }

  int positiveAt(const Json& v, const Path& p) {
    const int n = intAt(v, p);
    if (n <= 0) fail(p, "expected a size above 0");
    return n;
  }

  int borderStyleAt(const Json& v, const Path& p) {
    const int n = intAt(v, p);
    if (n < 0 || n > 5) fail(p, "expected a border style from 0 to 5");
    return n;
  }

  // Stricter than form at the top level: any key other than the three known ones fails, and a file
  // without "properties" gives an empty store.
  PropertyStore bag(const Json& root) {
    expectFormat(root, "skbag");
    for (const auto& [k, m] : root.items()) {
      if (k != "format" && k != "version" && k != "properties") fail({k}, "unknown member");
      (void)m;
    }
    const Json* p = member(root, "properties");
    if (!p) return {};
    return propertiesAt(*p, {"properties"});
  }
};

// A property let by name on the control as code on its form sees it;
// "Font.Bold" walks through the objects before the last dot.
void setByName(ControlSite& site, const std::string& key, const Variant& value) {
  // Starts from the extender object, and each dotted segment before the last is read with
  // getProperty; a Font value becomes an object through toFont, anything else through toObject.
  // For "Font.Bold", Font is read from the extender and Bold is let on that font.
  foundation::ObjectPtr obj = site.extenderObject();
  std::string_view rest = key;
  for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
    const Variant v = foundation::getProperty(*obj, rest.substr(0, dot));
    obj = v.type() == foundation::VarType::Font ? std::static_pointer_cast<foundation::Object>(v.toFont())
                                                 : v.toObject();
    // A segment that yields no object throws the same DispatchError that code on the form would
    // get, and loadForm turns it into a warning.
    if (!obj) throw foundation::DispatchError(foundation::kErrObjectNotSet, "Object variable or With block variable not set");
    rest.remove_prefix(dot + 1);
  }
  foundation::letProperty(*obj, rest, value);
}

std::string readFileText(const fs::path& file) {
  // Binary mode keeps the bytes unchanged, so the offsets used for lines and columns match the
  // file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FormFileError(file.string() + ": cannot open the file");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw FormFileError(file.string() + ": cannot read the file");
  return s.str();
}

void writeText(const fs::path& file, const Json& j) {
  // The text is indented by two spaces; invalid UTF-8 in strings is replaced instead of making the
  // dump throw, and a newline ends the file.
  std::string text = j.dump(2, ' ', false, Json::error_handler_t::replace);
  text += '\n';
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw FormFileError(file.string() + ": cannot write the file");
  out << text;
  // Checking the flush catches write errors that only show once buffered output reaches the file.
  if (!out.flush()) throw FormFileError(file.string() + ": cannot write the file");
}

}  // namespace

FormFileContents parseFormText(std::string_view text, const fs::path& nameForMessages) {
  // The reader keeps a view of text, which lives through the whole call, so parse and form see the
  // same bytes used for positions.
  FileReader r(text, nameForMessages);
  const Json root = r.parse();
  return r.form(root);
}

PropertyStore parsePropertyStoreText(std::string_view text, const fs::path& nameForMessages) {
  FileReader r(text, nameForMessages);
  const Json root = r.parse();
  return r.bag(root);
}

FormFileContents readFormFile(const fs::path& file) { return parseFormText(readFileText(file), file); }

PropertyStore loadPropertyStore(const fs::path& file) {
  return parsePropertyStoreText(readFileText(file), file);
}

void savePropertyStore(const PropertyStore& store, const fs::path& file) {
  ValueWriter w(file);
  Json root;
  root["format"] = "skbag";
  root["version"] = kVersion;
  root["properties"] = w.properties(store, "");
  writeText(file, root);
}

void saveForm(const Form& form, const fs::path& file) {
  ValueWriter w(file);
  const FormOptions& o = form.options();
  Json root;
  root["format"] = "skform";
  root["version"] = kVersion;
  root["form"] = {{"name", o.name},
                  {"caption", o.caption},
                  {"left", o.position.x},
                  {"top", o.position.y},
                  {"width", o.clientSize.width},
                  {"height", o.clientSize.height},
                  {"backColor", hexColor(o.backColor)}};
  // The frame only when it is not the default, so older files save unchanged.
  if (o.borderStyle != FormOptions{}.borderStyle) root["form"]["borderStyle"] = o.borderStyle;
  // For a button left out, the reader keeps its default, so only a button that is turned off is
  // written.
  if (!o.maxButton) root["form"]["maxButton"] = false;
  if (!o.minButton) root["form"]["minButton"] = false;
  // The ambient font only when it is not the container's own default.
  if (form.ambientFont() && !Variant(form.ambientFont()).sameAs(Variant(foundation::Font::create())))
    root["form"]["font"] = w.valueJson(Variant(form.ambientFont()), "")["font"];
  Json controls = Json::array();
  // The reader accepts a container only if it appears earlier in the array, so in this order each
  // container must come before the controls inside it.
  for (const ControlSite* site : form.controls()) {
    Json c;
    c["name"] = site->name();
    c["class"] = site->classInfo().progId();
    if (const ControlSite* k = site->containerSite()) c["container"] = k->name();
    const gfx::Rect r = site->rect();
    c["left"] = r.left;
    c["top"] = r.top;
    c["width"] = r.width();
    c["height"] = r.height();
    if (form.defaultControl() == site) c["default"] = true;
    if (form.cancelControl() == site) c["cancel"] = true;
    // The bag comes from form.save for this control's name, and the reader restores it through
    // form.load rather than through the "set" path.
    c["properties"] = w.properties(form.save(site->name()), site->name());
    controls.push_back(std::move(c));
  }
  root["controls"] = std::move(controls);
  writeText(file, root);
}

void loadForm(Form& form, const fs::path& file) {
  const FormFileContents contents = readFormFile(file);
  // Warnings from the read are passed on only when the form has a warning listener; otherwise they
  // are dropped.
  const auto& warn = form.listener().warning;
  if (warn)
    for (const auto& m : contents.warnings) warn(m);
  // The form gets its own clone of the font that was read.
  if (contents.font) form.setAmbientFont(contents.font->clone());
  // Holds the names of the controls placed by this call, so a failure removes exactly these and
  // nothing that was on the form before.
  std::vector<std::string> placed;
  for (std::size_t i = 0; i < contents.controls.size(); ++i) {
    const FormFileControl& c = contents.controls[i];
    const std::string entry = file.string() + ":" + std::to_string(c.line) + ": controls[" + std::to_string(i) +
                              "] \"" + c.name + "\": ";
    try {
      if (c.isNew) {
        ControlSite& site = form.create(c.name, c.classId, c.rect, c.container);
        std::size_t n = 0;
        for (const auto& [key, value] : c.settings.entries()) {
          // Falls back to the control's own line when no line was recorded for this setting.
          const int line = n < c.settingLines.size() ? c.settingLines[n] : c.line;
          ++n;
          try {
            setByName(site, key, value);
          } catch (const foundation::DispatchError& e) {
            // As code on the form would have failed: said, and the next one set.
            if (form.listener().warning)
              form.listener().warning(file.string() + ":" + std::to_string(line) + ": controls[" +
                                      std::to_string(i) + "] \"" + c.name + "\": set \"" + key + "\": " + e.what());
          }
        }
      } else {
        form.load(c.name, c.classId, c.rect, c.properties, c.container);
      }
      // A name is recorded only once its control has been created or loaded; default and cancel
      // are set after that, when the name exists on the form.
      placed.push_back(c.name);
      if (c.isDefault) form.setDefaultControl(c.name);
      if (c.isCancel) form.setCancelControl(c.name);
    } catch (const foundation::DispatchError& e) {
      // All or nothing: take back what this file placed.
      for (auto it = placed.rbegin(); it != placed.rend(); ++it) form.destroy(*it);
      // Thrown after the controls placed earlier have been destroyed in reverse order, so controls
      // placed after their container go first. The message names the failing entry's line, index,
      // name and class.
      throw FormFileError(file.string() + ":" + std::to_string(c.line) + ": controls[" + std::to_string(i) +
                          "] \"" + c.name + "\" of class \"" + c.classId + "\": " + e.what());
    }
  }
}

}  // namespace host
