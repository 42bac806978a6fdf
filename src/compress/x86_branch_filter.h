#pragma once
// A reversible rewrite of x86 code that makes it compress better: the 32-bit operand of every
// near call (E8) and jump (E9) whose target lies within 16 MiB becomes an offset from the
// start of the buffer instead of from the instruction, so calls to one function look alike
// wherever they are. Operands that reach further, and the four bytes after any E8/E9 byte,
// are left as they are, so the decoder makes exactly the encoder's decisions.

#include <cstddef>
#include <cstdint>

namespace setup {

void EncodeX86Branches(uint8_t* data, size_t size);
void DecodeX86Branches(uint8_t* data, size_t size);

}  // namespace setup
