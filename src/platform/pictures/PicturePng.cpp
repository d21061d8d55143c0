// PNG through libpng's simplified reading interface: it catches libpng's errors with
// its own setjmp, keeps warnings and errors in the image's message instead of printing
// them, and converts every colour type and bit depth to 8-bit RGB or RGBA.
#include <png.h>

#include "PictureFormats.h"

namespace {

// Releases libpng's state on every path; freeing twice is harmless.
struct TPngImage {
  png_image Image{};
  TPngImage() { Image.version = PNG_IMAGE_VERSION; }
  ~TPngImage() { png_image_free(&Image); }
};

std::string PngProblem(const png_image& Image) {
  return std::string("damaged PNG data (") + Image.message + ")";
}

}  // namespace

bool DecodePng(TBytes File, TBitmap& Picture, std::string& Problem) {
  TPngImage Png;
  png_image& Image = Png.Image;
  if (!png_image_begin_read_from_memory(&Image, File.data(), File.size())) {
    Problem = PngProblem(Image);
    return false;
  }
  if (!CheckPictureSize(Image.width, Image.height, Problem)) return false;
  const bool HasAlpha = Image.format & PNG_FORMAT_FLAG_ALPHA;
  Image.format = HasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  Picture.Width = static_cast<int>(Image.width);
  Picture.Height = static_cast<int>(Image.height);
  Picture.Depth = HasAlpha ? 4 : 3;
  Picture.Pixels.resize(PNG_IMAGE_SIZE(Image));
  if (!png_image_finish_read(&Image, nullptr, Picture.Pixels.data(), 0, nullptr)) {
    Problem = PngProblem(Image);
    return false;
  }
  return true;
}
