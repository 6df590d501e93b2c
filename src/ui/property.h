// A control's property: it reads as its value, and assigning a different value counts a change
// of its control, so that whoever shows the control brings up to date only what changed.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ui {

// How many times a control's shown state has changed. Only ever grows.
using ChangeCount = std::uint64_t;

template <class T>
class Property {
  public:
    // A property of no control, as a copy is: changing it counts nothing.
    explicit Property(T value = T()) : value_(std::move(value)) {}
    Property(ChangeCount& changes, T value = T()) : changes_(&changes), value_(std::move(value)) {}
    Property(const Property& other) : value_(other.value_) {}
    Property& operator=(const Property& other) { return *this = other.value_; }

    Property& operator=(const T& value) {
        if (value == value_) return *this;
        value_ = value;
        if (changes_) ++*changes_;
        return *this;
    }
    // What converts to T only explicitly, as a string_view to a string.
    template <class U>
    requires std::constructible_from<T, const U&> &&(!std::convertible_to<const U&, T>)Property&
    operator=(const U& value) {
        return *this = T(value);
    }
    template <class U>
    Property& operator+=(const U& more) {
        return *this = value_ + more;
    }
    template <class U>
    Property& operator-=(const U& less) {
        return *this = value_ - less;
    }

    operator const T&() const { return value_; }  // NOLINT: reads as T
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

    // The text a string property holds, without spelling out the conversion.
    bool empty() const requires std::same_as<T, std::string> { return value_.empty(); }
    std::size_t size() const requires std::same_as<T, std::string> { return value_.size(); }
    void clear() requires std::same_as<T, std::string> { *this = std::string(); }
    operator std::string_view() const  // NOLINT: reads as a string
        requires std::same_as<T, std::string> {
        return value_;
    }
    const char* c_str() const requires std::same_as<T, std::string> { return value_.c_str(); }

    friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const Property& a, const Property& b) { return a.value_ == b.value_; }

  private:
    ChangeCount* changes_ = nullptr;
    T value_;
};

template <class T>
std::string operator+(const Property<std::string>& a, const T& b) {
    return a.get() + b;
}
template <class T>
std::string operator+(const T& a, const Property<std::string>& b) requires(
    !std::same_as<T, Property<std::string>>) {
    return a + b.get();
}

template <class T>
std::ostream& operator<<(std::ostream& out, const Property<T>& p) {
    return out << p.get();
}

}  // namespace ui
