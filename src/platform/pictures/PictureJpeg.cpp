// JPEG through libjpeg, with errors brought back as text instead of an exit.
#include <csetjmp>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "PictureFormats.h"

namespace {

// The most memory libjpeg may take for its own buffers. A progressive picture keeps
// all its coefficients at full size whatever the output scale, so a header claiming
// a huge progressive picture would otherwise cost gigabytes before our size check
// on the output could help.
constexpr long MaxJpegMemory = 512L << 20;

// libjpeg reports a fatal error by calling error_exit, which must not return: it
// jumps back into DecodeWith with the message kept here.
struct TJpegErrors {
  jpeg_error_mgr Manager;
  std::jmp_buf Return;
  char Message[JMSG_LENGTH_MAX];
};

struct TJpegDecoder {
  TJpegErrors Errors;
  jpeg_decompress_struct Info{};  // zeroed, so destroying it is safe even if creating failed
  ~TJpegDecoder() { jpeg_destroy_decompress(&Info); }
};

TJpegErrors& ErrorsOf(j_common_ptr Info) {
  // The error manager is the first member, so libjpeg's pointer to it points to all of it.
  return *reinterpret_cast<TJpegErrors*>(Info->err);
}

[[noreturn]] void ExitWithError(j_common_ptr Info) {
  TJpegErrors& Errors = ErrorsOf(Info);
  if (Info->err->msg_code == JERR_NO_BACKING_STORE)
    std::snprintf(Errors.Message, sizeof Errors.Message, "the picture is too large to decode");
  else
    Info->err->format_message(Info, Errors.Message);
  std::longjmp(Errors.Return, 1);
}

// Warnings stay quiet, except the one that says picture data ran out: libjpeg would
// paint the rest grey, and a background with a grey band is a damaged file its author
// should hear about. A file that merely lacks its end marker decodes whole and is kept.
void EmitMessage(j_common_ptr Info, int Level) {
  if (Level < 0 && Info->err->msg_code == JWRN_HIT_MARKER) ExitWithError(Info);
}

void OutputMessage(j_common_ptr) {}

// libjpeg's own file source reads 4 KB at a time, and its fast Huffman decoder needs
// well over a kilobyte of data at hand, so it would fall back to the slow one for a
// third of a big photo.
constexpr std::size_t SourceBufferBytes = 64u << 10;

struct TFileSource {
  jpeg_source_mgr Manager;  // first, so that libjpeg's pointer to it points to all of it
  std::FILE* File;
  JOCTET Buffer[SourceBufferBytes];
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

// At the end of the file an end marker is inserted, as libjpeg's own sources do, so
// that a truncated picture is reported by EmitMessage.
boolean FillInputBuffer(j_decompress_ptr Info) {
  auto* Source = reinterpret_cast<TFileSource*>(Info->src);
  std::size_t Count = std::fread(Source->Buffer, 1, SourceBufferBytes, Source->File);
  if (Count == 0) {
    WARNMS(Info, JWRN_JPEG_EOF);
    Source->Buffer[0] = 0xFF;
    Source->Buffer[1] = JPEG_EOI;
    Count = 2;
  }
  Source->Manager.next_input_byte = Source->Buffer;
  Source->Manager.bytes_in_buffer = Count;
  return TRUE;
}

void SkipInputData(j_decompress_ptr Info, long Count) {
  jpeg_source_mgr& Source = *Info->src;
  while (Count > static_cast<long>(Source.bytes_in_buffer)) {
    Count -= static_cast<long>(Source.bytes_in_buffer);
    FillInputBuffer(Info);
  }
  if (Count > 0) {
    Source.next_input_byte += Count;
    Source.bytes_in_buffer -= static_cast<std::size_t>(Count);
  }
}

// A source that reads File; its buffer lives in libjpeg's pool and goes with it.
void UseFileSource(jpeg_decompress_struct& Info, std::FILE* File) {
  void* Memory = (*Info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&Info), JPOOL_PERMANENT,
                                          sizeof(TFileSource));
  auto* Source = static_cast<TFileSource*>(Memory);
  Source->Manager = {
      nullptr, 0, InitSource, FillInputBuffer, SkipInputData, jpeg_resync_to_restart, TermSource};
  Source->File = File;
  Info.src = &Source->Manager;
}

// The smallest scale (1/8, 1/4, 1/2, 1/1) at which the picture still covers
// FitWidth x FitHeight, so a large photo is not decoded whole only to be shrunk.
void ChooseScale(jpeg_decompress_struct& Info, int FitWidth, int FitHeight) {
  Info.scale_num = 1;
  if (FitWidth <= 0 || FitHeight <= 0) return;
  for (unsigned Denominator : {8u, 4u, 2u, 1u}) {
    Info.scale_denom = Denominator;
    jpeg_calc_output_dimensions(&Info);
    if (Info.output_width >= static_cast<unsigned>(FitWidth) &&
        Info.output_height >= static_cast<unsigned>(FitHeight))
      return;
  }
}

// Adobe applications store CMYK inverted (0 is full ink), and so does libjpeg's YCCK
// conversion; other CMYK pictures store ink directly.
void CmykToRgb(const uint8_t* Cmyk, uint8_t* Rgb, unsigned Width, bool Inverted) {
  for (unsigned X = 0; X < Width; X++, Cmyk += 4, Rgb += 3) {
    int Black = Inverted ? Cmyk[3] : 255 - Cmyk[3];
    for (int Channel = 0; Channel < 3; Channel++) {
      int Light = Inverted ? Cmyk[Channel] : 255 - Cmyk[Channel];
      Rgb[Channel] = static_cast<uint8_t>((Light * Black + 127) / 255);
    }
  }
}

// Everything from setjmp to the last libjpeg call happens here, filling only objects
// the caller owns, so the jump back from an error skips no destructor.
bool DecodeWith(TJpegDecoder& Decoder, std::FILE* File, int FitWidth, int FitHeight,
                TBitmap& Picture, std::vector<uint8_t>& CmykRow, std::string& Problem) {
  jpeg_decompress_struct& Info = Decoder.Info;
  if (setjmp(Decoder.Errors.Return)) {
    Problem = Decoder.Errors.Message;
    return false;
  }
  jpeg_create_decompress(&Info);
  Info.mem->max_memory_to_use = MaxJpegMemory;
  UseFileSource(Info, File);
  jpeg_read_header(&Info, TRUE);

  const bool Cmyk = Info.jpeg_color_space == JCS_CMYK || Info.jpeg_color_space == JCS_YCCK;
  Info.out_color_space = Cmyk ? JCS_CMYK : JCS_RGB;
  ChooseScale(Info, FitWidth, FitHeight);
  jpeg_calc_output_dimensions(&Info);
  if (!CheckPictureSize(Info.output_width, Info.output_height, Problem)) return false;

  const unsigned Width = Info.output_width;
  Picture.Width = static_cast<int>(Width);
  Picture.Height = static_cast<int>(Info.output_height);
  Picture.Depth = 3;
  Picture.Pixels.resize(static_cast<std::size_t>(Width) * Info.output_height * 3);
  if (Cmyk) CmykRow.resize(static_cast<std::size_t>(Width) * 4);

  jpeg_start_decompress(&Info);
  while (Info.output_scanline < Info.output_height) {
    uint8_t* Target = &Picture.Pixels[static_cast<std::size_t>(Info.output_scanline) * Width * 3];
    JSAMPROW Row = Cmyk ? CmykRow.data() : Target;
    jpeg_read_scanlines(&Info, &Row, 1);
    if (Cmyk) CmykToRgb(CmykRow.data(), Target, Width, Info.saw_Adobe_marker);
  }
  // Not finished with jpeg_finish_decompress: every pixel is decoded, and whatever
  // follows in the file cannot change them.
  return true;
}

// A decoder whose errors come back as text.
void ReportErrorsAsText(TJpegDecoder& Decoder) {
  Decoder.Info.err = jpeg_std_error(&Decoder.Errors.Manager);
  Decoder.Errors.Manager.error_exit = ExitWithError;
  Decoder.Errors.Manager.emit_message = EmitMessage;
  Decoder.Errors.Manager.output_message = OutputMessage;
}

}  // namespace

bool DecodeJpeg(std::FILE* File, int FitWidth, int FitHeight, TBitmap& Picture,
                std::string& Problem) {
  TJpegDecoder Decoder;
  ReportErrorsAsText(Decoder);
  std::vector<uint8_t> CmykRow;
  return DecodeWith(Decoder, File, FitWidth, FitHeight, Picture, CmykRow, Problem);
}
