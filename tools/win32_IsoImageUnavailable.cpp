// Images where this build of menutool cannot write them yet.
#include "UIsoImage.h"

bool WriteIsoImage(const std::string&, const std::string&, const std::string&,
                   std::string& Problem) {
  Problem = "this build of menutool cannot write ISO images yet; leave out --iso";
  return false;
}
