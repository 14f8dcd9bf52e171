/*
 * Both functions choose between kernel and heap from the size alone and store nothing with the
 * block, so FreeBlock must get the same size AllocateBlock was given.
 */
#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace pf {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMapBlocks = false;
#else
constexpr bool kMapBlocks = true;
#endif
#else
constexpr bool kMapBlocks = true;
#endif

bool Mapped(size_t bytes) { return kMapBlocks && bytes >= kMappedBlockBytes; }

}  // namespace

void* AllocateBlock(size_t bytes) {
  // A request for nothing still gets a block of its own, so null means only failure.
  if (bytes == 0) bytes = 1;
  if (Mapped(bytes)) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  // aligned_alloc wants a multiple of the alignment: 33 bytes become 64.
  void* p = std::aligned_alloc(32, (bytes + 31) & ~size_t{31});
  if (p) std::memset(p, 0, bytes);
  return p;
}

void FreeBlock(void* block, size_t bytes) {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  if (Mapped(bytes)) {
    munmap(block, bytes);
  } else {
    std::free(block);
  }
}

}  // namespace pf
