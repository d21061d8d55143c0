// What the properties panel calls each of an entry's look fields, what their tooltips
// say, and what it answers to a value the launcher would ignore: the same words in
// every view of the designer.
#pragma once

#include <string>

#include "UButtonStyle.h"

struct TStyleField {
  const char* Label;
  const char* Tooltip;
};

const TStyleField& StyleFieldOf(TStyleKey Kind);

// Why Value cannot be Kind's (a colour or font size that does not read); "" where it can.
std::string StyleValueProblem(TStyleKey Kind, const std::string& Value);
