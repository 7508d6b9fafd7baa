#include "app/output_area.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

OutputArea::OutputArea(QWidget* parent) : QPlainTextEdit(parent) {}

QMimeData* OutputArea::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    // The selection as it stands: only the block breaks (U+2029 in a selection) become line ends;
    // a no-break space stays one.
    QString text = textCursor().selectedText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    mime->setText(text);
    return mime;
}

void OutputArea::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo) && !document()->isUndoAvailable()) {
        emit undoBeyondEditing();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
