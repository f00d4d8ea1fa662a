/*
 * Writes the reference text of map classes from their own descriptors, so it follows whatever the
 * linked and loaded classes declare. With no class name run prints one row per class; with one it
 * finds the class and prints what describeClass returns. That function walks the parameter blocks
 * and builds each parameter's line from the small text helpers, which take a ParamDef and keep no
 * state.
 */
#include "host/cli/DescribeCommand.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "host/core/InputError.h"
#include "host/plugins/PluginLibrary.h"
#include "host/scene/ListEntries.h"
#include "host/scene/MapClasses.h"
#include "host/scene/NearestNames.h"
#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2Desc.h"

namespace zelkan::host {
namespace {

// The switch has no default, so compilers that check enum switches can point out a new ParamType;
// a value outside the cases gives \"?\". Wording such as \"not in scenes\" is part of the user's
// reference.
std::string typeName(const ParamDef& def) {
  switch (def.type) {
    case ParamType::Float:
      return "float";
    case ParamType::Int: {
      // An int may stand for a choice, and only its control tells: a combo or list box picks an
      // entry, and radio buttons offer as many choices as there are controls.
      const ControlKind kind = def.ui.kind;
      if (kind == ControlKind::ComboBox || kind == ControlKind::ListBox) return "int (list entry)";
      if (kind == ControlKind::RadioButtons) {
        return "int (one of " + std::to_string(def.ui.controls.size()) + " buttons)";
      }
      return "int";
    }
    case ParamType::Bool:
      return "bool";
    case ParamType::Color:
      return "color [r, g, b]";
    case ParamType::ColorAlpha:
      return "color [r, g, b, a]";
    case ParamType::Point3:
      return "point [x, y, z]";
    case ParamType::Map:
      return "map";
    case ParamType::RefTarget:
      return "reference (not in scenes)";
    case ParamType::String:
      return "string";
    case ParamType::Node:
      return "node (not in scenes)";
    case ParamType::MapList:
      return "list of maps";
    case ParamType::ColorAlphaList:
      return "list of colors [r, g, b, a]";
    case ParamType::FloatList:
      return "list of floats";
  }
  return "?";
}

std::string triple(float a, float b, float c) {
  std::ostringstream text;
  text << "[" << a << ", " << b << ", " << c << "]";
  return text.str();
}

// Gives the default as text, with floats in the stream's usual six significant digits. Float and
// color lists show a single value rather than a list. Types without a case, such as maps, lists of
// maps and nodes, read \"none\".
std::string defaultText(const ParamDef& def) {
  std::ostringstream text;
  switch (def.type) {
    case ParamType::Float:
    case ParamType::FloatList:
      text << def.def.AsFloat();
      break;
    case ParamType::Int:
      text << def.def.AsInt();
      break;
    case ParamType::Bool:
      text << (def.def.AsInt() != 0 ? "true" : "false");
      break;
    case ParamType::Color: {
      const Color c = def.def.AsColor();
      text << triple(c.r, c.g, c.b);
      break;
    }
    case ParamType::ColorAlpha:
    case ParamType::ColorAlphaList: {
      const AColor c = def.def.AsAColor();
      text << "[" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << "]";
      break;
    }
    case ParamType::Point3: {
      const Point3 p = def.def.AsPoint3();
      text << triple(p.x, p.y, p.z);
      break;
    }
    case ParamType::String:
      text << '"' << def.def.AsString() << '"';
      break;
    default:
      text << "none";
  }
  return text.str();
}

// Joins the notes on a parameter with commas and returns an empty string when there are none. A
// hidden list of four entries that takes keys gives \"takes keys per entry, hidden, 4 entries\".
std::string flagsText(const ParamDef& def) {
  std::string flags;
  auto add = [&](uint32_t flag, const char* name) {
    if (def.HasFlag(flag)) flags += std::string(flags.empty() ? "" : ", ") + name;
  };
  // This note is assigned, not appended, so it has to stay ahead of the others or it would wipe
  // them out.
  if (def.HasFlag(PARAM_ANIMATABLE)) {
    const char* keys = KeysAlwaysStep(def) ? "takes step keys" : "takes keys";
    flags = IsListType(def.type) ? std::string(keys) + " per entry" : keys;
  }
  add(PARAM_TRANSIENT, "transient");
  add(PARAM_VARIABLE_SIZE, "variable size");
  add(PARAM_HIDDEN, "hidden");
  // A count is given only for a list of fixed size; one of variable size already has its own note.
  if (IsListType(def.type) && !def.HasFlag(PARAM_VARIABLE_SIZE)) {
    flags += std::string(flags.empty() ? "" : ", ") + std::to_string(def.listSize) + " entries";
  }
  return flags;
}

// Where a class comes from: the plug-in library that brought it, or the host itself.
std::string libraryText(ClassDesc2& cd) {
  const std::filesystem::path library = pluginLibraryOf(&cd);
  return library.empty() ? "built into zelkan" : library.string();
}

// Uses a stream of its own because std::hex stays in force, and would otherwise turn the ids and
// numbers printed later into hexadecimal.
std::string hex(uint32_t v) {
  std::ostringstream text;
  text << "0x" << std::hex << v;
  return text.str();
}

}  // namespace

std::string describeClass(ClassDesc2& cd) {
  std::ostringstream text;
  // May be null, and streaming a null C string is undefined, so it is tested before use here and
  // in run.
  const char* internal = cd.InternalName();
  text << classNameOf(cd);
  if (internal != nullptr) text << " (internal name " << internal << ")";
  text << "\n  class id (" << hex(cd.ClassID().PartA()) << ", " << hex(cd.ClassID().PartB())
       << "), category " << cd.Category() << "\n"
       << "  library: " << libraryText(cd) << "\n"
       << "  a parameter that takes keys is given {\"keys\": [[frame, value], [frame, value, "
          "\"linear\" | \"smooth\" | \"step\"], ...]}\n"
       << "  in place of a value; one that takes step keys holds each key's value until the "
          "next\n";
  for (int b = 0; b < cd.NumParamBlockDescs(); ++b) {
    const ParamBlockDesc2& desc = *cd.GetParamBlockDesc(b);
    text << "\nblock " << desc.InternalName() << " (id " << desc.ID() << ")\n";
    for (int p = 0; p < desc.Count(); ++p) {
      const ParamDef& def = desc.ParamAt(p);
      // std::left stays in force, but setw holds for the next item only, so each padded column
      // sets its width again. A width is a minimum: a name of more than 18 characters is printed
      // whole and pushes the rest of the line to the right.
      text << "  " << std::left << std::setw(18) << def.name << " id " << std::setw(4) << def.id
           << std::setw(30) << typeName(def) << " default " << defaultText(def);
      if (def.range.present) text << ", range " << def.range.low << " to " << def.range.high;
      const std::string flags = flagsText(def);
      if (!flags.empty()) text << " (" << flags << ")";
      // The display text is added only where it tells the reader more than the parameter's name
      // does.
      const std::string shown = desc.Text(def.display);
      if (!shown.empty() && shown != def.name) text << ", shown as \"" << shown << "\"";
      text << "\n";
      // The entries go on a line of their own, numbered from 0, as in \"entries: 0 Regular, 1
      // Fractal\". The line break is written only if there were entries, since the parameter's
      // line has already ended.
      if (isListChoice(def)) {
        const std::vector<std::string>& entries = listEntryTexts(desc, def);
        for (size_t i = 0; i < entries.size(); ++i) {
          text << (i == 0 ? "      entries: " : ", ") << i << " " << entries[i];
        }
        if (!entries.empty()) text << "\n";
      }
    }
  }
  return text.str();
}

void DescribeCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("describe", "List the map classes, or every parameter of one.");
  sub->add_option("class", className, "Class name or internal name");
}

void DescribeCommand::run(const CommandContext& context) const {
  // The class argument is not required, so an empty name asks for the list.
  if (className.empty()) {
    for (ClassDesc2* cd : mapClasses()) {
      const char* internal = cd->InternalName();
      context.out << std::left << std::setw(24) << classNameOf(*cd) << " " << std::setw(24)
                  << (internal != nullptr ? internal : "") << " " << std::setw(16) << cd->Category()
                  << " " << libraryText(*cd) << "\n";
    }
    return;
  }
  ClassDesc2* cd = findMapClass(className);
  // An unknown name is bad input rather than bad usage: the InputError makes the program exit with
  // 1, not 2.
  if (cd == nullptr) {
    throw InputError("", "describe", unknownMapClassRule(className));
  }
  context.out << describeClass(*cd);
}

}  // namespace zelkan::host
