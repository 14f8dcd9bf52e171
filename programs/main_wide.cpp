// shooter_wide: the game in an 800 x 480 window.
#include "play/profile.h"
#include "scenes/app.h"

int main(int argc, char** argv) { return RunProgram(kWideProfile, argc, argv); }
