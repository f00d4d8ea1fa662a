#pragma once

#include <functional>
#include <string>

#include "host/scene/JsonInput.h"

namespace zelkan::host {

// Values in a scene nest at most this deep; deeper ones are refused while the text is read,
// before anything recurses into them.
inline constexpr int kMaxSceneNesting = 1000;

// What to make of text that is not JSON: syntaxError is the parser's reason, as "invalid JSON:
// parse error at line 3, column 21: ...".
using NotJson = std::function<Json(const std::string& syntaxError)>;

// Parses text as the JSON value at path ("$" for a whole document), which sits depth levels
// down its document. Refused through in: values nesting deeper than
// kMaxSceneNesting in the whole document, a key given twice in one object (the parser would let
// the last one win unseen; named by its path) and numbers beyond a double (placed by the path
// the parser had reached). Text that is no JSON at all is handed
// to notJson.
Json parseSceneJson(const std::string& text, const std::string& path, int depth,
                    const JsonInput& in, const NotJson& notJson);

}  // namespace zelkan::host
