#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkan::host::edit {

// 128 bits from the system's random source, as 32 hexadecimal digits.
std::string newAccessToken();

// Compares in time that depends on the lengths only, so a guess learns nothing from timing.
bool sameSecret(std::string_view a, std::string_view b);

// The value of cookie name in a Cookie header, or "".
std::string cookieValue(std::string_view header, std::string_view name);

// Who may use the editor: the holder of the token, through one of the host names the server
// answers to ("127.0.0.1:PORT", "localhost:PORT").
struct AccessRules {
  std::string token;
  std::vector<std::string> hosts;
  std::string cookieName;
};

// What a request shows of itself; empty where it did not carry that part.
struct RequestCredentials {
  bool changesState = false;  // POST and the like: must carry a matching Origin
  std::string host;
  std::string origin;
  std::string cookieToken;
  std::string headerToken;
  std::string queryToken;
};

// Why the request is refused, or nothing when it may go on.
std::optional<std::string> accessRefusal(const AccessRules& rules,
                                         const RequestCredentials& request);

}  // namespace zelkan::host::edit
