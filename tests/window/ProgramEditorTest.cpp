// The program area on its own: the colours its lexer gives each word as the
// chosen controller reads it, and the check's markers in its margin.
#include "ui/ProgramEditor.h"
#include "ui/GCodeLexer.h"

#include <gtest/gtest.h>

namespace tapergcode {
namespace {

TokenKind StyleAt(ProgramEditor& editor, std::string_view text, std::string_view word)
{
    const std::size_t at = text.find(word);
    EXPECT_NE(at, std::string_view::npos) << word;
    return static_cast<TokenKind>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at));
}

TEST(ProgramEditorTest, TheLexerColoursEachWordAsTheControllerReadsIt)
{
    ProgramEditor editor;
    const std::string text = "%\nO1000 (PART)\nN10 G01 X29.3 Z-1 F100 ; feed\n(WARNING. BAR TOO THIN)\nM30\n%";
    editor.ShowProgram(text);
    const auto colourAll = [&] { editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L); };
    colourAll();
    const std::pair<const char*, TokenKind> linuxcnc[] = {
        {"%", TokenKind::ProgramMark},  {"O1000", TokenKind::OtherWord},
        {"(PART)", TokenKind::Comment}, {"N10", TokenKind::BlockNumber},
        {"G01", TokenKind::GCode},      {"X29.3", TokenKind::Axis},
        {"Z-1", TokenKind::Axis},       {"F100", TokenKind::FeedSpindle},
        {"; feed", TokenKind::Comment}, {"(WARNING", TokenKind::WarningComment},
        {"M30", TokenKind::MCode},
    };
    for (const auto& [word, kind] : linuxcnc) {
        EXPECT_EQ(StyleAt(editor, text, word), kind) << word;
    }
    // Fanuc reads no semicolon comment, and its O word is the program number.
    editor.SetController(Controller::Fanuc);
    colourAll();
    EXPECT_EQ(StyleAt(editor, text, ";"), TokenKind::Unknown);
    EXPECT_EQ(StyleAt(editor, text, "O1000"), TokenKind::ProgramMark);
    // Each kind has its own colour, none the unknown's.
    for (const auto& [word, kind] : linuxcnc) {
        if (kind != TokenKind::OtherWord) {
            EXPECT_NE(editor.Lexer()->color(static_cast<int>(kind)),
                      editor.Lexer()->color(static_cast<int>(TokenKind::Unknown)))
                << word;
        }
    }
}

TEST(ProgramEditorTest, AGeneratedProgramIsNoEditAndTheTextComesBackByteForByte)
{
    ProgramEditor editor;
    using namespace std::string_literals;
    const std::string text = "(Ø 30 mm)\nG0 X30\n\0\nM30"s; // a NUL too: nothing stops at it
    EXPECT_FALSE(editor.ShowProgram(text));
    EXPECT_EQ(editor.Program(), text);
    EXPECT_FALSE(editor.EditedByHand());
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(editor.lines(), 4);
}

} // namespace
} // namespace tapergcode
