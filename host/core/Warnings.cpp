#include "host/core/Warnings.h"

#include <iostream>
#include <mutex>

namespace zelkan::host {
namespace {

std::mutex sinkMutex;
WarningSink installedSink;

}  // namespace

void warn(const std::string& message) {
  std::lock_guard lock(sinkMutex);
  if (installedSink) {
    installedSink(message);
  } else {
    std::cerr << "zelkan: warning: " << message << "\n";
  }
}

WarningSink setWarningSink(WarningSink sink) {
  std::lock_guard lock(sinkMutex);
  std::swap(installedSink, sink);
  return sink;
}

}  // namespace zelkan::host
