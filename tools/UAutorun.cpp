#include "UAutorun.h"

bool WriteAutorunFiles(const std::string& MediumFolder, const TAutorunOptions& Options,
                       std::string& Problem) {
  (void)MediumFolder;
  (void)Options;
  Problem = "not written yet";
  return false;
}
