#pragma once
// The output area: a plain-text editor that puts only plain text on the clipboard, and hands Undo
// to the window when its own editing has nothing left to undo.

#include <QPlainTextEdit>

class OutputArea : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit OutputArea(QWidget* parent = nullptr);

  signals:
    // Ctrl+Z (or the platform's Undo key) with nothing of the user's editing left to undo: the
    // window may bring back the text that a command replaced.
    void undoBeyondEditing();

  protected:
    // Only text/plain. Qt's own version also offers HTML and ODF renderings of the selection, which
    // for a long output cost seconds whenever a program asks the clipboard what it holds.
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
};
