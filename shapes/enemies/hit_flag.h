#pragma once
// The shape every pool family's hit setter shares: the hit passes call it with the slot of
// the record a shot overlaps, and it raises that record's hit flag. A slot outside the pool
// changes nothing.
#include <cstddef>

template <class Record, std::size_t N>
inline void SetHitFlag(Record (&pool)[N], int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= N) return;
  pool[i].hit = 1;
}
