// The main of every test program: GoogleTest's, plus the watch that fails a
// test on an engine problem it did not expect.

#include <gtest/gtest.h>

#include "tests/support/ProblemWatch.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test_support::InstallProblemWatch();
  return RUN_ALL_TESTS();
}
