#pragma once

#include <string>
#include <vector>

class ClassDesc2;
class Texmap;

namespace zelkan::host {

// The texture-map classes registered with the core interface's class factory: the host's own,
// those linked in and those of loaded plug-in libraries.
std::vector<ClassDesc2*> mapClasses();

// Their class names, for messages.
std::vector<std::string> mapClassNames();

// The map class whose class name or internal name is name, or else the one class whose name is
// name ignoring case; nullptr when there is none, or several that differ only in case.
ClassDesc2* findMapClass(const std::string& name);

// Why findMapClass found no class by name: the classes it could mean, or the nearest names.
std::string unknownMapClassRule(const std::string& name);

// The name a class goes by: its class name, else its internal name (a class name comes from
// its library's string table, which may be missing).
std::string classNameOf(ClassDesc2& cd);

// The descriptor of map's class, or nullptr when it is not registered.
ClassDesc2* classOf(Texmap& map);

}  // namespace zelkan::host
