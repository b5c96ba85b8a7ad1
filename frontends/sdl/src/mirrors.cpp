// The window mirrors: every visible top-level window of the window system
// shown as an SDL window, kept in step with its place, title and pixels.

#include <algorithm>

#include "frontend_impl.h"
#include "gfx/image_io.h"
#include "sdlfront/compose.h"

namespace sdlfront {
namespace {

// Compares the sizes first, then each row's first width() pixels, so two pictures of different
// sizes never count as equal.
bool samePixels(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (!std::equal(a.row(y), a.row(y) + a.width(), b.row(y))) return false;
  return true;
}

}  // namespace

// The form's own window is never a tool window, whatever its style. Any other window counts as one
// when it is a popup, has the tool-window extended style or has an owner.
bool WindowFrontend::Impl::isToolWindow(win::Hwnd h) const {
  if (h == form.hwnd()) return false;
  return (ws.style(h) & win::WS_POPUP) || (ws.exStyle(h) & win::WS_EX_TOOLWINDOW) ||
         ws.owner(h) != 0;
}

// Leaves the texture empty, since upload() creates it at the first picture's size. On failure it
// sets error and returns false, and syncWindows then erases the half-built Mirror, so its deleters
// free whatever was created.
bool WindowFrontend::Impl::createMirror(win::Hwnd h, Mirror& m) {
  const gfx::Rect r = ws.windowRect(h);
  std::uint32_t flags = SDL_WINDOW_HIDDEN;
  if (isToolWindow(h))
    flags |= SDL_WINDOW_UTILITY | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  if (ws.exStyle(h) & win::WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  // The form's frame: none for BorderStyle 0. Mirrors are never resizable, so
  // every form keeps a fixed border and the window manager offers no maximise;
  // SDL cannot take away the minimise button on its own.
  if (h == form.hwnd() && form.options().borderStyle == 0) flags |= SDL_WINDOW_BORDERLESS;
  m.title = ws.text(h);
  // Each side is at least 1 pixel, so a window with an empty rectangle still gets an SDL window.
  // It starts hidden, and syncWindows shows it once the window system reports it visible.
  m.window.reset(SDL_CreateWindow(m.title.c_str(), r.left, r.top, std::max(1, r.width()),
                                  std::max(1, r.height()), flags));
  if (!m.window) {
    error = std::string("cannot create a window: ") + SDL_GetError();
    return false;
  }
  // The software renderer goes with the framebuffer hint set in start(); readBack() reads through
  // this renderer.
  m.renderer.reset(SDL_CreateRenderer(m.window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!m.renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  // Recording the rectangle now lets syncWindows move or resize the SDL window only when the
  // window system's rectangle differs from this one.
  m.rect = r;
  return true;
}

// Mirrors of windows that are no longer top-level are erased first, which destroys their SDL
// windows. Then each top-level window gets a mirror if it has none, and its place, size, title and
// visibility are brought in line.
void WindowFrontend::Impl::syncWindows() {
  const std::vector<win::Hwnd> tops = ws.topLevelWindows();
  for (auto it = mirrors.begin(); it != mirrors.end();) {
    if (std::find(tops.begin(), tops.end(), it->first) == tops.end())
      it = mirrors.erase(it);
    else
      ++it;
  }
  for (win::Hwnd h : tops) {
    // A fresh Mirror starts dirty and not shown, so the visibility check below shows it and
    // present() draws it.
    auto [it, fresh] = mirrors.try_emplace(h);
    Mirror& m = it->second;
    if (fresh && !createMirror(h, m)) {
      mirrors.erase(it);
      continue;
    }
    const gfx::Rect r = ws.windowRect(h);
    // Example: a window moving from (10,10) 200x100 to (20,10) 200x100 gets only a position call.
    // The size is untouched, but the mirror is still marked dirty.
    if (r != m.rect) {
      if (r.left != m.rect.left || r.top != m.rect.top)
        SDL_SetWindowPosition(m.window.get(), r.left, r.top);
      if (r.width() != m.rect.width() || r.height() != m.rect.height())
        SDL_SetWindowSize(m.window.get(), std::max(1, r.width()), std::max(1, r.height()));
      m.rect = r;
      m.dirty = true;
    }
    if (std::string t = ws.text(h); t != m.title) {
      m.title = std::move(t);
      SDL_SetWindowTitle(m.window.get(), m.title.c_str());
    }
    // A window with an empty rectangle stays hidden even when the window system calls it visible.
    const bool visible = ws.isVisible(h) && !r.empty();
    if (visible != m.shown) {
      m.shown = visible;
      if (visible) {
        // Drop-downs and tips must not take the keyboard from the form.
        const bool tool = isToolWindow(h);
        // The hint is set only around this one call and then reset, so windows shown later can
        // still take activation.
        if (tool) SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
        SDL_ShowWindow(m.window.get());
        if (tool) SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "0");
        m.dirty = true;
      } else {
        SDL_HideWindow(m.window.get());
      }
    }
  }
  followFocus();
}

// Runs only when the focus changes. The rectangle is given relative to the focused control's
// top-level window. Example: a control at screen (110,60) in a top-level window at (100,50) gives
// the rectangle (10,10).
void WindowFrontend::Impl::followFocus() {
  const win::Hwnd f = ws.focus();
  if (f == lastFocus) return;
  lastFocus = f;
  if (!f || !ws.isWindow(f)) return;
  const gfx::Rect r = ws.windowRect(f);
  const gfx::Rect top = ws.windowRect(ws.topLevel(f));
  SDL_Rect rect{r.left - top.left, r.top - top.top, r.width(), r.height()};
  SDL_SetTextInputRect(&rect);
}

// The form composes its own window; every other top-level window goes through composeWindow.
gfx::BitmapPtr WindowFrontend::Impl::compose(win::Hwnd h) const {
  return h == form.hwnd() ? form.compose() : composeWindow(ws, h);
}

// Hidden mirrors are skipped. A mirror that already has a picture is also skipped when nothing
// happened, it is not dirty and SDL did not lose its pixels. Otherwise it is composed and compared
// with the last picture, so an unchanged picture is uploaded again only after an expose. The
// activity flag is cleared after the whole pass.
void WindowFrontend::Impl::present() {
  for (auto& [h, m] : mirrors) {
    if (!m.shown) continue;
    if (!activity && !m.dirty && !m.exposed && m.presented) continue;
    gfx::BitmapPtr picture = compose(h);
    if (!picture || picture->width() <= 0 || picture->height() <= 0) continue;
    const bool changed = m.dirty || !m.presented || !samePixels(*picture, *m.presented);
    if (!changed && !m.exposed) continue;
    upload(m, *picture);
    m.presented = std::move(picture);
    m.dirty = m.exposed = false;
  }
  activity = false;
}

// The streaming texture is recreated whenever it is missing or the picture's size differs. If SDL
// cannot create it, nothing is drawn.
void WindowFrontend::Impl::upload(Mirror& m, const gfx::Bitmap& picture) {
  if (!m.texture || m.textureSize != picture.size()) {
    m.texture.reset(SDL_CreateTexture(m.renderer.get(), SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, picture.width(),
                                      picture.height()));
    m.textureSize = picture.size();
    if (!m.texture) return;
  }
  // Our pixels are 0x00RRGGBB words, which is what RGB888 means to SDL.
  SDL_UpdateTexture(m.texture.get(), nullptr, picture.row(0),
                    picture.width() * static_cast<int>(sizeof(std::uint32_t)));
  // A null destination rectangle stretches the texture over the renderer's whole output.
  SDL_RenderClear(m.renderer.get());
  SDL_RenderCopy(m.renderer.get(), m.texture.get(), nullptr, nullptr);
  SDL_RenderPresent(m.renderer.get());
}

// Returns null when there is no mirror or renderer for the window, when the output size is unknown
// or empty, or when the read fails.
gfx::BitmapPtr WindowFrontend::Impl::readBack(win::Hwnd h) const {
  auto it = mirrors.find(h);
  if (it == mirrors.end() || !it->second.renderer) return nullptr;
  int w = 0, hgt = 0;
  if (SDL_GetRendererOutputSize(it->second.renderer.get(), &w, &hgt) != 0 || w <= 0 || hgt <= 0)
    return nullptr;
  auto out = std::make_shared<gfx::Bitmap>(w, hgt);
  if (SDL_RenderReadPixels(it->second.renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888,
                           out->row(0), w * static_cast<int>(sizeof(std::uint32_t))) != 0)
    return nullptr;
  // Clearing the top byte makes read-back pixels match the 0x00RRGGBB words of composed pictures,
  // so the two can be compared directly.
  for (int y = 0; y < hgt; ++y)
    for (int x = 0; x < w; ++x) out->row(y)[x] &= 0x00FFFFFFu;
  return out;
}

// Only called from step() when handlingSignal is set, and start() sets that only when dumpOnSignal
// has a value. If read-back fails, nothing is written.
void WindowFrontend::Impl::dump() {
  const gfx::BitmapPtr shown = readBack(form.hwnd());
  if (!shown) return;
  const std::filesystem::path path = *options.dumpOnSignal;
  std::filesystem::path part = path;
  part += ".part";
  try {
    gfx::writePngFile(*shown, part);
    std::filesystem::rename(part, path);  // readers never see half a file
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), ex.what());
  }
}

}  // namespace sdlfront
