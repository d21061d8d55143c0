// Window tests of the Win32 backend run in-process; under Wine with its null
// graphics driver they need no display.
#include <gtest/gtest.h>

#include "Application.h"

int main(int Count, char** Arguments) {
  ::testing::InitGoogleTest(&Count, Arguments);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!Application().Initialize()) return 1;
  Application().Title = "Install";
  return RUN_ALL_TESTS();
}
