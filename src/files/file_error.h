// The text shown when reading or writing a file the user chose fails: "error # ", the failure's
// number, ", " and its description, e.g. "error # 2, No such file or directory".
#pragma once

#include <string>
#include <string_view>

namespace files {

std::string fileError(int number, std::string_view description);

}  // namespace files
