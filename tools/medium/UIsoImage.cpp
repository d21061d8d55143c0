/*
 * Checks ISO 9660 volume IDs and derives one from a menu caption, keeping only A-Z, 0-9 and
 * underscore.
 */
#include "UIsoImage.h"

namespace {

bool IsVolumeIdCharacter(char Character) {
  return (Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9') ||
         Character == '_';
}

char AsciiUpper(char Character) {
  return (Character >= 'a' && Character <= 'z') ? Character - 'a' + 'A' : Character;
}

}  // namespace

bool IsValidVolumeId(const std::string& Id) {
  if (Id.empty() || Id.size() > MaxVolumeIdLength) return false;
  for (char Character : Id)
    if (!IsVolumeIdCharacter(Character)) return false;
  return true;
}

std::string VolumeIdFromCaption(const std::string& Caption) {
  std::string Id;
  for (char Character : Caption) {
    const char Upper = AsciiUpper(Character);
    // An underscore in the caption counts as a separator like any other, so runs collapse to one.
    // For example, "My  Disk_2!" builds "MY_DISK_2_", and the trim below makes it "MY_DISK_2".
    if (IsVolumeIdCharacter(Upper) && Upper != '_')
      Id += Upper;
    else if (!Id.empty() && Id.back() != '_')
      Id += '_';
  }
  // The cut comes before the trim, so a cut that ends on a separator still loses its trailing
  // underscore.
  if (Id.size() > MaxVolumeIdLength) Id.resize(MaxVolumeIdLength);
  while (!Id.empty() && Id.back() == '_') Id.pop_back();
  return Id.empty() ? "INSTALL" : Id;
}
