// shooter_wide: the game in an 800 x 480 window.
#include "scenes/app.h"
#include "play/profile.h"

int main(int argc, char** argv) { return RunProgram(kWideProfile, argc, argv); }
