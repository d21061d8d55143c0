/*
 * Parses a Windows PE image's headers through a read callback, checking every read against the
 * file's size. TPeReader reads the DOS header, the PE and optional headers and the section table.
 * Only when all of these parse does it walk the certificate entries of the security directory. A
 * header fault sets Kind to NotPe with a Problem; a signature fault sets Signing to Damaged.
 * ReadPeFile reads from a file and ReadPeImageOf from memory, and FileOffsetOf maps an RVA to a
 * file offset through the sections.
 */
#include "UPeFile.h"

#include <cstdio>

#include "UFileNames.h"

namespace {

// The layout of the headers (Microsoft's "PE Format"), as offsets.
constexpr uint32_t DosHeaderSize = 64;
constexpr uint32_t NewHeaderOffsetAt = 0x3C;  // e_lfanew
constexpr uint32_t FileHeaderSize = 20;       // after the four bytes "PE\0\0"
constexpr uint16_t ExecutableImage = 0x0002;  // IMAGE_FILE_EXECUTABLE_IMAGE
constexpr uint16_t Pe32Magic = 0x10B, Pe32PlusMagic = 0x20B;
constexpr uint32_t SectionHeaderSize = 40;
// Windows loads no image of more sections than this.
constexpr uint16_t MaxSections = 96;
constexpr uint32_t ResourceDirectory = 2, SecurityDirectory = 4;

constexpr uint16_t CertificateRevision1 = 0x0100, CertificateRevision2 = 0x0200;
constexpr uint16_t PkcsSignedData = 0x0002;  // WIN_CERT_TYPE_PKCS_SIGNED_DATA
constexpr uint32_t CertificateHeaderSize = 8;
// More entries than any signing tool writes; the walk stops there, so that a directory
// of a million empty entries costs no more than this.
constexpr std::size_t MaxCertificates = 64;
constexpr unsigned char DerSequence = 0x30;

// Little-endian. Each call in this file reads inside a buffer whose length was checked first.
uint16_t Word(const std::string& Bytes, std::size_t At) {
  return static_cast<uint16_t>(static_cast<unsigned char>(Bytes[At]) |
                               static_cast<unsigned char>(Bytes[At + 1]) << 8);
}

uint32_t Dword(const std::string& Bytes, std::size_t At) {
  return Word(Bytes, At) | static_cast<uint32_t>(Word(Bytes, At + 2)) << 16;
}

// Reads what the headers claim, each read checked against the file's size.
class TPeReader {
 public:
  TPeReader(uint64_t FileSize, const TReadAt& ReadAt) : FileSize(FileSize), ReadAt(ReadAt) {}

  bool Read(uint64_t Offset, std::size_t Count, std::string& Bytes) const {
    // Offset is tested first, so FileSize - Offset cannot wrap around. A short read also counts as
    // failure.
    return Offset <= FileSize && Count <= FileSize - Offset && ReadAt(Offset, Count, Bytes) &&
           Bytes.size() == Count;
  }

  TPeImage Image() {
    TPeImage Result;
    // A NotPe image never reaches the signature walk, so its Signing keeps its default.
    if (ReadHeaders(Result)) ReadSignature(Result);
    return Result;
  }

 private:
  static bool NotPe(TPeImage& Image, const std::string& Why) {
    Image.Kind = TPeKind::NotPe;
    Image.Problem = Why;
    return false;
  }

  bool ReadHeaders(TPeImage& Image) {
    std::string Dos, File, Optional;
    if (!Read(0, DosHeaderSize, Dos) || Dos.compare(0, 2, "MZ") != 0)
      return NotPe(Image, "it does not begin with the MZ header of a Windows program");
    // e_lfanew is a 32-bit offset from the start of the file; one past the end makes the next Read
    // fail.
    const uint64_t NewHeader = Dword(Dos, NewHeaderOffsetAt);
    if (!Read(NewHeader, 4 + FileHeaderSize, File) || File.compare(0, 4, std::string("PE\0\0", 4)))
      return NotPe(Image, "it has no PE header (an MS-DOS program, or damaged)");
    // Counted from the "PE\0\0" signature: NumberOfSections is at byte 6, SizeOfOptionalHeader at
    // 20 and Characteristics at 22.
    const uint16_t SectionCount = Word(File, 6);
    const uint16_t OptionalSize = Word(File, 20);
    if (!(Word(File, 22) & ExecutableImage))
      return NotPe(Image, "its PE header does not mark it as a program");
    const uint64_t OptionalAt = NewHeader + 4 + FileHeaderSize;
    // A size of 0 or 1 passes the Read but fails here, since the magic needs two bytes.
    if (!Read(OptionalAt, OptionalSize, Optional) || OptionalSize < 2)
      return NotPe(Image, "its optional header is cut short or reaches past the end of the file");
    if (!ReadDirectories(Image, Optional)) return false;
    return ReadSections(Image, OptionalAt + OptionalSize, SectionCount);
  }

  // The data directories the program has, of its PE32 or PE32+ optional header.
  bool ReadDirectories(TPeImage& Image, const std::string& Optional) {
    const uint16_t Magic = Word(Optional, 0);
    if (Magic != Pe32Magic && Magic != Pe32PlusMagic)
      return NotPe(Image, "its optional header is neither PE32 nor PE32+");
    Image.Kind = Magic == Pe32Magic ? TPeKind::Pe32 : TPeKind::Pe32Plus;
    // NumberOfRvaAndSizes is at 92 in PE32 and at 108 in PE32+. PE32+ widens ImageBase and the
    // four stack and heap sizes to 8 bytes and drops BaseOfData, a net gain of 16.
    const std::size_t CountAt = Magic == Pe32Magic ? 92 : 108;
    if (Optional.size() < CountAt + 4)
      return NotPe(Image, "its optional header is too short for its kind");
    const uint64_t Count = Dword(Optional, CountAt);
    const std::size_t DirectoriesAt = CountAt + 4;
    auto Directory = [&](uint32_t Index, uint32_t& Address, uint32_t& Size) {
      const std::size_t At = DirectoriesAt + std::size_t{8} * Index;
      // A directory beyond the declared count, or beyond the header's bytes, leaves Address and
      // Size as the image already had them.
      if (Index >= Count || Optional.size() < At + 8) return;
      Address = Dword(Optional, At);
      Size = Dword(Optional, At + 4);
    };
    Directory(ResourceDirectory, Image.ResourceRva, Image.ResourceSize);
    // The security directory's address is a file offset, not an RVA, so it is stored as
    // SignatureOffset.
    Directory(SecurityDirectory, Image.SignatureOffset, Image.SignatureSize);
    return true;
  }

  bool ReadSections(TPeImage& Image, uint64_t TableAt, uint16_t Count) {
    std::string Table;
    // The count is capped before the multiply, so the size is at most 96 times 40 bytes.
    if (Count > MaxSections || !Read(TableAt, std::size_t{SectionHeaderSize} * Count, Table))
      return NotPe(Image, "its section table is too long or reaches past the end of the file");
    for (std::size_t At = 0; At < Table.size(); At += SectionHeaderSize) {
      TPeSection Section;
      // c_str stops at the first NUL, dropping the padding of shorter names; a name of all eight
      // bytes has no NUL and is kept whole.
      Section.Name = Table.substr(At, 8).c_str();
      Section.VirtualSize = Dword(Table, At + 8);
      Section.VirtualAddress = Dword(Table, At + 12);
      Section.RawSize = Dword(Table, At + 16);
      Section.RawOffset = Dword(Table, At + 20);
      Image.Sections.push_back(Section);
    }
    return true;
  }

  static void Damaged(TPeImage& Image, const std::string& Why) {
    Image.Signing = TPeSigning::Damaged;
    Image.Problem = "its signature directory " + Why;
  }

  // The WIN_CERTIFICATE entries, each on an 8-byte boundary, filling the directory.
  void ReadSignature(TPeImage& Image) {
    const uint64_t Offset = Image.SignatureOffset, Size = Image.SignatureSize;
    // Neither place nor size means no signature, and Signing is left as it is.
    if (Offset == 0 && Size == 0) return;
    if (Offset == 0 || Size == 0) return Damaged(Image, "has a place or a size but not both");
    if (Offset % 8 != 0) return Damaged(Image, "does not begin on an 8-byte boundary");
    // Both values come from 32-bit fields, so their sum cannot overflow 64 bits.
    if (Offset + Size > FileSize) return Damaged(Image, "reaches past the end of the file");
    const uint64_t End = Offset + Size;
    bool HasAuthenticode = false;
    for (uint64_t At = Offset; At < End;) {
      if (Image.Certificates.size() == MaxCertificates)
        return Damaged(Image, "holds more than " + std::to_string(MaxCertificates) + " entries");
      // The header and the first byte of what it holds.
      std::string Header;
      // At least nine bytes must remain, so that the first byte of the content exists to be read
      // along with the header.
      if (End - At <= CertificateHeaderSize || !Read(At, CertificateHeaderSize + 1, Header))
        return Damaged(Image, "ends inside an entry's header");
      const TPeCertificate Entry{static_cast<uint32_t>(At), Dword(Header, 0), Word(Header, 4),
                                 Word(Header, 6)};
      // Length includes the 8-byte header, so it must be at least 9 and fit in what remains of the
      // directory.
      if (Entry.Length <= CertificateHeaderSize || Entry.Length > End - At)
        return Damaged(Image, "has an entry whose length does not fit it");
      if (Entry.Revision != CertificateRevision1 && Entry.Revision != CertificateRevision2)
        return Damaged(Image, "has an entry of an unknown revision");
      // One PKCS signed-data entry whose content begins with a DER SEQUENCE is enough; other
      // entries may sit beside it.
      HasAuthenticode = HasAuthenticode || (Entry.Type == PkcsSignedData &&
                                            static_cast<unsigned char>(Header[8]) == DerSequence);
      Image.Certificates.push_back(Entry);
      // Entries are padded to 8 bytes: a Length of 13 advances 16. Padding past End simply ends
      // the loop.
      At += (uint64_t{Entry.Length} + 7) / 8 * 8;
    }
    // A walk that ends without any Authenticode entry counts as damaged.
    if (!HasAuthenticode) return Damaged(Image, "holds no Authenticode signature");
    Image.Signing = TPeSigning::Signed;
  }

  uint64_t FileSize;
  // Held by reference, so the callable must outlive the reader; ReadPeImage's parameter outlives
  // the temporary reader it makes.
  const TReadAt& ReadAt;
};

int SeekTo(std::FILE* File, uint64_t Offset) {
#ifdef _WIN32
  return _fseeki64(File, static_cast<long long>(Offset), SEEK_SET);
#else
  return fseeko(File, static_cast<off_t>(Offset), SEEK_SET);
#endif
}

}  // namespace

bool TPeImage::FileOffsetOf(uint32_t Rva, uint32_t Size, uint32_t& Offset) const {
  for (const TPeSection& Section : Sections) {
    const uint64_t Start = Section.VirtualAddress;
    // The range must lie within the section's raw data (RawSize), so bytes that exist only in
    // memory are not mapped.
    if (Rva < Start || uint64_t{Rva} + Size > Start + Section.RawSize) continue;
    Offset = static_cast<uint32_t>(Section.RawOffset + (Rva - Start));
    // Offset is written before the overflow test, so it is set even when false is returned.
    return uint64_t{Section.RawOffset} + (Rva - Start) + Size <= UINT32_MAX;
  }
  return false;
}

TPeImage ReadPeImage(uint64_t FileSize, const TReadAt& ReadAt) {
  return TPeReader(FileSize, ReadAt).Image();
}

TPeImage ReadPeImageOf(const std::string& Bytes) {
  return ReadPeImage(Bytes.size(), [&Bytes](uint64_t Offset, std::size_t Count, std::string& Out) {
    // Read has already checked Offset and Count against Bytes.size(), so this substr stays inside
    // the string.
    Out = Bytes.substr(Offset, Count);
    return true;
  });
}

TPeImage ReadPeFile(const std::string& Path) {
  uint64_t Size = 0;
  // The file is opened only when RegularFileSize succeeds. A failure sets only Problem, leaving
  // Kind as the default image has it.
  std::FILE* File = RegularFileSize(Path, Size) ? OpenFile(Path, "rb") : nullptr;
  if (!File) {
    TPeImage Unread;
    Unread.Problem = "it cannot be read";
    return Unread;
  }
  const TPeImage Image =
      ReadPeImage(Size, [File](uint64_t Offset, std::size_t Count, std::string& Bytes) {
        // The buffer is sized to Count before fread fills it. Seeking and reading must both
        // succeed for the read to count.
        Bytes.assign(Count, '\0');
        return SeekTo(File, Offset) == 0 && std::fread(Bytes.data(), 1, Count, File) == Count;
      });
  std::fclose(File);
  return Image;
}
