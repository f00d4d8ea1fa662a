#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

class ClassDesc2;

// One map class a library is built with: the class's name and the function that answers its
// one descriptor (constructing it and its block descriptions on the first call).
struct ClassEntry {
  std::string_view name;
  ClassDesc2* (*descriptor)();
};

// The class names a library hands to the host, in directory order: a list fixed at build time.
using ClassList = std::span<const std::string_view>;

template <typename... Names>
constexpr auto ListOfClasses(Names... names) {
  return std::array<std::string_view, sizeof...(Names)>{names...};
}

constexpr bool ListsKnownClasses(std::span<const ClassEntry> classes, ClassList listed) {
  return std::ranges::all_of(listed, [classes](std::string_view name) {
    return std::ranges::any_of(classes, [name](const ClassEntry& c) { return c.name == name; });
  });
}

// Constructs the descriptor of every class, in the order of classes, and answers those of the
// listed ones in the order of the list. The others exist but are never handed out.
std::vector<ClassDesc2*> BuildClassDirectory(std::span<const ClassEntry> classes, ClassList listed);
