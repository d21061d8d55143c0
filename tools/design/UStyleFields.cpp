/*
 * Gives the properties panel a label and tooltip for each look field, found by style key. A typed
 * value is checked by applying it with SetStyleValue to a scratch style, so the panel accepts
 * exactly the values the setter accepts. Any value it refuses gets a message saying what a colour
 * or a font size must be.
 */
#include "UStyleFields.h"

namespace {

// StyleFieldOf indexes this array directly by Kind, so its rows must follow TStyleKey's order and
// Kind must stay below skCount.
const TStyleField StyleFields[skCount] = {
    {"Hint", "Shown while the mouse rests on the control, instead of its path; empty: the path"},
    {"Button picture",
     "Draws the push button as this picture, as a path from the medium's root "
     "(\\buttons\\install.png); empty: a plain button"},
    {"Hover", "The button's picture under the mouse; empty: the button picture"},
    {"Pressed",
     "The button's picture while it is held down; empty: the hover picture, else the button "
     "picture"},
    {"Text colour",
     "The caption's colour: # and six hexadecimal digits (#1F3A93); empty: the "
     "window's"},
    {"Font size", "The caption's height in pixels, 6 to 72; empty: the window's font"},
};

}  // namespace

const TStyleField& StyleFieldOf(TStyleKey Kind) {
  return StyleFields[Kind];
}

// The description's own reading decides, so that the panel refuses exactly what the
// launcher would leave at its default.
std::string StyleValueProblem(TStyleKey Kind, const std::string& Value) {
  TButtonStyle Scratch;
  if (SetStyleValue(Scratch, Kind, Value)) return "";
  // Any refused key other than skTextColor gets the font-size message.
  return Kind == skTextColor
             ? "'" + Value + "' is not a colour: # and six hexadecimal digits"
             : "'" + Value + "' is not a font size from " + std::to_string(MinFontSize) + " to " +
                   std::to_string(MaxFontSize);
}
