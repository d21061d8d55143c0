// What a Windows program's own headers say: whether a file is a PE program at all, and
// whether it carries an Authenticode signature. Every field is read at an offset the
// file claims, so every read is checked against the file's size first: a hostile
// setup.exe gets a Problem, never a read outside the file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TPeKind { NotPe, Pe32, Pe32Plus };
enum class TPeSigning { Unsigned, Signed, Damaged };

// One section of the image: where it lies in memory and in the file.
struct TPeSection {
  std::string Name;
  uint32_t VirtualAddress = 0;
  uint32_t VirtualSize = 0;
  uint32_t RawOffset = 0;
  uint32_t RawSize = 0;
};

// One entry of the signature directory (WIN_CERTIFICATE): its place, its length
// (header included) and its kind.
struct TPeCertificate {
  uint32_t Offset = 0;
  uint32_t Length = 0;
  uint16_t Revision = 0;
  uint16_t Type = 0;
};

struct TPeImage {
  TPeKind Kind = TPeKind::NotPe;
  // Why the file is no PE program, or what is wrong with its signature directory.
  std::string Problem;
  std::vector<TPeSection> Sections;
  uint32_t ResourceRva = 0, ResourceSize = 0;  // data directory 2
  TPeSigning Signing = TPeSigning::Unsigned;
  uint32_t SignatureOffset = 0, SignatureSize = 0;  // data directory 4, a file offset
  std::vector<TPeCertificate> Certificates;

  bool IsProgram() const { return Kind != TPeKind::NotPe; }
  // The file offset of Size bytes at Rva, when one section's file data holds them all.
  bool FileOffsetOf(uint32_t Rva, uint32_t Size, uint32_t& Offset) const;
};

// Reads Count bytes at Offset into Bytes; false when the source has not that many there.
using TReadAt = std::function<bool(uint64_t Offset, std::size_t Count, std::string& Bytes)>;

// The headers of a source of FileSize bytes read through ReadAt.
TPeImage ReadPeImage(uint64_t FileSize, const TReadAt& ReadAt);
// The same of bytes in memory.
TPeImage ReadPeImageOf(const std::string& Bytes);
// The same of the file Path, read a field at a time; a file that cannot be read is no
// program, with the reason as its Problem.
TPeImage ReadPeFile(const std::string& Path);
