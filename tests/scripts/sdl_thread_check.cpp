// Loaded with LD_PRELOAD into a program under test: every function SDL's library exports is
// defined here first, as a stub that notes the calling thread and goes on to SDL's own. So it
// sees each SDL call the program makes, whichever of the program's functions makes it. A call
// on the picture's thread (named "present", on X11 and on Wayland) writes one line on stderr
// and aborts the program: that thread must make none. At each process's exit the file that
// SDL_THREAD_CHECK_LOG names gets one line: "PID: N SDL calls on threads: [NAME] ...", the
// calls seen and the threads (by name) that made them.
//
// The names come from SDL's library at the build (sdl_functions.inc, one SDL_FUNCTION(name) a
// line). Each stub keeps every argument register and the stack as they were, so it serves any
// signature, variadic ones too. x86-64 only.
#include <dlfcn.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// One SDL function: its name, and SDL's own address once looked up.
struct Entry {
  const char* name;
  void* real;
};

constexpr int kThreads = 32;
constexpr int kNameLength = 16;  // a thread's name, with its terminating zero (prctl's size)

std::atomic<unsigned long> gCalls{0};
// The names of the threads seen calling, kept once each (a spin lock: the stubs may run on
// any thread, before and after anything else of this library).
std::atomic_flag gNamesLock = ATOMIC_FLAG_INIT;
char gNames[kThreads][kNameLength];
int gNameCount = 0;

void NoteName(const char* name) {
  while (gNamesLock.test_and_set(std::memory_order_acquire)) {
  }
  bool known = false;
  for (int i = 0; i < gNameCount && !known; ++i) known = std::strcmp(gNames[i], name) == 0;
  if (!known && gNameCount < kThreads) std::memcpy(gNames[gNameCount++], name, kNameLength);
  gNamesLock.clear(std::memory_order_release);
}

void Say(int fd, const char* text) {
  for (size_t done = 0, length = std::strlen(text); done < length;) {
    const ssize_t n = write(fd, text + done, length - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// Writes the calls seen and their threads to SDL_THREAD_CHECK_LOG.
struct Report {
  ~Report() {
    const char* path = std::getenv("SDL_THREAD_CHECK_LOG");
    if (!path || !*path) return;
    FILE* file = std::fopen(path, "a");
    if (!file) return;
    std::fprintf(file, "%ld: %lu SDL calls on threads:", static_cast<long>(getpid()),
                 gCalls.load());
    for (int i = 0; i < gNameCount; ++i) std::fprintf(file, " [%s]", gNames[i]);
    std::fprintf(file, "\n");
    std::fclose(file);
  }
} gReport;

}  // namespace

// Called by every stub, before SDL's function: notes the call and returns SDL's own address.
extern "C" __attribute__((visibility("hidden"))) void* NoteSdlCall(Entry* entry) {
  void* real = __atomic_load_n(&entry->real, __ATOMIC_ACQUIRE);
  if (!real) {
    real = dlsym(RTLD_NEXT, entry->name);
    if (!real) {
      Say(2, "sdl_thread_check: SDL's library has no ");
      Say(2, entry->name);
      Say(2, "\n");
      abort();
    }
    __atomic_store_n(&entry->real, real, __ATOMIC_RELEASE);
  }
  char name[kNameLength] = {};
  prctl(PR_GET_NAME, name, 0, 0, 0);
  gCalls.fetch_add(1, std::memory_order_relaxed);
  NoteName(name);
  if (std::strcmp(name, "present") == 0) {
    Say(2, "sdl_thread_check: ");
    Say(2, entry->name);
    Say(2, " called on the picture's thread (\"present\")\n");
    abort();
  }
  return real;
}

// The stubs' shared part. On entry r11 holds the function's Entry; the arguments are in rdi,
// rsi, rdx, rcx, r8, r9 and xmm0-7 (al: a variadic call's count of vector registers), the rest
// on the stack, which stays untouched. They are kept around the note, then SDL's function is
// jumped to, so it returns to the program itself. The stack, 8 past a multiple of 16 at entry,
// is aligned for the call after the seven pushes.
asm(R"(
  .text
  .p2align 4
  .type sdl_check_gate, @function
sdl_check_gate:
  push %rdi
  push %rsi
  push %rdx
  push %rcx
  push %r8
  push %r9
  push %rax
  sub $128, %rsp
  movdqu %xmm0, 0(%rsp)
  movdqu %xmm1, 16(%rsp)
  movdqu %xmm2, 32(%rsp)
  movdqu %xmm3, 48(%rsp)
  movdqu %xmm4, 64(%rsp)
  movdqu %xmm5, 80(%rsp)
  movdqu %xmm6, 96(%rsp)
  movdqu %xmm7, 112(%rsp)
  mov %r11, %rdi
  call NoteSdlCall
  mov %rax, %r11
  movdqu 0(%rsp), %xmm0
  movdqu 16(%rsp), %xmm1
  movdqu 32(%rsp), %xmm2
  movdqu 48(%rsp), %xmm3
  movdqu 64(%rsp), %xmm4
  movdqu 80(%rsp), %xmm5
  movdqu 96(%rsp), %xmm6
  movdqu 112(%rsp), %xmm7
  add $128, %rsp
  pop %rax
  pop %r9
  pop %r8
  pop %rcx
  pop %rdx
  pop %rsi
  pop %rdi
  jmp *%r11
  .size sdl_check_gate, .-sdl_check_gate
)");

// One stub: the function's name and Entry, and its code, which hands the Entry to the gate.
#define SDL_FUNCTION(name)                          \
  asm(".pushsection .rodata\n"                      \
      ".Lname_" #name ": .asciz \"" #name "\"\n"    \
      ".popsection\n"                               \
      ".pushsection .data.rel,\"aw\"\n"             \
      ".p2align 3\n"                                \
      ".Lentry_" #name ": .quad .Lname_" #name "\n" \
      "  .quad 0\n"                                 \
      ".popsection\n"                               \
      ".text\n"                                     \
      ".globl " #name "\n"                          \
      ".type " #name ", @function\n" #name ":\n"    \
      "  lea .Lentry_" #name "(%rip), %r11\n"       \
      "  jmp sdl_check_gate\n"                      \
      ".size " #name ", .-" #name "\n");
#include "sdl_functions.inc"
