#include "app/output_fill.h"

#include <QScrollBar>
#include <QTextDocument>
#include <utility>

void OutputFill::append(std::u16string_view piece) {
    if (!started_) {
        started_ = true;
        earlier_ = area_.document()->toRawText();
        earlierScroll_ = area_.verticalScrollBar()->value();
        area_.setPlainText(QString());
        // An undo step per piece would keep a second copy of the whole text.
        area_.document()->setUndoRedoEnabled(false);
        end_ = QTextCursor(area_.document());
    }
    // The document's own layout stays in place: a document filled aside and then handed to the
    // area would be laid out again block by block, at several hundred bytes a line.
    end_.movePosition(QTextCursor::End);
    end_.insertText(
        QString::fromRawData(reinterpret_cast<const QChar*>(piece.data()), static_cast<qsizetype>(piece.size())));
}

std::optional<QString> OutputFill::finish() {
    if (!started_) return std::nullopt;
    end_ = QTextCursor();
    area_.document()->setUndoRedoEnabled(true);
    started_ = false;
    return std::exchange(earlier_, QString());
}

void OutputFill::cancel() {
    if (!started_) return;
    end_ = QTextCursor();
    area_.setPlainText(earlier_);  // its U+2029 are line ends again, its other characters as they were
    area_.document()->setUndoRedoEnabled(true);
    area_.verticalScrollBar()->setValue(earlierScroll_);
    earlier_ = QString();
    started_ = false;
}
