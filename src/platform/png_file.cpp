// PNG pictures of the screen, through libpng's simplified interface.
#include "platform/png_file.h"

#include <png.h>

#include "model/file_io.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"

namespace arkn {

// Turns RGB pictures, three bytes a pixel with no row padding, into PNG files and back. Saving the
// visual page goes through the saving of a chosen page, which converts that framebuffer page to
// RGB and hands it to the writer. Failures come back as false with a message naming the path.
bool write_png(const std::string& path, const RgbImage& img, std::string& error) {
  if (img.width <= 0 || img.height <= 0 ||
      img.rgb.size() != static_cast<std::size_t>(img.width) * img.height * 3) {
    error = "no picture to write to " + path;
    return false;
  }
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  pi.width = static_cast<png_uint_32>(img.width);
  pi.height = static_cast<png_uint_32>(img.height);
  pi.format = PNG_FORMAT_RGB;
  // Made in memory and written as every file of the program is, so that a
  // failed write leaves an earlier picture of that name as it was.
  png_alloc_size_t size = 0;
  std::string bytes;
  // Given no buffer, libpng only reports in size how many bytes to provide; the second call fills
  // a buffer of that size.
  bool made = png_image_write_to_memory(&pi, nullptr, &size, 0, img.rgb.data(), 0, nullptr);
  if (made) {
    bytes.resize(size);
    made = png_image_write_to_memory(&pi, bytes.data(), &size, 0, img.rgb.data(), 0, nullptr);
  }
  if (!made) {
    error = "cannot write " + path + ": " + pi.message;
    png_image_free(&pi);
    return false;
  }
  // The second call sets size to the bytes really written, so the string is cut to it.
  bytes.resize(size);
  if (const FileStatus s = write_file_atomically(path, bytes); !s) {
    error = "cannot write " + path + ": " + file_error_text(s.error);
    return false;
  }
  return true;
}

bool read_png(const std::string& path, RgbImage& img, std::string& error) {
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, path.c_str())) {
    error = "cannot read " + path + ": " + pi.message;
    png_image_free(&pi);
    return false;
  }
  pi.format = PNG_FORMAT_RGB;
  img.width = static_cast<int>(pi.width);
  img.height = static_cast<int>(pi.height);
  // PNG_IMAGE_SIZE works from the format, which must therefore be set first. As no background is
  // passed below, libpng blends transparent pixels onto what the buffer holds, and the zeros make
  // that black.
  img.rgb.assign(PNG_IMAGE_SIZE(pi), 0);
  if (!png_image_finish_read(&pi, nullptr, img.rgb.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + pi.message;
    png_image_free(&pi);
    return false;
  }
  return true;
}

bool save_png(const std::string& path, int page, std::string& error) {
  const Framebuffer* fb = framebuffer();
  if (!fb || page < 0 || page >= kPages) {
    error = "no screen to save in " + path;
    return false;
  }
  RgbImage img{fb->width, fb->height, page_rgb(*fb, page)};
  return write_png(path, img, error);
}

bool save_screen_png(const std::string& path, std::string& error) {
  return save_png(path, getvisualpage(), error);
}

}  // namespace arkn
