/*
 * Answers the damaged setup's error box: a missing box stops at once, while a wrong caption or
 * text still lets OK be pressed.
 */
#include "corrupted_setup_box.h"

#include <gtest/gtest.h>

#include "package/corrupted_setup.h"
#include "process_helpers.h"

namespace test_support {

void AnswerCorruptedSetupBox(DWORD processId) {
  const HWND box = WaitForMessageBox(processId);
  ASSERT_NE(box, nullptr) << "no message box appeared";
  EXPECT_EQ(WindowText(box), "Error");
  EXPECT_EQ(MessageBoxText(box), setup::kCorruptedSetupText);
  ASSERT_TRUE(PressOk(box));
}

}  // namespace test_support
