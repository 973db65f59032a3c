// ContentCopyOutcome.h: how a copy of content ended.
#pragma once

namespace steamlocal {

enum class CopyOutcome { Copied, SourceMissing, SourceWrongKind, Failed, DiskFull, Cancelled };

}
