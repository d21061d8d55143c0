// Another program run to its end with what it writes kept in a file, for the verbs
// that hand their work to one (xorriso, osslsigncode). Linux only: posix_RunLogged.cpp.
#pragma once

#include <string>
#include <vector>

// Runs Arguments (the program found on PATH, then its arguments, with no shell in
// between) with standard output and error into LogFile, which is made or emptied,
// for its owner only. The exit status, or -1 with errno set when it cannot be started.
int RunLogged(std::vector<std::string> Arguments, const std::string& LogFile);

// The whole of the log file Name; "" when it cannot be read.
std::string ReadLog(const std::string& Name);
