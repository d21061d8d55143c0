// How menutool's verbs tell their outcome: the exit statuses, and the line on standard
// error that says why a verb failed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitWrongCommandLine = 2;

// Writes "menutool: VERB: MESSAGE" to standard error and returns ExitFailed.
int Failed(const std::string& Verb, const std::string& Message);

// Text in single quotes, so that blanks at either end show: 'install.ini'.
std::string Quoted(const std::string& Text);

// Names in a sentence: "a, b, c".
std::string CommaList(const std::vector<std::string>& Names);

// A result code as its name and number: "ecOpenFail (-95)".
std::string CodeText(int32_t Code);
