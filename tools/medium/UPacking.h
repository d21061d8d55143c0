// What makes a file unfit to be packed into, or read as, a stored description, and a
// stored description's file read the way the tool reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Why Contents cannot be packed into a description the launcher accepts, or "".
std::string ReadableProblem(const std::vector<uint8_t>& Contents);

// Why Contents is not a stored description, or "": the launcher's own test.
std::string StoredProblem(const std::vector<uint8_t>& Contents);

class TMainFormInfo;

// Loads the stored description FileName into Info as the launcher loads it, in memory
// (no scratch file), in the language of its name: ecOk or the loader's result code.
int32_t LoadStoredFile(const std::string& FileName, TMainFormInfo& Info);
