#pragma once
// The pixel loops built for the baseline instruction set, AVX2 and AVX-512, one chosen at run
// time by the processor (an ifunc resolver that runs while the program is loaded).
// Under ThreadSanitizer the resolvers would run instrumented before its runtime is set up and
// crash before main: there only the baseline code is built.
#if defined(__SANITIZE_THREAD__)
#define PF_MULTIVERSION_OFF 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PF_MULTIVERSION_OFF 1
#endif
#endif

#if defined(PF_MULTIVERSION_OFF)
#define PF_TARGET_CLONES
#else
#define PF_TARGET_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
