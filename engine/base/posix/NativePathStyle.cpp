/*
 * The POSIX build's path style, used by the Paths functions.
 */
#include "engine/base/Paths.h"

PathStyle NativePathStyle() {
    return PathStyle::Posix;
}
