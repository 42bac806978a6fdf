#pragma once
/* What the LZMA SDK's encoder header does not offer: encoding through a match finder that the
   caller provides in place of the encoder's own. */

#include <LzFind.h>
#include <LzmaEnc.h>

#ifdef __cplusplus
extern "C" {
#endif

/* As LzmaEnc_Encode without progress, except that once the encoder has made its match finder
   (created, reading from `in`, not yet initialised) it moves it into *handedOver, whose owner
   frees it with MatchFinder_Free, and then asks `finder` on `object` for every match. The
   caller constructs *handedOver (MatchFinder_Construct) beforehand, so that it can be freed
   whether or not the handover happened. */
SRes LzmaEnc_EncodeWithMatchFinder(CLzmaEncHandle encoder, ISeqOutStream *out, ISeqInStream *in, ISzAlloc *alloc,
                                   ISzAlloc *allocBig, const IMatchFinder *finder, void *object,
                                   CMatchFinder *handedOver);

#ifdef __cplusplus
}
#endif
