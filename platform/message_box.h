#pragma once
// The message box window: drawn by the program itself (so that it shows on any X11 display,
// with or without a window manager or desktop helper programs, and draws its Japanese texts
// with the system's own fonts), over the program's windows until it is answered.
#include <string>

namespace pf {

// Shows the caption and the text with an OK button, or Yes and No buttons, and waits for an
// answer (a pf::mb answer): the mouse on a button; Enter or Space for the focused button,
// Left, Right and Tab to move the focus; Y and N for Yes and No; Esc or closing the window
// for No (OK). A quit asked (see QuitAsked in system.h) ends the box with that answer too: the
// game's own close seen while the box is up counts as one, and still reaches the game. Once a
// quit was asked no box is made: the answer is No (OK) at once. On X11 the box waits at most
// 10 s for the window manager to show it; one never shown is said in a line on stderr, and
// from then on no box is tried. False when no box could be shown (nor was skipped for a quit).
bool ShowBoxWindow(const std::string& text, const std::string& caption, bool yesNo, int* answer);

}  // namespace pf
