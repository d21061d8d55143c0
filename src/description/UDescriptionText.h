// The description as authors write it (install.txt): every line kept as written, and
// the menu read from it and written back into it.
//
//   TDescriptionText Text;
//   Text.Read(Bytes);                     // never fails: every line is kept
//   TDescriptionMenu Menu;
//   int32_t Result = Text.GetMenu(Menu);  // as the launcher would load it once packed
//   Menu.Entries[0].Left += 8;
//   std::string Problem;
//   if (Text.SetMenu(Menu, Problem)) Save(Text.Bytes());
//
// Bytes() gives back the text read, byte for byte, until SetMenu changes it, and then
// differs from it only in the lines the change needs ([MainForm]'s, and [Style]'s for
// the entries' looks): comments, blank lines, unknown
// keys and sections, the order of the lines, spacing and the bytes of any code page stay
// as they were. New lines take the text's own line end.
//
// GetMenu and SetMenu take the texts as written. An editor that shows UTF-8 uses
// GetDecodedMenu and SetDecodedMenu with the text's Encoding: the texts are decoded as
// the launcher decodes them, and written back in the text's own code page.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "UDescriptionEncoding.h"
#include "UMainFormInfo.h"

class TDescriptionText {
 public:
  // Takes Text (the bytes of a readable description) as the document.
  void Read(const std::string& Text);

  // The document's bytes.
  std::string Bytes() const;

  // The menu that the launcher loads from this text once packed, with the loader's own
  // rules. Returns ecOk or the loader's result code; Menu then holds what was read
  // before the bad entry.
  int32_t GetMenu(TDescriptionMenu& Menu) const;

  // Makes the document describe Menu. Entries are numbered Button1, Button2, ... in
  // order: an entry kept keeps its line (renamed when its number changes), a changed one
  // gets its line's value rewritten, a new one a new line after the entry before it, and
  // the line of one removed goes. ButtonCount follows the number of entries when it
  // changes. An earlier line that would hide a written key is made a comment, never
  // deleted. Returns false with Problem set, and the document unchanged, when a value
  // cannot be written so that it reads back the same (a comma in a caption or path, an
  // empty caption before a path, a line break).
  bool SetMenu(const TDescriptionMenu& Menu, std::string& Problem);

  // How the launcher reads this text's characters, in a file of the language LanguageTag
  // ("" for the default description).
  TTextEncoding Encoding(const std::string& LanguageTag = "") const;

  // GetMenu with the texts decoded to UTF-8 as Encoding says.
  int32_t GetDecodedMenu(const TTextEncoding& Encoding, TDescriptionMenu& Menu) const;

  // SetMenu for Menu's texts in UTF-8, written in Encoding's code page; a text the
  // document holds already keeps its bytes as written. Returns false with Problem set,
  // and the document unchanged, when a text holds a character that the code page lacks,
  // when the text would not read back as Menu, or when SetMenu refuses.
  bool SetDecodedMenu(const TDescriptionMenu& Menu, const TTextEncoding& Encoding,
                      std::string& Problem);

  // The 1-based line of the key of [MainForm] that the launcher reads by that name, or
  // 0 when there is none.
  std::size_t LineOf(std::string_view Key) const;
  // The same for a key of the first section named Section.
  std::size_t LineOf(std::string_view Section, std::string_view Key) const;
  // LineOf of every key of [MainForm] at once, by its name in lower case: for one who
  // asks of many keys, as LineOf reads the section through for each.
  std::map<std::string, std::size_t> KeyLines() const;

  // The 1-based line that holds the byte at Offset of Bytes().
  std::size_t LineAt(std::size_t Offset) const;

 private:
  struct TLine {
    std::string Text;  // without its line end
    std::string End;   // "\r\n", "\n", "\r", or "" for a last line without one
  };
  std::vector<TLine> Lines;

  std::string LineEnd() const;
  std::size_t SectionStart() const;  // the index of the first [MainForm] line, or Lines.size()
  std::size_t SectionEnd(std::size_t Start) const;
  std::size_t IndexOf(std::string_view Key) const;  // the line index of Key, or npos
  bool Apply(const TDescriptionMenu& Menu, std::string& Problem);
  // Writes the entries' styles into [Style] once Apply has numbered them; the keys of
  // the entries Old had go where Menu's lack them (UDescriptionStyleText.cpp).
  bool ApplyStyles(const TDescriptionMenu& Menu, const TDescriptionMenu& Old, std::string& Problem);
  static void DropEmptySection(std::vector<TLine>& Lines, std::size_t Start);
};

// The text to write after "Key=" so that the reader gives Value back: as it is, or in
// quotation marks where blanks at its ends or marks around it would otherwise go. False
// for a value no line can hold (a line break).
bool WrittenValue(const std::string& Value, std::string& Written);
