/*
 * Builds a 0x400-byte PE image: an MZ header whose e_lfanew points at 0x40, the file and optional
 * headers, one section header, and a ret at file offset 0x200 that the section maps to the entry
 * point, then appends the signature bytes. PutOptionalHeader writes the fields whose widths differ
 * between PE32 and PE32+ and returns where the data directories start, from which the certificate
 * directory is found.
 */
#include "PeWriters.h"

namespace {

constexpr uint32_t SectionAlignment = 0x1000, FileAlignment = 0x200;
// The headers fill the first 0x200 file bytes; the code section is loaded at relative address
// 0x1000.
constexpr uint32_t HeadersSize = 0x200, CodeAt = 0x1000;

void PutQword(std::string& Bytes, std::size_t At, uint64_t Value) {
  PutDword(Bytes, At, static_cast<uint32_t>(Value));
  PutDword(Bytes, At + 4, static_cast<uint32_t>(Value >> 32));
}

// The optional header's fields after its magic, in the order both kinds share, with
// the kind's own widths; returns where its data directories begin.
std::size_t PutOptionalHeader(std::string& Bytes, std::size_t At, bool Is64) {
  PutWord(Bytes, At, Is64 ? 0x20B : 0x10B);
  PutDword(Bytes, At + 4, FileAlignment);  // SizeOfCode
  PutDword(Bytes, At + 16, CodeAt);        // AddressOfEntryPoint
  PutDword(Bytes, At + 20, CodeAt);        // BaseOfCode
  // PE32 keeps BaseOfData at 24 and a 4-byte ImageBase at 28, PE32+ an 8-byte ImageBase at 24;
  // both end at 32, so the later offsets are shared.
  if (Is64)
    PutQword(Bytes, At + 24, 0x140000000);
  else
    PutDword(Bytes, At + 28, 0x400000);
  PutDword(Bytes, At + 32, SectionAlignment);
  PutDword(Bytes, At + 36, FileAlignment);
  PutWord(Bytes, At + 40, 6);  // the oldest Windows it runs on: Vista
  PutWord(Bytes, At + 48, 6);
  PutDword(Bytes, At + 56, CodeAt + SectionAlignment);  // SizeOfImage
  PutDword(Bytes, At + 60, HeadersSize);
  PutWord(Bytes, At + 68, 2);  // Subsystem: Windows GUI
  const std::size_t StackAt = At + 72, Width = Is64 ? 8 : 4;
  // Stack and heap reserve in the even fields, commit in the odd ones; for PE32 the zero upper
  // half of each PutQword lands on the following four bytes, which are written next or stay zero.
  for (std::size_t Field = 0; Field < 4; ++Field)
    PutQword(Bytes, StackAt + Field * Width, Field % 2 ? 0x1000 : 0x100000);
  // Skips the four bytes of LoaderFlags: for PE32, At 0x58 gives StackAt 0xA0, the count at 0xB4
  // and directories at 0xB8; for PE32+, the count at 0xC4 and directories at 0xC8.
  const std::size_t CountAt = StackAt + 4 * Width + 4;
  PutDword(Bytes, CountAt, 16);
  return CountAt + 4;
}

}  // namespace

void PutWord(std::string& Bytes, std::size_t At, uint16_t Value) {
  Bytes[At] = static_cast<char>(Value & 0xFF);
  Bytes[At + 1] = static_cast<char>(Value >> 8);
}

void PutDword(std::string& Bytes, std::size_t At, uint32_t Value) {
  PutWord(Bytes, At, static_cast<uint16_t>(Value));
  PutWord(Bytes, At + 2, static_cast<uint16_t>(Value >> 16));
}

std::string MakePeProgram(const TPeDraft& Draft) {
  std::string Bytes(PeProgramSize, '\0');
  Bytes.replace(0, 2, "MZ");
  PutDword(Bytes, 0x3C, PeHeaderAt);
  Bytes.replace(PeHeaderAt, 4, std::string("PE\0\0", 4));
  const std::size_t FileHeader = PeHeaderAt + 4;
  const uint16_t OptionalSize = Draft.Is64 ? 240 : 224;
  PutWord(Bytes, FileHeader, Draft.Is64 ? 0x8664 : 0x14C);
  PutWord(Bytes, FileHeader + 2, 1);  // one section
  PutWord(Bytes, FileHeader + 16, OptionalSize);
  PutWord(Bytes, FileHeader + 18, Draft.Is64 ? 0x0022 : 0x0102);  // an executable image
  const std::size_t Directories = PutOptionalHeader(Bytes, FileHeader + 20, Draft.Is64);
  const std::size_t Section = FileHeader + 20 + OptionalSize;
  Bytes.replace(Section, 5, ".text");
  PutDword(Bytes, Section + 8, FileAlignment);
  PutDword(Bytes, Section + 12, CodeAt);
  PutDword(Bytes, Section + 16, FileAlignment);
  PutDword(Bytes, Section + 20, HeadersSize);
  PutDword(Bytes, Section + 36, 0x60000020);  // code, readable, executable
  Bytes[HeadersSize] = '\xC3';                // ret
  // Directory 4 is the certificate table: 0xB8 + 32 = 0xD8 for PE32 and 0xC8 + 32 = 0xE8 for
  // PE32+, matching the header's constants.
  const std::size_t SignatureDirectory = Directories + 4 * 8;
  const bool Named = !Draft.Signature.empty();
  // Unless overridden, the offset is 0x400, where the appended entries start, or 0 when there are
  // none.
  PutDword(Bytes, SignatureDirectory,
           static_cast<uint32_t>(Draft.SignatureOffset >= 0 ? Draft.SignatureOffset
                                 : Named                    ? Bytes.size()
                                                            : 0));
  PutDword(Bytes, SignatureDirectory + 4,
           static_cast<uint32_t>(Draft.SignatureSize >= 0 ? Draft.SignatureSize
                                                          : Draft.Signature.size()));
  return Bytes + Draft.Signature;
}

std::string CertificateEntry(const std::string& Contents, uint16_t Revision, uint16_t Type) {
  std::string Entry(8, '\0');
  PutDword(Entry, 0, static_cast<uint32_t>(8 + Contents.size()));
  PutWord(Entry, 4, Revision);
  PutWord(Entry, 6, Type);
  Entry += Contents;
  // The length field counts header and contents without padding: the default 5 bytes give length
  // 13 and a 16-byte entry.
  Entry.resize((Entry.size() + 7) / 8 * 8, '\0');
  return Entry;
}
