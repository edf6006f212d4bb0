#pragma once
// The platform layer in one include, for the text UI and the shell.
//
//   graphics.h        the 16-colour graphics calls (initgraph ... putimage)
//   framebuffer.h     the pixels, palette colours and pages behind them
//   cells.h           put_text, fill_cells, the text grid, the text cursor
//   fonts.h           the CP866 screen fonts
//   input.h           poll, cursor, mouse_goto, mouse_limits, show_ins_owr, pick_points
//   backend.h         the back-end interface and the keyboard and mouse state
//   sdl_window.h      the real window
//   headless.h        the scripted back end; script.h, its event scripts
//   png_file.h        pictures of the screen
//   graphics_start.h  start_graphics from the configuration
//
// Nothing here exposes SDL.
#include "platform/backend.h"
#include "platform/cells.h"
#include "platform/fonts.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/graphics_start.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/png_file.h"
#include "platform/script.h"
#include "platform/sdl_window.h"
