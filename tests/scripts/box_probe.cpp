// Opens a small window of its own on the display and asks the engine's question box
// (gvSystem::Ask), or shows its message box (gvSystem::Message); prints the answer the box
// returned. Used by the real-display test of the boxes.
//   box_probe ask | message
//   box_probe queued-ask
//     asks with an Enter press already waiting in SDL's queue, as one made just before the
//     box opened: it must not answer the box.
//   box_probe long N
//     shows a message of N characters (a long path, say).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/system/system.h"
#include "platform/window.h"

namespace {

intptr_t Proc(pf::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return pf::DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  pf::WindowConfig config;
  config.title = "box probe";
  config.clientWidth = 320;
  config.clientHeight = 200;
  if (!pf::CreateMainWindow(config, Proc)) return 2;
  if (command == "ask") {
    std::printf("answer %d\n", gvSystem::Ask("続けますか？ (%d)", 7));
  } else if (command == "queued-ask") {
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.state = SDL_PRESSED;
    press.key.keysym.sym = SDLK_RETURN;
    press.key.keysym.scancode = SDL_SCANCODE_RETURN;
    if (SDL_PushEvent(&press) != 1) return 2;
    std::printf("answer %d\n", gvSystem::Ask("続けますか？ (%d)", 7));
  } else if (command == "long" && argc > 2) {
    const std::string text(static_cast<size_t>(std::atol(argv[2])), 'x');
    gvSystem::Message("%s", text.c_str());
    std::printf("shown\n");
  } else if (command == "message") {
    gvSystem::Message("お知らせ %s", "です");
    std::printf("shown\n");
  } else {
    return 2;
  }
  std::fflush(stdout);
  pf::DestroyMainWindow();
  return 0;
}
