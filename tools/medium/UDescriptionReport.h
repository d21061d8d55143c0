// What an author sees of a loaded description: a text for a person and a JSON object
// for programs. Both show everything the loader kept, also after a failure.
#pragma once

#include <cstdint>
#include <string>

#include "UDescriptionRules.h"  // ButtonTypeName
#include "UMainFormInfo.h"

// Text as a JSON string literal in UTF-8, the characters as the launcher shows them:
// Text itself when it is UTF-8 (the loader's texts are), else with U+FFFD for each byte
// of no well-formed sequence.
// Control characters become \u00XX.
std::string JsonQuoted(const std::string& Text);

// One JSON object, on one line, with the keys Result, ResultName, Encoding (as
// EncodingName gives it; only once the text was read), Caption, BackGroundPic and
// Entries; an entry with style keys has Style, which holds them, by name without the number
// ("Hint", "TextColor" as "#RRGGBB", "FontSize" as a number).
std::string DescriptionJson(int32_t Result, const TMainFormInfo& Info);

// Lines for a person: the result, the encoding the text was read in, the caption, the
// picture and one line per entry, followed by a line of its style keys where it has any. Texts are
// quoted, so blanks at their ends show, and shown as JsonQuoted reads them; control characters show
// as <XX>.
std::string DescriptionText(int32_t Result, const TMainFormInfo& Info);
