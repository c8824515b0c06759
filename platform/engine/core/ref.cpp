/*
 * Throws NullReferenceError out of line for the handle templates.
 */
#include "platform/engine/core/ref.h"

namespace engine {

void ThrowNullReference(const char* what) {
  throw NullReferenceError(what);
}

}  // namespace engine
