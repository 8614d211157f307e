// The checks of the two libraries. A failed check is an internal error and does not return.
#pragma once

#include "platform/runtime/msg_error.h"

// Reports the condition itself.
#define VRL_ASSERT(condition) MSG_CHECK("VRL", condition, #condition)
// Reports the given text, which is built only on failure.
#define VRL_CHECK(condition, text) MSG_CHECK("VRL", condition, text)
#define VRL_FAIL(text) MSG_INTERNAL_ERROR::report(text, "VRL", __FILE__, __LINE__)

#define VRL_BCM_ASSERT(condition) MSG_CHECK("VRL_BCM", condition, #condition)
#define VRL_BCM_CHECK(condition, text) MSG_CHECK("VRL_BCM", condition, text)
#define VRL_BCM_FAIL(text) MSG_INTERNAL_ERROR::report(text, "VRL_BCM", __FILE__, __LINE__)
