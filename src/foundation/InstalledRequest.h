#pragma once

#include <functional>
#include <utility>

// A request that a screen makes of what is built on top of it (the report
// catalogue and the viewer are built on top of the screens that ask for
// reports): the launcher, which owns both, installs it. Without one, Run does
// nothing. Each Tag is a request of its own.
template <class Tag, class... Args>
class InstalledRequest {
 public:
  using Request = std::function<void(Args...)>;

  // Installs the request; returns the one it replaces.
  static Request Install(Request request) { return std::exchange(Installed(), std::move(request)); }

  static void Run(Args... args) {
    if (const Request& request = Installed()) request(args...);
  }

 private:
  static Request& Installed() {
    static Request request;
    return request;
  }
};
