// Stands between a program and its display server, forwarding every connection, so that a test
// can end "the server" at an exact step of the program's start: after the program's k-th
// message, counted over all its connections together (a game makes several: SDL's, the start's
// own, the picture thread's), the proxy closes every connection on both sides and its listening
// sockets (a new connection is refused), as a server's end does, while the real server runs on
// (see End for the order in which the program's connections meet it).
//
//   display_proxy x LISTEN TARGET LIMIT [PROGRAM]
//     listens as X display :LISTEN (its socket file in /tmp/.X11-unix and the abstract socket
//     of the same name, which libxcb tries first; a lock file claims the number) and forwards
//     each connection to the X server :TARGET through its socket file.
//   display_proxy wayland LISTEN TARGET LIMIT [PROGRAM]
//     listens on the socket LISTEN in XDG_RUNTIME_DIR and forwards to the socket TARGET there.
//
// LIMIT is k, or C/j (the end after connection C's j-th message: the steps of one connection do
// not move with how another thread's requests fall between them), or pP/j (the end after the
// j-th message of the program's P-th connection, j at least 1), or "count": nothing is ended,
// and the proxy runs until SIGTERM or SIGINT.
// PROGRAM, where given, is the program under test (its file): a connection whose peer (the
// process that connected, as the kernel tells it) runs that file is the program's, and the
// program's connections are also numbered among themselves, in the order they open. Other
// processes may connect meanwhile, each at its own pace: where no session bus is known, libdbus
// starts dbus-launch for the program, and it opens two connections of its own. So the program's
// connections do not keep their numbers among all from one run to the next; where one thread
// opens them all, as the game's does, they keep them among the program's own.
// SIGUSR1 ends the server at once, wherever the program is: a test sends it once the program is
// past the step it named (it went on without meeting it), and the program meets that end instead.
// The messages counted are what the program sends: on X a connection's setup (the server may
// end between it and its answer) and each request after it (its length in the header's 16 bits
// in 4-byte units, or, where those are 0, BIG-REQUESTS' 32 bits after them); on Wayland each
// request (8-byte header: object id, then size << 16 | opcode). k = 0 ends at the first
// connection, accepted and ended before anything passes; C/0 ends as connection C comes, never
// accepted: it is reset, as one is that a server's end meets in its backlog. The k-th message
// reaches the server, and what the server had sent before the end reaches the program; nothing
// after it passes.
// File descriptors passed along (MIT-SHM's and DRI3's, Wayland's buffers and keymaps) go on
// with the bytes they came with, in both directions.
//
// On stdout, a line for each thing the program does, so that a test can pick k over its start:
//   listening                      once both sockets take connections
//   open C after N                 connection C accepted, N messages counted before it; with
//                                  PROGRAM, then "program P" (the program's P-th) or "other"
//   N C setup                      the N-th message: connection C's setup (X)
//   N C NAME                       the N-th message: a request of connection C. On X, NAME is
//                                  the core request's name (CreateWindow, MapWindow, PutImage
//                                  ...) or its major opcode, and EXTENSION:MINOR for an
//                                  extension's (MIT-SHM:1 is its attach); on Wayland, the
//                                  object's interface where it was bound from the registry, else
//                                  its id, then "." and the opcode (wl_compositor.0 makes a
//                                  surface, xdg_wm_base.2 an xdg surface)
//   unreached                      before the end that SIGUSR1 asked for (LIMIT not reached)
//   ended after N = C/j            the end (LIMIT reached): N messages counted in all, the last
//                                  connection C's j-th (0/0 at the first connection for k = 0;
//                                  C/0 for a C never accepted)
//   total N                        at exit, then "connection C: n" for each connection
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

volatile sig_atomic_t gStop = 0;
volatile sig_atomic_t gEndNow = 0;

void OnStop(int) { gStop = 1; }
void OnEndNow(int) { gEndNow = 1; }

sigset_t gWaitMask;  // the signals blocked while the proxy waits: the stop signals let through

enum class Kind { X, Wayland };

// Bytes on their way to one side, each piece with the descriptors that came with it.
struct Piece {
  std::vector<uint8_t> bytes;
  std::vector<int> fds;
  size_t sent = 0;
};

struct Side {
  int fd = -1;
  std::vector<Piece> out;   // waiting to be written to this side
  std::vector<uint8_t> in;  // read from this side, not yet whole messages
  std::vector<int> inFds;   // descriptors read with bytes not yet passed on
};

struct Connection {
  int number = 0;
  int programNumber = 0;  // its place among the program's connections; 0: another process's
  Side client, server;
  bool setupDone = false;        // X: the client's setup has passed
  bool serverSetupDone = false;  // X: the server's answer to it has been read
  bool bigEndian = false;        // X: the client's byte order
  uint32_t sequence = 0;         // X: requests sent on this connection
  long requests = 0;
  long messages = 0;                                // its setup included
  std::map<uint32_t, std::string> askedExtensions;  // X: sequence (16 bits) -> name asked
  std::map<int, std::string> extensions;            // X: major opcode -> extension name
  std::map<uint32_t, std::string> interfaces;       // Wayland: object id -> interface bound
  std::map<uint32_t, bool> registries;              // Wayland: the registry objects
};

struct Proxy {
  Kind kind = Kind::X;
  long limit = -1;          // -1: count only
  int limitConnection = 0;  // where not 0, the limit counts that connection's messages
  int limitProgram = 0;     // where not 0, the limit counts the program's P-th connection's
  int lastConnection = 0;   // the connection of the last message counted
  long counted = 0;
  bool ended = false;
  std::vector<int> listeners;
  std::string socketFile, lockFile, target;
  std::vector<std::unique_ptr<Connection>> connections;
  int nextNumber = 1;
  std::string program;  // the file the program under test runs, its links resolved
  int programConnections = 0;
  std::map<int, long> totals;  // connection -> requests, kept after it closes
};

uint32_t Read16(const uint8_t* p, bool big) {
  return big ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]);
}

uint32_t Read32(const uint8_t* p, bool big) {
  return big ? (uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3])
             : (uint32_t{p[3]} << 24 | p[2] << 16 | p[1] << 8 | p[0]);
}

uint32_t ReadNative32(const uint8_t* p) {
  uint32_t value;
  std::memcpy(&value, p, 4);
  return value;
}

const char* CoreRequestName(int opcode) {
  switch (opcode) {
    case 1: return "CreateWindow";
    case 2: return "ChangeWindowAttributes";
    case 3: return "GetWindowAttributes";
    case 4: return "DestroyWindow";
    case 8: return "MapWindow";
    case 10: return "UnmapWindow";
    case 12: return "ConfigureWindow";
    case 14: return "GetGeometry";
    case 15: return "QueryTree";
    case 16: return "InternAtom";
    case 18: return "ChangeProperty";
    case 20: return "GetProperty";
    case 25: return "SendEvent";
    case 38: return "QueryPointer";
    case 42: return "SetInputFocus";
    case 43: return "GetInputFocus";
    case 53: return "CreatePixmap";
    case 55: return "CreateGC";
    case 60: return "FreeGC";
    case 72: return "PutImage";
    case 78: return "CreateColormap";
    case 98: return "QueryExtension";
    default: return nullptr;
  }
}

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads what a side has, with its descriptors; false at its end or on an error.
bool ReadSide(Side& side) {
  uint8_t buffer[65536];
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 64)];
  iovec io{buffer, sizeof buffer};
  msghdr message{};
  message.msg_iov = &io;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  const ssize_t n = recvmsg(side.fd, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  if (n <= 0) return false;
  for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < count; ++i) {
      int fd;
      std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
      side.inFds.push_back(fd);
    }
  }
  side.in.insert(side.in.end(), buffer, buffer + n);
  return true;
}

// Queues bytes for a side, with the descriptors read so far on the other one.
void Queue(Side& to, Side& from, const uint8_t* bytes, size_t size) {
  Piece piece;
  piece.bytes.assign(bytes, bytes + size);
  piece.fds.swap(from.inFds);
  to.out.push_back(std::move(piece));
}

// Writes what waits for a side as far as it takes it now; false when the side is gone.
bool WriteSide(Side& side) {
  while (!side.out.empty()) {
    Piece& piece = side.out.front();
    iovec io{piece.bytes.data() + piece.sent, piece.bytes.size() - piece.sent};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    std::vector<char> control;
    if (piece.sent == 0 && !piece.fds.empty()) {
      control.assign(CMSG_SPACE(sizeof(int) * piece.fds.size()), 0);
      message.msg_control = control.data();
      message.msg_controllen = control.size();
      cmsghdr* c = CMSG_FIRSTHDR(&message);
      c->cmsg_level = SOL_SOCKET;
      c->cmsg_type = SCM_RIGHTS;
      c->cmsg_len = CMSG_LEN(sizeof(int) * piece.fds.size());
      std::memcpy(CMSG_DATA(c), piece.fds.data(), sizeof(int) * piece.fds.size());
    }
    const ssize_t n = sendmsg(side.fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (n <= 0) return false;
    if (piece.sent == 0) {
      for (int fd : piece.fds) close(fd);
      piece.fds.clear();
    }
    piece.sent += static_cast<size_t>(n);
    if (piece.sent == piece.bytes.size()) side.out.erase(side.out.begin());
  }
  return true;
}

void CloseSide(Side& side) {
  for (Piece& piece : side.out)
    for (int fd : piece.fds) close(fd);
  for (int fd : side.inFds) close(fd);
  side.out.clear();
  side.inFds.clear();
  if (side.fd >= 0) close(side.fd);
  side.fd = -1;
}

// Writes what waits for a side, waiting up to a second for it to take it all.
void Flush(Side& side) {
  for (int i = 0; i < 100 && side.fd >= 0 && !side.out.empty(); ++i) {
    if (!WriteSide(side)) return;
    if (side.out.empty()) return;
    pollfd p{side.fd, POLLOUT, 0};
    poll(&p, 1, 10);
  }
}

// Stops reading the program's side of the given connections, then waits until the program has
// closed them too, or a fifth of a second, and closes them.
void EndProgramSides(const std::vector<Connection*>& ending) {
  for (Connection* c : ending)
    if (c->client.fd >= 0) shutdown(c->client.fd, SHUT_RD);
  for (int waited = 0; waited < 200; waited += 10) {
    bool open = false;
    for (Connection* c : ending) {
      if (c->client.fd < 0) continue;
      pollfd p{c->client.fd, 0, 0};
      // POLLHUP once the program has closed its side as well.
      if (poll(&p, 1, 0) == 1 && (p.revents & POLLHUP)) CloseSide(c->client);
      else open = true;
    }
    if (!open) break;
    poll(nullptr, 0, 10);
  }
  for (Connection* c : ending) CloseSide(c->client);
}

// The server's end: what was sent before it passes, then every connection and listener closes.
// The program's side of a connection first stops being read, for a fifth of a second or until
// the program closes it: a write of the program's then fails (EPIPE, and SIGPIPE unless it is
// ignored or the write says otherwise), as one does that meets a server gone before the program
// has read the end (libxcb polls before each write, so a connection closed at once would show
// the end to the next write's poll every time, and no write would fail). A program that waits
// for an answer meanwhile reads the end a fifth of a second later. The connection that sent
// the last message is ended last, once the others are: the thread that sent it stays where it
// is, waiting for the answer, while the rest of the program meets the end (the order that finds
// a step left half done, such as a segment made and not yet marked for removal).
void End(Proxy& proxy) {
  proxy.ended = true;
  Connection* last = nullptr;
  for (auto& c : proxy.connections)
    if (c->number == proxy.lastConnection) last = c.get();
  std::printf("ended after %ld = %d/%ld\n", proxy.counted, proxy.lastConnection,
              last ? last->messages : 0L);
  std::fflush(stdout);
  for (int fd : proxy.listeners) close(fd);
  proxy.listeners.clear();
  if (!proxy.socketFile.empty()) unlink(proxy.socketFile.c_str());
  std::vector<Connection*> others;
  for (auto& c : proxy.connections) {
    proxy.totals[c->number] = c->requests;
    Flush(c->server);
    Flush(c->client);
    CloseSide(c->server);
    if (c.get() != last) others.push_back(c.get());
  }
  EndProgramSides(others);
  if (last) EndProgramSides({last});
}

// Counts one message of the program's and says what it is; true when it is the last to pass.
bool Count(Proxy& proxy, Connection& c, const std::string& what) {
  ++proxy.counted;
  ++c.messages;
  proxy.lastConnection = c.number;
  std::printf("%ld %d %s\n", proxy.counted, c.number, what.c_str());
  if (proxy.limitConnection) return c.number == proxy.limitConnection && c.messages >= proxy.limit;
  if (proxy.limitProgram) return c.programNumber == proxy.limitProgram && c.messages >= proxy.limit;
  return proxy.limit >= 0 && proxy.counted >= proxy.limit;
}

// What an X request is called in the log; notes the extensions asked about.
std::string XRequestName(Connection& c, const uint8_t* request, size_t size) {
  const int major = request[0];
  auto known = c.extensions.find(major);
  if (known != c.extensions.end()) return known->second + ":" + std::to_string(request[1]);
  if (major == 98 && size >= 8) {
    const uint32_t length = Read16(request + 4, c.bigEndian);
    if (8 + length <= size)
      c.askedExtensions[c.sequence & 0xFFFF] =
          std::string(reinterpret_cast<const char*>(request + 8), length);
  }
  const char* name = CoreRequestName(major);
  return name ? name : std::to_string(major);
}

// The whole messages the client has sent, passed on to the server and counted, up to the last
// one allowed; false when the end came.
bool PassClientMessages(Proxy& proxy, Connection& c) {
  std::vector<uint8_t>& in = c.client.in;
  size_t at = 0;
  bool end = false;
  while (!end) {
    const uint8_t* p = in.data() + at;
    const size_t left = in.size() - at;
    size_t size = 0;
    std::string what;
    if (proxy.kind == Kind::X && !c.setupDone) {
      if (left < 12) break;
      c.bigEndian = p[0] == 'B';
      const size_t name = Read16(p + 6, c.bigEndian), data = Read16(p + 8, c.bigEndian);
      size = 12 + ((name + 3) & ~size_t{3}) + ((data + 3) & ~size_t{3});
      what = "setup";
    } else if (proxy.kind == Kind::X) {
      if (left < 4) break;
      size = size_t{Read16(p + 2, c.bigEndian)} * 4;
      if (size == 0) {
        if (left < 8) break;
        size = size_t{Read32(p + 4, c.bigEndian)} * 4;
      }
      if (size < 4) size = 4;  // a damaged length: passed on for the server to refuse
    } else {
      if (left < 8) break;
      size = ReadNative32(p + 4) >> 16;
      if (size < 8) size = 8;
    }
    if (left < size) break;
    if (proxy.kind == Kind::X && !c.setupDone) {
      c.setupDone = true;
    } else if (proxy.kind == Kind::X) {
      ++c.sequence;
      ++c.requests;
      what = XRequestName(c, p, size);
    } else {
      ++c.requests;
      const uint32_t object = ReadNative32(p), opcode = ReadNative32(p + 4) & 0xFFFF;
      auto known = c.interfaces.find(object);
      what = (known != c.interfaces.end() ? known->second : std::to_string(object)) + "." +
             std::to_string(opcode);
      // wl_display.get_registry names a registry; wl_registry.bind names the interface bound
      // (a global's name, the interface as a string, its version, the new id).
      if (object == 1 && opcode == 1 && size >= 12) c.registries[ReadNative32(p + 8)] = true;
      if (c.registries.count(object) && opcode == 0 && size >= 16) {
        const uint32_t length = ReadNative32(p + 12);
        const size_t padded = (length + 3) & ~size_t{3};
        if (length > 0 && 16 + padded + 8 <= size)
          c.interfaces[ReadNative32(p + 16 + padded + 4)] =
              std::string(reinterpret_cast<const char*>(p + 16), length - 1);
      }
    }
    end = Count(proxy, c, what);
    Queue(c.server, c.client, p, size);
    at += size;
  }
  in.erase(in.begin(), in.begin() + static_cast<long>(at));
  return !end;
}

// Follows the X server's messages to learn the major opcodes of the extensions asked about.
void ReadServerMessages(Connection& c) {
  std::vector<uint8_t>& in = c.server.in;
  size_t at = 0;
  for (;;) {
    const uint8_t* p = in.data() + at;
    const size_t left = in.size() - at;
    size_t size;
    if (!c.serverSetupDone) {
      if (left < 8) break;
      size = 8 + size_t{Read16(p + 6, c.bigEndian)} * 4;
    } else {
      if (left < 32) break;
      const bool long_ = p[0] == 1 || (p[0] & 0x7F) == 35;
      size = 32 + (long_ ? size_t{Read32(p + 4, c.bigEndian)} * 4 : 0);
    }
    if (left < size) break;
    if (!c.serverSetupDone) {
      c.serverSetupDone = true;
    } else if (p[0] == 1) {
      auto asked = c.askedExtensions.find(Read16(p + 2, c.bigEndian));
      if (asked != c.askedExtensions.end()) {
        if (p[8]) c.extensions[p[9]] = asked->second;
        c.askedExtensions.erase(asked);
      }
    }
    at += size;
  }
  in.erase(in.begin(), in.begin() + static_cast<long>(at));
}

int ConnectTo(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  SetNonBlocking(fd);
  return fd;
}

// A listening socket at the path (abstract where it begins with '@').
int Listen(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socklen_t length = sizeof address;
  if (path[0] == '@') {
    std::memcpy(address.sun_path + 1, path.data() + 1, path.size() - 1);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
  } else {
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  }
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 64) != 0) {
    std::fprintf(stderr, "display_proxy: cannot listen on %s: %s\n", path.c_str(),
                 std::strerror(errno));
    close(fd);
    return -1;
  }
  return fd;
}

// Whether the process at the other end of an accepted connection runs the given file. It is
// still there: it waits for the answer to its connection (X's setup, Wayland's first roundtrip),
// which comes only through the proxy.
bool RunsProgram(int fd, const std::string& program) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0) return false;
  char path[PATH_MAX];
  const std::string link = "/proc/" + std::to_string(peer.pid) + "/exe";
  const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
  return n > 0 && std::string(path, static_cast<size_t>(n)) == program;
}

void Accept(Proxy& proxy, int listener) {
  if (proxy.limitConnection == proxy.nextNumber && proxy.limit == 0) {
    // C/0: the server ends while connection C waits to be taken, and its listeners close with C
    // still in their backlog, which resets it (the program's connect had succeeded).
    proxy.lastConnection = proxy.nextNumber;
    End(proxy);
    return;
  }
  const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  const int server = ConnectTo(proxy.target);
  if (server < 0) {
    std::fprintf(stderr, "display_proxy: cannot reach %s\n", proxy.target.c_str());
    close(fd);
    return;
  }
  auto c = std::make_unique<Connection>();
  c->number = proxy.nextNumber++;
  c->client.fd = fd;
  c->server.fd = server;
  if (proxy.program.empty()) {
    std::printf("open %d after %ld\n", c->number, proxy.counted);
  } else {
    if (RunsProgram(fd, proxy.program)) c->programNumber = ++proxy.programConnections;
    std::printf(
        "open %d after %ld %s\n", c->number, proxy.counted,
        c->programNumber ? ("program " + std::to_string(c->programNumber)).c_str() : "other");
  }
  proxy.totals[c->number] = 0;
  proxy.connections.push_back(std::move(c));
  if (proxy.limit == 0 && !proxy.limitConnection && !proxy.limitProgram) End(proxy);
}

// One connection's turn after poll: false when it has ended (either side gone).
bool Serve(Proxy& proxy, Connection& c, short clientEvents, short serverEvents) {
  if (clientEvents & (POLLIN | POLLHUP | POLLERR)) {
    const bool open = ReadSide(c.client);
    if (!PassClientMessages(proxy, c)) {
      End(proxy);
      return false;
    }
    if (!open) return false;
  }
  if (serverEvents & (POLLIN | POLLHUP | POLLERR)) {
    const size_t before = c.server.in.size();
    if (!ReadSide(c.server)) return false;
    Queue(c.client, c.server, c.server.in.data() + before, c.server.in.size() - before);
    if (proxy.kind == Kind::X) ReadServerMessages(c);
    else c.server.in.clear();
  }
  return WriteSide(c.client) && WriteSide(c.server);
}

void Run(Proxy& proxy) {
  while (!gStop && !proxy.ended) {
    if (gEndNow) {
      std::printf("unreached\n");
      End(proxy);
      break;
    }
    std::vector<pollfd> polled;
    for (int fd : proxy.listeners) polled.push_back({fd, POLLIN, 0});
    for (auto& c : proxy.connections) {
      // A side whose queue has grown large is not read until the other side takes it.
      polled.push_back({c->client.fd,
                        static_cast<short>((c->server.out.size() < 256 ? POLLIN : 0) |
                                           (c->client.out.empty() ? 0 : POLLOUT)),
                        0});
      polled.push_back({c->server.fd,
                        static_cast<short>((c->client.out.size() < 256 ? POLLIN : 0) |
                                           (c->server.out.empty() ? 0 : POLLOUT)),
                        0});
    }
    if (ppoll(polled.data(), polled.size(), nullptr, &gWaitMask) < 0) continue;
    size_t at = 0;
    const size_t listeners = proxy.listeners.size();
    for (; at < listeners && !proxy.ended; ++at)
      if (polled[at].revents & POLLIN) Accept(proxy, polled[at].fd);
    const size_t served = (polled.size() - listeners) / 2;
    for (size_t i = 0; i < served && !proxy.ended; ++i) {
      Connection& c = *proxy.connections[i];
      const bool open =
          Serve(proxy, c, polled[listeners + 2 * i].revents, polled[listeners + 2 * i + 1].revents);
      if (proxy.ended) break;
      if (!open) {
        proxy.totals[c.number] = c.requests;
        Flush(c.server);
        Flush(c.client);
        CloseSide(c.client);
        CloseSide(c.server);
      }
    }
    for (size_t i = 0; i < proxy.connections.size();) {
      if (proxy.connections[i]->client.fd < 0)
        proxy.connections.erase(proxy.connections.begin() + static_cast<long>(i));
      else ++i;
    }
    std::fflush(stdout);
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: display_proxy x LISTEN TARGET LIMIT [PROGRAM]\n"
               "       display_proxy wayland LISTEN TARGET LIMIT [PROGRAM]\n"
               "LIMIT: the messages that pass before the end (k in all, C/j: connection C's j,\n"
               "pP/j: the program's P-th connection's j, j at least 1), or \"count\"\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) return Usage();
  Proxy proxy;
  const std::string kind = argv[1];
  if (kind != "x" && kind != "wayland") return Usage();
  proxy.kind = kind == "x" ? Kind::X : Kind::Wayland;
  if (argc == 6) {
    char* resolved = realpath(argv[5], nullptr);
    if (!resolved) {
      std::fprintf(stderr, "display_proxy: no program %s: %s\n", argv[5], std::strerror(errno));
      return 1;
    }
    proxy.program = resolved;
    std::free(resolved);
  }
  if (std::strcmp(argv[4], "count") != 0) {
    const char* limit = argv[4];
    const bool ofProgram = limit[0] == 'p';
    if (ofProgram && proxy.program.empty()) return Usage();
    char* end = nullptr;
    proxy.limit = std::strtol(limit + (ofProgram ? 1 : 0), &end, 10);
    if (*end == '/' && proxy.limit > 0) {
      (ofProgram ? proxy.limitProgram : proxy.limitConnection) = static_cast<int>(proxy.limit);
      proxy.limit = std::strtol(end + 1, &end, 10);
    } else if (ofProgram) {
      return Usage();
    }
    if (*end || proxy.limit < 0 || (ofProgram && proxy.limit == 0)) return Usage();
  }
  signal(SIGPIPE, SIG_IGN);
  struct sigaction stop {};
  stop.sa_handler = OnStop;
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);
  struct sigaction endNow {};
  endNow.sa_handler = OnEndNow;
  sigaction(SIGUSR1, &endNow, nullptr);
  // These signals come only while the proxy waits in ppoll, which they end: one that came
  // between the check of the flags and the wait would be missed for as long as it waits.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGUSR1);
  sigprocmask(SIG_BLOCK, &stops, &gWaitMask);
  sigdelset(&gWaitMask, SIGTERM);
  sigdelset(&gWaitMask, SIGINT);
  sigdelset(&gWaitMask, SIGUSR1);
  if (proxy.kind == Kind::X) {
    const std::string number = argv[2];
    proxy.target = std::string("/tmp/.X11-unix/X") + argv[3];
    // The number is claimed as X servers claim theirs: a lock file made only where none is.
    proxy.lockFile = "/tmp/.X" + number + "-lock";
    const int lock = open(proxy.lockFile.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (lock < 0) {
      std::fprintf(stderr, "display_proxy: display :%s is taken\n", number.c_str());
      return 1;
    }
    dprintf(lock, "%10d\n", static_cast<int>(getpid()));
    close(lock);
    mkdir("/tmp/.X11-unix", 01777);
    proxy.socketFile = "/tmp/.X11-unix/X" + number;
    unlink(proxy.socketFile.c_str());
    const int abstract = Listen("@" + proxy.socketFile);
    const int file = Listen(proxy.socketFile);
    if (abstract < 0 || file < 0) {
      unlink(proxy.lockFile.c_str());
      return 1;
    }
    proxy.listeners = {abstract, file};
  } else {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
      std::fprintf(stderr, "display_proxy: XDG_RUNTIME_DIR is not set\n");
      return 1;
    }
    proxy.socketFile = std::string(runtime) + "/" + argv[2];
    proxy.target = std::string(runtime) + "/" + argv[3];
    const int file = Listen(proxy.socketFile);
    if (file < 0) return 1;
    proxy.listeners = {file};
  }
  std::printf("listening\n");
  std::fflush(stdout);
  Run(proxy);
  if (!proxy.ended) {
    for (auto& c : proxy.connections) {
      proxy.totals[c->number] = c->requests;
      CloseSide(c->client);
      CloseSide(c->server);
    }
    for (int fd : proxy.listeners) close(fd);
    if (!proxy.socketFile.empty()) unlink(proxy.socketFile.c_str());
  }
  if (!proxy.lockFile.empty()) unlink(proxy.lockFile.c_str());
  std::printf("total %ld\n", proxy.counted);
  for (const auto& [number, requests] : proxy.totals)
    std::printf("connection %d: %ld\n", number, requests);
  return 0;
}
