// The graphics device: start and end, modes, palette, colours and settings.
#include <memory>

#include "platform/device.h"

namespace arkn {

namespace {

// Sole owner of the open device; null means graphics is closed, when the setters here do nothing
// and the getters return fixed defaults. A successful initgraph or a closegraph destroys the old
// object, so pointers from device() and framebuffer() must not be kept across either.
std::unique_ptr<Device> g_device;
// Holds the latest failure until graphresult reads it or initgraph succeeds; other successful
// calls leave it alone.
int g_error = grOk;

// Screen height of a driver and mode, or 0 when the pair is not supported.
int mode_height(int driver, int mode) {
  if (driver == VGA && mode == VGAHI) return 480;
  if (driver == VGA && mode == VGAMED) return 350;
  if (driver == EGA && mode == EGAHI) return 350;
  return 0;
}

}  // namespace

const std::array<std::uint8_t, 16> kStandardPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                        56, 57, 58, 59, 60, 61, 62, 63};

Device* device() { return g_device.get(); }

void set_graph_error(int code) { g_error = code; }

const Framebuffer* framebuffer() { return g_device ? &g_device->fb : nullptr; }

// Starts graphics in the mode asked for, or the detected one for DETECT.
void initgraph(int& driver, int& mode, std::string_view) {
  // Both arguments are references, so a caller passing DETECT gets the chosen driver and mode
  // written back.
  if (driver == DETECT) {
    driver = VGA;
    mode = VGAHI;
  }
  if (driver != VGA && driver != EGA) {
    g_error = grInvalidDriver;
    return;
  }
  // Both checks return before g_device is touched, so a failed call leaves an open device and its
  // picture as they were.
  int h = mode_height(driver, mode);
  if (h == 0) {
    g_error = grInvalidMode;
    return;
  }
  auto d = std::make_unique<Device>();
  d->driver = driver;
  d->mode = mode;
  d->fb.width = 640;
  d->fb.height = h;
  for (auto& p : d->fb.pages) p.assign(static_cast<std::size_t>(640 * h), 0);
  d->fb.palette = kStandardPalette;
  // A new device counts as changed, so that a back end shows it at once.
  if (g_device) d->fb.palette_changes = g_device->fb.palette_changes + 1;
  d->fb.changes = {1, 1};
  // Each page starts with its full height marked, for example rows 0..479 in the 480-line mode, so
  // the first take_changed_rows for either page returns the whole screen.
  d->fb.changed_top = {0, 0};
  d->fb.changed_bottom = {h - 1, h - 1};
  g_device = std::move(d);
  g_error = grOk;
}

// Reading the range also resets it to the empty one, 0..-1, so one consumer has to handle every
// row it takes. Writes to rows 16..31 and then 48..63 come back as the single span 16..63. With no
// device or a bad page, top and bottom are left unset.
bool take_changed_rows(int page, int& top, int& bottom) {
  if (!g_device || page < 0 || page >= kPages) return false;
  Framebuffer& fb = g_device->fb;
  top = fb.changed_top[page];
  bottom = fb.changed_bottom[page];
  fb.changed_top[page] = 0;
  fb.changed_bottom[page] = -1;
  return top <= bottom;
}

// Reading clears the code, so a second call in a row returns grOk; callers that need the value
// twice must save it.
int graphresult() {
  int e = g_error;
  g_error = grOk;
  return e;
}

const char* grapherrormsg(int code) {
  switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "Graphics not initialized";
    case grNotDetected: return "Graphics hardware not detected";
    case grInvalidDriver: return "Invalid graphics driver";
    case grInvalidMode: return "Invalid graphics mode for the selected driver";
    default: return "Graphics error";
  }
}

void closegraph() { g_device.reset(); }

bool graphics_open() { return g_device != nullptr; }

int getmaxx() { return g_device ? g_device->fb.width - 1 : 0; }
int getmaxy() { return g_device ? g_device->fb.height - 1 : 0; }
int getmaxcolor() { return 15; }

void setpalette(int index, int value) {
  if (!g_device) return;
  if (index < 0 || index > 15) {
    g_error = grError;
    return;
  }
  // Only the low six bits are kept, the range ega_rgb decodes: 64 is stored as 0. Pixels hold
  // indices, so changing an entry recolours what is already drawn without marking any rows; the
  // counter below is what signals it.
  g_device->fb.palette[index] = static_cast<std::uint8_t>(value & 63);
  ++g_device->fb.palette_changes;
}

int getpalette(int index) {
  return g_device && index >= 0 && index <= 15 ? g_device->fb.palette[index] : 0;
}

void setbkcolor(int color) {
  if (!g_device) return;
  color &= 15;
  g_device->bkcolor = color;
  // The background is whatever entry 0 shows, so the chosen entry's value is copied there and no
  // pixel is rewritten. It is a copy: a later setpalette on the source entry does not change the
  // background.
  g_device->fb.palette[0] = g_device->fb.palette[color];
  ++g_device->fb.palette_changes;
}

int getbkcolor() { return g_device ? g_device->bkcolor : 0; }

void setcolor(int color) {
  if (g_device) g_device->color = color & 15;
}

int getcolor() { return g_device ? g_device->color : 0; }

void setlinestyle(int linestyle, unsigned pattern, int thickness) {
  if (!g_device) return;
  if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE) {
    g_error = grError;
    return;
  }
  g_device->line = {linestyle, pattern & 0xFFFF, thickness};
}

LineSettings getlinesettings() { return g_device ? g_device->line : LineSettings{}; }

void setwritemode(int mode) {
  // Any other mode is ignored without setting an error, unlike the style setters.
  if (g_device && (mode == COPY_PUT || mode == XOR_PUT)) g_device->write_mode = mode;
}

int getwritemode() { return g_device ? g_device->write_mode : COPY_PUT; }

void setfillstyle(int pattern, int color) {
  if (!g_device) return;
  // fill_span indexes its pattern table with this value unchecked, so a bad pattern has to be
  // stopped here.
  if (pattern < EMPTY_FILL || pattern > CLOSE_DOT_FILL) {
    g_error = grError;
    return;
  }
  g_device->fill = {pattern, color & 15};
}

FillSettings getfillsettings() { return g_device ? g_device->fill : FillSettings{}; }

void settextjustify(int horiz, int vert) {
  if (!g_device) return;
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
    g_error = grError;
    return;
  }
  g_device->text.horiz = horiz;
  g_device->text.vert = vert;
}

void settextstyle(int font, int direction, int charsize) {
  if (!g_device) return;
  g_device->text.font = font;
  g_device->text.direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  // Sizes are clamped to 1..10 rather than rejected: 0 becomes 1 and 12 becomes 10.
  g_device->text.charsize = charsize < 1 ? 1 : (charsize > 10 ? 10 : charsize);
}

TextSettings gettextsettings() { return g_device ? g_device->text : TextSettings{}; }

void setvisualpage(int page) {
  if (!g_device || page < 0 || page >= kPages) return;
  g_device->fb.visual = page;
}

void setactivepage(int page) {
  // The drawing routines index the page arrays with this number unchecked, so a bad page is
  // dropped and the previous one stays active.
  if (!g_device || page < 0 || page >= kPages) return;
  g_device->fb.active = page;
}

int getvisualpage() { return g_device ? g_device->fb.visual : 0; }
int getactivepage() { return g_device ? g_device->fb.active : 0; }

// The colour of a 6-bit value: each of red, green, blue is 2/3 from its
// primary bit plus 1/3 from its secondary bit.
Rgb ega_rgb(int value) {
  // The two weights add up to 0xFF, so a channel cannot overflow its byte. For 20 (binary 010100),
  // bit 2 gives red 0xAA, bit 4 gives green 0x55 and blue stays 0, which is brown.
  auto level = [value](int primary, int secondary) {
    return static_cast<std::uint8_t>(((value >> primary) & 1) * 0xAA +
                                     ((value >> secondary) & 1) * 0x55);
  };
  return {level(2, 5), level(1, 4), level(0, 3)};
}

std::vector<std::uint8_t> page_rgb(const Framebuffer& fb, int page) {
  std::array<Rgb, 16> colours;
  // The 16 colours are decoded once up front, so the loop over the pixels is only a table lookup.
  // The page number is not checked here; it must be below kPages.
  for (int i = 0; i < 16; ++i) colours[i] = ega_rgb(fb.palette[i]);
  std::vector<std::uint8_t> out;
  out.reserve(fb.pages[page].size() * 3);
  for (std::uint8_t p : fb.pages[page]) {
    const Rgb& c = colours[p & 15];
    out.push_back(c.r);
    out.push_back(c.g);
    out.push_back(c.b);
  }
  return out;
}

}  // namespace arkn
