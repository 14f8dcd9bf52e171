// A Wayland keyboard's modifiers that come before its keymap, kept from SDL.
//
// SDL 2.26 (Debian 12's) makes its keyboard state from the keymap event. Its modifiers handler
// uses that state without asking whether it exists: a compositor that sends a keyboard's
// modifiers before any keymap makes SDL call xkb_state_update_mask on no state, and the program
// dies of SIGSEGV. sway does so where a virtual keyboard (wtype) became the seat's keyboard and
// went away before the game's window took the focus: the seat then has no keymap to send.
//
// So the keyboards' events pass through here on their way to SDL. The Wayland library hands an
// object's events to the listener its owner gave it (wl_proxy_add_listener). That function is
// defined here too: the program's own definition comes before the library's for every caller,
// SDL among them. A keyboard's listener is kept, and the keyboard is given ours instead. Ours
// hands every event to SDL's, except the modifiers of a keyboard that has had no XKB keymap yet.
// Those say nothing without a keymap: their bits are the keymap's modifiers. Every other
// object's listener goes to the library unchanged.
//
// SDL's other keyboard handlers look for its keymap themselves. A keyboard that gets a keymap
// later is whole from then on.
//
// A keymap SDL cannot read is kept from it too. SDL maps the keymap's file and hands it to
// xkbcommon as a string. A file shorter than the size the compositor gave faults as it is read
// (SIGBUS); one with no terminating zero within that size is read past its end; and one that
// xkbcommon cannot compile leaves SDL with no keyboard state, which its modifiers handler then
// uses. So the keymap is first read and compiled here, on a mapping of our own. One that fails
// is closed and never reaches SDL: SDL keeps the keymap it had, or none (its keys then go by
// their codes), and one line says so. The next readable keymap makes the keyboard whole.

#include <dlfcn.h>
#include <errno.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace pf {
namespace {

struct Keyboard {
  wl_keyboard* keyboard;
  const wl_keyboard_listener* owners;  // the listener its owner gave (SDL's)
  bool keymap;                         // an XKB keymap has come
};

// Keyboards are few (one a seat, made anew when a seat gains its keyboard again). A keyboard
// made where a destroyed one was takes its place here.
std::mutex gLock;
std::vector<Keyboard> gKeyboards;

// The keyboard's record as it is now, and, where marking, with its keymap noted first.
Keyboard Record(wl_keyboard* keyboard, bool markKeymap = false) {
  std::lock_guard<std::mutex> held(gLock);
  for (Keyboard& k : gKeyboards) {
    if (k.keyboard != keyboard) continue;
    if (markKeymap) k.keymap = true;
    return k;
  }
  return Keyboard{keyboard, nullptr, false};  // never: ours is given only with a record
}

// Why SDL could not read an XKB keymap of the given size in the file given (nullptr: it could):
// the file is read and the keymap compiled as SDL does it, with xkbcommon's own error lines off.
const char* Unreadable(int fd, uint32_t size) {
  struct stat file {};
  if (size == 0) return "it is empty";
  if (fstat(fd, &file) != 0) return "its file cannot be read";
  if (file.st_size < static_cast<off_t>(size)) return "its file is shorter than its size";
  void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (map == MAP_FAILED) return "its file cannot be read";
  const char* why = nullptr;
  xkb_context* context = nullptr;
  xkb_keymap* keymap = nullptr;
  xkb_state* state = nullptr;
  if (!std::memchr(map, 0, size)) {
    why = "it does not end within its size";
  } else if (!(context = xkb_context_new(XKB_CONTEXT_NO_FLAGS))) {
    why = "xkbcommon cannot start";
  } else {
    xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);
    keymap = xkb_keymap_new_from_string(context, static_cast<const char*>(map),
                                        XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) why = "xkbcommon cannot compile it";
    else if (!(state = xkb_state_new(keymap))) why = "xkbcommon cannot make a state of it";
  }
  if (state) xkb_state_unref(state);
  if (keymap) xkb_keymap_unref(keymap);
  if (context) xkb_context_unref(context);
  munmap(map, size);
  return why;
}

void OnKeymap(void* data, wl_keyboard* keyboard, uint32_t format, int32_t fd, uint32_t size) {
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
    if (const char* why = Unreadable(fd, size)) {
      close(fd);
      // Said once: a compositor may send the same keymap again at every change of keyboard.
      static std::atomic<bool> said{false};
      if (!said.exchange(true))
        std::fprintf(stderr,
                     "%s: the Wayland keyboard's keymap cannot be read (%s) and is left out; the "
                     "keys go on as before until a readable one comes\n",
                     program_invocation_short_name, why);
      return;
    }
  }
  const Keyboard k = Record(keyboard, format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1);
  if (k.owners && k.owners->keymap) k.owners->keymap(data, keyboard, format, fd, size);
}

void OnEnter(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface,
             wl_array* keys) {
  const Keyboard k = Record(keyboard);
  if (k.owners && k.owners->enter) k.owners->enter(data, keyboard, serial, surface, keys);
}

void OnLeave(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface) {
  const Keyboard k = Record(keyboard);
  if (k.owners && k.owners->leave) k.owners->leave(data, keyboard, serial, surface);
}

void OnKey(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t time, uint32_t key,
           uint32_t state) {
  const Keyboard k = Record(keyboard);
  if (k.owners && k.owners->key) k.owners->key(data, keyboard, serial, time, key, state);
}

void OnModifiers(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t depressed,
                 uint32_t latched, uint32_t locked, uint32_t group) {
  const Keyboard k = Record(keyboard);
  if (!k.keymap) return;  // SDL has no keyboard state to bring up to date
  if (k.owners && k.owners->modifiers)
    k.owners->modifiers(data, keyboard, serial, depressed, latched, locked, group);
}

void OnRepeatInfo(void* data, wl_keyboard* keyboard, int32_t rate, int32_t delay) {
  const Keyboard k = Record(keyboard);
  if (k.owners && k.owners->repeat_info) k.owners->repeat_info(data, keyboard, rate, delay);
}

const wl_keyboard_listener kBetween = {OnKeymap, OnEnter,     OnLeave,
                                       OnKey,    OnModifiers, OnRepeatInfo};

// Notes a keyboard made now, with the listener its owner gives it, and no keymap yet.
void NoteKeyboard(wl_keyboard* keyboard, const wl_keyboard_listener* owners) {
  std::lock_guard<std::mutex> held(gLock);
  for (Keyboard& k : gKeyboards) {
    if (k.keyboard != keyboard) continue;
    k = Keyboard{keyboard, owners, false};
    return;
  }
  gKeyboards.push_back(Keyboard{keyboard, owners, false});
}

}  // namespace
}  // namespace pf

extern "C" int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(void), void* data) {
  using Add = int (*)(wl_proxy*, void (**)(void), void*);
  static const Add library = reinterpret_cast<Add>(dlsym(RTLD_NEXT, "wl_proxy_add_listener"));
  if (!library) return -1;
  const char* kind = proxy ? wl_proxy_get_class(proxy) : nullptr;
  // A proxy that has a listener already keeps it: the library refuses a second one.
  if (!implementation || !kind || std::strcmp(kind, "wl_keyboard") != 0 ||
      wl_proxy_get_listener(proxy))
    return library(proxy, implementation, data);
  pf::NoteKeyboard(reinterpret_cast<wl_keyboard*>(proxy),
                   reinterpret_cast<const wl_keyboard_listener*>(implementation));
  // The library takes the listener as an array of functions, as wl_keyboard_add_listener gives
  // it.
  return library(
      proxy, reinterpret_cast<void (**)(void)>(const_cast<wl_keyboard_listener*>(&pf::kBetween)),
      data);
}
