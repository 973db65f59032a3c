// CallResultCode: the result code of a platform answer, I/O failures included.
//
// An answer delivered with the I/O-failure flag carries an all-zero record, whose code 0 ("None")
// would read as no error at all; such answers count as k_EResultIOFailure.
#pragma once

#include "steam/steamclientpublic.h"

inline int CallResultCode(EResult recorded, bool ioFailure) {
    return ioFailure ? k_EResultIOFailure : recorded;
}
