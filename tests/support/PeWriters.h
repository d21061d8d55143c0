// Small Windows programs made by the tests: the headers of a real PE image (PE32 or
// PE32+) around one section whose code returns at once, which signing tools accept,
// and a signature directory of the test's choosing after it. Also the seeds of the
// PE headers' fuzz target.
#pragma once

#include <cstdint>
#include <string>

struct TPeDraft {
  bool Is64 = false;  // PE32+ (x86-64) rather than PE32 (i386)
  // The signature directory's entries, appended at the end of the file; the directory
  // names them unless SignatureOffset or SignatureSize say otherwise.
  std::string Signature;
  int64_t SignatureOffset = -1;
  int64_t SignatureSize = -1;
};

// The bytes of the program Draft describes.
std::string MakePeProgram(const TPeDraft& Draft);

// One WIN_CERTIFICATE entry: its header (length, revision, type) and Contents, padded
// to 8 bytes. The default is what an Authenticode signature looks like to a reader of
// headers: revision 2, PKCS #7 signed data, DER that begins with a SEQUENCE.
std::string CertificateEntry(const std::string& Contents = std::string("\x30\x03\x02\x01\x01", 5),
                             uint16_t Revision = 0x0200, uint16_t Type = 0x0002);

// Offsets of the fields that hostile cases change.
constexpr std::size_t PeHeaderAt = 0x40;  // where e_lfanew points
constexpr std::size_t PeSignatureDirectoryAt32 = 0x40 + 24 + 128;
constexpr std::size_t PeSignatureDirectoryAt64 = 0x40 + 24 + 144;
constexpr std::size_t PeProgramSize = 0x400;  // without a signature

// Writes Value in little-endian order at At of Bytes.
void PutDword(std::string& Bytes, std::size_t At, uint32_t Value);
void PutWord(std::string& Bytes, std::size_t At, uint16_t Value);
