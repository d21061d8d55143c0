#include "UPacking.h"

#include "DescriptionLanguage.h"
#include "UErrorCode.h"
#include "UMainFormInfo.h"

// The launcher takes a file as stored only when its first byte has the top bit set,
// which packing gives any text of two bytes or more that begins with an ASCII byte.
std::string ReadableProblem(const std::vector<uint8_t>& Contents) {
  if (Contents.empty()) return "is empty";
  if (Contents.size() >= 3 && Contents[0] == 0xEF && Contents[1] == 0xBB && Contents[2] == 0xBF)
    return "begins with a UTF-8 byte order mark, so the launcher would refuse its stored form; "
           "save it without one";
  if (IsStoredForm(Contents))
    return "looks stored already (its first byte has the top bit set); packing it twice "
           "would make it unreadable";
  if (Contents.size() == 1) return "is a single byte, too short to be a description";
  return "";
}

std::string StoredProblem(const std::vector<uint8_t>& Contents) {
  if (Contents.empty()) return "is empty";
  if (!IsStoredForm(Contents))
    return "is not in stored form (its first byte has the top bit clear); it looks like "
           "readable text";
  return "";
}

int32_t LoadStoredFile(const std::string& FileName, TMainFormInfo& Info) {
  std::vector<uint8_t> Stored;
  const int32_t Result = ReadStoredFile(FileName, Stored);
  if (Result != ecOk) return Result;
  return Info.LoadStored(std::move(Stored), LanguageOfDescriptionPath(FileName));
}
