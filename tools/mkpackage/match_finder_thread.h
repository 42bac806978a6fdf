#pragma once
// The LZMA encoder with its match finder on a second thread: the finder runs ahead, finding
// the matches at every position, while the encoder prices and codes the positions it has been
// given. The stream is byte for byte the one the encoder makes on its own.

#include <LzmaEnc.h>

namespace setup::builder {

// As LzmaEnc_Encode without progress. `in` is read on the finder's thread.
SRes EncodeWithMatchFinderThread(CLzmaEncHandle encoder, ISeqOutStream* out, ISeqInStream* in, ISzAlloc* alloc,
                                 ISzAlloc* allocBig);

}  // namespace setup::builder
