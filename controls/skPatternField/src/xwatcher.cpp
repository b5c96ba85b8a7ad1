#include "skPatternField/xwatcher.h"

#include "foundation/messages.h"

namespace skPatternFieldLib {
namespace {
// Only the user-interface thread touches it: creation, destruction and the
// window procedure.
std::vector<XWatcher*>& watchers() {
  static std::vector<XWatcher*> list;
  return list;
}
}  // namespace

const std::vector<XWatcher*>& XWatcher::WatcherList() { return watchers(); }

XWatcher::XWatcher(foundation::Desktop& desktop) : desktop_(desktop) {
  watchers().push_back(this);
  index_ = static_cast<std::int32_t>(watchers().size()) - 1;
}

XWatcher::~XWatcher() {
  StopWatch();
  // The last watcher takes this one's place.
  auto& list = watchers();
  const auto i = static_cast<std::size_t>(index_);
  if (i < list.size() && list[i] == this) {
    XWatcher* last = list.back();
    last->index_ = index_;
    list[i] = last;
    list.pop_back();
  }
}

void XWatcher::StartWatch(foundation::Hwnd hwnd) {
  if (target_ != 0) StopWatch();
  if (!desktop_.isWindow(hwnd)) return;
  target_ = hwnd;
  previous_ = desktop_.setWindowProc(hwnd, &XWatcher::WatcherWindowProc);
}

void XWatcher::StopWatch() {
  if (target_ != 0 && desktop_.isWindow(target_) && previous_) desktop_.setWindowProc(target_, previous_);
  target_ = 0;
  previous_ = nullptr;
}

foundation::LResult XWatcher::WatcherWindowProc(foundation::Hwnd hwnd, foundation::Msg msg, foundation::WParam w,
                                                foundation::LParam l) {
  for (XWatcher* x : watchers()) {
    if (x->target_ != hwnd) continue;
    if (msg == foundation::WM_PASTE) {
      if (x->Paste) x->Paste();
      return 0;
    }
    // A copy: the message may end the watch (the focus leaving) on the way.
    const foundation::Desktop::WndProc previous = x->previous_;
    return x->desktop_.callWindowProc(previous, hwnd, msg, w, l);
  }
  return 0;
}

}  // namespace skPatternFieldLib
