/*
 * Answers the open-file dialog and shell calls by passing them to replaceable handlers. Each call
 * turns its C strings into a request that owns its text, asks the installed handler and translates
 * the reply into the form the Windows caller expects. The handlers live in function-local statics
 * and start out empty, which counts as a cancel or a refusal.
 */
#include "sdk/FileDialog.h"

#include <cstring>
#include <utility>

namespace {

FileChooser& installedChooser() {
  static FileChooser chooser;
  return chooser;
}

ShellHandler& installedShell() {
  static ShellHandler handler;
  return handler;
}

// Building a std::string from a null pointer is undefined, so null becomes empty text here.
std::string textOrEmpty(LPCSTR text) { return text != nullptr ? text : ""; }

// Walks the packed list by stepping over each string and its terminator: "Images", "*.png" and an
// empty string give one pair. The list must end in an empty string, as that alone stops the loop.
std::vector<std::pair<std::string, std::string>> readFilters(LPCSTR filter) {
  std::vector<std::pair<std::string, std::string>> filters;
  if (filter == nullptr) return filters;
  while (*filter != '\0') {
    std::string description = filter;
    filter += description.size() + 1;
    std::string pattern = filter;
    // A description without its pattern ends the list where its terminator is.
    if (pattern.empty()) break;
    filter += pattern.size() + 1;
    filters.emplace_back(std::move(description), std::move(pattern));
  }
  return filters;
}

// The separator the directory already uses; a directory ending in one needs none.
std::string separatorAfter(const std::string& directory) {
  if (directory.empty() || directory.back() == '\\' || directory.back() == '/') return "";
  // A directory with both kinds of separator, or with neither, gets a backslash.
  const bool slashes =
      directory.find('/') != std::string::npos && directory.find('\\') == std::string::npos;
  return slashes ? "/" : "\\";
}

// The answer as the dialog writes it, with the offset of the first name.
std::pair<std::string, size_t> answerText(const FileSelection& selection) {
  std::string answer;
  size_t offset = 0;
  // For directory D:/maps, the single name a.png gives "D:/maps/a.png" and offset 8. With b.png as
  // well, the directory, a.png and b.png are separate strings, and the offset is again 8, just
  // past the directory's terminator.
  if (selection.names.size() == 1) {
    answer = selection.directory + separatorAfter(selection.directory);
    offset = answer.size();
    answer += selection.names.front();
    answer.push_back('\0');
  } else {
    answer = selection.directory;
    answer.push_back('\0');
    offset = answer.size();
    for (const std::string& name : selection.names) {
      answer += name;
      answer.push_back('\0');
    }
  }
  // The second terminator in a row is the empty name that ends the list.
  answer.push_back('\0');
  return {answer, offset};
}

}  // namespace

FileChooser InstallFileChooser(FileChooser chooser) {
  // Handing back the earlier chooser lets a caller restore it afterwards.
  return std::exchange(installedChooser(), std::move(chooser));
}

BOOL GetOpenFileNameA(OPENFILENAMEA* dialog) {
  if (dialog == nullptr || dialog->lpstrFile == nullptr || !installedChooser()) return FALSE;
  const FileDialogRequest request{dialog->hwndOwner, textOrEmpty(dialog->lpstrTitle),
                                  readFilters(dialog->lpstrFilter), dialog->Flags, dialog->FlagsEx};
  const std::optional<FileSelection> selection = installedChooser()(request);
  if (!selection || selection->names.empty()) return FALSE;
  if (selection->names.size() > 1 && (dialog->Flags & OFN_ALLOWMULTISELECT) == 0) return FALSE;
  const auto [answer, offset] = answerText(*selection);
  // The size includes both closing terminators, and the offset has to fit the 16-bit nFileOffset.
  // Both are checked before anything is written to the caller's structure.
  if (answer.size() > dialog->nMaxFile || offset > 0xFFFF) return FALSE;
  std::memcpy(dialog->lpstrFile, answer.data(), answer.size());
  dialog->nFileOffset = static_cast<WORD>(offset);
  return TRUE;
}

ShellHandler InstallShellHandler(ShellHandler handler) {
  return std::exchange(installedShell(), std::move(handler));
}

HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        int show) {
  const ShellRequest request{
      owner, textOrEmpty(verb), textOrEmpty(file), textOrEmpty(parameters), textOrEmpty(directory),
      show};
  // An empty handler is tested first because calling an empty std::function throws.
  const bool done = installedShell() && installedShell()(request);
  return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(done ? 42 : 2));
}
