#pragma once
// The container's own stock controls, library "VB": the picture box and the
// label that forms place and that controls' designs use as constituents
// (`pbx…`/`pic…`, `lab…`). They are controls like any other, written against
// the host contract, and persist their non-default properties in the bag.
//
//   VB.PictureBox  a window of its own that takes the focus: BackColor,
//                  ForeColor, Font, Picture (at 0, 0, unstretched),
//                  AutoRedraw, BorderStyle (0 none, 1 a one-pixel frame inside
//                  its rectangle, the default), Enabled, hWnd, hDC,
//                  ScaleWidth/ScaleHeight (pixels inside the frame); Cls and
//                  Refresh; Click, DblClick, Mouse*, Key*, Paint, Resize,
//                  GotFocus, LostFocus. A container. Drawing through hDC and
//                  mouse positions are in pixels of the area inside the frame.
//   VB.Label       text that never takes the focus: Caption ("&" underlines
//                  the access key, which moves the focus to the next control
//                  in the tab order), Alignment, AutoSize, WordWrap,
//                  BackColor, BackStyle, ForeColor, Font, UseMnemonic,
//                  Enabled (etched grey text when off); Click, DblClick,
//                  Mouse* (positions in the container's units).
//   VB.TextBox     the window system's edit window on the control's window:
//                  Text (default), SelStart, SelLength, SelText, Locked,
//                  MaxLength (negative: error 380), PasswordChar, Alignment,
//                  MultiLine and ScrollBars (design time only: error 382 at
//                  run time), BackColor, ForeColor, Font, Enabled, hWnd;
//                  Change, Click, DblClick, GotFocus, LostFocus, Key* (by
//                  reference: KeyAscii or KeyCode 0 keeps the key from the
//                  edit), Mouse* (positions in the container's units).

#pragma GCC visibility push(default)

#include "foundation/type_info.h"
#include "host/registry.h"

namespace host {

const foundation::ClassInfo& pictureBoxClassInfo();  // "VB.PictureBox"
const foundation::ClassInfo& labelClassInfo();       // "VB.Label"
const foundation::ClassInfo& textBoxClassInfo();     // "VB.TextBox"

// Adds them to a registry (forms, scripts and demos call it next to their
// control libraries).
void registerStockControls(Registry& registry);

}  // namespace host

#pragma GCC visibility pop
