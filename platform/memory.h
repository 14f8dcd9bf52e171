#pragma once
// Large blocks of memory with every page mapped in at once. Each page of fresh memory costs a
// fault when it is first touched, and faults are dear (under virtualisation most of all): the
// pictures of a start-up spent more time faulting their pages in than being decoded. These
// blocks come straight from the kernel, zeroed, all their pages mapped in by the one call.
// The sanitizer builds take them from the heap instead, where every access stays checked.
#include <cstddef>

namespace pf {

// Blocks at least this large are worth mapping; smaller ones come from the heap either way.
constexpr size_t kMappedBlockBytes = size_t{64} << 10;

// A zeroed block of the given size, aligned to 32 bytes; null when there is no memory.
void* AllocateBlock(size_t bytes);
// Frees a block from AllocateBlock, given its size.
void FreeBlock(void* block, size_t bytes);

}  // namespace pf
