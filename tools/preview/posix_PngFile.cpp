/*
 * Encodes a bitmap of packed 8-bit RGB rows as PNG with libpng and writes it to a file, which is
 * removed when encoding or closing fails.
 */
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "UPngFile.h"

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives in this function.
bool WritePng(std::FILE* File, const TBitmap& Picture) {
  png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!Png) return false;
  png_infop Info = png_create_info_struct(Png);
  // setjmp returns nonzero when a later libpng call fails and jumps back here, so both structs are
  // freed on every failure path; a null Info also lands here.
  if (!Info || setjmp(png_jmpbuf(Png))) {
    png_destroy_write_struct(&Png, &Info);
    return false;
  }
  png_init_io(Png, File);
  png_set_IHDR(Png, Info, Picture.Width, Picture.Height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(Png, Info);
  for (int Y = 0; Y < Picture.Height; ++Y)
    png_write_row(Png, &Picture.Pixels[static_cast<std::size_t>(Y) * Picture.Width * 3]);
  png_write_end(Png, nullptr);
  png_destroy_write_struct(&Png, &Info);
  return true;
}

}  // namespace

std::string WritePngFile(const std::string& FileName, const TBitmap& Picture) {
  std::FILE* File = std::fopen(FileName.c_str(), "wb");
  if (!File) return std::strerror(errno);
  const bool Written = WritePng(File, Picture);
  // fclose is checked because buffered bytes are flushed there, and a failed flush leaves the file
  // incomplete.
  const bool Closed = std::fclose(File) == 0;
  if (Written && Closed) return "";
  std::remove(FileName.c_str());
  return Written ? "the file could not be completed" : "the picture could not be encoded";
}
