// Opens a small window of its own on the display and asks the engine's question box
// (gvSystem::Ask), or shows its message box (gvSystem::Message); prints the answer the box
// returned. Used by the real-display test of the boxes.
//   box_probe ask | message
#include <cstdio>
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
