#pragma once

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

}  // namespace zelkan::host
