/*
 * Renders a loaded menu description, its load result and its entries in two forms: a readable text
 * and a one-line JSON object. Both walk the same fields in the same order. Private helpers build
 * one entry's piece, and the public functions join the pieces. The text form wraps texts in quotes
 * and shows odd bytes as <XX>. The JSON form escapes texts through JsonQuoted.
 */
#include "UDescriptionReport.h"

#include <cstdio>

#include "UErrorCode.h"

namespace {

// Two uppercase hex digits plus the terminating nul fill the three chars exactly; byte 0x0A gives
// "0A".
std::string HexByte(unsigned char Byte) {
  char Digits[3];
  std::snprintf(Digits, sizeof Digits, "%02X", Byte);
  return Digits;
}

bool IsPrintableAscii(unsigned char Byte) {
  return Byte >= 0x20 && Byte < 0x7F;
}

std::string JsonMember(const char* Name, const std::string& JsonValue) {
  return JsonQuoted(Name) + ":" + JsonValue;
}

std::string EntryJson(const TButtonInfo& Entry) {
  return "{" + JsonMember("ButtonType", std::to_string(Entry.ButtonType)) + "," +
         JsonMember("Top", std::to_string(Entry.Top)) + "," +
         JsonMember("Left", std::to_string(Entry.Left)) + "," +
         JsonMember("Width", std::to_string(Entry.Width)) + "," +
         JsonMember("Height", std::to_string(Entry.Height)) + "," +
         JsonMember("Caption", JsonQuoted(Entry.Caption)) + "," +
         JsonMember("Target", JsonQuoted(Entry.Target)) + "," +
         JsonMember("TargetNT", JsonQuoted(Entry.TargetNT)) + "}";
}

// Text between quotation marks, each byte a terminal may not show as <XX>.
std::string Shown(const std::string& Text) {
  std::string Result = "\"";
  // Quote and backslash are printable, so they pass unchanged here, unlike in JsonQuoted; a tab
  // becomes <09>.
  for (unsigned char Byte : Text) {
    if (IsPrintableAscii(Byte))
      Result += static_cast<char>(Byte);
    else
      Result += "<" + HexByte(Byte) + ">";
  }
  return Result + "\"";
}

std::string EntryTargets(const TButtonInfo& Entry) {
  // Run-by-platform shows both paths, run-program and open-document show only Target, and any
  // other kind shows none.
  switch (Entry.ButtonType) {
    case btRunByPlatform:
      return "  target " + Shown(Entry.Target) + "  targetNT " + Shown(Entry.TargetNT);
    case btRunProgram:
    case btOpenDocument:
      return "  target " + Shown(Entry.Target);
    default:
      return "";
  }
}

std::string EntryLine(std::size_t Index, const TButtonInfo& Entry) {
  char Head[160];
  // %-15s pads the type name to 15 columns so the geometry lines up; Index counts from 0.
  std::snprintf(Head, sizeof Head, "  [%zu] %-15s top %d left %d width %d height %d", Index,
                ButtonTypeName(Entry.ButtonType), Entry.Top, Entry.Left, Entry.Width, Entry.Height);
  std::string Line = Head;
  Line += "  caption " + Shown(Entry.Caption);
  if (IsClickArea(Entry)) Line += " (click area)";
  return Line + EntryTargets(Entry) + "\n";
}

}  // namespace

std::string JsonQuoted(const std::string& Text) {
  std::string Result = "\"";
  for (unsigned char Byte : Text) {
    // Quote and backslash get a backslash first, since both are printable and would otherwise end
    // or break the literal.
    if (Byte == '"' || Byte == '\\') {
      Result += '\\';
      Result += static_cast<char>(Byte);
    } else if (IsPrintableAscii(Byte)) {
      Result += static_cast<char>(Byte);
    } else {
      Result += "\\u00" + HexByte(Byte);
    }
  }
  return Result + "\"";
}

std::string DescriptionJson(int32_t Result, const TMainFormInfo& Info) {
  std::string Entries;
  for (const auto& Entry : Info.Entries) {
    // A comma goes only between objects, so an empty list yields "[]".
    if (!Entries.empty()) Entries += ",";
    Entries += EntryJson(*Entry);
  }
  return "{" + JsonMember("Result", std::to_string(Result)) + "," +
         JsonMember("ResultName", JsonQuoted(ErrorCodeName(Result))) + "," +
         JsonMember("Caption", JsonQuoted(Info.Caption)) + "," +
         JsonMember("BackGroundPic", JsonQuoted(Info.BackGroundPic)) + "," +
         JsonMember("Entries", "[" + Entries + "]") + "}\n";
}

std::string DescriptionText(int32_t Result, const TMainFormInfo& Info) {
  std::string Text = "Result: " + std::to_string(Result) + " (" + ErrorCodeName(Result) + ")\n";
  Text += "Caption: " + Shown(Info.Caption) + "\n";
  Text += "BackGroundPic: " + Shown(Info.BackGroundPic) + "\n";
  // The count comes before the entry lines, so a reader can see how many lines follow.
  Text += "Entries: " + std::to_string(Info.Entries.size()) + "\n";
  for (std::size_t Index = 0; Index < Info.Entries.size(); ++Index)
    Text += EntryLine(Index, *Info.Entries[Index]);
  return Text;
}
