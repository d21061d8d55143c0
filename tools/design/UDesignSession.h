// One menu folder open in the designer: its description as the author wrote it, the
// editing model over it, the findings and saving. No toolkit.
//
// The text kept is install.txt as opened or last saved; the model's document, its texts
// in UTF-8, is written into a copy of it (TDescriptionText::SetDecodedMenu, changed
// lines only, in the text's own code page) on every read of TextBytes, StoredBytes,
// Findings and Save, so that an edit undone gives the bytes back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UDescriptionText.h"
#include "UDesignModel.h"
#include "ULint.h"

// What an edit asked of the session came to: made, refused, or neither (it would have
// changed nothing).
struct TEditOutcome {
  bool Made = false;
  std::string Refusal;  // why it was not made; "" unless refused
};

class TDesignSession {
 public:
  TDesignSession() = default;

  // Opens Folder: install.txt (any case), else install.ini unpacked, else a new, empty
  // menu. False with Problem set when the folder cannot be read or its description is
  // not one (the designer then says so and does not open); the session keeps what it
  // had. Called again on the same folder, it reads the folder afresh.
  bool Open(const std::string& Folder, std::string& Problem);
  // The model of the language being edited. Its object stays the same when another
  // language is chosen (its contents are that language's), so a view may keep it.
  TDesignModel& Model() { return Chosen.Edit; }
  const TDesignModel& Model() const { return Chosen.Edit; }
  const std::string& Folder() const { return MediumFolder; }
  // "FOLDER - menu designer" ("FOLDER [de] - ..." for a language), with a leading "*"
  // while any language has unsaved changes.
  std::string Title() const;
  // Whether any language has changes not yet saved.
  bool IsModified() const;

  // The languages of the folder's menu: "" for the default description (install.txt),
  // then the tags of its install.<tag>.txt and install.<tag>.ini and of those added
  // since it was opened, sorted.
  std::vector<std::string> Languages() const;
  // The language being edited, "" for the default description.
  const std::string& Language() const { return Chosen.Tag; }
  // Edits the description of the language Tag from now on: each language keeps its own
  // edits and undo history while another is edited. False with Problem set when Tag's
  // description cannot be opened; the session stays with the language it had.
  bool ChooseLanguage(const std::string& Tag, std::string& Problem);
  // Adds the language Tag ("de", "pt-br"), a copy of the default description as it
  // stands, and chooses it; the next Save writes it. False with Problem set when Tag is
  // not a language tag or the menu has that language already.
  bool AddLanguage(const std::string& Tag, std::string& Problem);

  // Whether the model's document can be written into install.txt so that it reads back
  // the same; false with Problem set when it cannot (a comma in a caption or path, a
  // line break, an empty caption before a path, a character that the text's code page
  // lacks). The model takes any value; the edits below are checked before they are
  // made. While it is false, TextBytes, StoredBytes and Findings stand for the last
  // document that could be written, and Save refuses.
  bool Apply(std::string& Problem) const;

  // The properties panel's edits, each checked before it is made: refused, with the
  // reason Apply would give and nothing changed, where the description could not say
  // it; else made on the model as one undo step (none when it changes nothing).
  TEditOutcome SetMenuCaption(const std::string& Caption);
  TEditOutcome SetBackGroundPic(const std::string& Path);
  // epCaption, epTarget or epTargetNT of every selected entry.
  TEditOutcome SetText(TEntryProperty Property, const std::string& Value);
  // A look value of every selected entry; refused too where the launcher would not
  // read it (StyleValueProblem).
  TEditOutcome SetStyle(TStyleKey Kind, const std::string& Value);

  // install.txt's bytes as they would be saved now (changed lines only).
  std::string TextBytes() const;
  // The stored form of the menu as it stands, in memory, for drawing the menu with the
  // launcher's own code and for Try; empty when the text cannot be packed into a
  // description the launcher accepts.
  std::vector<uint8_t> StoredBytes() const;
  // Lint's findings for the menu as it stands (in memory, against the folder's files);
  // a finding's Entry is the index of its entry in the model's document. A document
  // that cannot be written adds Apply's Problem as an error of the menu. A language's
  // findings add where its layout differs from the default description's as it stands.
  std::vector<TLintFinding> Findings();
  // The background picture's path on this machine, as the launcher finds it, or "" when
  // the menu names none.
  std::string PicturePath() const;

  // True when install.txt or install.ini changed on disk (written, made or removed)
  // since opened or last saved. Save does not ask: the view asks the author first.
  bool ChangedOnDisk() const;
  // Writes install.txt and install.ini, each whole or not at all; marks the model saved.
  // install.txt is written even when the folder had install.ini only, so that the
  // author has the readable text. Nothing else is left in Folder, on failure neither.
  // Every other language with unsaved changes is written alike (install.<tag>.txt and
  // install.<tag>.ini); the first failure stops, with the file named in Problem.
  bool Save(std::string& Problem);

  // Saves the menu into Folder, another medium's folder, as Save does, and goes on
  // there: its install.txt and install.ini are replaced (the view asks first, where
  // HoldsDescription says there are some), and so are those of every language. The
  // menu's pictures that Folder lacks are copied there too (CopiedPictures); its
  // programs and documents are not, since what a program needs beside it is named
  // nowhere: the findings in Folder list those missing there. All or nothing for the
  // session: on failure (Problem names what failed and the files written in Folder
  // before it) the session stays in its own folder with its changes unsaved.
  bool SaveAs(const std::string& Folder, std::string& Problem);
  // The pictures the last SaveAs copied, as the menu names them, and those it could
  // not ("\back.jpg: why").
  const std::vector<std::string>& CopiedPictures() const { return Copied; }
  const std::vector<std::string>& PicturesNotCopied() const { return NotCopied; }
  // The description files of languages this menu does not have that the last SaveAs
  // found in its new folder ("install.fr.ini", another menu's): left as they were, the
  // author's, though the launcher shows them to users of those languages.
  const std::vector<std::string>& OtherLanguagesLeft() const { return LeftBeside; }
  // Whether Folder holds a description that opening it would read.
  static bool HoldsDescription(const std::string& Folder);

  // A file chosen in the folder as the description writes it ("\dir\file"); false
  // with Problem set for a file outside Folder (symbolic links and ".." resolved first).
  // A relative ChosenFile is taken from the current folder, as a file chooser gives it.
  bool DescriptionPath(const std::string& ChosenFile, std::string& Path,
                       std::string& Problem) const;

 private:
  // What install.txt and install.ini held when last read or written: none or their bytes.
  struct TDiskState {
    bool HasReadable = false;
    std::string Readable;
    bool HasStored = false;
    std::string Stored;
    bool operator==(const TDiskState&) const = default;
  };

  // One language's description as it is edited.
  struct TLanguageEdit {
    std::string Tag;             // "" for the default description
    TDescriptionText SavedText;  // its install.txt as opened or last saved
    TDesignModel Edit;
    TDiskState OnDisk;
    bool Unwritten = false;  // added in the designer, not yet saved
  };

  // A menu written into a language's saved text, and what that gave.
  struct TWrittenMenu {
    bool Made = false;
    std::string Tag;
    std::string Saved;  // the saved text's bytes
    TDescriptionMenu Menu;
    bool Writes = false;
    TDescriptionText Text;
    std::string Problem;
  };

  std::string MediumFolder;
  TLanguageEdit Chosen;
  mutable TWrittenMenu LastWritten;
  std::map<std::string, TLanguageEdit> Others;  // the other languages opened, as left
  std::vector<std::string> Copied, NotCopied, LeftBeside;

  bool ReadChosen(std::string& Problem);
  void CopyPictures(const std::string& From);
  void SwitchTo(const std::string& Tag);
  std::vector<std::string> TagsToSave(bool Every) const;
  // Writes the chosen language's install.txt and install.ini into Folder, each whole or
  // not at all, Text what they hold; the session is left as it is.
  bool WriteChosen(const std::string& Folder, TDescriptionText& Text, std::string& Problem) const;
  void MarkChosenSaved(const TDescriptionText& Text);
  std::vector<TLintFinding> LayoutFindings(const TDescriptionText& Written) const;
  TDiskState ReadDiskState() const;
  std::string ReadablePath() const;
  std::string StoredDescriptionPath() const;
  bool WrittenText(TDescriptionText& Text, std::string& Problem) const;
  bool WriteMenu(const TDescriptionMenu& Menu, TDescriptionText& Text, std::string& Problem) const;
  bool Writable(const TDescriptionMenu& Menu, std::string& Problem) const;
  template <typename TEdit>
  TEditOutcome Checked(const TEdit& Edit);
};
