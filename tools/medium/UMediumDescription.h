// The description of a medium folder as the tool takes it: the author's install.txt when
// the folder has one, packed in memory and never written, else the stored install.ini.
// Both are found without regard to case, as the launcher finds install.ini.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DescriptionLanguage.h"
#include "Platform.h"

class TMainFormInfo;

// A medium may hold one description per language beside the default one: the readable
// install.<tag>.txt, the stored install.<tag>.ini (DescriptionLanguage.h).
// The languages MediumFolder has a description of, beside the default one: the tags of
// its install.<tag>.txt and install.<tag>.ini, lower case, sorted, each once.
std::vector<std::string> DescriptionLanguagesIn(const std::string& MediumFolder);

// The language whose description the launcher shows to a user of Language, of those
// Languages has: Language itself (language-region), else its language, else "" for the
// default description.
std::string ChooseDescriptionLanguage(const std::vector<std::string>& Languages,
                                      const std::string& Language);

// A readable description held in memory (an editor's), the name it is known by, and
// its language ("" for the default description).
struct TReadableInMemory {
  std::string Name;
  std::string Text;
  std::string Language;
};

class TMediumDescription {
 public:
  // ReadableFile, when set, is taken as the folder's install.txt.
  explicit TMediumDescription(const std::string& MediumFolder,
                              const std::string& ReadableFile = "");
  // Readable is taken as the folder's install.txt, or its language's install.<tag>.txt.
  TMediumDescription(const std::string& MediumFolder, const TReadableInMemory& Readable);
  // The description of the language LanguageTag ("de", "pt-br"; "" for the default
  // one): install.<tag>.txt when the folder has one, else install.<tag>.ini.
  TMediumDescription(const std::string& MediumFolder, const std::string& ReadableFile,
                     const std::string& LanguageTag);

  // The language of the description, lower case; "" for the default one.
  const std::string& Language() const { return LanguageTag; }
  // Whether the description is taken from install.txt.
  bool IsReadable() const { return !ReadablePath.empty(); }
  // The name of the file the description is taken from, as found ("install.txt",
  // "INSTALL.INI", ...), for findings; looked up once, as every finding names it.
  const std::string& Name() const;
  // The path of the file the description is taken from, for findings.
  const std::string& Path() const { return IsReadable() ? ReadablePath : StoredPath; }
  // Loads the description into Info as the launcher loads install.ini (install.txt
  // packed in memory), in its language's code page: ecOk or the loader's result code.
  int32_t Load(TMainFormInfo& Info) const;
  // The description for the menu window, in memory.
  TDescriptionSource Source() const;
  // The readable text, when it can be had: install.txt's bytes, or install.ini
  // unpacked when it is in stored form.
  bool HasText() const { return TextRead; }
  const std::string& Text() const { return ReadableText; }
  // Why install.txt cannot be packed into a description the launcher accepts, or "".
  const std::string& PackProblem() const { return Unpackable; }
  // When install.txt is found in the folder: what is wrong with install.ini beside it
  // (missing, or not what install.txt packs into), else "".
  std::string StoredNote() const;
  // Whether the folder holds install.ini.
  bool HasStored() const;

 private:
  std::string LanguageTag;
  std::string ReadablePath;
  bool IsGiven = false;  // the readable text was named or handed over by the caller
  std::string StoredPath;
  mutable std::string FoundName;  // Name(), once looked up
  bool TextRead = false;
  std::string ReadableText;
  std::string Unpackable;
  // What the launcher would read: install.txt packed, or install.ini's bytes, and
  // whether they could be read (ecOk) or the loader's result code for a file that cannot.
  std::vector<uint8_t> StoredBytes;
  int32_t ReadResult = 0;

  void TakeReadable(const std::string& Text);
  void TakeStored();
};
