#pragma once

#include <windows.h>

namespace test_support {

// Waits for the error box a damaged setup shows, checks its caption and text and presses OK.
// A fatal failure when no box appears or it cannot be answered: call it through
// ASSERT_NO_FATAL_FAILURE.
void AnswerCorruptedSetupBox(DWORD processId);

}  // namespace test_support
