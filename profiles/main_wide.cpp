// shooter_wide: the game in an 800 x 480 window.
#include "game/app.h"
#include "profiles/profile.h"

int main(int argc, char** argv) { return RunProgram(kWideProfile, argc, argv); }
