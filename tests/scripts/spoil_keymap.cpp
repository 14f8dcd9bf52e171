// Loaded with LD_PRELOAD into the game: the first keymap the compositor sends a keyboard of the
// program's reaches the program spoilt, as SPOIL_KEYMAP says; later ones come as they were sent.
//   garbage    the keymap's bytes replaced by text that is no keymap, its size kept
//   unended    bytes that are no keymap and hold no terminating zero, a whole page of them
//   short      a file of no bytes, its size said to be the keymap's (a read of it faults)
//   no_keymap  no keymap at all: the format that says so, with an empty file
// The program's own handler (platform/wayland_keyboard.cpp, which hands the events on to SDL's)
// gets the spoilt event; SPOIL_KEYMAP_LOG names a file where a line says what was sent instead.
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const wl_keyboard_listener* gInner = nullptr;  // the listener the program gave its keyboard
bool gSpoilt = false;                          // the first keymap has been spoilt

void Note(const char* what) {
  const char* log = std::getenv("SPOIL_KEYMAP_LOG");
  if (FILE* f = log ? std::fopen(log, "a") : nullptr) {
    std::fprintf(f, "%s\n", what);
    std::fclose(f);
  }
}

// A file of the given bytes, read from its start.
int FileOf(const std::string& bytes) {
  const int fd = memfd_create("spoilt-keymap", MFD_CLOEXEC);
  if (fd >= 0 && !bytes.empty() &&
      write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    std::abort();
  return fd;
}

void Keymap(void* data, wl_keyboard* keyboard, uint32_t format, int32_t fd, uint32_t size) {
  const char* how = std::getenv("SPOIL_KEYMAP");
  if (gSpoilt || !how) return gInner->keymap(data, keyboard, format, fd, size);
  gSpoilt = true;
  close(fd);
  std::string bytes;
  if (std::strcmp(how, "garbage") == 0) {
    const std::string text = "this is no keymap { ";
    while (bytes.size() + 1 < size) bytes += text;
    bytes.resize(size ? size - 1 : 0);
    bytes += '\0';
  } else if (std::strcmp(how, "unended") == 0) {
    size = static_cast<uint32_t>(sysconf(_SC_PAGESIZE));
    bytes.assign(size, 'x');
  } else if (std::strcmp(how, "no_keymap") == 0) {
    format = WL_KEYBOARD_KEYMAP_FORMAT_NO_KEYMAP;
    size = 0;
  } else if (std::strcmp(how, "short") != 0) {
    std::abort();
  }
  char line[128];
  std::snprintf(line, sizeof line, "spoilt: %s, format %u, size %u, %zu bytes", how, format, size,
                bytes.size());
  Note(line);
  gInner->keymap(data, keyboard, format, FileOf(bytes), size);
}

void Enter(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface,
           wl_array* keys) {
  gInner->enter(data, keyboard, serial, surface, keys);
}
void Leave(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface) {
  gInner->leave(data, keyboard, serial, surface);
}
void Key(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t time, uint32_t key,
         uint32_t state) {
  gInner->key(data, keyboard, serial, time, key, state);
}
void Modifiers(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t depressed,
               uint32_t latched, uint32_t locked, uint32_t group) {
  gInner->modifiers(data, keyboard, serial, depressed, latched, locked, group);
}
void RepeatInfo(void* data, wl_keyboard* keyboard, int32_t rate, int32_t delay) {
  gInner->repeat_info(data, keyboard, rate, delay);
}

const wl_keyboard_listener kOuter = {Keymap, Enter, Leave, Key, Modifiers, RepeatInfo};

}  // namespace

// Called by the program's own wl_proxy_add_listener (the next definition after its own), with
// the listener that hands the events on to SDL's.
extern "C" int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(void), void* data) {
  static auto next = reinterpret_cast<int (*)(wl_proxy*, void (**)(void), void*)>(
      dlsym(RTLD_NEXT, "wl_proxy_add_listener"));
  if (implementation && std::strcmp(wl_proxy_get_class(proxy), wl_keyboard_interface.name) == 0 &&
      !wl_proxy_get_listener(proxy)) {
    gInner = reinterpret_cast<const wl_keyboard_listener*>(implementation);
    // The library only reads the table.
    return next(
        proxy, reinterpret_cast<void (**)(void)>(const_cast<wl_keyboard_listener*>(&kOuter)), data);
  }
  return next(proxy, implementation, data);
}
