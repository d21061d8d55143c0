// Reads fuzzed files as Windows programs, as lint and signing do a hostile setup.exe.
// The reader sees the bytes only through its bounded reads; whatever it makes of them
// keeps to the file: a program's signature entries lie within the signature directory,
// which lies within the file, and every answer that is no "yes" says why.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "UPeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string Bytes = TextOf(Data, Size);
  const TPeImage Image =
      ReadPeImage(Size, [&Bytes](uint64_t Offset, std::size_t Count, std::string& Read) {
        FuzzCheck(Offset <= Bytes.size() && Count <= Bytes.size() - Offset,
                  "every read lies within the file");
        Read = Bytes.substr(Offset, Count);
        return true;
      });
  if (!Image.IsProgram()) {
    FuzzCheck(!Image.Problem.empty(), "a file that is no program says why");
    return 0;
  }
  FuzzCheck(Image.Sections.size() <= 96, "no more sections than Windows loads");
  if (Image.Signing == TPeSigning::Damaged)
    FuzzCheck(!Image.Problem.empty(), "a damaged signature directory says what is wrong");
  if (Image.Signing == TPeSigning::Signed) {
    FuzzCheck(!Image.Certificates.empty(), "a signed program has a signature entry");
    const uint64_t End = uint64_t{Image.SignatureOffset} + Image.SignatureSize;
    FuzzCheck(End <= Size, "the signature directory lies within the file");
    for (const TPeCertificate& Entry : Image.Certificates)
      FuzzCheck(
          Entry.Offset >= Image.SignatureOffset && Entry.Offset + uint64_t{Entry.Length} <= End,
          "each signature entry lies within the directory");
  }
  uint32_t Offset = 0;
  if (Image.FileOffsetOf(Image.ResourceRva, Image.ResourceSize, Offset))
    FuzzCheck(uint64_t{Offset} + Image.ResourceSize <= UINT32_MAX,
              "a place in the file that a section maps fits an offset");
  return 0;
}
