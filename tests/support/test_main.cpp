// Every test process runs headless: dummy video and audio, virtual clock.
// The drivers are chosen here, never left to the environment.
//
// However the tests are run (one per process, filtered, shuffled or all in
// one process), each starts from the state a fresh process has.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/fresh_process.h"

namespace {

struct FreshProcessBeforeEachTest : ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetToFreshProcess(); }
};

}  // namespace

int main(int argc, char** argv) {
  SetHeadless(true);
  // A death test's child is this program started again, running that test
  // alone: a child forked from a process that earlier tests left with other
  // threads (the mixer's) and their locks could hang or see their state.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::testing::InitGoogleTest(&argc, argv);
  RecordFreshProcess();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessBeforeEachTest);
  return RUN_ALL_TESTS();
}
