#pragma once

#include "generator/Controller.h"
#include "toolpath/ProgramTokens.h"

#include <Qsci/qscilexercustom.h>

#include <vector>

namespace tapergcode {

// Colours a program in the program area: comments, block numbers, G and M
// words, axis words, feed and spindle words, the warning comment, the tape
// marks and the program number, each in its own colour; what the chosen
// controller does not read is marked. A style's number is its TokenKind.
class GCodeLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit GCodeLexer(QObject* parent = nullptr);

    // The controller whose words are read; the text is coloured again.
    void SetController(Controller controller);
    Controller CurrentController() const { return Controller_; }

    const char* language() const override { return "G-code"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

private:
    Controller Controller_ = DefaultController;
    std::vector<ProgramToken> Tokens_; // reused from line to line
};

} // namespace tapergcode
