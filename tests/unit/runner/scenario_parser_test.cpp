/*
 * Checks the scenario language at three levels. tokenize cuts a line into words, numbers and
 * strings, parseStatement turns one line into an operation with its operands, and parseScenario
 * reads a whole text and keeps line numbers.
 */
#include <gtest/gtest.h>

#include "scenario.h"

namespace {

using runner::Op;
using runner::Token;

// Text that merely starts like a number is a word: 0x has no digits and 12ab has letters after
// them. The # in C# belongs to the word and starts no comment.
TEST(ScenarioLexer, TellsNumbersWordsAndStringsApart) {
    std::vector<Token> t;
    std::string error;
    ASSERT_TRUE(runner::tokenize(R"(x -5 0x80000005 0x 12ab "a\tb\"c\\d\r\n" C#)", t, error));
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[1].kind, Token::Kind::Number);
    EXPECT_EQ(t[1].number, -5);
    EXPECT_EQ(t[2].number, 0x80000005);
    EXPECT_TRUE(t[2].hex);
    EXPECT_EQ(t[3].kind, Token::Kind::Word);
    EXPECT_EQ(t[4].kind, Token::Kind::Word);
    EXPECT_EQ(t[5].kind, Token::Kind::String);
    EXPECT_EQ(t[5].text, "a\tb\"c\\d\r\n");
    EXPECT_EQ(t[6].text, "C#");

    // A string must be closed, and an unknown escape such as \q is an error, not a plain q.
    EXPECT_FALSE(runner::tokenize(R"(settext x "open)", t, error));
    EXPECT_FALSE(runner::tokenize(R"(settext x "a\q")", t, error));
    // quoteText goes the other way, putting the quotes and escapes back.
    EXPECT_EQ(runner::quoteText("a\"\n"), R"("a\"\n")");
}

// The word after expect picks among several operations; a control reference there means a
// comparison with a value.
TEST(ScenarioParser, ReadsEachStatement) {
    struct Case {
        const char* line;
        Op op;
    };
    const Case cases[] = {
        {"given file harmovel.txt \"x\\r\\n\"", Op::GivenFile},
        {"start", Op::Start},
        {"click key(25)", Op::Click},
        {"choose cbotype \"       GUITAR\"", Op::Choose},
        {"settext custom.txtname Banjo", Op::SetText},
        {"key note(0) 13", Op::Key},
        {"drag arrange.txtx(0) arrange.txtx(3)", Op::Drag},
        {"close frmretune", Op::Close},
        {"answer no", Op::Answer},
        {"choosefile cancel", Op::ChooseFile},
        {"exit", Op::Exit},
        {"expect Text1(7).BackColor 0x808080", Op::ExpectValue},
        {"expect message \"sorry\" icon info title \"Limit\"", Op::ExpectMessage},
        {"expect nomessage", Op::ExpectNoMessage},
        {"expect file a.txt \"\"", Op::ExpectFile},
        {"expect nofile a.txt", Op::ExpectNoFile},
        {"expect printed \"x\"", Op::ExpectPrinted},
        {"expect nothingprinted", Op::ExpectNothingPrinted},
        {"expect beeps 2", Op::ExpectBeeps},
        {"screenshot harmovel out.png", Op::Screenshot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        runner::Statement s;
        std::string error;
        ASSERT_TRUE(runner::parseStatement(c.line, s, error)) << error;
        EXPECT_EQ(s.op, c.op);
    }
}

// Title and icon may follow a message in either order; the table above has them the other way
// round.
TEST(ScenarioParser, KeepsWhatEachStatementNeeds) {
    runner::Statement s;
    std::string error;
    ASSERT_TRUE(
        runner::parseStatement("expect message \"a\\nb\" title \"T\" icon critical", s, error));
    EXPECT_EQ(s.text, "a\nb");
    EXPECT_EQ(s.title, "T");
    EXPECT_EQ(s.icon, ui::MessageIcon::Critical);

    // Quotes matter: the bare word cancel dismisses the file dialog, while "cancel" in quotes is a
    // file name.
    ASSERT_TRUE(runner::parseStatement("choosefile \"cancel\"", s, error));
    EXPECT_FALSE(s.cancel);
    EXPECT_EQ(s.name, "cancel");

    // ref is where the drag starts and target where it ends. target() writes the reference back as
    // text.
    ASSERT_TRUE(runner::parseStatement("drag txtx(1) custom.txtx(2)", s, error));
    EXPECT_EQ(s.ref.target(), "txtx(1)");
    EXPECT_EQ(s.target.target(), "custom.txtx(2)");
}

// Quoted text is accepted neither as a statement word nor as a control, so "start" in quotes
// fails. Window names are checked while parsing, which is why closing an unknown one fails before
// anything runs.
TEST(ScenarioParser, RejectsMalformedStatements) {
    for (const char* line :
         {"jump key(1)", "start now", "answer maybe", "close nosuchwindow", "expect note(0)",
          "key note(0) x", "expect message \"a\" icon loud", "expect message \"a\" colour red",
          "given note.txt \"x\"", "click \"key(1)\"", "expect beeps", "\"start\""}) {
        SCOPED_TRACE(line);
        runner::Statement s;
        std::string error;
        EXPECT_FALSE(runner::parseStatement(line, s, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ScenarioParser, SkipsCommentsAndReportsTheFirstBadLine) {
    runner::Scenario ok = runner::parseScenario("# comment\n\n  start\r\n\t# another\nexit\n");
    ASSERT_EQ(ok.statements.size(), 2u);
    EXPECT_EQ(ok.statements[0].line, 3);
    EXPECT_EQ(ok.statements[0].source, "start");
    EXPECT_EQ(ok.statements[1].line, 5);

    runner::Scenario bad = runner::parseScenario("start\nclick\nbogus\n");
    EXPECT_EQ(bad.errorLine, 2);
    EXPECT_NE(bad.error.find("click"), std::string::npos);
}

}  // namespace
