// The designer's own small dialogs on Windows: messages, questions and the choosers of
// folders and files, with their texts in UTF-8.
#pragma once

#include <string>

#include "win32_Windows.h"

// A message with a warning sign, under Title.
void Alert(HWND Owner, const std::string& Title, const std::string& Text);

// A question answered yes or no; true for yes.
bool AskYesNo(HWND Owner, const std::string& Title, const std::string& Text);

enum TSaveAnswer { saSave, saDiscard, saCancel };
// Whether to save changes before they would be lost.
TSaveAnswer AskToSave(HWND Owner, const std::string& Text);

// A line the author types in answer to Prompt, under Title; false when cancelled.
bool AskLine(HWND Owner, const std::string& Title, const std::string& Prompt, std::string& Line);

// A folder the author picks, starting at Start; "" when cancelled.
std::string ChooseFolder(HWND Owner, const std::string& Title, const std::string& Start);

// A file the author picks in Folder, of the types Filter names (a list of pairs of a
// name and patterns, each ended by a zero); "" when cancelled.
std::string ChooseFile(HWND Owner, const std::wstring& Filter, const std::string& Folder);
