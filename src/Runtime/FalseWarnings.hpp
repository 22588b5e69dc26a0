#pragma once

// GCC 12 reports a few warnings of things that cannot happen. RT_GCC_FALSE_WARNING_OFF("-Wname") and
// RT_GCC_FALSE_WARNING_ON switch one off around the statement or function where it misfires, on GCC only:
// clang has not every GCC warning, and would warn of the switch itself.
#if defined(__GNUC__) && !defined(__clang__)
#define RT_PRAGMA_(text) _Pragma(#text)
#define RT_GCC_FALSE_WARNING_OFF(warning) _Pragma("GCC diagnostic push") RT_PRAGMA_(GCC diagnostic ignored warning)
#define RT_GCC_FALSE_WARNING_ON _Pragma("GCC diagnostic pop")
#else
#define RT_GCC_FALSE_WARNING_OFF(warning)
#define RT_GCC_FALSE_WARNING_ON
#endif
