#include "toolpath/ProgramTokens.h"

#include "GCodeCharacters.h"
#include "generator/ControllerDialect.h"

#include <cstring>

namespace tapergcode {

namespace {

// The length of a number at the start of `text`: sign, digits, one point;
// 0 when no digit is there.
std::size_t NumberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return digits ? i : 0;
}

TokenKind WordKind(char letter, bool firstWord, const ControllerDialect& dialect)
{
    switch (letter) {
    case 'N':
        return TokenKind::BlockNumber;
    case 'G':
        return TokenKind::GCode;
    case 'M':
        return TokenKind::MCode;
    case 'X':
    case 'Z':
    case 'U':
    case 'W':
    case 'I':
    case 'K':
    case 'R':
        return TokenKind::Axis;
    case 'F':
    case 'S':
        return TokenKind::FeedSpindle;
    case 'O':
        return firstWord && dialect.ProgramNumberWord ? TokenKind::ProgramMark : TokenKind::OtherWord;
    default:
        return TokenKind::OtherWord;
    }
}

bool StartsWithWarning(std::string_view comment)
{
    constexpr std::string_view Warning = "WARNING";
    if (comment.size() < Warning.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Warning.size(); ++i) {
        if (Upper(comment[i]) != Warning[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

void TokeniseProgramLine(std::string_view line, Controller controller, std::vector<ProgramToken>& into)
{
    into.clear();
    const ControllerDialect& dialect = DialectOf(controller);
    const auto add = [&](std::size_t begin, std::size_t end, TokenKind kind) {
        if (end <= begin) {
            return;
        }
        // Neighbours of one kind are one stretch.
        if (!into.empty() && into.back().Kind == kind && into.back().Begin + into.back().Length == begin) {
            into.back().Length += end - begin;
            return;
        }
        into.push_back({begin, end - begin, kind});
    };

    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) {
        ++i;
    }
    if (i < line.size() && line[i] == '%') {
        std::size_t rest = i + 1;
        while (rest < line.size() && IsBlank(line[rest])) {
            ++rest;
        }
        if (rest == line.size()) {
            add(0, line.size(), TokenKind::ProgramMark);
            return;
        }
    }
    add(0, i, TokenKind::Plain);
    bool firstWord = true;
    while (i < line.size()) {
        const char c = line[i];
        const std::size_t start = i;
        if (IsBlank(c) || (c == '/' && start == line.find_first_not_of(" \t"))) {
            ++i;
            // Fanuc's numbered block skip, /1 to /9.
            if (c == '/' && dialect.NumberedBlockSkip && i < line.size() && line[i] >= '1' && line[i] <= '9') {
                ++i;
            }
            add(start, i, TokenKind::Plain);
        } else if (c == '(' && dialect.Comments == CommentStyle::Parentheses) {
            const std::size_t close = line.find(')', i + 1);
            if (close == std::string_view::npos) {
                add(start, line.size(), TokenKind::Unknown);
                return;
            }
            const std::string_view inside = line.substr(i + 1, close - i - 1);
            add(start, close + 1, StartsWithWarning(inside) ? TokenKind::WarningComment : TokenKind::Comment);
            i = close + 1;
        } else if (c == ';' && dialect.SemicolonComments) {
            add(start, line.size(), TokenKind::Comment);
            return;
        } else if (std::size_t keyword = 0; dialect.Keywords == KeywordSet::Sinumerik &&
                                            SinumerikKeywordAt(line.substr(i), keyword) != SinumerikKeyword::None) {
            // DIAMON, DIAMOF, and LIMS= with its number.
            i += keyword;
            if (line[i - 1] == '=') {
                i += NumberLength(line.substr(i));
            }
            add(start, i, TokenKind::OtherWord);
            firstWord = false;
        } else if (IsLetter(c)) {
            const char letter = Upper(c);
            std::size_t j = i + 1;
            while (j < line.size() && IsBlank(line[j])) {
                ++j;
            }
            const std::size_t number = NumberLength(line.substr(j));
            const bool known = std::strchr(dialect.Letters, letter) != nullptr;
            if (number > 0) {
                i = j + number;
                add(start, i, known ? WordKind(letter, firstWord, dialect) : TokenKind::Unknown);
            } else if (known && j < line.size() && (line[j] == '#' || line[j] == '[')) {
                // A word whose value is a parameter or an expression.
                i = start + 1;
                add(start, i, WordKind(letter, firstWord, dialect));
            } else {
                i = start + 1;
                add(start, i, TokenKind::Unknown);
            }
            firstWord = false;
        } else if (c == '#' || c == '[' || c == ']' || c == '=' || c == '+' || c == '-' || c == '*' || c == '.' ||
                   IsDigit(c)) {
            // Parameters and expressions: words of their own the check does not follow.
            ++i;
            add(start, i, TokenKind::Plain);
        } else {
            // A character the control does not read here (a byte of a
            // character beyond ASCII is one too).
            ++i;
            add(start, i, TokenKind::Unknown);
        }
    }
}

} // namespace tapergcode
