#include "platform/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codes.h"
#include "platform/font.h"
#include "platform/raise.h"
#include "platform/system.h"
#include "platform/wayland.h"
#include "platform/window.h"
#include "platform/x11.h"

namespace pf {
namespace {

constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kMaxTextWidth = 600;
constexpr int kMinButtonWidth = 88;
constexpr uint32_t kBackground = 0xF0F0F0;
constexpr uint32_t kCaptionBar = 0x1F3F7F;
constexpr uint32_t kCaptionText = 0xFFFFFF;
constexpr uint32_t kText = 0x000000;
constexpr uint32_t kButton = 0xE1E1E1;
constexpr uint32_t kButtonEdge = 0x7A7A7A;
constexpr uint32_t kFocusEdge = 0x0060D0;

// Code points of a UTF-8 string; a byte that starts no valid sequence stands for itself.
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    uint32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(b);
      ++i;
    } else {
      out.push_back(c);
      i += length;
    }
  }
  return out;
}

// Moves every event SDL has for us now, new input included, out of its queue.
void TakeQueuedEvents(std::vector<SDL_Event>* out) {
  SDL_PumpEvents();
  SDL_Event events[64];
  int count = 0;
  while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
    out->insert(out->end(), events, events + count);
}

// How long a window manager may take to show a box: as long as the game's window may take.
constexpr int kShowMillis = 10000;

// Once a box was never shown, later messages go to stderr alone: a window manager that
// takes a box and never shows it would keep each of them waiting that long.
bool gBoxesUnshown = false;

// Whether the event is the game's own close: SDL's quit, or the close of a window that is not
// the box's (of id boxId) and still exists. A box's window that has gone may still have its
// last events queued: its close is not the game's.
bool GameClose(const SDL_Event& e, uint32_t boxId) {
  if (e.type == SDL_QUIT) return true;
  return e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
         e.window.windowID != boxId && SDL_GetWindowFromID(e.window.windowID) != nullptr;
}

// Whether a quit was asked (see QuitAsked). The game's window destroyed by another program ends
// the game as a quit does, at the message loop's next pass: from then on it counts as one, so
// that the box up closes and no other box is made. A wait that reads no events asks the server.
bool GameEnding(bool askServer = false) {
  if (MainWindowDestroyed(askServer)) NoteQuitAsked();
  return QuitAsked();
}

// What became of a box's opening.
enum class Opened {
  Shown,     // on the screen, drawn
  Failed,    // no window (or no picture for it) could be made
  Closed,    // a quit was asked, or another program destroyed it, before it was shown
  NotShown,  // the window manager did not show it within kShowMillis
};

struct Button {
  std::vector<uint32_t> label;
  int answer = 0;
  SDL_Rect area{0, 0, 0, 0};
};

class Box {
 public:
  Box(const std::string& text, const std::string& caption, bool yesNo)
      : font_(CreateFont(BoxFont())), yesNo_(yesNo) {
    caption_ = CodePoints(caption);
    // The whole box stays on the screen: the text wraps within its width, and what does not
    // fit in its height is cut, the last line shown ending in an ellipsis (stderr has it
    // whole).
    SDL_Rect screen{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.w <= 0 || screen.h <= 0)
      screen = SDL_Rect{0, 0, 640, 480};
    const int cell = font_->CellHeight();
    captionHeight_ = cell + 10;
    buttonHeight_ = cell + 12;
    const int maxWidth = std::clamp(screen.w - 2 * kMargin, 8 * cell, kMaxTextWidth);
    const size_t maxLines = static_cast<size_t>(
        std::max(1, (screen.h - captionHeight_ - buttonHeight_ - 3 * kMargin) / cell));
    // Lines end at CR LF or LF; long ones wrap; the text's own trailing break adds none.
    std::vector<uint32_t> line;
    int lineWidth = 0;
    for (uint32_t c : CodePoints(text)) {
      if (lines_.size() > maxLines) break;
      if (c == '\r') continue;
      if (c == '\n' || (!line.empty() && lineWidth + Advance(c) > maxWidth)) {
        lines_.push_back(line);
        line.clear();
        lineWidth = 0;
        if (c == '\n') continue;
      }
      line.push_back(c);
      lineWidth += Advance(c);
    }
    if (!line.empty() || lines_.empty()) lines_.push_back(line);
    if (lines_.size() > maxLines) {
      lines_.resize(maxLines);
      std::vector<uint32_t>& last = lines_.back();
      const uint32_t ellipsis = 0x2026;
      while (!last.empty() && Width(last) + Advance(ellipsis) > maxWidth) last.pop_back();
      last.push_back(ellipsis);
    }
    if (yesNo) {
      buttons_.push_back({CodePoints("はい(Y)"), mb::AnswerYes});
      buttons_.push_back({CodePoints("いいえ(N)"), mb::AnswerNo});
    } else {
      buttons_.push_back({CodePoints("OK"), mb::AnswerOk});
    }
    Layout();
  }
  ~Box() {
    if (surface_) SDL_FreeSurface(surface_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    DestroyGameWindow(window_);
    DeleteFont(font_);
  }
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  // Opens the box: made hidden, mapped on X11 within a bound (see Opened), and only then shown
  // and drawn.
  Opened Open(const std::string& caption) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool onX11 = driver && std::strcmp(driver, "x11") == 0;
    // On X11 the box draws into plain memory, SDL's window image: no accelerated renderer,
    // which would make SDL create the window a second time.
    if (onX11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // On Wayland the box's window is made again for its renderer, and shown: SDL waits for the
    // compositor there, whose end is watched meanwhile.
    CompositorWait waiting;
    window_ = SDL_CreateWindow(
        caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN);
    if (!window_) return Opened::Failed;
    NoteGameWindow(window_);
    WatchWaylandDisplay(window_);
    SetWindowNames(window_, caption);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface_) return Opened::Failed;
    if (!onX11) {
      // Elsewhere (Wayland) a window has no image in plain memory: the box's picture goes
      // through a renderer, whatever draws it.
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
      if (renderer_)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width_, height_);
      if (!texture_) return Opened::Failed;
    }
    // The box is the game's window's dialog: shown over it, also over its full screen. On X11
    // that is said before the map, which the window manager reads.
    if (onX11) NameParentOf(window_);
    // On X11 the window is mapped first, and SDL's show then finds it mapped: SDL's own map
    // waits for the window manager with no limit (see XMapWithin). A quit asked meanwhile
    // ends the wait, and so does the game's window destroyed; a second copy's request
    // meanwhile is for the game's window.
    switch (XMapWithin(window_, kShowMillis, [] {
      AnswerMainWindowFrontRequests();
      return GameEnding(true);
    })) {
      case XMapWait::Stopped:
      case XMapWait::Gone: return Opened::Closed;
      case XMapWait::NotShown: return Opened::NotShown;
      case XMapWait::Mapped:
      case XMapWait::NotX11: break;
    }
    XShowMapped(window_);
    // On Wayland SDL's show gives the window its role, and its first picture maps it: the
    // parent is named in between. A compositor places the box as it maps it.
    if (!onX11) NameParentOf(window_);
    FocusWindow(window_);
    Draw();
    // sway shows a dialog over a full-screen window but leaves the keys with that window, and
    // no request of a client's moves them (an activation only marks the box urgent). Where the
    // game's window kept them, it leaves full screen and the box is mapped again: sway gives a
    // new window the keys.
    if (!onX11 && !WaylandKeysWith(window_) && LeaveFullScreenForBox()) {
      SDL_HideWindow(window_);
      SDL_ShowWindow(window_);
      NameParentOf(window_);
      FocusWindow(window_);
      Draw();
    }
    return Opened::Shown;
  }

  // Runs until the box is answered (or the program is asked to close: the default answer).
  // The game's own events that arrive meanwhile are added to *kept.
  int Run(std::vector<SDL_Event>* kept) {
    const uint32_t id = SDL_GetWindowID(window_);
    int answer = -1;
    int armed = -1;  // the button a mouse press went down on
    while (answer < 0) {
      WriteHeldXErrors();
      // A quit asked (see GameEnding), or the box destroyed by another program (which leaves
      // nothing to answer): the box closes as with Esc.
      if (GameEnding() || XWindowDestroyed(window_)) {
        answer = CancelAnswer();
        break;
      }
      // Another copy of the program asked this one to come to the front: the box comes.
      AnswerFrontRequests(window_);
      // Polled, not waited for: a thread waiting in SDL is woken by an X event that SDL sends,
      // over a connection of its own, to the newest window, which would be the box; sent just
      // before the box closes, it can reach the server after the box is gone.
      SDL_Event e;
      if (!SDL_PollEvent(&e)) {
        SDL_Delay(10);
        continue;
      }
      switch (e.type) {
        case SDL_KEYDOWN:
          // While the box is up every key press is for it, whichever of our windows has the
          // keyboard (without a window manager that is the window under the pointer).
          if (!e.key.repeat) answer = Key(e.key.keysym.sym);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT)
            armed = ButtonAt(e.button.x, e.button.y);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.windowID == id) {
            if (e.button.button == SDL_BUTTON_LEFT && armed >= 0 &&
                ButtonAt(e.button.x, e.button.y) == armed)
              answer = buttons_[static_cast<size_t>(armed)].answer;
            armed = -1;
          } else {
            kept->push_back(e);  // a release keeps the game from thinking a button stays down
          }
          break;
        case SDL_KEYUP: kept->push_back(e); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING: break;
        case SDL_QUIT:
          // The game's own close is a quit asked: the box closes as with Esc, and the game
          // still gets the event, and ends.
          NoteQuitAsked();
          kept->push_back(e);
          answer = CancelAnswer();
          break;
        case SDL_WINDOWEVENT:
          if (e.window.windowID != id) {
            kept->push_back(e);
            if (GameClose(e, id)) {
              NoteQuitAsked();  // as SDL's quit
              answer = CancelAnswer();
            }
          } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            answer = CancelAnswer();
          } else if (e.window.event == SDL_WINDOWEVENT_SHOWN ||
                     e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            FocusWindow(window_);
            Draw();
          }
          break;
        default: kept->push_back(e); break;
      }
    }
    return answer;
  }

 private:
  static LogFont BoxFont() {
    LogFont font{};
    font.height = -16;
    font.weight = kWeightNormal;
    font.charSet = kShiftJisCharset;
    return font;
  }

  int Advance(uint32_t c) { return font_->GlyphOf(c).advance; }
  int Width(const std::vector<uint32_t>& text) {
    int w = 0;
    for (uint32_t c : text) w += Advance(c);
    return w;
  }

  void Layout() {
    const int cell = font_->CellHeight();
    int textWidth = Width(caption_);
    for (const auto& line : lines_) textWidth = std::max(textWidth, Width(line));
    int buttonsWidth = -kGap;
    for (Button& b : buttons_) {
      b.area.w = std::max(kMinButtonWidth, Width(b.label) + 24);
      b.area.h = buttonHeight_;
      buttonsWidth += b.area.w + kGap;
    }
    width_ = std::max({textWidth, buttonsWidth, 240}) + 2 * kMargin;
    textTop_ = captionHeight_ + kMargin;
    const int buttonsTop = textTop_ + static_cast<int>(lines_.size()) * cell + kMargin;
    height_ = buttonsTop + buttonHeight_ + kMargin;
    int x = (width_ - buttonsWidth) / 2;
    for (Button& b : buttons_) {
      b.area.x = x;
      b.area.y = buttonsTop;
      x += b.area.w + kGap;
    }
  }

  int CancelAnswer() const { return yesNo_ ? mb::AnswerNo : mb::AnswerOk; }

  int Key(SDL_Keycode key) {
    const int count = static_cast<int>(buttons_.size());
    switch (key) {
      case SDLK_y: return yesNo_ ? mb::AnswerYes : -1;
      case SDLK_n: return yesNo_ ? mb::AnswerNo : -1;
      case SDLK_ESCAPE: return CancelAnswer();
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
      case SDLK_SPACE: return buttons_[static_cast<size_t>(focus_)].answer;
      case SDLK_LEFT:
        focus_ = (focus_ + count - 1) % count;
        Draw();
        return -1;
      case SDLK_RIGHT:
      case SDLK_TAB:
        focus_ = (focus_ + 1) % count;
        Draw();
        return -1;
      default: return -1;
    }
  }

  int ButtonAt(int x, int y) const {
    for (size_t i = 0; i < buttons_.size(); ++i) {
      const SDL_Rect& r = buttons_[i].area;
      if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return static_cast<int>(i);
    }
    return -1;
  }

  void Fill(const SDL_Rect& r, uint32_t rgb) { SDL_FillRect(surface_, &r, rgb); }

  void Frame(const SDL_Rect& r, uint32_t rgb, int thickness) {
    Fill({r.x, r.y, r.w, thickness}, rgb);
    Fill({r.x, r.y + r.h - thickness, r.w, thickness}, rgb);
    Fill({r.x, r.y, thickness, r.h}, rgb);
    Fill({r.x + r.w - thickness, r.y, thickness, r.h}, rgb);
  }

  void Print(int x, int top, const std::vector<uint32_t>& text, uint32_t rgb) {
    auto* pixels = static_cast<uint32_t*>(surface_->pixels);
    const int pitch = surface_->pitch / 4;
    for (uint32_t c : text) {
      const Glyph& g = font_->GlyphOf(c);
      for (int gy = 0; gy < g.height; ++gy) {
        for (int gx = 0; gx < g.width; ++gx) {
          if (!g.bits[static_cast<size_t>(gy) * g.width + gx]) continue;
          const int px = x + g.left + gx, py = top + g.top + gy;
          if (px >= 0 && py >= 0 && px < width_ && py < height_) pixels[py * pitch + px] = rgb;
        }
      }
      x += g.advance;
    }
  }

  void Draw() {
    if (!window_ || !surface_) return;
    const int cell = font_->CellHeight();
    Fill({0, 0, width_, height_}, kBackground);
    Frame({0, 0, width_, height_}, kButtonEdge, 1);
    Fill({0, 0, width_, captionHeight_}, kCaptionBar);
    SDL_LockSurface(surface_);
    Print(kMargin / 2, (captionHeight_ - cell) / 2, caption_, kCaptionText);
    for (size_t i = 0; i < lines_.size(); ++i)
      Print(kMargin, textTop_ + static_cast<int>(i) * cell, lines_[i], kText);
    SDL_UnlockSurface(surface_);
    for (size_t i = 0; i < buttons_.size(); ++i) {
      const Button& b = buttons_[i];
      Fill(b.area, kButton);
      const bool focused = static_cast<int>(i) == focus_;
      Frame(b.area, focused ? kFocusEdge : kButtonEdge, focused ? 2 : 1);
      SDL_LockSurface(surface_);
      Print(b.area.x + (b.area.w - Width(b.label)) / 2, b.area.y + (b.area.h - cell) / 2, b.label,
            kText);
      SDL_UnlockSurface(surface_);
    }
    if (renderer_) {
      SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_RenderPresent(renderer_);
      return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    SDL_BlitSurface(surface_, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
  }

  Font* font_;
  bool yesNo_;
  std::vector<uint32_t> caption_;
  std::vector<std::vector<uint32_t>> lines_;
  std::vector<Button> buttons_;
  int focus_ = 0;
  int width_ = 0, height_ = 0;
  int captionHeight_ = 0, buttonHeight_ = 0, textTop_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;    // the box's picture
  SDL_Renderer* renderer_ = nullptr;  // where the window has no image of its own
  SDL_Texture* texture_ = nullptr;
};

}  // namespace

bool ShowBoxWindow(const std::string& text, const std::string& caption, bool yesNo, int* answer) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || gBoxesUnshown) return false;
  // What waits in the queue came before the box: it is set aside for the game, and answers
  // nothing. A close of the game's among it is a quit asked.
  std::vector<SDL_Event> kept;
  TakeQueuedEvents(&kept);
  for (const SDL_Event& e : kept)
    if (GameClose(e, 0)) NoteQuitAsked();
  Opened opened = Opened::Closed;
  // Once a quit was asked no box is made: the game ends, and what would follow it on the
  // screen (a box for each missing file, say) would keep it from ending.
  if (!GameEnding()) {
    Box box(text, caption, yesNo);
    opened = box.Open(caption);
    if (opened == Opened::Shown) *answer = box.Run(&kept);
  }
  // A box that could not open for want of the compositor: the line names its end.
  if (opened == Opened::Failed) EndIfCompositorGone();
  if (opened == Opened::NotShown) {
    gBoxesUnshown = true;
    std::fprintf(stderr,
                 "box: the window manager never showed the message box (still not on the screen "
                 "%d s after the game asked for it); later messages go to stderr alone\n",
                 kShowMillis / 1000);
  }
  if (opened == Opened::Closed) *answer = yesNo ? mb::AnswerNo : mb::AnswerOk;
  std::vector<SDL_Event> later;
  if (opened == Opened::Shown) {
    // The keyboard goes back to the game's window (without a window manager nobody else
    // would give it back).
    RaiseMainWindow();
    // Presses made while the box was up were for it; the releases go back to the game, so
    // that no key stays down, after what waited before the box opened.
    TakeQueuedEvents(&later);
    later.erase(std::remove_if(later.begin(), later.end(),
                               [](const SDL_Event& e) {
                                 return e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN;
                               }),
                later.end());
  }
  for (SDL_Event& e : kept) SDL_PushEvent(&e);
  for (SDL_Event& e : later) SDL_PushEvent(&e);
  return opened == Opened::Shown || opened == Opened::Closed;
}

}  // namespace pf
