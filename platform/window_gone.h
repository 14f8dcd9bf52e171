#pragma once
// The game's window destroyed by another program (on X11; SDL does not say so): the line that
// tells it, and, where the window went with a window manager's end under XWayland, the wait for
// the display's end that follows. For window.cpp, which closes the game after it.

struct SDL_Window;

namespace pf {

// Whether another program destroyed the window since the game noted it (see XWindowDestroyed),
// told once: true the first time, after one line on stderr that says why. Where the display is
// ending, its own line and code come instead, and the program ends inside this call: a server
// that ends answers the round trip made here no more. Under XWayland a window that went with its
// window manager's end waits for the display's end, at most 30 s (XWayland's compositor ends with
// its manager); a close asked meanwhile (SIGTERM, SIGINT) ends the wait at once, and a second
// copy's request to come to the front is answered at once (there is no window). Any other X
// server stays after its manager's end: the line says the window went with the window manager.
bool TellWindowDestroyed(SDL_Window* window);
// For a new window: its destroy has not been told.
void ForgetWindowDestroyedTold();
// Whether a window that another program destroyed while the game waited for its first map had
// been mapped before (see window_gone.cpp): the game then goes on as during play, and its first
// pass tells the destroy.
bool ShownBeforeItWasDestroyed(SDL_Window* window);

}  // namespace pf
