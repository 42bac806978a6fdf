#include "ui/progress_display.h"

#include "ui/toolkit/application.h"

namespace setup::ui {

namespace {

constexpr auto kWindowUpdateInterval = std::chrono::milliseconds(50);
constexpr auto kMessageInterval = std::chrono::milliseconds(10);

}  // namespace

ProgressDisplay::ProgressDisplay(Label& status, ProgressBar& bar)
    : status_(status), bar_(bar), windowPace_(kWindowUpdateInterval), messagePace_(kMessageInterval) {}

void ProgressDisplay::SetStatus(const std::string& text) {
  pendingStatus_ = text;
  FlushIfDue();
}

void ProgressDisplay::SetProgressRange(int32_t maximum) {
  Flush();  // held-back steps count against the range they were made in
  bar_.SetRange(0, maximum);
  bar_.SetPosition(0);
  maximum_ = maximum;
}

int32_t ProgressDisplay::ProgressMaximum() const {
  if (!maximum_) maximum_ = bar_.Maximum();
  return *maximum_;
}

void ProgressDisplay::StepProgress() {
  ++pendingSteps_;
  FlushIfDue();
}

void ProgressDisplay::ProgressToMaximum() {
  Flush();
  bar_.SetPosition(ProgressMaximum());
}

void ProgressDisplay::ProcessMessages() {
  FlushIfDue();
  if (messagePace_.Due()) Application::ProcessMessages();
}

void ProgressDisplay::FlushIfDue() {
  if ((pendingStatus_ || pendingSteps_ > 0) && windowPace_.Due()) Flush();
}

// The bar clamps at its maximum, so the held-back steps as one move end where single steps
// would have.
void ProgressDisplay::Flush() {
  if (pendingStatus_) status_.SetText(*pendingStatus_);
  if (pendingSteps_ > 0) bar_.Move(pendingSteps_);
  pendingStatus_.reset();
  pendingSteps_ = 0;
}

}  // namespace setup::ui
