/*
 * Named test windows write the messages they receive into one shared log. make creates each window
 * through ws with a procedure from proc. That procedure logs any message in logged, formatted by
 * describe, and then hands the message to the default procedure. describe turns handles into names
 * through names, which make fills only after create returns, so a message sent during creation
 * that names the new window by handle reads "?". take hands the log over and leaves it empty.
 */
#pragma once
// A desktop of named test windows whose procedures write what they receive
// into one log, e.g. "a WM_LBUTTONDOWN 5,5" or "b WM_KEYDOWN 9".

#include <map>
#include <set>
#include <string>
#include <vector>

#include "win/window_system.h"

namespace win::test {

// Messages not in this table get a string built from their number.
inline std::string messageName(Msg m) {
  static const std::map<Msg, std::string> names = {
      {WM_CREATE, "WM_CREATE"},           {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},               {WM_SIZE, "WM_SIZE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},       {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},           {WM_PAINT, "WM_PAINT"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},   {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_KEYDOWN, "WM_KEYDOWN"},         {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},               {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},       {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_TIMER, "WM_TIMER"},             {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
      {WM_PASTE, "WM_PASTE"},             {WM_USER, "WM_USER"},
  };
  auto it = names.find(m);
  return it == names.end() ? "0x" + std::to_string(m) : it->second;
}

// Both tests depend on the message values being contiguous, from WM_MOUSEMOVE to WM_MBUTTONDBLCLK
// and from WM_KEYDOWN to WM_SYSCHAR.
inline bool isMouse(Msg m) { return m >= WM_MOUSEMOVE && m <= WM_MBUTTONDBLCLK; }
inline bool isKey(Msg m) { return m >= WM_KEYDOWN && m <= WM_SYSCHAR; }

class Desk {
 public:
  WindowSystem ws;
  std::vector<std::string> log;
  // Only these messages are logged.
  std::set<Msg> logged = {WM_MOUSEMOVE,  WM_LBUTTONDOWN, WM_LBUTTONUP,     WM_LBUTTONDBLCLK,
                          WM_RBUTTONDOWN, WM_RBUTTONUP,  WM_CAPTURECHANGED, WM_SETFOCUS,
                          WM_KILLFOCUS,  WM_KEYDOWN,     WM_KEYUP,          WM_CHAR,
                          WM_SYSKEYDOWN, WM_SYSKEYUP,    WM_SYSCHAR,        WM_PASTE,
                          WM_DESTROY,    WM_TIMER,       WM_USER};

  Hwnd make(const std::string& name, Hwnd parent, gfx::Rect rect,
            std::uint32_t style = WS_VISIBLE, std::string className = "Test") {
    CreateParams p;
    p.className = std::move(className);
    p.text = name;
    p.parent = parent;
    p.rect = rect;
    p.style = style;
    p.proc = proc(name);
    const Hwnd h = ws.create(p);
    names[h] = name;
    return h;
  }

  // A procedure that logs, then does what the default procedure does.
  WndProc proc(const std::string& name) {
    // The lambda captures this, so the Desk must outlive every window it made. Logging before the
    // default procedure means anything that procedure sends in turn is logged after this entry.
    return [this, name](Hwnd h, Msg m, WParam w, LParam l) -> LResult {
      if (logged.count(m)) log.push_back(describe(name, m, w, l));
      return ws.defWindowProc(h, m, w, l);
    };
  }

  // A left click at 5,5 in window "a" gives "a WM_LBUTTONDOWN 5,5". Key and timer messages append
  // wParam. Focus messages append the other window named from wParam, and WM_CAPTURECHANGED names
  // the window in lParam.
  std::string describe(const std::string& name, Msg m, WParam w, LParam l) const {
    std::string s = name + " " + messageName(m);
    if (isMouse(m)) {
      const gfx::Point p = pointFromParam(l);
      s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    } else if (isKey(m) || m == WM_TIMER) {
      s += " " + std::to_string(w);
    } else if (m == WM_SETFOCUS || m == WM_KILLFOCUS) {
      s += " " + nameOf(static_cast<Hwnd>(w));
    } else if (m == WM_CAPTURECHANGED) {
      s += " " + nameOf(static_cast<Hwnd>(l));
    }
    return s;
  }

  std::string nameOf(Hwnd h) const {
    // A null handle prints "-" and an unknown one prints "?".
    if (!h) return "-";
    auto it = names.find(h);
    return it == names.end() ? "?" : it->second;
  }

  std::vector<std::string> take() {
    std::vector<std::string> v;
    // Swapping leaves log empty, so each take returns only the entries logged since the last one.
    v.swap(log);
    return v;
  }

  std::map<Hwnd, std::string> names;
};

}  // namespace win::test
