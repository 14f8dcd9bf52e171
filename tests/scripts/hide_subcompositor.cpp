// Loaded with LD_PRELOAD into the game: the registries of the program's own Wayland requests
// (the platform's, Mesa's) hear of every global but wl_subcompositor, as from a compositor that
// offers no subsurfaces. SDL loads the Wayland library itself, so its own registry still hears
// of it. The game's shared-memory present needs a subsurface: it must fall back to a renderer.
#include <dlfcn.h>
#include <wayland-client.h>

#include <cstring>

namespace {

const wl_registry_listener* gInner = nullptr;  // the listener of the last registry

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version) {
  if (std::strcmp(interface, wl_subcompositor_interface.name) == 0) return;
  gInner->global(data, registry, name, interface, version);
}

void GlobalRemove(void* data, wl_registry* registry, uint32_t name) {
  gInner->global_remove(data, registry, name);
}

const wl_registry_listener kOuter = {Global, GlobalRemove};

}  // namespace

extern "C" int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(void), void* data) {
  static auto next = reinterpret_cast<int (*)(wl_proxy*, void (**)(void), void*)>(
      dlsym(RTLD_NEXT, "wl_proxy_add_listener"));
  if (std::strcmp(wl_proxy_get_class(proxy), wl_registry_interface.name) == 0) {
    gInner = reinterpret_cast<const wl_registry_listener*>(implementation);
    // The library only reads the table.
    return next(
        proxy, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&kOuter)), data);
  }
  return next(proxy, implementation, data);
}
