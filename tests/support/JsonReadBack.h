// JSON that a program wrote, read back by an independent reader: Python's json module.
#pragma once

#include <optional>
#include <string>

// Writes Json to a file and runs Script (Python, its lines joined by newlines) on it:
// the script finds the file's path in sys.argv[1] and prints what the test compares.
// Gives what it printed; nothing when python3 fails, as on JSON it cannot read.
std::optional<std::string> ReadBackByPython(const std::string& Json, const std::string& Script);
