#pragma once
// The integrity record's reading as runtimes that know only version 1 of the record do it,
// kept unchanged so that packages with later versions are shown to stay readable by them.

#include <optional>

#include "base/stream.h"
#include "package/integrity_record.h"

namespace setup::test {

// As such a runtime reads it: none without the footer; damage (PackageDamaged) for a body
// that fails its CRC, a version other than 1, or payload bytes in front of the body that
// fail the body's payload CRC. StreamCrc stays empty: these readers know no such value.
std::optional<IntegrityRecord> ReadVersion1IntegrityRecord(Stream& file, const PackageTrailer& trailer);

}  // namespace setup::test
