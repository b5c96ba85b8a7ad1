#pragma once
// The paste watcher: while a segment has the focus, its window procedure is
// replaced by one that turns the edit's own paste (WM_PASTE, from Shift+Insert
// or its context menu) into the Paste callback, so that the field's checked
// paste runs instead; every other message goes on to the procedure the
// segment had. One watcher per field; a process-wide list lets the shared
// procedure find the watcher that owns a window.

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/desktop.h"

namespace skPatternFieldLib {

class XWatcher {
 public:
  explicit XWatcher(foundation::Desktop& desktop);
  ~XWatcher();
  XWatcher(const XWatcher&) = delete;
  XWatcher& operator=(const XWatcher&) = delete;

  foundation::Hwnd hWndTarget() const { return target_; }
  std::int32_t hWndIndex() const { return index_; }
  std::function<void()> Paste;

  void StartWatch(foundation::Hwnd hwnd);
  void StopWatch();

  // The watchers of the process, in list order.
  static const std::vector<XWatcher*>& WatcherList();

 private:
  static foundation::LResult WatcherWindowProc(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                                               foundation::LParam l);
  foundation::Desktop& desktop_;
  foundation::Hwnd target_ = 0;
  std::int32_t index_ = -1;
  foundation::Desktop::WndProc previous_;
};

}  // namespace skPatternFieldLib

#pragma GCC visibility pop
