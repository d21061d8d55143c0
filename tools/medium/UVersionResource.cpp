#include "UVersionResource.h"

#include <cstdint>
#include <vector>

#include "FileSystem.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "UPeFile.h"
#include "UToolOutput.h"
#include "UUtf8Text.h"
#include "UUtilities.h"

namespace {

// Far more than a launcher; a larger file is read no further.
constexpr std::size_t MaxProgramSize = 64 * 1024 * 1024;
constexpr uint32_t VersionType = 16;  // RT_VERSION
constexpr uint32_t SubdirectoryBit = 0x80000000u;

uint32_t Word(const std::string& Bytes, std::size_t At) {
  return static_cast<unsigned char>(Bytes[At]) | static_cast<unsigned char>(Bytes[At + 1]) << 8;
}

uint32_t Dword(const std::string& Bytes, std::size_t At) {
  return Word(Bytes, At) | Word(Bytes, At + 2) << 16;
}

// Where a text's characters lie in the file and how many words it takes.
struct TSlot {
  std::size_t Offset = 0;
  std::size_t Words = 0;
};

// Reads the resource section of one program held in memory, each offset checked
// against the part of the file it must lie in.
class TResourceReader {
 public:
  explicit TResourceReader(const std::string& Bytes) : Bytes(Bytes) {}

  // The version resource's place in the file; false with Problem set.
  bool FindVersion(std::size_t& At, std::size_t& Size, std::string& Problem) {
    const TPeImage Image = ReadPeImageOf(Bytes);
    uint32_t Section = 0, Data = 0;
    if (!Image.IsProgram()) return Fail("it is not a Windows program: " + Image.Problem, Problem);
    if (Image.ResourceSize == 0 ||
        !Image.FileOffsetOf(Image.ResourceRva, Image.ResourceSize, Section))
      return Fail("it has no resources", Problem);
    Start = Section;
    End = Section + std::size_t{Image.ResourceSize};
    // Three levels: the type, the resource's name, its language.
    uint32_t Type = 0, Name = 0, Entry = 0;
    if (!FindEntry(0, VersionType, true, Type, Problem) ||
        !FindEntry(Type & ~SubdirectoryBit, 0, true, Name, Problem) ||
        !FindEntry(Name & ~SubdirectoryBit, 0, false, Entry, Problem))
      return false;
    if (!Within(Start + Entry, 16)) return Fail("its version resource is damaged", Problem);
    const uint32_t Rva = Dword(Bytes, Start + Entry), Length = Dword(Bytes, Start + Entry + 4);
    if (!Image.FileOffsetOf(Rva, Length, Data) || Data + std::size_t{Length} > Bytes.size())
      return Fail("its version resource lies outside the file", Problem);
    At = Data;
    Size = Length;
    return true;
  }

 private:
  bool Within(std::size_t At, std::size_t Count) const {
    return At >= Start && At <= End && Count <= End - At;
  }

  static bool Fail(const std::string& Why, std::string& Problem) {
    Problem = Why;
    return false;
  }

  // In the directory at Offset (from the section's start), the entry of Id, or the
  // first when Id is 0; Entry gets where it points, which must be a directory again
  // when IsDirectory, else the data.
  bool FindEntry(uint32_t Offset, uint32_t Id, bool IsDirectory, uint32_t& Entry,
                 std::string& Problem) {
    const std::size_t Directory = Start + Offset;
    if (!Within(Directory, 16)) return Fail("its resource directory is damaged", Problem);
    const std::size_t Count = Word(Bytes, Directory + 12) + Word(Bytes, Directory + 14);
    if (!Within(Directory + 16, Count * 8))
      return Fail("its resource directory is damaged", Problem);
    for (std::size_t Index = 0; Index < Count; ++Index) {
      const std::size_t At = Directory + 16 + Index * 8;
      if (Id != 0 && Dword(Bytes, At) != Id) continue;
      Entry = Dword(Bytes, At + 4);
      if (((Entry & SubdirectoryBit) != 0) == IsDirectory) return true;
      return Fail("its resource directory is damaged", Problem);
    }
    return Fail("it has no version resource", Problem);
  }

  const std::string& Bytes;
  std::size_t Start = 0, End = 0;
};

// One block of VS_VERSIONINFO: its key and where its value and children lie.
struct TBlock {
  std::string Key;
  std::size_t ValueAt = 0, ValueLength = 0;  // ValueLength as the header gives it
  std::size_t ChildrenAt = 0, End = 0;
};

std::size_t Aligned(std::size_t At, std::size_t Base) {
  return Base + (At - Base + 3) / 4 * 4;
}

// The block at At of Bytes, which must end by Limit; Base is the resource's start,
// from which the 32-bit alignment counts.
bool ReadBlock(const std::string& Bytes, std::size_t At, std::size_t Limit, std::size_t Base,
               TBlock& Block) {
  if (At + 6 > Limit) return false;
  const std::size_t Length = Word(Bytes, At);
  if (Length < 6 || Length > Limit - At) return false;
  Block.End = At + Length;
  Block.ValueLength = Word(Bytes, At + 2);
  const bool IsText = Word(Bytes, At + 4) == 1;
  Block.Key.clear();
  std::size_t Key = At + 6;
  for (; Key + 2 <= Block.End && Word(Bytes, Key) != 0; Key += 2)
    AppendUtf8(Block.Key, Word(Bytes, Key) < 0x80 ? Word(Bytes, Key) : U'?');
  if (Key + 2 > Block.End) return false;
  Block.ValueAt = Aligned(Key + 2, Base);
  const std::size_t ValueBytes = IsText ? Block.ValueLength * 2 : Block.ValueLength;
  if (Block.ValueAt > Block.End || ValueBytes > Block.End - Block.ValueAt) return false;
  Block.ChildrenAt = std::min(Aligned(Block.ValueAt + ValueBytes, Base), Block.End);
  return true;
}

// The children of Parent, each read with ReadBlock; false when one is damaged.
bool ReadChildren(const std::string& Bytes, const TBlock& Parent, std::size_t Base,
                  std::vector<TBlock>& Children) {
  for (std::size_t At = Parent.ChildrenAt; At < Parent.End;) {
    TBlock Child;
    if (!ReadBlock(Bytes, At, Parent.End, Base, Child)) return false;
    Children.push_back(Child);
    At = Aligned(Child.End, Base);
  }
  return true;
}

std::string TextOf(const std::string& Bytes, const TSlot& Slot) {
  std::string Text;
  for (std::size_t Index = 0; Index < Slot.Words; ++Index) {
    const uint32_t Unit = Word(Bytes, Slot.Offset + 2 * Index);
    if (Unit == 0) break;
    const uint32_t Next = Index + 1 < Slot.Words ? Word(Bytes, Slot.Offset + 2 * Index + 2) : 0;
    if (Unit >= 0xD800 && Unit < 0xDC00 && Next >= 0xDC00 && Next < 0xE000) {
      AppendUtf8(Text, 0x10000 + ((Unit - 0xD800) << 10) + (Next - 0xDC00));
      ++Index;
    } else {
      AppendUtf8(Text, Unit >= 0xD800 && Unit < 0xE000 ? U'\uFFFD' : Unit);
    }
  }
  return Text.erase(Text.find_last_not_of(' ') + 1);
}

// The slots of the first string table of the version resource in Bytes.
bool FindTextSlots(const std::string& Bytes, std::map<std::string, TSlot>& Slots,
                   std::string& Problem) {
  std::size_t At = 0, Size = 0;
  TResourceReader Reader(Bytes);
  if (!Reader.FindVersion(At, Size, Problem)) return false;
  TBlock Root;
  std::vector<TBlock> Tables, Strings;
  const auto Damaged = [&Problem] {
    Problem = "its version resource is damaged";
    return false;
  };
  if (!ReadBlock(Bytes, At, At + Size, At, Root) || Root.Key != "VS_VERSION_INFO") return Damaged();
  std::vector<TBlock> Infos;
  if (!ReadChildren(Bytes, Root, At, Infos)) return Damaged();
  for (const TBlock& Info : Infos) {
    if (Info.Key != "StringFileInfo") continue;
    if (!ReadChildren(Bytes, Info, At, Tables) || Tables.empty() ||
        !ReadChildren(Bytes, Tables[0], At, Strings))
      return Damaged();
    for (const TBlock& Text : Strings) Slots[Text.Key] = {Text.ValueAt, Text.ValueLength};
    return true;
  }
  Problem = "its version resource has no texts";
  return false;
}

bool ReadProgram(const std::string& Program, std::string& Bytes, std::string& Problem) {
  std::vector<uint8_t> Contents;
  if (ReadWholeFile(Program, Contents) != ecOk || Contents.size() > MaxProgramSize) {
    Problem = "cannot read " + Quoted(Program);
    return false;
  }
  Bytes.assign(Contents.begin(), Contents.end());
  return true;
}

// Value as the UTF-16 words of a version text; false when it is not one line of text.
bool Utf16Of(const std::string& Value, std::vector<uint16_t>& Words) {
  for (std::size_t At = 0; At < Value.size();) {
    char32_t Code = 0;
    const std::size_t Length = DecodeUtf8Sequence(Value, At, Code);
    if (Length == 0 || Code < 0x20 || Code == 0x7F) return false;
    if (Code >= 0x10000) {
      Words.push_back(static_cast<uint16_t>(0xD800 + ((Code - 0x10000) >> 10)));
      Words.push_back(static_cast<uint16_t>(0xDC00 + ((Code - 0x10000) & 0x3FF)));
    } else {
      Words.push_back(static_cast<uint16_t>(Code));
    }
    At += Length;
  }
  return true;
}

}  // namespace

bool ReadVersionTexts(const std::string& Program, TVersionTexts& Texts, std::string& Problem) {
  std::string Bytes;
  std::map<std::string, TSlot> Slots;
  if (!ReadProgram(Program, Bytes, Problem) || !FindTextSlots(Bytes, Slots, Problem)) return false;
  for (const auto& [Key, Slot] : Slots)
    Texts[Key] = {TextOf(Bytes, Slot), Slot.Words == 0 ? 0 : Slot.Words - 1};
  return true;
}

bool StampVersionTexts(const std::string& Program, const std::map<std::string, std::string>& Values,
                       std::string& Problem) {
  std::string Bytes;
  std::map<std::string, TSlot> Slots;
  if (!ReadProgram(Program, Bytes, Problem) || !FindTextSlots(Bytes, Slots, Problem)) {
    Problem = Quoted(Program) + ": " + Problem;
    return false;
  }
  for (const auto& [Key, Value] : Values) {
    std::vector<uint16_t> Words;
    const auto Slot = Slots.find(Key);
    if (Slot == Slots.end() || Slot->second.Words == 0) {
      Problem = Quoted(Program) + " has no room for its " + Key;
      return false;
    }
    if (!Utf16Of(Value, Words) || Words.empty()) {
      Problem = "the " + Key + " " + Quoted(Value) + " is not one line of text";
      return false;
    }
    if (Words.size() >= Slot->second.Words) {
      Problem = "the " + Key + " " + Quoted(Value) + " is longer than the " +
                std::to_string(Slot->second.Words - 1) + " characters " + Quoted(Program) +
                " has room for";
      return false;
    }
    Words.resize(Slot->second.Words, 0);
    for (std::size_t Index = 0; Index < Words.size(); ++Index) {
      Bytes[Slot->second.Offset + 2 * Index] = static_cast<char>(Words[Index] & 0xFF);
      Bytes[Slot->second.Offset + 2 * Index + 1] = static_cast<char>(Words[Index] >> 8);
    }
  }
  const std::string Copy = WriteFileBeside(Program, Bytes, 0755, Problem);
  return !Copy.empty() && MoveOver(Copy, Program, Problem);
}
