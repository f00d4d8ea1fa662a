/*
 * Makes the access token and decides whether a request may go on. accessRefusal tests the host,
 * then the token in any of its three places, then, for a request that changes state, the origin;
 * the first failure is returned as the message.
 */
#include "host/edit/AccessGuard.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zelkan::host::edit {

std::string newAccessToken() {
  unsigned char bytes[16];
  size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
    // An interrupted call is tried again, and a short read goes on from filled.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      throw std::runtime_error(std::string("no random source for the access token: ") +
                               std::strerror(errno));
    }
    filled += size_t(got);
  }
  static const char kDigits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += kDigits[b >> 4];
    token += kDigits[b & 0xf];
  }
  return token;
}

bool sameSecret(std::string_view a, std::string_view b) {
  // Unequal lengths already settle the answer, yet the loop still runs over the longer text, with
  // 0 in place of the missing bytes. Differences are or-ed together, so an early one does not end
  // the loop sooner.
  unsigned char difference = a.size() == b.size() ? 0 : 1;
  const size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    difference |= static_cast<unsigned char>(x ^ y);
  }
  return difference == 0;
}

std::string cookieValue(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const size_t end = std::min(header.find(';'), header.size());
    std::string_view pair = header.substr(0, end);
    // end + 1 skips the semicolon; after the last pair it would pass the end, hence the min.
    header.remove_prefix(std::min(end + 1, header.size()));
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    const size_t equals = pair.find('=');
    // The first cookie of that name wins, and the cut is at the first equals sign: in "a=1; b=2=3"
    // the value of b is "2=3".
    if (equals != std::string_view::npos && pair.substr(0, equals) == name) {
      return std::string(pair.substr(equals + 1));
    }
  }
  return {};
}

std::optional<std::string> accessRefusal(const AccessRules& rules,
                                         const RequestCredentials& request) {
  const auto known = [&](const std::string& host) {
    return std::find(rules.hosts.begin(), rules.hosts.end(), host) != rules.hosts.end();
  };
  if (!known(request.host)) return "the Host header '" + request.host + "' is not this editor's";
  // rules.token must not be empty: a part the request did not carry is empty too, and two empty
  // texts compare equal.
  const bool tokenShown = sameSecret(request.cookieToken, rules.token) ||
                          sameSecret(request.headerToken, rules.token) ||
                          sameSecret(request.queryToken, rules.token);
  if (!tokenShown) return std::string("the request carries no valid access token");
  if (request.changesState) {
    const std::string scheme = "http://";
    // The rest after the scheme must be one of the same hosts, port included. A missing origin is
    // empty and is refused here.
    if (request.origin.rfind(scheme, 0) != 0 || !known(request.origin.substr(scheme.size()))) {
      return "a change must come from this editor's page, not from origin '" + request.origin + "'";
    }
  }
  return std::nullopt;
}

}  // namespace zelkan::host::edit
