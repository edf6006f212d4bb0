// The SDL back end: the window, its events, and presenting the visual page.
#include "platform/sdl_window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "platform/framebuffer.h"
#include "platform/key_events.h"

// Last: SDL_syswm.h brings the X11 headers, whose macros (None, Bool, ...)
// would break the names of our own headers.
#include <SDL.h>
#include <SDL_syswm.h>

namespace arkn {

namespace {

constexpr int kWidth = 640;
constexpr Uint32 kFrameMs = 16;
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
  bool fit_texture(int height);
  void on_event(const SDL_Event& e, InputState& in, std::vector<RawKeyEvent>& keys);
  void on_key(const SDL_KeyboardEvent& k, std::vector<RawKeyEvent>& keys);
  void present_if_changed();
  void upload_rows(const Framebuffer& fb, int top, int bottom);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int height_ = 0;  // height of the texture and the logical size
  int scale_ = 1;
  std::uint64_t native_id_ = 0;
  std::uint64_t frames_ = 0;
  Uint32 last_frame_ = 0;
  bool exposed_ = true;  // the window needs a frame whatever the page holds
  // What the last frame showed, to tell a real change from a rewrite.
  std::vector<std::uint8_t> shown_;
  std::array<std::uint8_t, 16> shown_palette_{};
  const Framebuffer* shown_fb_ = nullptr;
  int shown_page_ = -1;
  std::vector<std::uint32_t> argb_;
  // Modifiers as of the last key report: text reports carry none of their own.
  Uint16 mods_now_ = 0;
};

SdlWindowImpl::~SdlWindowImpl() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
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
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  if (!fit_texture(height)) {
    error = std::string("cannot make the screen texture: ") + SDL_GetError();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
    native_id_ = static_cast<std::uint64_t>(info.info.x11.window);
  return true;
}

// A texture and logical size of 640 x height, scaled by whole factors.
bool SdlWindowImpl::fit_texture(int height) {
  if (texture_ && height == height_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kWidth, height);
  if (!texture_) return false;
  height_ = height;
  SDL_RenderSetLogicalSize(renderer_, kWidth, height);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  SDL_SetWindowMinimumSize(window_, kWidth, height);
  exposed_ = true;
  return true;
}

void SdlWindowImpl::pump(InputState& in) {
  in.mouse.present = true;
  in.mouse.buttons = 3;
  std::vector<RawKeyEvent> keys;
  mods_now_ = static_cast<Uint16>(SDL_GetModState());
  SDL_Event e;
  while (SDL_PollEvent(&e)) on_event(e, in, keys);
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

// Mouse positions arrive in screen pixels (the renderer maps them through
// the logical size); outside the picture they are pulled to its edge.
void SdlWindowImpl::on_event(const SDL_Event& e, InputState& in, std::vector<RawKeyEvent>& keys) {
  auto to_screen = [this](int x, int y, int& sx, int& sy) {
    sx = std::clamp(x, 0, kWidth - 1);
    sy = std::clamp(y, 0, height_ - 1);
  };
  int x = 0, y = 0;
  switch (e.type) {
    case SDL_QUIT: in.close_request = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: in.close_request = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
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
  if (!fb || !fit_texture(fb->height)) return;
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
  const std::size_t from = static_cast<std::size_t>(top) * kWidth;
  const std::size_t to = static_cast<std::size_t>(bottom + 1) * kWidth;
  if (!whole && std::equal(pix.begin() + from, pix.begin() + to, shown_.begin() + from)) return;
  shown_fb_ = fb;
  shown_page_ = page;
  shown_palette_ = fb->palette;
  shown_.resize(pix.size());
  std::copy(pix.begin() + from, pix.begin() + to, shown_.begin() + from);
  exposed_ = false;
  upload_rows(*fb, top, bottom);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  ++frames_;
}

// Converts rows top..bottom of the shown picture to colours in the texture.
void SdlWindowImpl::upload_rows(const Framebuffer& fb, int top, int bottom) {
  std::array<std::uint32_t, 16> colours;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = ega_rgb(fb.palette[i]);
    colours[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }
  const std::size_t from = static_cast<std::size_t>(top) * kWidth;
  const std::size_t n = static_cast<std::size_t>(bottom - top + 1) * kWidth;
  argb_.resize(n);
  for (std::size_t i = 0; i < n; ++i) argb_[i] = colours[shown_[from + i] & 15];
  const SDL_Rect rows{0, top, kWidth, bottom - top + 1};
  SDL_UpdateTexture(texture_, &rows, argb_.data(), kWidth * 4);
}

// Sleeps to the next 16 ms frame boundary; the pump of the next poll then
// takes whatever arrived meanwhile.
void SdlWindowImpl::idle() {
  const Uint32 now = SDL_GetTicks();
  const Uint32 due = last_frame_ + kFrameMs;
  if (static_cast<Sint32>(due - now) > 0 && due - now <= kFrameMs) SDL_Delay(due - now);
  last_frame_ = SDL_GetTicks();
}

// The system pointer follows mouse_goto, so the next motion starts there.
void SdlWindowImpl::warp_pointer(int x, int y) {
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MOUSE_FOCUS)) return;
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                            &wx, &wy);
  SDL_WarpMouseInWindow(window_, wx, wy);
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
