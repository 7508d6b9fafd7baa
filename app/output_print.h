#pragma once
// Printing the output area: its text in its font, one-inch margins on every side, page by page.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QPrinter;

// How many pages the text fills on this printer (at least one).
int outputPageCount(QPrinter& printer, const QString& text, const QFont& font);

// Prints pages fromPage to toPage (1-based, clamped to the text's pages) as one job. onPage is
// told each page printed and may answer false to cancel the job. Returns the pages printed.
int printOutput(QPrinter& printer, const QString& text, const QFont& font, const QColor& color, int fromPage,
                int toPage, const std::function<bool(int page, int last)>& onPage = {});
