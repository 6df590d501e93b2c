#include "files/file_error.h"

namespace files {

std::string fileError(int number, std::string_view description) {
    // The number stands in plain decimal, without the blank of the program's other numbers.
    std::string text = "error # " + std::to_string(number) + ", ";
    text += description;
    return text;
}

}  // namespace files
