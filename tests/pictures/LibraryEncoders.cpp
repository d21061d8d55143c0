// The JPEG and PNG test pictures through the writing side of libjpeg and libpng.
#include <png.h>

#include <cstdlib>
#include <stdexcept>

#include "PictureWriters.h"

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

std::vector<uint8_t> EncodeJpeg(int Width, int Height, TJpegKind Kind,
                                const std::vector<uint8_t>& Samples, bool Progressive) {
  jpeg_compress_struct Info;
  jpeg_error_mgr Errors;
  Info.err = jpeg_std_error(&Errors);  // the test's own pictures are valid; exit is fine here
  jpeg_create_compress(&Info);
  unsigned char* Buffer = nullptr;
  unsigned long Size = 0;
  // libjpeg allocates Buffer and grows it as it writes, setting Size; the bytes are copied out
  // before the buffer is freed below.
  jpeg_mem_dest(&Info, &Buffer, &Size);
  Info.image_width = Width;
  Info.image_height = Height;
  // Gray takes one sample per pixel, RGB three, and both CMYK and YCCK take four CMYK samples.
  Info.input_components = Kind == jkRgb ? 3 : Kind == jkGray ? 1 : 4;
  Info.in_color_space = Kind == jkRgb ? JCS_RGB : Kind == jkGray ? JCS_GRAYSCALE : JCS_CMYK;
  // The defaults depend on in_color_space, so they come after it is set; only then can YCCK
  // replace the stored colour space.
  jpeg_set_defaults(&Info);
  if (Kind == jkYcck) jpeg_set_colorspace(&Info, JCS_YCCK);
  jpeg_set_quality(&Info, 95, TRUE);
  if (Progressive) jpeg_simple_progression(&Info);
  jpeg_start_compress(&Info, TRUE);
  const std::size_t RowBytes = static_cast<std::size_t>(Width) * Info.input_components;
  while (Info.next_scanline < Info.image_height) {
    // Rows are taken RowBytes apart, so Samples must hold Width × Height × components bytes.
    JSAMPROW Row = const_cast<uint8_t*>(&Samples[Info.next_scanline * RowBytes]);
    jpeg_write_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_compress(&Info);
  std::vector<uint8_t> Jpeg(Buffer, Buffer + Size);
  jpeg_destroy_compress(&Info);
  std::free(Buffer);
  return Jpeg;
}

std::vector<uint8_t> EncodeJpeg(const TBitmap& Picture, bool Progressive) {
  return EncodeJpeg(Picture.Width, Picture.Height, jkRgb, Picture.Pixels, Progressive);
}

std::vector<uint8_t> EncodePng(int Width, int Height, uint32_t Format,
                               const std::vector<uint8_t>& Samples,
                               const std::vector<uint8_t>& Colormap) {
  png_image Image{};
  Image.version = PNG_IMAGE_VERSION;
  Image.width = Width;
  Image.height = Height;
  Image.format = Format;
  // Only a colour-mapped format counts entries: the colormap's bytes divided by the channels per
  // entry, so 12 RGB bytes make 4.
  if (Format & PNG_FORMAT_FLAG_COLORMAP)
    Image.colormap_entries =
        static_cast<uint32_t>(Colormap.size() / PNG_IMAGE_SAMPLE_CHANNELS(Format));
  png_alloc_size_t Size = 0;
  const void* Map = Colormap.empty() ? nullptr : Colormap.data();
  // The first call only measures the encoded size; the second writes into a vector of that size,
  // which is then cut to the bytes actually written.
  if (!png_image_write_get_memory_size(Image, Size, 0, Samples.data(), 0, Map))
    throw std::runtime_error(Image.message);
  std::vector<uint8_t> Png(Size);
  if (!png_image_write_to_memory(&Image, Png.data(), &Size, 0, Samples.data(), 0, Map))
    throw std::runtime_error(Image.message);
  Png.resize(Size);
  return Png;
}

std::vector<uint8_t> EncodePng(const TBitmap& Picture) {
  // A depth of 4 is written with alpha; any other depth is written as RGB.
  return EncodePng(Picture.Width, Picture.Height,
                   Picture.Depth == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB, Picture.Pixels);
}
