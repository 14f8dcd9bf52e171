// shooter_std: the game full screen at 800 x 600, the playfield 60 pixels lower.
#include "play/profile.h"
#include "scenes/app.h"

int main(int argc, char** argv) { return RunProgram(kStdProfile, argc, argv); }
