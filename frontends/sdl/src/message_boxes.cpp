// Message boxes as real modal boxes over the form's window, each also told
// to the event log as the scenario log has it.

#include "frontend_impl.h"
#include "sdlfront/event_log.h"

namespace sdlfront {

int SdlMessageBoxes::show(win::Hwnd, std::string_view text, std::string_view title,
                            std::uint32_t style) {
  log_("msgbox " + std::to_string(style) + " " +
       logValue(foundation::Variant(std::string(text))));
  std::uint32_t flags = SDL_MESSAGEBOX_INFORMATION;
  if ((style & 0xF0) == win::MB_ICONERROR)
    flags = SDL_MESSAGEBOX_ERROR;
  else if ((style & 0xF0) == win::MB_ICONWARNING)
    flags = SDL_MESSAGEBOX_WARNING;
  SDL_ShowSimpleMessageBox(flags, std::string(title).c_str(), std::string(text).c_str(),
                           parent_());
  return win::IDOK;
}

}  // namespace sdlfront
