// Window tests run against a private Xvfb that this program starts, so that nothing
// depends on a display being there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

#include "Application.h"
#include "Xvfb.h"

int main(int Count, char** Arguments) {
  ::testing::InitGoogleTest(&Count, Arguments);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  int Result = 1;
  {
    TXvfb Server(TestScreenWidth, TestScreenHeight);
    setenv("DISPLAY", Server.Display().c_str(), 1);
    if (!Application().Initialize()) return 1;
    Application().Title = "Install";
    Result = RUN_ALL_TESTS();
  }
  // FLTK's clean-up at exit would talk to the display that is gone now.
  std::fflush(nullptr);
  _exit(Result);
}
