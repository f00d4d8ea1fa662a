#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs work in a forked child of this process and answers the text it answered, or nothing when
// the child did not end normally. For what must not touch this process: limits on memory,
// measures of its peak size.
std::optional<std::string> answerOfChild(const std::function<std::string()>& work);

// Whether the tests run under AddressSanitizer, whose shadow memory defeats address-space
// limits and resident-size measures.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif
