#include "UDescriptionReport.h"

#include <cstdio>

#include "UErrorCode.h"
#include "UUtf8Text.h"

namespace {

// Three chars hold two capital hex digits and the terminator, so no byte value up to FF is cut.
std::string HexByte(unsigned char Byte) {
  char Digits[3];
  std::snprintf(Digits, sizeof Digits, "%02X", Byte);
  return Digits;
}

// Text as the launcher shows it, in UTF-8, with each control character (C0, DEL and
// C1, which a terminal may take as a command) replaced by Escape of its code.
std::string WithControlsEscaped(const std::string& Text, std::string (*Escape)(unsigned char)) {
  const std::string Utf8 = ValidUtf8(Text);
  std::string Result;
  for (std::size_t Index = 0; Index < Utf8.size(); ++Index) {
    const auto Byte = static_cast<unsigned char>(Utf8[Index]);
    // Past the last byte Next is 0, which is below 0x80, so the C1 test below fails there.
    const auto Next = Index + 1 < Utf8.size() ? static_cast<unsigned char>(Utf8[Index + 1]) : 0;
    // C0 controls and DEL are single bytes in UTF-8 and never occur inside a multibyte sequence,
    // so testing byte by byte cannot split a character.
    if (Byte < 0x20 || Byte == 0x7F) {
      Result += Escape(Byte);
    } else if (Byte == 0xC2 && Next >= 0x80 && Next <= 0x9F) {
      Result += Escape(Next);
      ++Index;
    } else {
      Result += static_cast<char>(Byte);
    }
  }
  return Result;
}

std::string JsonEscape(unsigned char Code) {
  return "\\u00" + HexByte(Code);
}

std::string TextEscape(unsigned char Code) {
  return "<" + HexByte(Code) + ">";
}

// Whether the loader got as far as reading the text, so that its encoding is known.
bool TextWasRead(int32_t Result) {
  // Every other code counts as read, including failures found after the text was taken in.
  return Result != ecOpenFail && Result != ecLoadFail;
}

std::string JsonMember(const char* Name, const std::string& JsonValue) {
  return JsonQuoted(Name) + ":" + JsonValue;
}

// The style keys an entry has, each as Member gives it from the key's name and value.
std::string StyleMembers(const TButtonStyle& Style, const std::string& Separator,
                         std::string (*Member)(const char*, const std::string&, TStyleKey)) {
  std::string Members;
  // Keys are visited in enum order, so the output order never changes. Empty values are skipped,
  // so an entry lists only the keys it sets.
  for (int32_t Kind = 0; Kind < skCount; ++Kind) {
    const std::string Value = StyleValue(Style, static_cast<TStyleKey>(Kind));
    if (Value.empty()) continue;
    if (!Members.empty()) Members += Separator;
    Members +=
        Member(StyleKeyPrefix(static_cast<TStyleKey>(Kind)), Value, static_cast<TStyleKey>(Kind));
  }
  return Members;
}

std::string StyleJsonMember(const char* Name, const std::string& Value, TStyleKey Kind) {
  // FontSize goes out unquoted, as a JSON number. Every other value is a quoted string.
  return JsonMember(Name, Kind == skFontSize ? Value : JsonQuoted(Value));
}

std::string EntryJson(const TButtonInfo& Entry) {
  const std::string Style = StyleMembers(Entry.Style, ",", StyleJsonMember);
  // The members always come in this order. Caption and targets are quoted and escaped like every
  // text.
  return "{" + JsonMember("ButtonType", std::to_string(Entry.ButtonType)) + "," +
         JsonMember("Top", std::to_string(Entry.Top)) + "," +
         JsonMember("Left", std::to_string(Entry.Left)) + "," +
         JsonMember("Width", std::to_string(Entry.Width)) + "," +
         JsonMember("Height", std::to_string(Entry.Height)) + "," +
         JsonMember("Caption", JsonQuoted(Entry.Caption)) + "," +
         JsonMember("Target", JsonQuoted(Entry.Target)) + "," +
         JsonMember("TargetNT", JsonQuoted(Entry.TargetNT)) +
         (Style.empty() ? "" : "," + JsonMember("Style", "{" + Style + "}")) + "}";
}

// Text between quotation marks, each control character as <XX>.
std::string Shown(const std::string& Text) {
  return "\"" + WithControlsEscaped(Text, TextEscape) + "\"";
}

std::string EntryTargets(const TButtonInfo& Entry) {
  // btRunByPlatform shows both targets, btRunProgram and btOpenDocument show one, and other types
  // show none.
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
  // snprintf cuts a longer head at 160 bytes instead of overflowing. The %-15s pads the type name
  // so that the coordinates line up.
  char Head[160];
  std::snprintf(Head, sizeof Head, "  [%zu] %-15s top %d left %d width %d height %d", Index,
                ButtonTypeName(Entry.ButtonType), Entry.Top, Entry.Left, Entry.Width, Entry.Height);
  std::string Line = Head;
  Line += "  caption " + Shown(Entry.Caption);
  if (IsClickArea(Entry)) Line += " (click area)";
  Line += EntryTargets(Entry) + "\n";
  const std::string Style = StyleMembers(
      Entry.Style, "  ", [](const char* Name, const std::string& Value, TStyleKey Kind) {
        // Text-valued keys are quoted and escaped; others, such as colours and sizes, are shown as
        // they are.
        return std::string(Name) + " " + (IsStyleText(Kind) ? Shown(Value) : Value);
      });
  return Style.empty() ? Line : Line + "      " + Style + "\n";
}

}  // namespace

std::string JsonQuoted(const std::string& Text) {
  // Marks and backslashes are ASCII in either reading, so they are escaped first.
  std::string Marked;
  for (char Character : Text) {
    if (Character == '"' || Character == '\\') Marked += '\\';
    Marked += Character;
  }
  // WithControlsEscaped then makes the text valid UTF-8 and escapes controls. The backslashes
  // added above are plain ASCII and pass through unchanged.
  return "\"" + WithControlsEscaped(Marked, JsonEscape) + "\"";
}

std::string DescriptionJson(int32_t Result, const TMainFormInfo& Info) {
  std::string Entries;
  for (const auto& Entry : Info.Menu.Entries) {
    // A comma goes before every entry but the first.
    if (!Entries.empty()) Entries += ",";
    Entries += EntryJson(Entry);
  }
  const std::string Encoding =
      TextWasRead(Result) ? JsonMember("Encoding", JsonQuoted(EncodingName(Info.Encoding))) + ","
                          : "";
  return "{" + JsonMember("Result", std::to_string(Result)) + "," +
         JsonMember("ResultName", JsonQuoted(ErrorCodeName(Result))) + "," + Encoding +
         JsonMember("Caption", JsonQuoted(Info.Menu.Caption)) + "," +
         JsonMember("BackGroundPic", JsonQuoted(Info.Menu.BackGroundPic)) + "," +
         JsonMember("Entries", "[" + Entries + "]") + "}\n";
}

std::string DescriptionText(int32_t Result, const TMainFormInfo& Info) {
  std::string Text = "Result: " + std::to_string(Result) + " (" + ErrorCodeName(Result) + ")\n";
  if (TextWasRead(Result)) Text += "Encoding: " + EncodingName(Info.Encoding) + "\n";
  Text += "Caption: " + Shown(Info.Menu.Caption) + "\n";
  Text += "BackGroundPic: " + Shown(Info.Menu.BackGroundPic) + "\n";
  Text += "Entries: " + std::to_string(Info.Menu.Entries.size()) + "\n";
  for (std::size_t Index = 0; Index < Info.Menu.Entries.size(); ++Index)
    Text += EntryLine(Index, Info.Menu.Entries[Index]);
  return Text;
}
