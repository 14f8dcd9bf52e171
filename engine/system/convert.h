#pragma once
// Float positions become integers by truncation toward zero. A value outside the int range
// (or not a number) gives INT_MIN, the processor's own answer for such a conversion, without
// the undefined behaviour of a plain cast.
#include <climits>
#include <cmath>

inline int Trunc(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT_MIN;
  return static_cast<int>(value);
}
inline int Trunc(float value) { return Trunc(static_cast<double>(value)); }
