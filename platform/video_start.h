#pragma once

namespace pf {

// Starts SDL's video system once, on the display the environment names: Wayland is passed over
// where it could not be reached, or where its compositor has no seat while X comes first. X
// errors meet the game's handlers from SDL's first request on. False where it did not start
// (SDL_GetError, or DisplayReachable's reason, says why).
bool InitVideo();

}  // namespace pf
