// The drawing tests' helpers (pictures made in place, back-buffer copies), built into this
// program as well.
#include "tests/draw/draw_test_util.cpp"
