// A value or an error message: how the platform reports bad input.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace yashiki {

// Holds either a result or a message. Test ok() first: reading the side that is not held throws
// std::bad_variant_access.
struct Error {
    std::string message;
};

template <class T>
class Expected {
  public:
    // Both constructors are implicit, so a function can return a plain value or an Error directly.
    Expected(T value) : state_(std::move(value)) {}
    Expected(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    T* operator->() { return &value(); }
    const std::string& error() const { return std::get<1>(state_).message; }

  private:
    std::variant<T, Error> state_;
};

}  // namespace yashiki
