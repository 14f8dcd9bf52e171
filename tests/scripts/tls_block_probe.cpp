// Loads the library named on the command line (run with glibc's spare static thread-local
// space off, GLIBC_TUNABLES=glibc.rtld.optional_static_tls=0) so that its thread-local block
// is allocated when first used, with the allocator's next small chunk at the start of a page:
// the block lands 16 bytes into a page, as libLLVM's did under Mesa's llvmpipe. Built with
// AddressSanitizer, the leak check at exit must then run through (exit 0). Exit 2 when the
// library cannot be loaded, 3 when the block did not land where it must.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
  if (!library) {
    std::fprintf(stderr, "tls_block_probe: cannot load the library: %s\n", dlerror());
    return 2;
  }
  auto block = reinterpret_cast<long* (*)()>(dlsym(library, "ThreadLocalBlock"));
  if (!block) return 2;
  // Chunks of 16 bytes, kept (so not leaked), until the last one ends 16 bytes before a page.
  static void* kept[100000];
  for (void*& chunk : kept) {
    chunk = std::malloc(16);
    if (reinterpret_cast<uintptr_t>(chunk) % 4096 == 4096 - 16) break;
  }
  const uintptr_t at = reinterpret_cast<uintptr_t>(block()) % 4096;
  if (at != 16) {
    std::fprintf(stderr, "tls_block_probe: the block lies %lu bytes into its page, not 16\n",
                 static_cast<unsigned long>(at));
    return 3;
  }
  return 0;
}
