#include "compress/x86_branch_filter.h"

namespace setup {
namespace {

constexpr size_t kInstructionSize = 5;
constexpr uint32_t kOperandBits = 25;  // a top byte of 00 or FF: within 16 MiB either way
constexpr uint32_t kOperandMask = (1u << kOperandBits) - 1;

bool IsBranch(uint8_t opcode) { return opcode == 0xE8 || opcode == 0xE9; }

// 00 or FF in the top byte, the only operands converted and the only ones a conversion makes.
bool IsNear(const uint8_t* operand) { return operand[3] == 0x00 || operand[3] == 0xFF; }

void Convert(uint8_t* data, size_t size, bool encode) {
  if (size < kInstructionSize) return;
  for (size_t i = 0; i <= size - kInstructionSize;) {
    if (!IsBranch(data[i])) {
      ++i;
      continue;
    }
    uint8_t* operand = data + i + 1;
    if (IsNear(operand)) {
      const uint32_t value = static_cast<uint32_t>(operand[0]) | static_cast<uint32_t>(operand[1]) << 8 |
                             static_cast<uint32_t>(operand[2]) << 16 | static_cast<uint32_t>(operand[3]) << 24;
      const uint32_t next = static_cast<uint32_t>(i + kInstructionSize);
      // Arithmetic in 25 bits, sign-extended again, so the result is near too.
      uint32_t converted = (encode ? value + next : value - next) & kOperandMask;
      if (converted & (1u << (kOperandBits - 1))) converted |= ~kOperandMask;
      for (int b = 0; b < 4; ++b) operand[b] = static_cast<uint8_t>(converted >> (8 * b));
    }
    i += kInstructionSize;
  }
}

}  // namespace

void EncodeX86Branches(uint8_t* data, size_t size) { Convert(data, size, true); }
void DecodeX86Branches(uint8_t* data, size_t size) { Convert(data, size, false); }

}  // namespace setup
