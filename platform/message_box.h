#pragma once
// The message box window: drawn by the program itself (so that it shows on any X11 display,
// with or without a window manager or desktop helper programs, and draws its Japanese texts
// with the system's own fonts), over the program's windows until it is answered.
#include <string>

namespace pf {

// Shows the caption and the text with an OK button, or Yes and No buttons, and waits for an
// answer (a pf::mb answer): the mouse on a button; Enter or Space for the focused button,
// Left, Right and Tab to move the focus; Y and N for Yes and No; Esc or closing the window
// for No (OK). A close request for the program ends the box with that answer too. False
// when no box could be shown.
bool ShowBoxWindow(const std::string& text, const std::string& caption, bool yesNo, int* answer);

}  // namespace pf
