/*
 * The Windows build's path style, used by the Paths functions.
 */
#include "engine/base/Paths.h"

PathStyle NativePathStyle() {
    return PathStyle::Windows;
}
