// The drawing tests' helpers (BMP files written by the test, a private program folder, surface
// pixels), built into this program as well.
#include "tests/draw/draw_test_util.cpp"
