// Every test process runs headless: dummy video and audio, virtual clock.
// The drivers are chosen here, never left to the environment.
#include <gtest/gtest.h>

#include "platform/platform.h"

int main(int argc, char** argv) {
  SetHeadless(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
