#pragma once

#include <functional>
#include <utility>

namespace forms {

// One event of a control or form, with at most one handler, as the screens
// name them: control, underscore, event. A screen assigns its handler once,
// usually in its constructor:
//
//   txtPay_Period.KeyPress = [this](int& KeyAscii) { txtPay_Period_KeyPress(KeyAscii); };
//
// Arguments passed by reference (KeyAscii, Cancel) come back to the control,
// which acts on what the handler left in them.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class Handler>
  Event& operator=(Handler&& handler) {
    handler_ = std::forward<Handler>(handler);
    return *this;
  }

  // Raises the event; without a handler nothing happens.
  void operator()(Args... args) const {
    if (handler_) handler_(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }

 private:
  std::function<void(Args...)> handler_;
};

}  // namespace forms
