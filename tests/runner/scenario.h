// A scenario file as statements: what each line asks the runner to do or check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control_ref.h"
#include "scenario_lexer.h"
#include "ui/platform.h"

namespace runner {

enum class Op {
    GivenFile,
    GivenNoPrinter,
    Start,
    Click,
    Choose,
    SetText,
    Key,
    Drag,
    Close,
    Answer,
    ChooseFile,
    Exit,
    ExpectValue,
    ExpectMessage,
    ExpectNoMessage,
    ExpectFile,
    ExpectNoFile,
    ExpectPrinted,
    ExpectNothingPrinted,
    ExpectBeeps,
    Screenshot
};

struct Statement {
    int line = 0;
    std::string source;  // the line as written, trimmed
    Op op = Op::Start;
    ControlRef ref;                       // the control acted on or read; drag: the source
    ControlRef target;                    // drag: the control dropped onto
    std::string form;                     // close, screenshot
    std::string name;                     // a file name
    std::string text;                     // typed or chosen text, file content, message text
    Token value;                          // expect REF VALUE
    std::int64_t number = 0;              // key code, beep count
    bool yes = false;                     // answer
    bool cancel = false;                  // choosefile cancel
    std::optional<ui::MessageIcon> icon;  // expect message ... icon
    std::optional<std::string> title;     // expect message ... title
};

struct Scenario {
    std::vector<Statement> statements;
    // The first line that could not be parsed: its number and the explanation.
    int errorLine = 0;
    std::string error;
};

// Parses a whole scenario text; comment and blank lines yield no statement.
Scenario parseScenario(const std::string& content);
// Parses one line that is neither blank nor a comment.
bool parseStatement(const std::string& line, Statement& statement, std::string& error);

}  // namespace runner
