// The menu description in memory and its loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UButtonStyle.h"
#include "UDescriptionEncoding.h"

// The action kind of an entry.
enum TButtonType : int32_t {
  btExit = 0,           // close the menu
  btRunByPlatform = 1,  // run the Windows 95/98 program or the NT program
  btRunProgram = 2,     // run a program
  btOpenDocument = 3,   // open a document with its associated program
};

// The caption that asks for an invisible click area instead of a push button.
inline constexpr const char* ClickAreaCaption = "@@@";

// One entry of the menu, shown as a push button or as a click area. ButtonType is the
// entry's action kind whichever it shows as (its name is the description's own); it
// holds the raw number read from the file, so a value outside the enumeration is
// representable.
struct TButtonInfo {
  int32_t ButtonType = btExit;
  int32_t Top = 0;
  int32_t Left = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  std::string Caption;
  std::string Target;       // program or document; the Windows 95/98 program for btRunByPlatform
  std::string TargetNT;     // the NT program for btRunByPlatform
  std::string ControlName;  // set by the menu window to the name of the entry's control
  // The number of the entry's key (Button<Number>) where it was read from a description;
  // 0 for an entry made otherwise. Entries are written back numbered in their order.
  int32_t Number = 0;
  TButtonStyle Style;  // from [Style], by Number
};

// The menu as a value: what the launcher shows.
struct TDescriptionMenu {
  std::string Caption;
  std::string BackGroundPic;
  std::vector<TButtonInfo> Entries;  // in the order the controls are made
};

// The one test that tells a stored description from readable text: scrambling turns the
// first byte of any text of two bytes or more that begins with an ASCII character into
// one with its top bit set. Nothing else marks a stored description.
bool IsStoredForm(const std::vector<uint8_t>& Contents);

class TMainFormInfo {
 public:
  TDescriptionMenu Menu;
  // The code page the menu's texts were written in; they are held as UTF-8.
  TTextEncoding Encoding;
  // The language the description was loaded for ("" for install.ini), set first.
  std::string Language;

  // Reads a stored description as the launcher does: through a scratch file that holds
  // its readable text while it is read. Returns ecOk or a negative result code; after a
  // failure the description keeps what was read before it. Call once, on a fresh
  // description. The file's name (install.ru.ini) gives its language.
  int32_t LoadInfo(const std::string& FileName);

  // Reads a stored description held in memory, with the rules of LoadInfo and no file
  // written: Stored is the description's bytes, LanguageTag its language ("ru"; "" for
  // install.ini), whose code page reads text that is not UTF-8. Call once, on a fresh
  // description.
  int32_t LoadStored(std::vector<uint8_t> Stored, const std::string& LanguageTag);

 private:
  int32_t ReadText(const std::string& Text);
};

// Reads the stored description FileName whole into Contents, for LoadStored: ecOk, or the
// result code that LoadInfo gives for a file that cannot be read.
int32_t ReadStoredFile(const std::string& FileName, std::vector<uint8_t>& Contents);
