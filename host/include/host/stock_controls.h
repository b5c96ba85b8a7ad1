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
//
// And the rest of the platform's stock controls, drawn in its classic 3-D
// look (button face, highlight, light, shadow, dark shadow, the dotted focus
// rectangle, etched grey text when disabled); docs/stock-controls.md lists
// their members.
//
//   VB.Timer       Interval, Enabled; Timer on the window system's clock, at
//                  run time only; invisible at run time.
//   VB.Image       Picture at its size (the control takes it) or Stretch-ed,
//                  BorderStyle, Enabled; no focus; Click, DblClick, Mouse*.
//   VB.Frame       a captioned container with an etched groove; disabled,
//                  the controls it holds take no input.
//   VB.CommandButton  Caption, Style (1: graphical with Picture, DownPicture,
//                  DisabledPicture), Value (True clicks); Click by mouse,
//                  Space, Enter while focused, its access key, and as the
//                  form's Default (Enter) or Cancel (Esc) button.
//   VB.CheckBox    Value 0, 1, 2 (greyed), Alignment, Caption; a change of
//                  Value raises Click.
//   VB.OptionButton  Value, Alignment, Caption; selecting one clears the
//                  other option buttons of its container.
//   VB.HScrollBar, VB.VScrollBar  the window system's classic bar: Min, Max,
//                  SmallChange, LargeChange, Value; arrows repeat while
//                  held, the track pages, the thumb drags (Scroll, then
//                  Change when let go), keys; Change on every other change.
//   VB.ListBox     rows with List, ItemData, ListIndex, ListCount, NewIndex,
//                  TopIndex, Text, Sorted; AddItem, RemoveItem, Clear; the
//                  classic bar once they do not fit; Click on every change
//                  of the selection, DblClick, Scroll.
//   VB.ComboBox    Style 0 (an edit, a stock text box, with a list) or 2 (a
//                  list only), the list floating below the box; the list
//                  members of the list box; Click on a choice, Change on
//                  typing, DropDown.

#pragma GCC visibility push(default)

#include "foundation/type_info.h"
#include "host/registry.h"

namespace host {

const foundation::ClassInfo& pictureBoxClassInfo();  // "VB.PictureBox"
const foundation::ClassInfo& labelClassInfo();       // "VB.Label"
const foundation::ClassInfo& textBoxClassInfo();     // "VB.TextBox"
const foundation::ClassInfo& timerClassInfo();       // "VB.Timer"
const foundation::ClassInfo& imageClassInfo();       // "VB.Image"
const foundation::ClassInfo& frameClassInfo();       // "VB.Frame"
const foundation::ClassInfo& commandButtonClassInfo();  // "VB.CommandButton"
const foundation::ClassInfo& checkBoxClassInfo();    // "VB.CheckBox"
const foundation::ClassInfo& optionButtonClassInfo();  // "VB.OptionButton"
const foundation::ClassInfo& hScrollBarClassInfo();  // "VB.HScrollBar"
const foundation::ClassInfo& vScrollBarClassInfo();  // "VB.VScrollBar"
const foundation::ClassInfo& listBoxClassInfo();     // "VB.ListBox"
const foundation::ClassInfo& comboBoxClassInfo();    // "VB.ComboBox"

// Adds them to a registry (forms, scripts and demos call it next to their
// control libraries).
void registerStockControls(Registry& registry);

}  // namespace host

#pragma GCC visibility pop
