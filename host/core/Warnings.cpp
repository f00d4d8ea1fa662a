/*
 * Escapes each message, then passes it to the installed sink or to stderr under one mutex, so
 * warnings from several threads come out one after another.
 */
#include "host/core/Warnings.h"

#include <iostream>
#include <mutex>

#include "host/core/PrintableText.h"

namespace zelkan::host {
namespace {

std::mutex sinkMutex;
WarningSink installedSink;

}  // namespace

void warn(const std::string& message) {
  const std::string shown = printableText(message);
  std::lock_guard lock(sinkMutex);
  if (installedSink) {
    // The mutex is held during this call, so a sink must not call warn or setWarningSink.
    installedSink(shown);
  } else {
    std::cerr << "zelkan: warning: " << shown << "\n";
  }
}

WarningSink setWarningSink(WarningSink sink) {
  std::lock_guard lock(sinkMutex);
  std::swap(installedSink, sink);
  return sink;
}

}  // namespace zelkan::host
