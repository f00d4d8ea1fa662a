#pragma once

#include <optional>
#include <string>
#include <vector>

class ParamBlockDesc2;
struct ParamDef;

namespace zelkan::host {

// True for whole-number parameters shown as a list: combo box, list box or radio buttons.
bool isListChoice(const ParamDef& def);

// The entry texts a class's rollouts show for a list-choice parameter of block, in index
// order. They are read the way a user sees them: a map of the class is opened in a headless
// material editor, whose dialog procedures fill their lists, and the texts are taken off the
// controls (a radio button's caption for each button). Empty when the class shows no such
// rollout, or shows an entry without text. Found once per class, on the main thread.
const std::vector<std::string>& listEntryTexts(const ParamBlockDesc2& block, const ParamDef& def);

// "Custom" of "Custom (See the text field below)": an entry's text before the explanation in
// brackets that ends it; empty for an entry without one.
std::string shortEntryText(const std::string& entry);

// Which of entries text names: the entry of that whole text, else the one entry of that short
// text. When several entries share the short text, index is empty and candidates holds them.
struct EntryMatch {
  std::optional<size_t> index;
  std::vector<size_t> candidates;
};
EntryMatch matchEntry(const std::vector<std::string>& entries, const std::string& text);

}  // namespace zelkan::host
