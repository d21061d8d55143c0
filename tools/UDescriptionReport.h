// What an author sees of a loaded description: a text for a person and a JSON object
// for programs. Both show everything the loader kept, also after a failure.
#pragma once

#include <cstdint>
#include <string>

#include "UDescriptionRules.h"  // ButtonTypeName
#include "UMainFormInfo.h"

// Text as a JSON string literal. Texts are 8-bit, so every byte above 127 becomes
// \u00XX with the byte's value, as do control characters: nothing is lost and the
// output is plain ASCII.
std::string JsonQuoted(const std::string& Text);

// One JSON object, on one line, with the keys Result, ResultName, Caption,
// BackGroundPic and Entries.
std::string DescriptionJson(int32_t Result, const TMainFormInfo& Info);

// Lines for a person: the result, caption, picture and one line per entry. Texts are
// quoted, so blanks at their ends show; bytes outside printable ASCII show as <XX>.
std::string DescriptionText(int32_t Result, const TMainFormInfo& Info);
