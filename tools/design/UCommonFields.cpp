/*
 * Gathers the selected entries that lie inside the document, then uses Shared to find, for each
 * field, whether all of them agree. Each value is paired with the rule that decides whether the
 * field can be edited. ParseFieldNumber checks text typed into the number fields.
 */
#include "UCommonFields.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "UDescriptionRules.h"
#include "UMainFormInfo.h"

namespace {

// The value Of gives every selected entry, or none where they differ.
template <typename TOf>
auto Shared(const std::vector<const TButtonInfo*>& Entries, TOf Of)
    -> std::optional<decltype(Of(*Entries.front()))> {
  // The first entry is compared with itself too; Entries is never empty here, because CommonFields
  // returns before calling Shared with none.
  const auto First = Of(*Entries.front());
  for (const TButtonInfo* Entry : Entries)
    if (Of(*Entry) != First) return std::nullopt;
  return First;
}

template <typename TValue>
TCommonField<TValue> Field(std::optional<TValue> Value, bool Editable) {
  return {std::move(Value), Editable};
}

}  // namespace

TCommonFields CommonFields(const TDesignDocument& Document, const TSelection& Selection) {
  std::vector<const TButtonInfo*> Entries;
  for (std::size_t Index : Selection.Items())
    if (Index < Document.Entries.size()) Entries.push_back(&Document.Entries[Index]);
  TCommonFields Fields;
  if (Entries.empty()) return Fields;
  const bool One = Entries.size() == 1;
  const auto Kind = Shared(Entries, [](const TButtonInfo& E) { return E.ButtonType; });
  const auto Left = Shared(Entries, [](const TButtonInfo& E) { return E.Left; });
  const auto Top = Shared(Entries, [](const TButtonInfo& E) { return E.Top; });
  // Area is none when the selection mixes click areas and push buttons; AnyArea is true if even
  // one click area is selected.
  const auto Area = Shared(Entries, [](const TButtonInfo& E) { return IsClickArea(E); });
  const bool AnyArea = std::any_of(Entries.begin(), Entries.end(),
                                   [](const TButtonInfo* E) { return IsClickArea(*E); });
  Fields.Kind = Field(Kind, true);
  Fields.Left = Field(Left, Left.has_value());
  Fields.Top = Field(Top, Top.has_value());
  Fields.Width = Field(Shared(Entries, [](const TButtonInfo& E) { return E.Width; }), true);
  Fields.Height = Field(Shared(Entries, [](const TButtonInfo& E) { return E.Height; }), true);
  // A click area's caption is its mark, not a text: it shows none.
  Fields.Caption = Field(AnyArea ? std::optional<std::string>("")
                                 : Shared(Entries, [](const TButtonInfo& E) { return E.Caption; }),
                         !AnyArea);
  Fields.ClickArea = Field(Area, One);
  Fields.Target =
      Field(Shared(Entries, [](const TButtonInfo& E) { return E.Target; }), One && Kind != btExit);
  Fields.TargetNT = Field(Shared(Entries, [](const TButtonInfo& E) { return E.TargetNT; }),
                          One && Kind == btRunByPlatform);
  for (int32_t Key = 0; Key < skCount; ++Key) {
    const auto Kind = static_cast<TStyleKey>(Key);
    // Hint stays editable in every case; every other style key becomes read-only as soon as a
    // click area is selected.
    Fields.Style[Key] =
        Field(Shared(Entries, [Kind](const TButtonInfo& E) { return StyleValue(E.Style, Kind); }),
              Kind == skHint || !AnyArea);
  }
  return Fields;
}

bool ParseFieldNumber(const std::string& Text, int32_t& Value) {
  char* End = nullptr;
  errno = 0;
  // errno is cleared first because strtoll sets it only on failure. End still at the start means
  // no digits were read, and a non-zero *End means characters follow the number. So "12x" and ""
  // fail, while " 12" passes, since strtoll skips leading whitespace.
  const long long Number = std::strtoll(Text.c_str(), &End, 10);
  if (End == Text.c_str() || *End || errno || Number < INT32_MIN || Number > INT32_MAX)
    return false;
  Value = static_cast<int32_t>(Number);
  return true;
}
