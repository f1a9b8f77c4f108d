#include "ui/ProgramEditor.h"

#include "toolpath/ToolpathCheck.h"
#include "ui/GCodeLexer.h"
#include "ui/Tones.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>

namespace tapergcode {

ProgramEditor::ProgramEditor(QWidget* parent) : QsciScintilla(parent)
{
    setUtf8(true);
    setWrapMode(QsciScintilla::WrapNone);
    setEolMode(QsciScintilla::EolUnix);
    Lexer_ = new GCodeLexer(this);
    setLexer(Lexer_);
    // Filled by itself: a new text repaints the editor alone, not every
    // widget behind it down to the window.
    setAutoFillBackground(true);
    // The desktop's colours, light or dark, for all but the words.
    const QPalette palette = QApplication::palette();
    setCaretForegroundColor(palette.color(QPalette::Text));
    setSelectionBackgroundColor(palette.color(QPalette::Highlight));
    setSelectionForegroundColor(palette.color(QPalette::HighlightedText));
    setMarginsBackgroundColor(palette.color(QPalette::Window));
    setMarginsForegroundColor(palette.color(QPalette::PlaceholderText));
    setCaretLineVisible(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The horizontal scroll range follows the longest line seen, not a
    // guess of Scintilla's.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);

    setMarginType(LineNumberMargin, QsciScintilla::NumberMargin);
    setMarginLineNumbers(LineNumberMargin, true);
    setMarginsFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setMarginType(MarkerMargin, QsciScintilla::SymbolMargin);
    setMarginWidth(MarkerMargin, 16);
    setMarginSensitivity(MarkerMargin, true);
    setMarginMarkerMask(LineNumberMargin, 0);
    setMarginMarkerMask(MarkerMargin, (1 << HazardMarker) | (1 << NotCheckedMarker) | (1 << WarningMarker));
    const struct {
        Marker Number;
        QsciScintilla::MarkerSymbol Symbol;
        Tone Colour;
    } markers[] = {
        {HazardMarker, QsciScintilla::Circle, Tone::Error},
        {NotCheckedMarker, QsciScintilla::RightTriangle, Tone::NotChecked},
        {WarningMarker, QsciScintilla::SmallRectangle, Tone::Warning},
    };
    for (const auto& marker : markers) {
        markerDefine(marker.Symbol, marker.Number);
        setMarkerBackgroundColor(ToneColour(palette, marker.Colour), marker.Number);
        setMarkerForegroundColor(ToneColour(palette, marker.Colour), marker.Number);
    }
    FitLineNumberMargin();
    // A hand edit may add a digit to the last line's number.
    connect(this, &QsciScintilla::linesChanged, this, &ProgramEditor::FitLineNumberMargin);
}

bool ProgramEditor::ShowProgram(const std::string& text)
{
    const bool setAside = EditedByHand();
    if (setAside) {
        SetAside_ = Program();
    }
    // The bytes go in as they are, all of them: no conversion to UTF-16 and
    // back, no stop at a NUL. A
    // generated program is no edit: there is nothing to undo in it, so the
    // old text is not kept for an undo either.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    setModified(false);
    SendScintilla(SCI_GOTOPOS, 0UL);
    FitLineNumberMargin();
    return setAside;
}

bool ProgramEditor::CanUndo() const
{
    return isUndoAvailable() || SetAside_.has_value();
}

void ProgramEditor::Undo()
{
    if (isUndoAvailable()) {
        undo();
        return;
    }
    if (!SetAside_) {
        return;
    }
    // Put back as an edit of the program shown: one more undo returns to it.
    const std::string edit = std::move(*SetAside_);
    SetAside_.reset();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(edit.size()), edit.c_str());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, 0UL);
}

void ProgramEditor::keyPressEvent(QKeyEvent* event)
{
    // Scintilla's own undo key knows nothing of the edit set aside.
    if (event->matches(QKeySequence::Undo) && !isReadOnly()) {
        Undo();
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

std::string ProgramEditor::Program() const
{
    const auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    std::string text(length + 1, '\0'); // Scintilla writes the closing NUL too
    SendScintilla(SCI_GETTEXT, static_cast<unsigned long>(length + 1), static_cast<void*>(text.data()));
    text.resize(length);
    return text;
}

void ProgramEditor::ClearCheckMarkers()
{
    markerDeleteAll();
}

void ProgramEditor::ShowCheckMarkers(const ToolpathCheck& check)
{
    markerDeleteAll();
    const int lines = this->lines();
    const auto mark = [&](std::size_t line, Marker marker) {
        if (line < static_cast<std::size_t>(lines)) {
            markerAdd(static_cast<int>(line), marker);
        }
    };
    for (const Finding& finding : check.Cutting.Findings) {
        mark(finding.Line, HazardMarker);
    }
    if (check.NotChecked) {
        mark(check.NotChecked->Line, NotCheckedMarker);
    }
    for (const ProgramWarning& warning : check.Program.Warnings) {
        mark(warning.Line, WarningMarker);
    }
}

void ProgramEditor::SetController(Controller controller)
{
    Lexer_->SetController(controller);
}

void ProgramEditor::SelectLine(int line)
{
    if (line < 0 || line >= lines()) {
        return;
    }
    const long begin = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(begin), end);
    ensureLineVisible(line);
}

bool ProgramEditor::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void ProgramEditor::FitLineNumberMargin()
{
    int digits = 1;
    for (int count = lines(); count >= 10; count /= 10) {
        ++digits;
    }
    if (digits != NumberDigits_) {
        NumberDigits_ = digits;
        setMarginWidth(LineNumberMargin, QString(digits + 1, QChar('9')));
    }
}

} // namespace tapergcode
