#pragma once
// A long text put into the output area piece by piece, as it is made: no copy of the whole text
// is held besides the area's own document, and the area shows the text as it grows. A fill that
// is cancelled halfway brings back what the area showed before.

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <optional>
#include <string_view>

class OutputFill {
  public:
    explicit OutputFill(QPlainTextEdit& area) : area_(area) {}
    OutputFill(const OutputFill&) = delete;
    OutputFill& operator=(const OutputFill&) = delete;

    // Adds text at the end; line ends (CR, LF, CR LF) start new lines as in setPlainText. The
    // first piece replaces what the area showed.
    void append(std::u16string_view piece);

    // The text is complete: the area's undo history starts from it, as after setPlainText. Gives
    // back what the area showed before (its raw text, line ends as U+2029), for the window's Undo;
    // nothing when no piece came and the area is unchanged.
    std::optional<QString> finish();

    // The earlier text comes back (nothing happens when no piece came).
    void cancel();

  private:
    QPlainTextEdit& area_;
    bool started_ = false;
    QString earlier_;  // the area's raw text before the first piece, line ends as U+2029
    int earlierScroll_ = 0;
    QTextCursor end_;
};
