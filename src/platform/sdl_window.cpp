// The SDL back end: the window, its events, and presenting the visual page.
#include "platform/sdl_window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "platform/framebuffer.h"
#include "platform/key_events.h"

#include <poll.h>

// Last: SDL_syswm.h brings the X11 headers, whose macros (None, Bool, ...)
// would break the names of our own headers.
#include <SDL.h>
#include <SDL_syswm.h>

namespace arkn {

namespace {

constexpr int kWidth = 640;
constexpr Uint32 kFrameMs = 16;
// Past the turn of a second a rest ends, so that the clock surely reads the
// new second when it looks.
constexpr int kPastTheSecondMs = 2;
constexpr int kDecorations = 48;  // title bar and borders the window manager adds

// True when SDL's video driver draws nowhere a person can see.
bool invisible_driver(const char* name) {
  return !name || std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0;
}

// The characters of UTF-8 `text` that code page 866 has; the others are
// left out rather than typed as "?".
std::string text_cp866(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    bool ok = true;
    std::string c = cp866_from_utf8(text.substr(start, i - start), &ok);
    if (ok) out += c;
    start = i;
  }
  return out;
}

// Milliseconds from now to just past the next whole second of the wall
// clock, when the clock window shows a new time.
int ms_to_next_second() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<int>(1000 - ms % 1000) + kPastTheSecondMs;
}

// How many writes the pages and the palette have had: a count that stands
// still while nothing is drawn.
std::uint64_t drawing_count(const Framebuffer* fb) {
  if (!fb) return 0;
  std::uint64_t n = fb->palette_changes;
  for (const std::uint64_t c : fb->changes) n += c;
  return n;
}

// A key report carrying the modifier state `m`.
RawKeyEvent with_mods(Uint16 m) {
  RawKeyEvent r;
  r.mods.shift = m & KMOD_SHIFT;
  r.mods.ctrl = m & KMOD_CTRL;
  r.mods.alt = m & KMOD_ALT;
  r.mods.caps = m & KMOD_CAPS;
  r.lshift = m & KMOD_LSHIFT;
  r.rshift = m & KMOD_RSHIFT;
  return r;
}

// Stores pixel value `c` of a `bpp`-byte format at `out`, in the host's
// order as SDL lays out its surfaces.
void put_pixel(std::uint8_t* out, Uint32 c, int bpp) {
  switch (bpp) {
    case 4: std::memcpy(out, &c, 4); break;
    case 2: {
      const auto v = static_cast<Uint16>(c);
      std::memcpy(out, &v, 2);
      break;
    }
    case 3:
      for (int i = 0; i < 3; ++i) {
        const int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * i : 16 - 8 * i;
        out[i] = static_cast<std::uint8_t>(c >> shift);
      }
      break;
    default: *out = static_cast<std::uint8_t>(c); break;
  }
}

// The common case of put_pixel: `count` screen pixels of `src`, each as `n`
// 32-bit window pixels, without a size test per pixel.
void scale_row32(const std::uint8_t* src, int count, int n, const std::array<Uint32, 16>& colours,
                 Uint32* out) {
  for (int x = 0; x < count; ++x) out = std::fill_n(out, n, colours[src[x] & 15]);
}

class SdlWindowImpl final : public SdlWindow {
 public:
  ~SdlWindowImpl() override;
  bool create(const std::string& title, std::string& error);

  void pump(InputState& in) override;
  void delay(int ms) override { SDL_Delay(static_cast<Uint32>(std::max(ms, 0))); }
  void idle() override;
  void warp_pointer(int x, int y) override;
  int scale() const override { return scale_; }
  std::uint64_t native_id() const override { return native_id_; }
  std::uint64_t frames() const override { return frames_; }

 private:
  void fit_height(int height);
  void place(int w, int h);
  SDL_Surface* surface();
  void to_screen(int wx, int wy, int& sx, int& sy) const;
  void on_event(const SDL_Event& e, InputState& in, std::vector<RawKeyEvent>& keys);
  void on_key(const SDL_KeyboardEvent& k, std::vector<RawKeyEvent>& keys);
  void present_if_changed();
  bool wait_for_events(int ms);
  bool narrow_to_changes(const std::vector<std::uint8_t>& pix, int& top, int& bottom) const;
  void clear_borders(SDL_Surface* s);
  void draw_rows(SDL_Surface* s, const Framebuffer& fb, int top, int bottom);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's own, re-got after a resize
  int height_ = 0;                  // height of the picture
  int scale_ = 1;                   // the factor the window opened with
  // Where the picture sits in the window now: whole factor and offset.
  int draw_scale_ = 1, off_x_ = 0, off_y_ = 0;
  int win_w_ = 0, win_h_ = 0;
  std::uint64_t native_id_ = 0;
  Display* x_display_ = nullptr;  // the X server's connection, nullptr on Wayland
  std::uint64_t frames_ = 0;
  Uint32 last_frame_ = 0;
  // The drawing count when the loop last went idle, and whether nothing but
  // the turn of a second has happened since (a rest that ran to its end and
  // no event after it): the clock's tick then is no reason to stay awake.
  std::uint64_t drawn_at_idle_ = 0;
  bool only_the_clock_ = false;
  bool exposed_ = true;  // the window needs a frame whatever the page holds
  // What the last frame showed, to tell a real change from a rewrite.
  std::vector<std::uint8_t> shown_;
  std::array<std::uint8_t, 16> shown_palette_{};
  const Framebuffer* shown_fb_ = nullptr;
  int shown_page_ = -1;
  std::vector<Uint32> row_;  // one scaled row in the surface's format
  // Modifiers as of the last key report: text reports carry none of their own.
  Uint16 mods_now_ = 0;
};

SdlWindowImpl::~SdlWindowImpl() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowImpl::create(const std::string& title, std::string& error) {
  const Framebuffer* fb = framebuffer();
  const int height = fb ? fb->height : 480;
  SDL_Rect desk{0, 0, kWidth, height};
  if (SDL_GetDisplayUsableBounds(0, &desk) != 0) SDL_GetDisplayBounds(0, &desk);
  scale_ = fit_scale(desk.w, desk.h - kDecorations, height);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kWidth * scale_, height * scale_, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  // The window's pixels go to the X server as they are (shared memory), not
  // through a GL context that would redraw the whole window on each frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  fit_height(height);
  if (!surface()) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
    native_id_ = static_cast<std::uint64_t>(info.info.x11.window);
    x_display_ = info.info.x11.display;
  }
  return true;
}

// A picture of a new height (the EGA and VGA modes) is placed afresh.
void SdlWindowImpl::fit_height(int height) {
  if (height == height_) return;
  height_ = height;
  SDL_SetWindowMinimumSize(window_, kWidth, height);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  place(w, h);
}

// The largest whole factor that fits a w x h window, and the offset that
// centres the picture in it.
void SdlWindowImpl::place(int w, int h) {
  win_w_ = w;
  win_h_ = h;
  draw_scale_ = std::max(1, std::min(w / kWidth, h / std::max(height_, 1)));
  off_x_ = std::max(0, (w - kWidth * draw_scale_) / 2);
  off_y_ = std::max(0, (h - height_ * draw_scale_) / 2);
  exposed_ = true;
}

// The window's surface; SDL makes a new one after a resize, and the whole
// picture is then drawn into it.
SDL_Surface* SdlWindowImpl::surface() {
  if (surface_) return surface_;
  surface_ = SDL_GetWindowSurface(window_);
  if (!surface_) return nullptr;
  if (surface_->w != win_w_ || surface_->h != win_h_) place(surface_->w, surface_->h);
  exposed_ = true;
  return surface_;
}

// A window pixel as a screen pixel; the border maps to the picture's edge.
void SdlWindowImpl::to_screen(int wx, int wy, int& sx, int& sy) const {
  sx = std::clamp((wx - off_x_) / draw_scale_, 0, kWidth - 1);
  sy = std::clamp((wy - off_y_) / draw_scale_, 0, height_ - 1);
}

void SdlWindowImpl::pump(InputState& in) {
  in.mouse.present = true;
  in.mouse.buttons = 3;
  std::vector<RawKeyEvent> keys;
  mods_now_ = static_cast<Uint16>(SDL_GetModState());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    on_event(e, in, keys);
    only_the_clock_ = false;
  }
  deliver_key_events(keys, in);
  const SDL_Keymod m = SDL_GetModState();
  KeyboardState& kb = in.keyboard;
  kb.lshift = m & KMOD_LSHIFT;
  kb.rshift = m & KMOD_RSHIFT;
  kb.ctrl = m & KMOD_CTRL;
  kb.alt = m & KMOD_ALT;
  kb.caps = m & KMOD_CAPS;
  kb.num = m & KMOD_NUM;
  kb.scroll = m & KMOD_SCROLL;
  present_if_changed();
}

// Mouse positions arrive in window pixels and are mapped to the screen; a
// resize places the picture anew before the events after it are mapped.
void SdlWindowImpl::on_event(const SDL_Event& e, InputState& in, std::vector<RawKeyEvent>& keys) {
  int x = 0, y = 0;
  switch (e.type) {
    case SDL_QUIT: in.close_request = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: in.close_request = true; break;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          surface_ = nullptr;
          place(e.window.data1, e.window.data2);
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: exposed_ = true; break;
        default: break;
      }
      break;
    case SDL_KEYDOWN: on_key(e.key, keys); break;
    case SDL_KEYUP: mods_now_ = e.key.keysym.mod; break;
    case SDL_TEXTINPUT: {
      RawKeyEvent t = with_mods(mods_now_);
      t.is_text = true;
      t.cp866 = text_cp866(e.text.text);
      keys.push_back(std::move(t));
      break;
    }
    case SDL_MOUSEMOTION:
      to_screen(e.motion.x, e.motion.y, x, y);
      in.mouse.moved_to(x, y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      to_screen(e.button.x, e.button.y, x, y);
      in.mouse.moved_to(x, y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) in.mouse.set_button(0, down);
      if (e.button.button == SDL_BUTTON_RIGHT) in.mouse.set_button(1, down);
      if (e.button.button == SDL_BUTTON_MIDDLE) in.mouse.set_button(2, down);
      break;
    }
    default: break;
  }
}

void SdlWindowImpl::on_key(const SDL_KeyboardEvent& k, std::vector<RawKeyEvent>& keys) {
  mods_now_ = k.keysym.mod;
  RawKeyEvent r = with_mods(mods_now_);
  r.key = key_from_hid(k.keysym.scancode, mods_now_ & KMOD_NUM);
  keys.push_back(r);
}

// A frame is made only when the visual page, its palette or the window
// changed. Only the rows written since the last look are compared with what
// the window shows, so rewriting the same picture (the clock redrawn on
// every pass) costs a few rows of comparison and no frame.
void SdlWindowImpl::present_if_changed() {
  const Framebuffer* fb = framebuffer();
  if (!fb) return;
  fit_height(fb->height);
  SDL_Surface* s = surface();
  if (!s) return;
  const int page = fb->visual;
  const std::vector<std::uint8_t>& pix = fb->pages[page];
  int top = 0, bottom = -1;
  const bool written = take_changed_rows(page, top, bottom);
  const bool whole = exposed_ || fb != shown_fb_ || page != shown_page_ ||
                     fb->palette != shown_palette_ || shown_.size() != pix.size();
  if (whole) {
    top = 0;
    bottom = fb->height - 1;
  } else if (!written) {
    return;
  }
  if (!whole && !narrow_to_changes(pix, top, bottom)) return;
  const std::size_t from = static_cast<std::size_t>(top) * kWidth;
  const std::size_t to = static_cast<std::size_t>(bottom + 1) * kWidth;
  shown_fb_ = fb;
  shown_page_ = page;
  shown_palette_ = fb->palette;
  shown_.resize(pix.size());
  std::copy(pix.begin() + from, pix.begin() + to, shown_.begin() + from);
  exposed_ = false;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) {
    exposed_ = true;
    return;
  }
  if (whole) clear_borders(s);
  draw_rows(s, *fb, top, bottom);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  const int n = draw_scale_;
  SDL_Rect band{off_x_, off_y_ + top * n, kWidth * n, (bottom - top + 1) * n};
  const SDL_Rect all{0, 0, s->w, s->h};
  if (whole) band = all;
  SDL_IntersectRect(&band, &all, &band);
  if (SDL_UpdateWindowSurfaceRects(window_, &band, 1) != 0) {
    surface_ = nullptr;  // gone stale: the next pump draws into a new one
    exposed_ = true;
  }
  ++frames_;
}

// Shrinks rows top..bottom to those that differ from what the window shows
// (a window redrawn over a few changed characters sends only those rows);
// false when none does.
bool SdlWindowImpl::narrow_to_changes(const std::vector<std::uint8_t>& pix, int& top,
                                      int& bottom) const {
  auto same = [&](int y) {
    const auto at = static_cast<std::ptrdiff_t>(y) * kWidth;
    return std::equal(pix.begin() + at, pix.begin() + at + kWidth, shown_.begin() + at);
  };
  while (top <= bottom && same(top)) ++top;
  while (bottom >= top && same(bottom)) --bottom;
  return top <= bottom;
}

// Black around a picture smaller than the window.
void SdlWindowImpl::clear_borders(SDL_Surface* s) {
  const Uint32 black = SDL_MapRGB(s->format, 0, 0, 0);
  const int pw = kWidth * draw_scale_, ph = height_ * draw_scale_;
  const SDL_Rect sides[4] = {{0, 0, s->w, off_y_},
                             {0, off_y_ + ph, s->w, s->h - off_y_ - ph},
                             {0, off_y_, off_x_, ph},
                             {off_x_ + pw, off_y_, s->w - off_x_ - pw, ph}};
  for (const SDL_Rect& r : sides)
    if (r.w > 0 && r.h > 0) SDL_FillRect(s, &r, black);
}

// Rows top..bottom of the shown picture, each pixel drawn as an s x s block
// of its colour in the surface's own pixel format.
void SdlWindowImpl::draw_rows(SDL_Surface* s, const Framebuffer& fb, int top, int bottom) {
  const int bpp = s->format->BytesPerPixel;
  std::array<Uint32, 16> colours;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = ega_rgb(fb.palette[i]);
    colours[i] = SDL_MapRGB(s->format, c.r, c.g, c.b);
  }
  const int n = draw_scale_;
  const int visible = std::min(kWidth, (s->w - off_x_) / n);  // a window below the minimum
  if (visible <= 0) return;
  const std::size_t bytes = static_cast<std::size_t>(visible) * n * bpp;
  row_.resize((bytes + 3) / 4);
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* src = shown_.data() + static_cast<std::size_t>(y) * kWidth;
    auto* out = reinterpret_cast<std::uint8_t*>(row_.data());
    if (bpp == 4) scale_row32(src, visible, n, colours, row_.data());
    else
      for (int x = 0; x < visible; ++x) {
        const Uint32 c = colours[src[x] & 15];
        for (int k = 0; k < n; ++k, out += bpp) put_pixel(out, c, bpp);
      }
    for (int k = 0; k < n; ++k) {
      const int wy = off_y_ + y * n + k;
      if (wy < 0 || wy >= s->h) continue;
      auto* line = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(wy) * s->pitch;
      std::memcpy(line + static_cast<std::size_t>(std::max(off_x_, 0)) * bpp, row_.data(), bytes);
    }
  }
}

// While the picture changes (a calculation running, a window being drawn)
// sleeps to the next 16 ms frame boundary, so that the work keeps its pace.
// At rest, when nothing was drawn since the loop last went idle, sleeps until
// the next event or the clock's next second: the clock is the only thing on
// the screen that changes by itself. An event that ends the sleep is left
// queued for the pump of the next poll.
void SdlWindowImpl::idle() {
  const bool at_rest = drawing_count(framebuffer()) == drawn_at_idle_ || only_the_clock_;
  if (at_rest) {
    only_the_clock_ = !wait_for_events(ms_to_next_second());
  } else {
    only_the_clock_ = false;
    const Uint32 now = SDL_GetTicks();
    const Uint32 due = last_frame_ + kFrameMs;
    if (static_cast<Sint32>(due - now) > 0 && due - now <= kFrameMs)
      SDL_WaitEventTimeout(nullptr, static_cast<int>(due - now));
  }
  last_frame_ = SDL_GetTicks();
  drawn_at_idle_ = drawing_count(framebuffer());
}

// Waits up to `ms` for an event; true when one may have come. On X11 the
// wait is a poll of the server's connection, as SDL's own wait is, but one
// that a signal breaks off (SDL's starts again), so that a stop signal ends
// a program at rest at once.
bool SdlWindowImpl::wait_for_events(int ms) {
  if (!x_display_) return SDL_WaitEventTimeout(nullptr, ms) != 0;
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XPending(x_display_) > 0) return true;
  pollfd p{ConnectionNumber(x_display_), POLLIN, 0};
  return ::poll(&p, 1, ms) != 0;
}

// The system pointer follows mouse_goto, so the next motion starts there.
void SdlWindowImpl::warp_pointer(int x, int y) {
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MOUSE_FOCUS)) return;
  // The middle of the screen pixel's block, so the mapping back gives (x, y).
  const int half = draw_scale_ / 2;
  SDL_WarpMouseInWindow(window_, off_x_ + x * draw_scale_ + half, off_y_ + y * draw_scale_ + half);
}

}  // namespace

int fit_scale(int desk_w, int desk_h, int height) {
  int s = 1;
  while (kWidth * (s + 1) <= desk_w && height * (s + 1) <= desk_h) ++s;
  return s;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::string& error) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wl || !*wl)) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  if (invisible_driver(SDL_GetCurrentVideoDriver())) {
    const char* name = SDL_GetCurrentVideoDriver();
    error = std::string("no display: SDL would use its \"") + (name ? name : "?") +
            "\" video driver, which shows nothing";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto w = std::make_unique<SdlWindowImpl>();
  if (!w->create(title, error)) return nullptr;
  return w;
}

}  // namespace arkn

// Leak checking (sanitizer builds): the session bus library that SDL starts
// keeps its connection to the end of the process by design. The checker
// reads this list from any program that links the window.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
