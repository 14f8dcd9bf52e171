// Starts a program the way a compositor starts a client of its own: connected already, through
// an inherited socket (WAYLAND_SOCKET) and with no WAYLAND_DISPLAY. The connection is made to
// the compositor WAYLAND_DISPLAY names in XDG_RUNTIME_DIR. The socket's descriptor, which the
// program's lines name ("inherited socket N"), is written to stdout first.
// Usage: inherit_wayland_socket PROGRAM [ARGUMENTS...]
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (argc < 2 || !runtime || !display) {
    std::fprintf(stderr, "usage: inherit_wayland_socket PROGRAM [ARGUMENTS...], with "
                         "XDG_RUNTIME_DIR and WAYLAND_DISPLAY set\n");
    return 2;
  }
  const std::string path = std::string(runtime) + "/" + display;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return 2;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);  // no close-on-exec: the program inherits it
  if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    std::perror(path.c_str());
    return 2;
  }
  std::printf("%d\n", fd);
  std::fflush(stdout);
  setenv("WAYLAND_SOCKET", std::to_string(fd).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  execvp(argv[1], argv + 1);
  std::perror(argv[1]);
  return 2;
}
