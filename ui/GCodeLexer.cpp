#include "ui/GCodeLexer.h"

#include "ui/Tones.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include <string_view>

namespace tapergcode {

namespace {

constexpr int StyleCount = static_cast<int>(TokenKind::Unknown) + 1;

// Each kind's colour on a light ground and on a dark one: the dark set is
// the light one lifted, so a kind keeps its hue whichever the desktop uses.
struct KindColours {
    const char* Light;
    const char* Dark;
};

KindColours ColoursOf(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Comment:
        return {"#707070", "#9a9a9a"};
    case TokenKind::WarningComment:
        return {"#b35900", "#ffab40"};
    case TokenKind::BlockNumber:
        return {"#8a8a8a", "#808080"};
    case TokenKind::GCode:
        return {"#0b4fb3", "#6cb4ff"};
    case TokenKind::MCode:
        return {"#8e24aa", "#d58cf0"};
    case TokenKind::Axis:
        return {"#1b5e20", "#7bd88f"};
    case TokenKind::FeedSpindle:
        return {"#a0522d", "#e6a16e"};
    case TokenKind::ProgramMark:
        return {"#00838f", "#4dd0e1"};
    case TokenKind::Unknown:
        return {"#c62828", "#ff6e6e"};
    case TokenKind::Plain:
    case TokenKind::OtherWord:
        break;
    }
    return {nullptr, nullptr}; // the palette's own text colour
}

} // namespace

GCodeLexer::GCodeLexer(QObject* parent) : QsciLexerCustom(parent)
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setDefaultFont(font);
    for (int style = 0; style < StyleCount; ++style) {
        setFont(defaultFont(style), style);
        setColor(defaultColor(style), style);
        setPaper(defaultPaper(style), style);
    }
    setDefaultPaper(defaultPaper(0));
    setDefaultColor(defaultColor(0));
}

void GCodeLexer::SetController(Controller controller)
{
    if (controller == Controller_) {
        return;
    }
    Controller_ = controller;
    if (QsciScintilla* area = editor()) {
        // Coloured anew as it is drawn: only what is seen, not a long
        // program whole.
        area->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL);
        area->viewport()->update();
    }
}

QString GCodeLexer::description(int style) const
{
    switch (static_cast<TokenKind>(style)) {
    case TokenKind::Plain:
        return tr("Default");
    case TokenKind::Comment:
        return tr("Comment");
    case TokenKind::WarningComment:
        return tr("Warning comment");
    case TokenKind::BlockNumber:
        return tr("Block number");
    case TokenKind::GCode:
        return tr("G word");
    case TokenKind::MCode:
        return tr("M word");
    case TokenKind::Axis:
        return tr("Axis word");
    case TokenKind::FeedSpindle:
        return tr("Feed or spindle word");
    case TokenKind::OtherWord:
        return tr("Other word");
    case TokenKind::ProgramMark:
        return tr("Tape mark or program number");
    case TokenKind::Unknown:
        return tr("Not read by the controller");
    }
    return {}; // Scintilla asks for every style number until one has no name
}

QColor GCodeLexer::defaultColor(int style) const
{
    const KindColours colours = ColoursOf(static_cast<TokenKind>(style));
    const char* colour = IsDarkPalette(QApplication::palette()) ? colours.Dark : colours.Light;
    return colour ? QColor(colour) : QApplication::palette().color(QPalette::Text);
}

QColor GCodeLexer::defaultPaper(int style) const
{
    const QPalette palette = QApplication::palette();
    // What the controller does not read stands out on the field-mark tint as
    // well as by its colour.
    return static_cast<TokenKind>(style) == TokenKind::Unknown ? ToneColour(palette, Tone::FieldMark)
                                                               : palette.color(QPalette::Base);
}

QFont GCodeLexer::defaultFont(int style) const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const auto kind = static_cast<TokenKind>(style);
    font.setBold(kind == TokenKind::GCode || kind == TokenKind::MCode || kind == TokenKind::WarningComment);
    font.setItalic(kind == TokenKind::Comment);
    font.setUnderline(kind == TokenKind::Unknown);
    return font;
}

void GCodeLexer::styleText(int start, int end)
{
    QsciScintilla* area = editor();
    if (!area || end <= start) {
        return;
    }
    // Scintilla asks from a line's start; the text comes as the bytes it holds.
    std::string bytes(static_cast<std::size_t>(end - start), '\0');
    area->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, end, bytes.data());
    startStyling(start);
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, lineEnd);
        TokeniseProgramLine(line, Controller_, Tokens_);
        for (const ProgramToken& token : Tokens_) {
            setStyling(static_cast<int>(token.Length), static_cast<int>(token.Kind));
        }
        if (lineEnd == std::string_view::npos) {
            break;
        }
        std::size_t breakLength = 1;
        if (rest[lineEnd] == '\r' && lineEnd + 1 < rest.size() && rest[lineEnd + 1] == '\n') {
            breakLength = 2;
        }
        setStyling(static_cast<int>(breakLength), static_cast<int>(TokenKind::Plain));
        rest.remove_prefix(lineEnd + breakLength);
    }
}

} // namespace tapergcode
