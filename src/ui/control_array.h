// A row or grid of controls of one kind under one name, indexed from 0, as the program's windows
// use them (key, Crd, note, Text1...).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ui {

template <class T>
class ControlArray {
  public:
    ControlArray(std::string name, int count) : name_(std::move(name)) {
        for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<T>(name_, i));
    }

    const std::string& name() const { return name_; }
    int size() const { return static_cast<int>(items_.size()); }
    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }

  private:
    std::string name_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace ui
