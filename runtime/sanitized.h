// Whether this code is built with AddressSanitizer (gcc or clang): such a build runs its
// programs a few times slower, reports crashes itself and needs /proc at run time.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PROBLAB_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROBLAB_SANITIZED 1
#endif
#endif
#ifndef PROBLAB_SANITIZED
#define PROBLAB_SANITIZED 0
#endif
