/*
 * Checks that fileError joins a signed code and a description, and keeps the trailing separator
 * when the description is empty.
 */
#include "files/file_error.h"

#include <gtest/gtest.h>

namespace {

TEST(FileError, NumberInPlainDecimalThenTheDescription) {
    EXPECT_EQ(files::fileError(2, "No such file or directory"),
              "error # 2, No such file or directory");
    EXPECT_EQ(files::fileError(-1, ""), "error # -1, ");
}

}  // namespace
