#pragma once

#include "generator/Controller.h"

#include <Qsci/qsciscintilla.h>

#include <optional>
#include <string>

namespace tapergcode {

class GCodeLexer;
struct ToolpathCheck;

// The program area: the program's text as bytes with a line index, laid
// out only where it is seen, so a program of any length is shown at once.
// Line numbers at the left (the check's findings say "line N") and beside
// them a margin of markers at the check's findings; the words coloured as
// the chosen controller reads them.
class ProgramEditor : public QsciScintilla {
    Q_OBJECT
public:
    // The markers of the check's margin, by kind.
    enum Marker { HazardMarker = 0, NotCheckedMarker = 1, WarningMarker = 2 };
    static constexpr int LineNumberMargin = 0;
    static constexpr int MarkerMargin = 1;

    explicit ProgramEditor(QWidget* parent = nullptr);

    // Shows a program the generator wrote (UTF-8): the caret at its start,
    // and the text counts as not edited by hand. A text edited by hand is
    // not lost: it is set aside, one undo away (see Undo), and the result
    // says so.
    bool ShowProgram(const std::string& text);
    // Undoes the last hand edit; with none left to undo, brings back the
    // hand-edited text a generated program replaced.
    void Undo();
    bool CanUndo() const;
    // The text as it stands, hand edits included, as UTF-8.
    std::string Program() const;
    // Whether the text differs from what ShowProgram last showed (an edit
    // undone to the last character is none).
    bool EditedByHand() const { return isModified(); }

    // The check's findings as markers in the margin; the lines' numbers are
    // the check's (0-based).
    void ShowCheckMarkers(const ToolpathCheck& check);
    void ClearCheckMarkers();

    void SetController(Controller controller);
    GCodeLexer* Lexer() const { return Lexer_; }

    // Selects a whole line and shows it.
    void SelectLine(int line);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab moves on to the next control, as in every other text area of the
    // window; the program needs no tab characters.
    bool focusNextPrevChild(bool next) override;

private:
    void FitLineNumberMargin();

    GCodeLexer* Lexer_ = nullptr;
    int NumberDigits_ = 0;
    std::optional<std::string> SetAside_; // the last hand edit a generated program replaced
};

} // namespace tapergcode
