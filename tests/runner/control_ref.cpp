/*
 * Turns the written form of a reference into a ControlRef, and a ControlRef back into a short
 * name. parseRef cuts the text at its dots, has parsePart split each piece into name and index,
 * and then decides by the first name whether a window or a control of the main window is meant.
 * Errors come back as false with a message, never as a partial success.
 */
#include "control_ref.h"

#include <charconv>
#include <vector>

#include "program/window_registry.h"

namespace runner {

namespace {

// The properties a window itself has; any other part after a window name is a control.
bool isWindowProperty(std::string_view name) {
    // These are the same names that formProperty in the core driver answers; a name added to only
    // one of the two would be taken for a control or read as nothing.
    return name == "Visible" || name == "Caption" || name == "Left" || name == "Top" ||
           name == "Width" || name == "Height" || name == "ActiveControl";
}

struct Part {
    std::string name;
    int index = -1;
};

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// "name" or "name(12)".
bool parsePart(std::string_view text, Part& part, std::string& error) {
    std::size_t open = text.find('(');
    std::string_view name = text.substr(0, open);
    if (name.empty()) {
        error = "a name is missing";
        return false;
    }
    for (char c : name)
        if (!isNameChar(c)) {
            error = "'" + std::string(name) + "' is no name";
            return false;
        }
    part.name = std::string(name);
    if (open == std::string_view::npos) return true;
    if (text.back() != ')') {
        error = "')' expected after the index of " + part.name;
        return false;
    }
    // The name is not empty and the last character is ')', so the length cannot go below zero. For
    // "note(12)" the bracket is at 4 and the size is 8, which leaves the 2 digits.
    std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    // The number must fill the brackets: "1x", an empty index and one too large for an int are
    // refused. A negative index is refused because -1 means that none was given.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), part.index);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        part.index < 0) {
        error = "the index of " + part.name + " is no whole number";
        return false;
    }
    return true;
}

}  // namespace

bool isWindowName(std::string_view name) {
    return program::slotOf(name) >= 0;
}

std::string ControlRef::target() const {
    // The property is not part of the result, and the main window's name is left out before a
    // control.
    if (formItself) return form;
    std::string name = control;
    if (index >= 0) name += "(" + std::to_string(index) + ")";
    return form == kMainWindow ? name : form + "." + name;
}

bool parseRef(std::string_view text, ControlRef& ref, std::string& error) {
    ref = ControlRef{};
    ref.text = std::string(text);
    std::vector<Part> parts;
    // Dots only separate parts outside an index: "x(1).y" has two parts.
    std::size_t start = 0;
    // Runs one step past the end to close the last part. Even an empty text yields one part, which
    // fails for its missing name, so parts[0] exists below.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '.') continue;
        Part part;
        if (!parsePart(text.substr(start, i - start), part, error)) return false;
        parts.push_back(std::move(part));
        start = i + 1;
    }
    std::size_t next = 0;
    // A window name with an index is taken as a control. "custom.Visible" reads the window, while
    // "custom.txtname" goes on to the control below.
    if (parts[0].index < 0 && isWindowName(parts[0].name)) {
        ref.form = parts[0].name;
        next = 1;
        bool onlyWindow = parts.size() == 1 || (parts.size() == 2 && parts[1].index < 0 &&
                                                isWindowProperty(parts[1].name));
        if (onlyWindow) {
            ref.formItself = true;
            if (parts.size() == 2) ref.property = parts[1].name;
            return true;
        }
    }
    // At least one part is left here, since a window name alone has already returned.
    // "custom.box.List(3)" leaves two: control "box" and property "List" with argument 3.
    if (parts.size() - next > 2) {
        error = "too many parts in " + std::string(text);
        return false;
    }
    ref.control = parts[next].name;
    ref.index = parts[next].index;
    if (parts.size() - next == 2) {
        ref.property = parts[next + 1].name;
        ref.arg = parts[next + 1].index;
    }
    return true;
}

}  // namespace runner
