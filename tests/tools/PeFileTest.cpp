// The PE header reader on small programs made here, sound and hostile: every case
// either reads as what it is or says what is wrong, and never reads outside the file.
#include <gtest/gtest.h>

#include <string>

#include "PeWriters.h"
#include "TestFiles.h"
#include "UPeFile.h"

namespace {

// This builds a program with one certificate entry as its signature; Is64 selects PE32+.
std::string Signed(bool Is64 = false) {
  return MakePeProgram({.Is64 = Is64, .Signature = CertificateEntry()});
}

// The program with a signature directory at Offset of Size bytes, Tail appended.
std::string WithDirectory(uint32_t Offset, uint32_t Size, const std::string& Tail) {
  // Offset and Size are set apart from the Tail bytes, so the directory can point somewhere other
  // than where the bytes were appended.
  return MakePeProgram({.Signature = Tail, .SignatureOffset = Offset, .SignatureSize = Size});
}

// Bytes is taken by value, so Plain and the other sources stay unchanged for later cases. Word
// selects a 16-bit write instead of a 32-bit one.
std::string Changed(std::string Bytes, std::size_t At, uint32_t Value, bool Word = false) {
  if (Word)
    PutWord(Bytes, At, static_cast<uint16_t>(Value));
  else
    PutDword(Bytes, At, Value);
  return Bytes;
}

struct TCase {
  const char* Name;
  std::string Bytes;
  TPeKind Kind;
  TPeSigning Signing;
  const char* Problem;  // a part of it; "" for none
};

// The PE header opens with a 4-byte signature, followed by the 20-byte file header, so the
// optional header starts 24 bytes after PeHeaderAt.
constexpr std::size_t FileHeaderAt = PeHeaderAt + 4;
constexpr std::size_t OptionalAt = FileHeaderAt + 20;

TEST(PeFileTest, ReadsSoundAndHostileHeaders) {
  const std::string Plain = MakePeProgram({});
  const std::string Entry = CertificateEntry();
  // End is the size of the program without a signature, so a directory at End starts right after
  // the image.
  const uint32_t End = PeProgramSize;
  std::string ManyEntries;
  // A thousand small entries go past the limit of 64 that the last case expects to be named.
  for (int Count = 0; Count < 1000; ++Count) ManyEntries += CertificateEntry("x");
  // In the PE layout, 0x3C holds the offset of the PE header. FileHeaderAt + 2 is the section
  // count, + 16 the size of the optional header, and + 18 the characteristics. OptionalAt is the
  // magic, and OptionalAt + 92 the PE32 count of data directories. The certificate table is
  // directory 4, so a count of 4 leaves no such directory.
  const TCase Cases[] = {
      {"PE32, unsigned", Plain, TPeKind::Pe32, TPeSigning::Unsigned, ""},
      {"PE32+, unsigned", MakePeProgram({.Is64 = true}), TPeKind::Pe32Plus, TPeSigning::Unsigned,
       ""},
      {"PE32, signed", Signed(), TPeKind::Pe32, TPeSigning::Signed, ""},
      {"PE32+, signed", Signed(true), TPeKind::Pe32Plus, TPeSigning::Signed, ""},
      {"two entries, one Authenticode",
       MakePeProgram({.Signature = CertificateEntry("abc", 0x0200, 1) + Entry}), TPeKind::Pe32,
       TPeSigning::Signed, ""},
      // Not programs at all.
      {"empty", "", TPeKind::NotPe, TPeSigning::Unsigned, "MZ"},
      {"text", "Read me first.\n", TPeKind::NotPe, TPeSigning::Unsigned, "MZ"},
      {"MZ alone", "MZ", TPeKind::NotPe, TPeSigning::Unsigned, "MZ"},
      {"PE header past the end", Changed(Plain, 0x3C, 0xFFFFFFF0), TPeKind::NotPe,
       TPeSigning::Unsigned, "no PE header"},
      {"PE header at the last bytes", Changed(Plain, 0x3C, End - 4), TPeKind::NotPe,
       TPeSigning::Unsigned, "no PE header"},
      {"no PE signature", Changed(Plain, PeHeaderAt, 0x5850), TPeKind::NotPe, TPeSigning::Unsigned,
       "no PE header"},
      {"not an executable image", Changed(Plain, FileHeaderAt + 18, 0x0100, true), TPeKind::NotPe,
       TPeSigning::Unsigned, "does not mark it as a program"},
      {"optional header past the end", Changed(Plain, FileHeaderAt + 16, 0xFFFF, true),
       TPeKind::NotPe, TPeSigning::Unsigned, "past the end"},
      {"optional header of one byte", Changed(Plain, FileHeaderAt + 16, 1, true), TPeKind::NotPe,
       TPeSigning::Unsigned, "past the end"},
      {"optional header too short for PE32+",
       Changed(MakePeProgram({.Is64 = true}), FileHeaderAt + 16, 100, true), TPeKind::NotPe,
       TPeSigning::Unsigned, "too short"},
      {"unknown optional header", Changed(Plain, OptionalAt, 0x107, true), TPeKind::NotPe,
       TPeSigning::Unsigned, "neither PE32 nor PE32+"},
      {"too many sections", Changed(Plain, FileHeaderAt + 2, 0xFFFF, true), TPeKind::NotPe,
       TPeSigning::Unsigned, "section table"},
      // Programs whose signature directory is missing or damaged.
      {"four data directories: none for signatures", Changed(Signed(), OptionalAt + 92, 4),
       TPeKind::Pe32, TPeSigning::Unsigned, ""},
      {"directory count far too large", Changed(Signed(), OptionalAt + 92, 0xFFFFFFFF),
       TPeKind::Pe32, TPeSigning::Signed, ""},
      {"place without size", WithDirectory(End, 0, Entry), TPeKind::Pe32, TPeSigning::Damaged,
       "not both"},
      {"size without place", WithDirectory(0, 16, Entry), TPeKind::Pe32, TPeSigning::Damaged,
       "not both"},
      {"past the end", WithDirectory(End, 0x1000, Entry), TPeKind::Pe32, TPeSigning::Damaged,
       "past the end"},
      {"wrapping around", WithDirectory(0xFFFFFFF8, 0x100, Entry), TPeKind::Pe32,
       TPeSigning::Damaged, "past the end"},
      {"not on an 8-byte boundary", WithDirectory(End + 4, 16, "1234" + Entry), TPeKind::Pe32,
       TPeSigning::Damaged, "8-byte"},
      {"shorter than an entry's header", WithDirectory(End, 4, Entry), TPeKind::Pe32,
       TPeSigning::Damaged, "inside an entry's header"},
      {"an entry of length 0", MakePeProgram({.Signature = Changed(Entry, 0, 0)}), TPeKind::Pe32,
       TPeSigning::Damaged, "length"},
      {"an entry longer than the directory",
       MakePeProgram({.Signature = Changed(Entry, 0, 0x10000)}), TPeKind::Pe32, TPeSigning::Damaged,
       "length"},
      {"an unknown revision", MakePeProgram({.Signature = CertificateEntry("\x30", 0x0300)}),
       TPeKind::Pe32, TPeSigning::Damaged, "revision"},
      {"no Authenticode entry", MakePeProgram({.Signature = CertificateEntry("\x30", 0x0200, 1)}),
       TPeKind::Pe32, TPeSigning::Damaged, "no Authenticode"},
      {"signed data that is no DER", MakePeProgram({.Signature = CertificateEntry("abc")}),
       TPeKind::Pe32, TPeSigning::Damaged, "no Authenticode"},
      {"a thousand entries", MakePeProgram({.Signature = ManyEntries}), TPeKind::Pe32,
       TPeSigning::Damaged, "more than 64"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // ReadPeImageOf reads the bytes from memory, so each case needs no file.
    const TPeImage Image = ReadPeImageOf(Case.Bytes);
    EXPECT_EQ(Image.Kind, Case.Kind);
    EXPECT_EQ(Image.Signing, Case.Signing);
    // A non-empty fragment must occur in Problem; an empty one requires Problem to be exactly
    // empty.
    if (*Case.Problem)
      EXPECT_NE(Image.Problem.find(Case.Problem), std::string::npos) << Image.Problem;
    else
      EXPECT_EQ(Image.Problem, "");
  }
}

TEST(PeFileTest, ReadsAFileAFieldAtATime) {
  TTempFolder Folder;
  const std::string Bytes = Signed(true);
  WriteBytes(Folder / "setup.exe", std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
  // The same signed PE32+ program, read from disk through ReadPeFile, gives the same kind and
  // signing as in memory, and its one section is named .text.
  const TPeImage Image = ReadPeFile(Folder / "setup.exe");
  EXPECT_EQ(Image.Kind, TPeKind::Pe32Plus);
  EXPECT_EQ(Image.Signing, TPeSigning::Signed);
  ASSERT_EQ(Image.Sections.size(), 1u);
  EXPECT_EQ(Image.Sections[0].Name, ".text");
  // A missing file and a folder both fail the same way: not a program, with the problem "it cannot
  // be read".
  for (const std::string& Unreadable : {Folder / "missing.exe", Folder.Path().string()}) {
    const TPeImage None = ReadPeFile(Unreadable);
    EXPECT_FALSE(None.IsProgram()) << Unreadable;
    EXPECT_EQ(None.Problem, "it cannot be read");
  }
}

}  // namespace
