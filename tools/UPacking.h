// What makes a file unfit to be packed into, or read as, a stored description.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Why Contents cannot be packed into a description the launcher accepts, or "".
std::string ReadableProblem(const std::vector<uint8_t>& Contents);

// Why Contents is not a stored description, or "": the launcher's own test.
std::string StoredProblem(const std::vector<uint8_t>& Contents);
