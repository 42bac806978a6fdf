/* The LZMA SDK's encoder, compiled here rather than from its own file so that the builder can
   hand it a match finder of its own (see lzma_encoder_handover.h). */
#include <LzmaEnc.c>

#include "lzma_encoder_handover.h"

SRes LzmaEnc_EncodeWithMatchFinder(CLzmaEncHandle encoder, ISeqOutStream *out, ISeqInStream *in, ISzAlloc *alloc,
                                   ISzAlloc *allocBig, const IMatchFinder *finder, void *object,
                                   CMatchFinder *handedOver) {
  CLzmaEnc *p = (CLzmaEnc *)encoder;
  RINOK(LzmaEnc_Prepare(encoder, out, in, alloc, allocBig));
  *handedOver = p->matchFinderBase;
  /* The new owner frees the window and the hash tables; the encoder's checks see no read error. */
  p->matchFinderBase.bufferBase = 0;
  p->matchFinderBase.hash = 0;
  p->matchFinderBase.result = SZ_OK;
  p->matchFinder = *finder;
  p->matchFinderObj = object;
  return LzmaEnc_Encode2(p, 0);
}
