#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/WinTypes.h"

// The open-file dialog and the shell's verbs, answered by whoever the host installs: the
// standalone host a real chooser, a test a scripted one. With nothing installed the dialog
// answers cancel and the shell refuses.

struct OPENFILENAMEA {
  DWORD lStructSize = 0;
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  // Pairs of zero-terminated description and pattern, ended by an empty string.
  LPCSTR lpstrFilter = nullptr;
  // The answer: with multiple selection of several files the directory, then each name, each
  // zero-terminated, ended by an empty name; otherwise the full path, ended by an empty name.
  LPSTR lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  // Where the first file name starts in lpstrFile.
  WORD nFileOffset = 0;
  DWORD FlagsEx = 0;
};

inline constexpr DWORD OFN_READONLY = 0x0001;
inline constexpr DWORD OFN_HIDEREADONLY = 0x0002;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x0004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x0008;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x0010;
inline constexpr DWORD OFN_EXPLORER = 0x0020;
inline constexpr DWORD OFN_EX_NOPLACESBAR = 0x0001;

// What the chooser is asked: the dialog's title, its filters and its flags.
struct FileDialogRequest {
  HWND owner = nullptr;
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;
  DWORD flags = 0;
  DWORD flagsEx = 0;
};

// What the user chose: one directory and the names chosen in it.
struct FileSelection {
  std::string directory;
  std::vector<std::string> names;
};

// Answers a request with the selection, or nothing when the user cancels.
using FileChooser = std::function<std::optional<FileSelection>(const FileDialogRequest&)>;

// Installs the chooser and answers the one it replaces.
FileChooser InstallFileChooser(FileChooser chooser);

// Shows the dialog. FALSE when the user cancels, when the selection is empty, when several
// names come without OFN_ALLOWMULTISELECT, or when the answer does not fit nMaxFile
// characters (then lpstrFile is left as it was).
BOOL GetOpenFileNameA(OPENFILENAMEA* dialog);

// A shell verb ("open") on a file or address, as the host's shell is asked.
struct ShellRequest {
  HWND owner = nullptr;
  std::string verb;
  std::string file;
  std::string parameters;
  std::string directory;
  int show = 0;
};

// Carries out the request; false when it could not.
using ShellHandler = std::function<bool(const ShellRequest&)>;

ShellHandler InstallShellHandler(ShellHandler handler);

// Answers a value above 32 when the request was carried out, and 2 otherwise.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        int show);
