// The interpreter. A script is read whole first: every line is checked and
// turned into a step, so a typo on the last line stops the script before
// anything runs. Steps then run in order; what only the running can tell
// (an unknown control, a file that cannot be read) stops the script at its line.

#include "scenario/runner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>

#include "base/utf8.h"
#include "foundation/font.h"
#include "gfx/image_io.h"
#include "headless/headless.h"
#include "host/control_site.h"
#include "host/form.h"
#include "host/form_file.h"
#include "host/input.h"
#include "host/log_format.h"
#include "host/tooltip_window.h"
#include "scenario/lexer.h"
#include "win/menu.h"
#include "win/window_system.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using foundation::DispatchError;
using foundation::ObjectPtr;
using foundation::Variant;
using foundation::VarType;

// Keys arriving through an input method carry this code.

// Stops the run: a script error (exit 2) or a failed expect (exit 1).
struct Stop {
  // kScriptError or kExpectFailed, returned by run as the exit status.
  int status;
  std::string message;  // without the "SCRIPT:LINE: " prefix
};

// ---------------------------------------------------------------------------
// Reading the arguments of one line

bool sameWord(std::string_view a, std::string_view b) {
  // Case folding covers ASCII letters only; other bytes must match exactly.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A cursor over one line's tokens; each reader throws SyntaxError naming what it wanted when the
// token is missing or of the wrong kind, and end() refuses anything left over.
class Args {
 public:
  explicit Args(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  bool done() const { return i_ >= t_.size(); }
  bool peekWord(std::string_view w) const {
    // Only unquoted words match keywords, so a quoted "at" is not the keyword at.
    return !done() && t_[i_].kind == Token::Word && sameWord(t_[i_].text, w);
  }
  bool takeWord(std::string_view w) {
    if (!peekWord(w)) return false;
    ++i_;
    return true;
  }
  const Token& next(const std::string& what) {
    if (done()) throw SyntaxError("missing " + what);
    return t_[i_++];
  }
  std::string word(const std::string& what) {
    const Token& t = next(what);
    if (t.kind != Token::Word) throw SyntaxError(what + " expected, not the string " + quote(t.text));
    return t.text;
  }
  std::string string(const std::string& what) {
    const Token& t = next(what);
    if (t.kind != Token::String) throw SyntaxError(what + " expected as a quoted string, not " + t.text);
    return t.text;
  }
  // A file name or a name: quoted or not.
  std::string text(const std::string& what) { return next(what).text; }
  void keyword(std::string_view w) {
    const Token& t = next("\"" + std::string(w) + "\"");
    if (t.kind != Token::Word || !sameWord(t.text, w))
      throw SyntaxError("\"" + std::string(w) + "\" expected, not " + shown(t));
  }
  Number number(const std::string& what) {
    const Token& t = next(what);
    auto n = t.kind == Token::Word ? parseNumber(t.text) : std::nullopt;
    if (!n) throw SyntaxError("bad number " + shown(t) + " for " + what);
    return *n;
  }
  // The default minimum INT32_MIN means no lower bound; integer("the width", 0) refuses -1 with
  // the message below.
  int integer(const std::string& what, int min = INT32_MIN) {
    const Number n = number(what);
    if (!n.integer) throw SyntaxError("bad number " + formatReal(n.d) + " for " + what + ": a whole number is needed");
    if (n.i < min) throw SyntaxError(what + " must be at least " + std::to_string(min));
    return n.i;
  }
  double real(const std::string& what) { return number(what).d; }
  // A colour as the log prints it (decimal, up to 2^32 - 1) or in hex.
  foundation::OleColor color(const std::string& what) {
    const Number n = number(what);
    // "4294967295" is too big for a 32-bit integer and arrives as a real; it is accepted when
    // whole and within 0..2^32-1 and converts to 0xFFFFFFFF, while integers, hex included, keep
    // their 32-bit pattern.
    if (!n.integer && (n.d != std::floor(n.d) || n.d < 0 || n.d > 4294967295.0))
      throw SyntaxError("bad colour " + formatReal(n.d) + " for " + what);
    if (n.integer) return static_cast<foundation::OleColor>(n.i);
    return static_cast<foundation::OleColor>(n.d);
  }
  void end() {
    if (!done()) throw SyntaxError("unexpected " + shown(t_[i_]));
  }
  static std::string shown(const Token& t) { return t.kind == Token::String ? quote(t.text) : t.text; }
  // to_chars without a precision writes the shortest form that reads back to the same double.
  static std::string formatReal(double d) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
  }

 private:
  std::vector<Token> t_;
  std::size_t i_ = 0;
};

// NAME.PROP, NAME.Font.Bold, c.List(3)
struct Target {
  std::string text;  // as written, for the log
  std::string control;
  std::vector<std::string> members;
  std::vector<Variant> index;
};

// "c.Font.Bold" gives control c with members Font and Bold; "c.List(3)" gives member List with
// index 3, and "(1,2)" gives two indexes. An empty index part such as "()" fails parseNumber and
// is refused.
Target parseTarget(const std::string& w) {
  Target t;
  t.text = w;
  std::string body = w;
  if (auto open = w.find('('); open != std::string::npos) {
    // The ")" must end the word, so "c.List(3)x" is refused.
    if (w.back() != ')') throw SyntaxError("bad index in " + w + ": \")\" expected at the end");
    body = w.substr(0, open);
    const std::string inside = w.substr(open + 1, w.size() - open - 2);
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = inside.find(',', start);
      const std::string part = inside.substr(start, comma - start);
      auto n = parseNumber(part);
      if (!n) throw SyntaxError("bad index \"" + part + "\" in " + w);
      t.index.push_back(n->integer ? Variant(n->i) : Variant(n->d));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  std::size_t start = 0;
  std::vector<std::string> parts;
  while (true) {
    const std::size_t dot = body.find('.', start);
    parts.push_back(body.substr(start, dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2) throw SyntaxError("NAME.MEMBER expected, not " + w);
  // Catches "c..x", ".x" and "c." alike.
  for (const auto& p : parts)
    if (p.empty()) throw SyntaxError("empty name in " + w);
  t.control = parts[0];
  t.members.assign(parts.begin() + 1, parts.end());
  return t;
}

// A value as written; some kinds are only settled when the step runs.
struct ValueSpec {
  // Nothing takes the type of the property it is set to, ThreadId comes from the window system,
  // and PictureFile reads its file only when the step runs.
  enum Kind { Plain, Nothing, ThreadId, PictureFile } kind = Plain;
  Variant value;
  fs::path file = {};  // PictureFile: read when the step runs (a snapshot may make it)
};

// Keywords are tried before numbers and are matched only on words, so a quoted "True" stays a
// string.
ValueSpec parseValue(Args& a, const fs::path& dir) {
  const Token& t = a.next("a value");
  if (t.kind == Token::String) return {ValueSpec::Plain, Variant(t.text)};
  const std::string& w = t.text;
  if (sameWord(w, "True")) return {ValueSpec::Plain, Variant(true)};
  if (sameWord(w, "False")) return {ValueSpec::Plain, Variant(false)};
  if (sameWord(w, "nothing")) return {ValueSpec::Nothing, {}};
  if (sameWord(w, "threadid")) return {ValueSpec::ThreadId, {}};
  if (sameWord(w, "date")) {
    const std::string d = a.word("a date YYYY-MM-DD");
    auto ymd = parseDateWord(d);
    // The date must pass both the lexer's calendar check and win::makeDate.
    auto day = ymd ? win::makeDate(ymd->year, ymd->month, ymd->day) : std::nullopt;
    if (!day) throw SyntaxError("bad date " + d + " (YYYY-MM-DD expected)");
    return {ValueSpec::Plain, Variant::date(*day)};
  }
  if (sameWord(w, "picture")) return {ValueSpec::PictureFile, {}, dir / a.string("a picture file name")};
  if (sameWord(w, "array")) {
    // array V1 V2 ... end: plain values only, so it reads the same wherever it stands.
    std::vector<Variant> items;
    // Items are read recursively up to an unquoted "end"; a quoted "end" is an item.
    while (!a.takeWord("end")) {
      if (a.done()) throw SyntaxError("array without its end");
      ValueSpec item = parseValue(a, dir);
      if (item.kind != ValueSpec::Plain || item.value.type() == VarType::Array)
        throw SyntaxError("an array holds numbers, strings, True, False and dates only");
      items.push_back(std::move(item.value));
    }
    return {ValueSpec::Plain, Variant::array(std::move(items))};
  }
  if (auto n = parseNumber(w)) return {ValueSpec::Plain, n->integer ? Variant(n->i) : Variant(n->d)};
  // A word token always has at least one character, so w[0] exists.
  const char c = w[0];
  // Words that start like a number get the shorter number message.
  if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == '&')
    throw SyntaxError("bad number " + w);
  throw SyntaxError("bad value " + w + " (a number, a quoted string, True, False, nothing, date, picture or threadid)");
}

// ---------------------------------------------------------------------------
// Keys

struct KeyMods {
  bool shift = false, ctrl = false, alt = false;
};

// Tried in order: named keys, letters upper-cased to their key codes, digits, F1 to F12, then any
// numeric code from 1 to 255. "F" alone is the letter F; "f5" gives VK_F1 + 4; "F13" matches
// nothing.
std::optional<int> keyCode(std::string_view w) {
  static const std::pair<const char*, int> kNames[] = {
      {"Space", win::VK_SPACE},  {"Enter", win::VK_RETURN},   {"Tab", win::VK_TAB},
      {"Esc", win::VK_ESCAPE},   {"Backspace", win::VK_BACK}, {"Delete", win::VK_DELETE},
      {"Left", win::VK_LEFT},    {"Up", win::VK_UP},          {"Right", win::VK_RIGHT},
      {"Down", win::VK_DOWN},    {"PageUp", win::VK_PRIOR},   {"PageDown", win::VK_NEXT},
      {"Home", win::VK_HOME},    {"End", win::VK_END},        {"Insert", win::VK_INSERT},
  };
  for (const auto& [name, vk] : kNames)
    if (sameWord(w, name)) return vk;
  if (w.size() == 1 && ((w[0] >= 'A' && w[0] <= 'Z') || (w[0] >= 'a' && w[0] <= 'z')))
    return w[0] >= 'a' ? w[0] - 32 : w[0];
  if (w.size() == 1 && w[0] >= '0' && w[0] <= '9') return w[0];
  if (w.size() >= 2 && (w[0] == 'F' || w[0] == 'f')) {
    int n = 0;
    auto [p, ec] = std::from_chars(w.data() + 1, w.data() + w.size(), n);
    if (ec == std::errc{} && p == w.data() + w.size() && n >= 1 && n <= 12) return win::VK_F1 + n - 1;
  }
  if (auto n = parseNumber(w); n && n->integer && n->i > 0 && n->i < 256) return n->i;
  return std::nullopt;
}

// The character a key gives on a US keyboard, if any.
std::optional<char32_t> keyChar(int vk, const KeyMods& m) {
  // Alt gives no character; Ctrl with a letter gives its control code (ctrl C gives 3); Ctrl with
  // a digit gives none.
  if (m.alt) return std::nullopt;
  switch (vk) {
    case win::VK_SPACE: return U' ';
    case win::VK_RETURN: return 13;
    case win::VK_TAB: return 9;
    case win::VK_BACK: return 8;
    case win::VK_ESCAPE: return 27;
    default: break;
  }
  if (vk >= 'A' && vk <= 'Z') {
    if (m.ctrl) return static_cast<char32_t>(vk - 'A' + 1);
    return static_cast<char32_t>(m.shift ? vk : vk + 32);
  }
  if (vk >= '0' && vk <= '9' && !m.ctrl) {
    // Indexed by the digit: shift 2 gives kShifted[2].
    static constexpr char kShifted[] = ")!@#$%^&*(";
    return static_cast<char32_t>(m.shift ? kShifted[vk - '0'] : vk);
  }
  return std::nullopt;
}

// The key that types a character: letters, digits, blanks and US punctuation
// by their keys (Shift is not pressed), everything else as an input method's
// character (VK_PROCESSKEY).
// The key of a character, shared with the host's input helpers.
int keyForChar(char32_t ch) { return host::input::keyForChar(ch); }

// Reads every remaining token as a modifier, so the key commands need no end().
KeyMods parseMods(Args& a) {
  KeyMods m;
  while (!a.done()) {
    if (a.takeWord("shift")) m.shift = true;
    else if (a.takeWord("ctrl")) m.ctrl = true;
    else if (a.takeWord("alt")) m.alt = true;
    else throw SyntaxError("shift, ctrl or alt expected, not " + a.text(""));
  }
  return m;
}

int parseKey(Args& a) {
  const std::string w = a.word("a key");
  auto vk = keyCode(w);
  if (!vk) throw SyntaxError("unknown key " + w);
  return *vk;
}

// With nothing after the command the left button is meant.
int parseButton(Args& a) {
  if (a.done()) return win::VK_LBUTTON;
  if (a.takeWord("left")) return win::VK_LBUTTON;
  if (a.takeWord("right")) return win::VK_RBUTTON;
  if (a.takeWord("middle")) return win::VK_MBUTTON;
  throw SyntaxError("left, right or middle expected, not " + a.text(""));
}

// ---------------------------------------------------------------------------
// The runner

class MessageBoxLog final : public win::MessageBoxService {
 public:
  std::function<void(const std::string&)> print;
  int show(win::Hwnd, std::string_view text, std::string_view, std::uint32_t style) override {
    print("msgbox " + std::to_string(style) + " " + quote(text));
    return win::IDOK;
  }
};

class Runner {
 public:
  Runner(const fs::path& script, const host::Registry& registry, std::ostream& log, std::ostream& errors)
      : script_(script), dir_(script.parent_path()), registry_(registry), log_(log), errors_(errors) {
    boxes_.print = [this](const std::string& s) { print(s); };
    windows_ = std::make_unique<win::WindowSystem>();
    windows_->setMessageBoxService(&boxes_);
  }
  // The tooltip and the hook's state go before the form they were made on, and the form before the
  // window system its windows live in; the box service is cleared while the window system still
  // exists.
  ~Runner() {
    tip_.reset();
    formState_.reset();
    form_.reset();
    if (windows_) windows_->setMessageBoxService(nullptr);
  }

  void setHooks(ScriptHooks hooks) { hooks_ = std::move(hooks); }

  // Every line is compiled into a step before any step runs. Blank and comment lines are counted
  // too, so lineNo and each step's line are the line numbers of the file.
  int run(std::string_view text) {
    struct Step {
      int line;
      std::function<void()> action;
    };
    std::vector<Step> steps;
    int lineNo = 0;
    // Skips a UTF-8 byte-order mark so it does not become part of the first command word.
    std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a byte-order mark
    try {
      // Testing pos <= size lets text ending in a newline read one last empty line, which gives no
      // tokens and no step.
      while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
        ++lineNo;
        auto tokens = tokenize(line);
        if (!tokens.empty()) steps.push_back({lineNo, compile(std::move(tokens))});
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
      }
    } catch (const SyntaxError& e) {
      // lineNo still holds the line whose tokenize or compile threw.
      return fail({kScriptError, e.what()}, lineNo);
    }
    for (const Step& s : steps) {
      line_ = s.line;
      try {
        s.action();
        // Messages posted during a step are handled before the next step, so a following expect
        // sees what the step caused.
        windows_->processPending();
      } catch (const Stop& stop) {
        return fail(stop, s.line);
      } catch (const SyntaxError& e) {
        return fail({kScriptError, e.what()}, s.line);
      } catch (const std::exception& e) {
        // Any other exception becomes a script error at the step's line instead of leaving run.
        return fail({kScriptError, std::string("unexpected failure: ") + e.what()}, s.line);
      }
    }
    log_.flush();
    return kRanToEnd;
  }

 private:
  // The log is flushed first, so when both streams go to one terminal the error follows the log
  // lines printed before it.
  int fail(const Stop& stop, int line) {
    log_.flush();
    errors_ << script_.string() << ":" << line << ": " << stop.message << "\n";
    errors_.flush();
    return stop.status;
  }
  [[noreturn]] static void stop(const std::string& what) { throw Stop{kScriptError, what}; }

  // Every printed line is also kept for the next expect.
  void print(const std::string& line) {
    log_ << line << '\n';
    sinceExpect_.push_back(line);
  }

  // --- the form --------------------------------------------------------------
  host::Form& form() {
    if (!form_) makeForm(host::FormOptions{}, false);
    return *form_;
  }
  // Ambient font and user mode are applied here, so setup commands given before the form was made
  // still take effect. The hook runs last, once the form, its listener and its tooltip exist.
  void makeForm(host::FormOptions options, bool explicitly) {
    form_ = std::make_unique<host::Form>(*windows_, registry_, std::move(options));
    formLine_ = line_;
    formExplicit_ = explicitly;
    host::FormListener l;
    l.event = [this](host::ControlSite& site, const foundation::EventInfo& ev, std::span<Variant> args) {
      // Events are printed only for a site that its name still finds on the form.
      if (!onForm(site)) return;
      print("event " + site.name() + "." + host::logCall(ev.name, args));
    };
    l.propertyChanged = [this](host::ControlSite& site, std::string_view prop) {
      if (traceChanged_ && onForm(site)) print("changed " + site.name() + "." + std::string(prop));
    };
    l.focusChanged = [this](host::ControlSite* gained) {
      if (!traceFocus_) return;
      if (!gained) print("focus none");
      else if (onForm(*gained)) print("focus " + gained->name());
    };
    l.formEvent = [this](host::Form& f, std::string_view ev) {
      print("event " + f.options().name + "." + std::string(ev));
    };
    // Warnings go to the error stream with the running step's line and do not stop the script.
    l.warning = [this](const std::string& message) {
      errors_ << script_.string() << ":" << line_ << ": warning: " << message << "\n";
    };
    form_->setListener(std::move(l));
    if (ambient_) form_->setAmbientFont(ambient_);
    if (userMode_) form_->setUserMode(*userMode_);
    tip_ = std::make_unique<host::ToolTipWindow>(*form_);
    if (hooks_.formMade) formState_ = hooks_.formMade(*form_);
  }
  bool onForm(host::ControlSite& site) const { return form_ && form_->find(site.name()) == &site; }

  // Stops the script as a script error when there is no form or no control of that name.
  host::ControlSite& site(const std::string& name) {
    host::ControlSite* s = form_ ? form_->find(name) : nullptr;
    if (!s) stop("no control named \"" + name + "\"");
    return *s;
  }

  fs::path file(const std::string& name) const { return dir_ / name; }

  // --- late binding ------------------------------------------------------------
  static ObjectPtr objectOf(const Variant& v) {
    // static_pointer_cast: the implicit conversion is blocked by a trait that
    // variant.h instantiates while Font is still incomplete.
    if (v.type() == VarType::Font) return std::static_pointer_cast<foundation::Object>(v.toFont());
    if (v.type() == VarType::Object) return v.toObject();
    throw DispatchError(424, "Object required");
  }
  // The object that holds the last member of the target.
  ObjectPtr holder(const Target& t) {
    // Walks every member but the last: for "c.Font.Bold" it gets c's Font, and the caller then
    // reaches Bold on it. A non-object gives error 424, a null object error 91.
    ObjectPtr obj = site(t.control).extenderObject();
    for (std::size_t i = 0; i + 1 < t.members.size(); ++i) {
      obj = objectOf(foundation::getProperty(*obj, t.members[i]));
      if (!obj) throw DispatchError(91, "Object variable or With block variable not set");
    }
    return obj;
  }
  // callCmd passes a null obj, so nothing becomes a null object there; for a set, a Picture or
  // Font property gets a typed null.
  Variant resolve(const ValueSpec& v, const foundation::Object* obj, const std::string& member) const {
    switch (v.kind) {
      case ValueSpec::ThreadId: return Variant(static_cast<std::int32_t>(windows_->threadId()));
      case ValueSpec::Nothing: {
        const foundation::PropertyInfo* p = obj ? obj->classInfo().findProperty(member) : nullptr;
        if (p && p->type == VarType::Picture) return Variant(foundation::PicturePtr{});
        if (p && p->type == VarType::Font) return Variant(foundation::FontPtr{});
        return Variant(ObjectPtr{});
      }
      // The file is read at run time, so an earlier step in the same script can write it; a read
      // failure stops the script.
      case ValueSpec::PictureFile:
        try {
          return Variant(gfx::loadPicture(v.file));
        } catch (const std::exception& e) {
          stop(std::string("cannot load the picture: ") + e.what());
        }
      case ValueSpec::Plain: break;
    }
    return v.value;
  }
  // Dispatch errors are printed as log lines instead of stopping, so a script can expect them.
  void logError(const std::string& member, const DispatchError& e) {
    print("error " + member + " " + std::to_string(e.number) + " " + quote(e.description));
  }

  // Makes the default form first, so input always has a window to go to.
  void input(const std::function<void(win::WindowSystem&)>& f) {
    form();
    f(*windows_);
  }
  // Modifiers go down as Shift, Ctrl, Alt and come up in the reverse order.
  void keys(const KeyMods& m, bool down) {
    const std::pair<bool, int> mods[] = {{m.shift, win::VK_SHIFT}, {m.ctrl, win::VK_CONTROL}, {m.alt, win::VK_MENU}};
    if (down) {
      for (const auto& [on, vk] : mods)
        if (on) windows_->inputKey(vk, true);
    } else {
      for (auto it = std::rbegin(mods); it != std::rend(mods); ++it)
        if (it->first) windows_->inputKey(it->second, false);
    }
  }

  // --- commands ------------------------------------------------------------------
  // menu: prints the open popup menu's items ("menu none" when none is open);
  // menu "Text": chooses the open menu's enabled item of that text (without
  // "&", any case), as a click on it would.
  std::function<void()> menuCmd(std::string_view, Args& a) {
    std::optional<std::string> item;
    // The item text must be quoted; a bare word is refused by string().
    if (!a.done()) item = a.string("the text of a menu item");
    a.end();
    return [this, item] {
      form();
      if (!item) {
        const auto items = win::openMenuItems(*windows_);
        std::string line = "menu";
        if (items.empty()) line += " none";
        for (const auto& it : items) {
          if (it.separator) continue;
          std::string t;
          for (std::size_t i = 0; i < it.text.size(); ++i)
            if (it.text[i] != '&' || i + 1 == it.text.size()) t += it.text[i];
          // A disabled item is printed with a trailing "-"; separators are not printed.
          line += " " + quote(t) + (it.enabled ? "" : "-");
        }
        print(line);
        return;
      }
      if (!windows_->menuWindow()) stop("no menu is open");
      if (!win::chooseMenuItem(*windows_, *item)) stop("the open menu has no enabled item " + quote(*item));
    };
  }

  // Each command reads its arguments when the script is read and returns what
  // it does when it runs. `cmd` is the name as the table has it, for the
  // commands that share a reader. The table is at the end of the class.
  using Action = std::function<void()>;
  using Reader = Action (Runner::*)(std::string_view cmd, Args& a);
  struct Command {
    std::string_view name;
    Reader read;
  };

  // run passes only non-empty token lists. findCommand matches any case, and the table's own
  // spelling is handed to the reader, so readers shared by several commands compare it exactly.
  Action compile(std::vector<Token> tokens) {
    if (tokens[0].kind != Token::Word) throw SyntaxError("a command expected, not the string " + quote(tokens[0].text));
    const std::string cmd = tokens[0].text;
    tokens.erase(tokens.begin());
    Args a(std::move(tokens));
    const Command* c = findCommand(cmd);
    if (!c) throw SyntaxError("unknown command " + cmd);
    return (this->*c->read)(c->name, a);
  }

  // --- setting up ------------------------------------------------------------------
  Action screenCmd(std::string_view, Args& a) {
    const int w = a.integer("the screen width", 1), h = a.integer("the screen height", 1);
    a.end();
    return [this, w, h] {
      // Refused once any form exists, including one made implicitly by an earlier command.
      if (form_) stop("screen must come before form and every control");
      windows_->setScreenSize({w, h});
    };
  }
  Action formCmd(std::string_view, Args& a) {
    host::FormOptions o;
    // The options may come in any order; a repeated option overrides the earlier one.
    o.clientSize = {a.integer("the form width", 1), a.integer("the form height", 1)};
    while (!a.done()) {
      if (a.takeWord("at")) o.position = {a.integer("x"), a.integer("y")};
      else if (a.takeWord("backcolor")) o.backColor = a.color("the back colour");
      else if (a.takeWord("caption")) o.caption = a.string("the caption");
      else if (a.takeWord("borderstyle")) {
        o.borderStyle = a.integer("the border style", 0);
        if (o.borderStyle > 5) throw SyntaxError("the border style must be from 0 to 5");
      } else if (a.takeWord("nomax")) o.maxButton = false;
      else if (a.takeWord("nomin")) o.minButton = false;
      else throw SyntaxError("at, backcolor, caption, borderstyle, nomax or nomin expected, not " + a.text(""));
    }
    return [this, o] {
      // A second form command and a form made earlier by default are reported apart.
      if (formExplicit_) stop("form is given twice");
      if (form_) stop("form must come before the first control (line " + std::to_string(formLine_) +
                      " made the form with its defaults)");
      makeForm(o, true);
    };
  }
  Action ambientFontCmd(std::string_view, Args& a) {
    text::FontSpec spec;
    spec.face = a.string("the font name");
    spec.sizePoints = a.real("the font size");
    if (!(spec.sizePoints > 0)) throw SyntaxError("the font size must be above 0");
    while (!a.done()) {
      if (a.takeWord("bold")) spec.weight = 700;
      else if (a.takeWord("italic")) spec.italic = true;
      else if (a.takeWord("charset")) spec.charset = a.integer("the character set", 0);
      else throw SyntaxError("bold, italic or charset expected, not " + a.text(""));
    }
    return [this, spec] {
      // Kept for forms made later and applied at once to the current one.
      ambient_ = foundation::Font::create(spec);
      if (form_) form_->setAmbientFont(ambient_);
    };
  }
  Action todayCmd(std::string_view, Args& a) {
    const std::string d = a.word("a date YYYY-MM-DD");
    a.end();
    auto ymd = parseDateWord(d);
    auto day = ymd ? win::makeDate(ymd->year, ymd->month, ymd->day) : std::nullopt;
    if (!day) throw SyntaxError("bad date " + d + " (YYYY-MM-DD expected)");
    // The date is checked when the script is read; only setting it waits for the run.
    return [this, day = *day] { windows_->setToday(day); };
  }
  Action userModeCmd(std::string_view, Args& a) {
    bool on;
    if (a.takeWord("True")) on = true;
    else if (a.takeWord("False")) on = false;
    else throw SyntaxError("True or False expected");
    a.end();
    return [this, on] {
      userMode_ = on;
      if (form_) form_->setUserMode(on);
    };
  }

  // --- controls on the form ----------------------------------------------------------
  // create NAME CLASS at X Y size W H [in C]; load ... from FILE [in C]
  Action placeCmd(std::string_view cmd, Args& a) {
    // cmd is the table's spelling, so an exact compare suffices; width and height must be at least
    // 0.
    const bool load = cmd == "load";
    const std::string name = a.word("a control name");
    const std::string cls = a.word("a class name");
    a.keyword("at");
    const int x = a.integer("x"), y = a.integer("y");
    a.keyword("size");
    const int w = a.integer("the width", 0), h = a.integer("the height", 0);
    std::string from, in;
    if (load) {
      a.keyword("from");
      from = a.text("a file name");
    }
    if (a.takeWord("in")) in = a.word("a container name");
    a.end();
    const gfx::Rect r = gfx::Rect::xywh(x, y, w, h);
    return [this, load, name, cls, from, in, r] {
      host::Form& f = form();
      // The container is looked up first, so an unknown container stops the script with its own
      // name.
      if (!in.empty()) site(in);
      try {
        if (load) {
          // The property file is read at run time, relative to the script's directory.
          const host::PropertyStore store = host::loadPropertyStore(file(from));
          f.load(name, cls, r, store, in);
        } else {
          f.create(name, cls, r, in);
        }
      } catch (const DispatchError& e) {
        stop("cannot place " + name + " (" + cls + "): " + e.what());
      } catch (const host::FormFileError& e) {
        stop(e.what());
      }
    };
  }
  Action loadFormCmd(std::string_view, Args& a) {
    const std::string f = a.text("a form file");
    a.end();
    return [this, f] {
      try {
        // When no form exists yet, it is made with the form options read from the file; an
        // existing form is used as it is.
        if (!form_) makeForm(host::readFormFile(file(f)).form, false);
        host::loadForm(*form_, file(f));
      } catch (const host::FormFileError& e) {
        stop(e.what());
      }
    };
  }
  Action saveFormCmd(std::string_view, Args& a) {
    const std::string f = a.text("a form file");
    a.end();
    return [this, f] {
      try {
        host::saveForm(form(), file(f));
      } catch (const std::exception& e) {
        stop(e.what());
      }
    };
  }
  // resize NAME W H; moveto NAME X Y
  Action rectCmd(std::string_view cmd, Args& a) {
    const bool resize = cmd == "resize";
    const std::string n = a.word("a control name");
    // resize keeps the position and needs sizes of 0 or more; moveto keeps the size and takes any
    // coordinates. With rect (10, 20, 50, 30), "resize c 80 40" gives (10, 20, 80, 40).
    const int p = a.integer(resize ? "the width" : "x", resize ? 0 : INT32_MIN);
    const int q = a.integer(resize ? "the height" : "y", resize ? 0 : INT32_MIN);
    a.end();
    return [this, n, p, q, resize] {
      host::ControlSite& s = site(n);
      const gfx::Rect r = s.rect();
      s.setRect(resize ? gfx::Rect::xywh(r.left, r.top, p, q) : gfx::Rect::xywh(p, q, r.width(), r.height()));
    };
  }
  Action saveCmd(std::string_view, Args& a) {
    const std::string n = a.word("a control name");
    std::optional<std::string> f;
    if (!a.done()) f = a.text("a file name");
    a.end();
    return [this, n, f] {
      site(n);
      // Without a file name every saved entry is printed as a "save NAME.KEY = VALUE" line.
      const host::PropertyStore store = form_->save(n);
      if (f) {
        try {
          host::savePropertyStore(store, file(*f));
        } catch (const std::exception& e) {
          stop(e.what());
        }
        return;
      }
      for (const auto& [key, value] : store.entries()) print("save " + n + "." + key + " = " + formatValue(value));
    };
  }
  Action formLoadCmd(std::string_view, Args& a) {
    a.end();
    return [this] { form().raiseLoad(); };
  }
  Action unloadCmd(std::string_view, Args& a) {
    a.end();
    return [this] { form().unload(); };
  }
  Action destroyCmd(std::string_view, Args& a) {
    const std::string n = a.word("a control name");
    a.end();
    return [this, n] {
      // The lookup makes an unknown name stop the script before the form is asked to destroy it.
      site(n);
      form_->destroy(n);
    };
  }

  // --- properties and methods ------------------------------------------------------
  Action setCmd(std::string_view, Args& a) {
    const Target t = parseTarget(a.word("NAME.PROPERTY"));
    const ValueSpec v = parseValue(a, dir_);
    a.end();
    return [this, t, v] {
      // The control is checked outside the try, so a missing control stops the script while
      // dispatch errors are only logged.
      site(t.control);
      try {
        ObjectPtr obj = holder(t);
        foundation::letProperty(*obj, t.members.back(), resolve(v, obj.get(), t.members.back()), t.index);
      } catch (const DispatchError& e) {
        logError(t.text, e);
      }
    };
  }
  Action getCmd(std::string_view, Args& a) {
    const Target t = parseTarget(a.word("NAME.PROPERTY"));
    a.end();
    return [this, t] {
      site(t.control);
      try {
        ObjectPtr obj = holder(t);
        print(t.text + " = " + formatValue(foundation::getProperty(*obj, t.members.back(), t.index)));
      } catch (const DispatchError& e) {
        logError(t.text, e);
      }
    };
  }
  Action callCmd(std::string_view, Args& a) {
    const Target t = parseTarget(a.word("NAME.METHOD"));
    // Indexes written in parentheses are refused: call arguments are separate values.
    if (!t.index.empty()) throw SyntaxError("arguments of call follow the method name, with blanks");
    std::vector<ValueSpec> args;
    while (!a.done()) args.push_back(parseValue(a, dir_));
    return [this, t, args] {
      site(t.control);
      try {
        ObjectPtr obj = holder(t);
        std::vector<Variant> values;
        for (const auto& v : args) values.push_back(resolve(v, nullptr, {}));
        const Variant r = foundation::callMethod(*obj, t.members.back(), values);
        // An empty result prints nothing, so a method with no return value leaves no line.
        if (!r.isEmpty()) print(t.text + " -> " + formatValue(r));
      } catch (const DispatchError& e) {
        logError(t.text, e);
      }
    };
  }

  // --- input -------------------------------------------------------------------------
  Action moveCmd(std::string_view, Args& a) {
    const int x = a.integer("x"), y = a.integer("y");
    a.end();
    return [this, x, y] {
      // X and Y are form client coordinates, converted to screen coordinates for the mouse.
      input([&](win::WindowSystem& ws) { ws.inputMouseMove(ws.clientToScreen(form_->hwnd(), {x, y})); });
    };
  }
  // down, up, click [button]
  Action buttonCmd(std::string_view cmd, Args& a) {
    // click sets both flags, down only the press and up only the release.
    const bool down = cmd != "up", up = cmd != "down";
    const int vk = parseButton(a);
    a.end();
    return [this, vk, down, up] {
      input([&](win::WindowSystem& ws) {
        if (down) {
          // The tooltip hears of the press before the window system does.
          tip_->mouseButtonPressed();
          ws.inputMouseButton(vk, true);
        }
        if (up) ws.inputMouseButton(vk, false);
      });
    };
  }
  Action dblClickCmd(std::string_view, Args& a) {
    const int vk = parseButton(a);
    a.end();
    return [this, vk] {
      // The double-click comes between the first click and a second release, as down, up,
      // double-click, up.
      input([&](win::WindowSystem& ws) {
        tip_->mouseButtonPressed();
        ws.inputMouseButton(vk, true);
        ws.inputMouseButton(vk, false);
        ws.inputDoubleClick(vk);
        ws.inputMouseButton(vk, false);
      });
    };
  }
  // keydown, keyup, key KEY [mods]
  Action keyCmd(std::string_view cmd, Args& a) {
    const bool down = cmd != "keyup", up = cmd != "keydown";
    const int vk = parseKey(a);
    const KeyMods m = parseMods(a);
    return [this, vk, m, down, up] {
      input([&](win::WindowSystem& ws) {
        if (down) {
          keys(m, true);
          ws.inputKey(vk, true);
        }
        // A character is typed only for key, which presses and releases; keydown and keyup alone
        // give none.
        if (down && up)
          if (auto ch = keyChar(vk, m)) ws.inputChar(*ch);
        if (up) {
          ws.inputKey(vk, false);
          keys(m, false);
        }
      });
    };
  }
  Action typeCmd(std::string_view, Args& a) {
    const std::string s = a.string("the text to type");
    a.end();
    return [this, s] {
      input([&](win::WindowSystem& ws) {
        for (char32_t ch : base::decodeUtf8(s)) {
          const int vk = keyForChar(ch);
          ws.inputKey(vk, true);
          // A newline is typed as CR, the character the Enter key gives.
          ws.inputChar(ch == '\n' ? U'\r' : ch);
          ws.inputKey(vk, false);
        }
      });
    };
  }
  Action accessKeyCmd(std::string_view, Args& a) {
    const std::string c = a.text("a character");
    a.end();
    const auto cps = base::decodeUtf8(c);
    // Exactly one code point, so "ab" or an empty string is refused when the script is read.
    if (cps.size() != 1) throw SyntaxError("one character expected after accesskey, not " + quote(c));
    const char32_t ch = cps[0];
    return [this, ch] {
      input([&](win::WindowSystem& ws) {
        const int vk = keyForChar(ch);
        ws.inputKey(win::VK_MENU, true);
        ws.inputKey(vk, true);
        ws.inputChar(ch);  // with Alt held, the character the access keys match
        ws.inputKey(vk, false);
        ws.inputKey(win::VK_MENU, false);
      });
    };
  }
  Action focusCmd(std::string_view, Args& a) {
    const std::string n = a.word("a control name");
    a.end();
    return [this, n] { site(n).setFocus(); };
  }
  Action waitCmd(std::string_view, Args& a) {
    // Advances the virtual clock by ms milliseconds, making the form first so there is a form
    // while time passes.
    const int ms = a.integer("milliseconds", 0);
    a.end();
    return [this, ms] {
      form();
      windows_->advance(static_cast<std::uint64_t>(ms));
    };
  }
  Action clipboardCmd(std::string_view, Args& a) {
    const std::string s = a.string("the clipboard text");
    a.end();
    return [this, s] { windows_->setClipboardText(s); };
  }

  // --- output --------------------------------------------------------------------------
  Action snapshotCmd(std::string_view, Args& a) {
    const std::string f = a.text("a PNG file name");
    std::optional<std::string> n;
    if (!a.done()) n = a.word("a control name");
    a.end();
    return [this, f, n] {
      try {
        if (n) headless::writeSnapshot(form(), site(*n), file(f));
        else headless::writeSnapshot(form(), file(f));
      } catch (const gfx::ImageError& e) {
        stop(e.what());
      }
    };
  }
  Action pixelCmd(std::string_view, Args& a) {
    const std::string n = a.word("a control name");
    const int x = a.integer("x"), y = a.integer("y");
    a.end();
    // The word screen, in any case, selects screen coordinates instead of a control.
    if (sameWord(n, "screen"))
      return [this, x, y] {
        bool inside = false;
        const auto c = headless::screenColor(form(), x, y, &inside);
        if (!inside) stop("screen pixel " + std::to_string(x) + " " + std::to_string(y) + " is on no window of the form");
        print("pixel screen " + std::to_string(x) + " " + std::to_string(y) + " = " + headless::oleHex(c));
      };
    return [this, n, x, y] {
      bool inside = false;
      const auto c = headless::composedColor(*form_, site(n), x, y, &inside);
      if (!inside) stop("pixel " + std::to_string(x) + " " + std::to_string(y) + " of " + n + " is outside the form");
      print("pixel " + n + " " + std::to_string(x) + " " + std::to_string(y) + " = " + headless::oleHex(c));
    };
  }
  Action tipCmd(std::string_view, Args& a) {
    a.end();
    return [this] {
      form();
      for (win::Hwnd h : windows_->topLevelWindows()) {
        const std::string& cls = windows_->className(h);
        // The first visible top-level window whose class name starts with VBBubble, in any case,
        // is printed; the others are not looked at.
        if (cls.size() >= 8 && sameWord(std::string_view(cls).substr(0, 8), "VBBubble") && windows_->isVisible(h)) {
          const gfx::Rect r = windows_->windowRect(h);
          print("tip " + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.width()) +
                " " + std::to_string(r.height()) + " " + quote(windows_->text(h)));
          return;
        }
      }
      print("tip none");
    };
  }
  Action traceCmd(std::string_view, Args& a) {
    const std::string what = a.word("changed or focus");
    bool on;
    if (a.takeWord("on")) on = true;
    else if (a.takeWord("off")) on = false;
    else throw SyntaxError("on or off expected");
    a.end();
    // The flags only change which listener lines are printed.
    if (sameWord(what, "changed")) return [this, on] { traceChanged_ = on; };
    if (sameWord(what, "focus")) return [this, on] { traceFocus_ = on; };
    throw SyntaxError("trace changed or trace focus expected, not trace " + what);
  }

  // --- assertions ------------------------------------------------------------------------
  Action expectCmd(std::string_view, Args& a) {
    const std::string want = a.string("the expected line");
    a.end();
    // Takes the lines printed since the previous expect, emptying the list whether or not the
    // check passes; one line equal to want is enough.
    return [this, want] {
      std::vector<std::string> seen;
      seen.swap(sinceExpect_);
      for (const auto& l : seen)
        if (l == want) return;
      std::string msg = "expect failed: " + quote(want) + " was not printed";
      msg += seen.empty() ? " (nothing was printed since the previous expect)"
                          : "; printed since the previous expect:";
      for (const auto& l : seen) msg += "\n  " + l;
      throw Stop{kExpectFailed, msg};
    };
  }

  // The commands by kind (after their readers, which the table names).
  static constexpr Command kSetup[] = {
      {"screen", &Runner::screenCmd},   {"form", &Runner::formCmd},         {"ambientfont", &Runner::ambientFontCmd},
      {"today", &Runner::todayCmd},     {"usermode", &Runner::userModeCmd},
  };
  // Several names share a reader, which tells them apart by the name the table hands it.
  static constexpr Command kControls[] = {
      {"create", &Runner::placeCmd},    {"load", &Runner::placeCmd},       {"loadform", &Runner::loadFormCmd},
      {"saveform", &Runner::saveFormCmd},
      {"resize", &Runner::rectCmd},     {"moveto", &Runner::rectCmd},      {"save", &Runner::saveCmd},
      {"destroy", &Runner::destroyCmd}, {"formload", &Runner::formLoadCmd}, {"unload", &Runner::unloadCmd},
  };
  static constexpr Command kProperties[] = {
      {"set", &Runner::setCmd}, {"get", &Runner::getCmd}, {"call", &Runner::callCmd},
  };
  static constexpr Command kInput[] = {
      {"move", &Runner::moveCmd},       {"down", &Runner::buttonCmd},      {"up", &Runner::buttonCmd},
      {"click", &Runner::buttonCmd},    {"dblclick", &Runner::dblClickCmd}, {"keydown", &Runner::keyCmd},
      {"keyup", &Runner::keyCmd},       {"key", &Runner::keyCmd},          {"type", &Runner::typeCmd},
      {"accesskey", &Runner::accessKeyCmd}, {"focus", &Runner::focusCmd},  {"wait", &Runner::waitCmd},
      {"clipboard", &Runner::clipboardCmd}, {"menu", &Runner::menuCmd},
  };
  static constexpr Command kOutput[] = {
      {"snapshot", &Runner::snapshotCmd}, {"pixel", &Runner::pixelCmd}, {"tip", &Runner::tipCmd},
      {"trace", &Runner::traceCmd},
  };
  static constexpr Command kAssertions[] = {
      {"expect", &Runner::expectCmd},
  };

  // Groups are searched in the order listed and the first match wins, without regard to case.
  static const Command* findCommand(std::string_view word) {
    for (std::span<const Command> group : {std::span<const Command>(kSetup), std::span<const Command>(kControls),
                                           std::span<const Command>(kProperties), std::span<const Command>(kInput),
                                           std::span<const Command>(kOutput), std::span<const Command>(kAssertions)})
      for (const Command& c : group)
        if (sameWord(word, c.name)) return &c;
    return nullptr;
  }

  fs::path script_;
  // The script's directory; relative file names are resolved against it.
  fs::path dir_;
  const host::Registry& registry_;
  std::ostream& log_;
  std::ostream& errors_;
  MessageBoxLog boxes_;
  std::unique_ptr<win::WindowSystem> windows_;
  std::unique_ptr<host::Form> form_;
  std::unique_ptr<host::ToolTipWindow> tip_;
  ScriptHooks hooks_;
  std::shared_ptr<void> formState_;  // what hooks_.formMade gave
  foundation::FontPtr ambient_;
  // Unset until usermode runs, so a form keeps its own default until then.
  std::optional<bool> userMode_;
  bool formExplicit_ = false;
  // The line of the step that made the form, quoted when a later form command is refused.
  int formLine_ = 0;
  bool traceChanged_ = false;
  bool traceFocus_ = false;
  // Lines printed since the last expect, which each expect takes and empties.
  std::vector<std::string> sinceExpect_;
  // Line of the running step, used for warnings and for formLine_.
  int line_ = 0;
};

}  // namespace

std::string formatValue(const Variant& v) { return host::logValue(v); }

// Lines are split on "\n" with a trailing "\r" removed, so CRLF and LF logs compare equal, and a
// final newline adds no empty line: "a\nb\n" gives a and b. The first difference is reported with
// its 1-based line number.
std::string compareLogs(std::string_view expected, std::string_view actual) {
  auto lines = [](std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < s.size()) {
      std::size_t nl = s.find('\n', pos);
      if (nl == std::string_view::npos) nl = s.size();
      std::string_view l = s.substr(pos, nl - pos);
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      out.push_back(l);
      pos = nl + 1;
    }
    return out;
  };
  const auto e = lines(expected), a = lines(actual);
  for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string n = std::to_string(i + 1);
    // The printed log is longer than the expected one.
    if (i >= e.size()) return "line " + n + ": the log goes on with \"" + std::string(a[i]) + "\"";
    if (i >= a.size()) return "line " + n + ": the log ends; expected \"" + std::string(e[i]) + "\"";
    if (e[i] != a[i])
      return "line " + n + ":\n  expected: " + std::string(e[i]) + "\n  printed:  " + std::string(a[i]);
  }
  return {};
}

// The overloads without hooks run with an empty ScriptHooks, so no formMade is called.
int runScript(std::string_view text, const fs::path& scriptPath, const host::Registry& registry, std::ostream& log,
              std::ostream& errors) {
  return runScript(text, scriptPath, registry, log, errors, ScriptHooks{});
}

int runScript(std::string_view text, const fs::path& scriptPath, const host::Registry& registry, std::ostream& log,
              std::ostream& errors, const ScriptHooks& hooks) {
  Runner r(scriptPath, registry, log, errors);
  r.setHooks(hooks);
  return r.run(text);
}

int runScriptFile(const fs::path& scriptPath, const host::Registry& registry, std::ostream& log,
                  std::ostream& errors) {
  return runScriptFile(scriptPath, registry, log, errors, ScriptHooks{});
}

int runScriptFile(const fs::path& scriptPath, const host::Registry& registry, std::ostream& log,
                  std::ostream& errors, const ScriptHooks& hooks) {
  // Binary mode hands the bytes over unchanged; a CR before each newline is taken as a blank by
  // tokenize.
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    errors << scriptPath.string() << ": cannot open the script\n";
    return kScriptError;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return runScript(s.str(), scriptPath, registry, log, errors, hooks);
}

}  // namespace scenario
