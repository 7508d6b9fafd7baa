/*
 * Lays the text out in a document of its own, measured for the printer, and paints it page by
 * page. The pages are equal slices of one tall layout, each shifted into place and clipped.
 * Counting and printing both go through layOut, which also sets the printer's resolution and
 * full-page mode and so has to run before painting begins.
 */
#include "app/output_print.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

namespace {

// Laid out for the printer: the printer's own resolution kept moderate, because text layout
// positions overflow on very long texts at high resolutions.
constexpr int kPrintResolution = 300;

struct Layout {
    std::unique_ptr<QTextDocument> document;
    QRectF textRect;  // in device pixels, from the paper's top left corner
    int pages = 1;
};

Layout layOut(QPrinter& printer, const QString& text, const QFont& font) {
    printer.setResolution(kPrintResolution);
    // Full-page mode puts the painter's origin at the paper's corner, from which textRect is
    // measured.
    printer.setFullPage(true);
    Layout layout;
    layout.document = std::make_unique<QTextDocument>();
    QTextDocument& doc = *layout.document;
    doc.documentLayout()->setPaintDevice(&printer);
    QFont printed = font;
    if (printed.pointSizeF() <= 0) printed.setPointSizeF(printed.pixelSize() * 72.0 / 96.0);
    doc.setDefaultFont(printed);
    doc.setDocumentMargin(0);
    doc.setPlainText(text);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double inch = printer.resolution();
    // An inch is as many pixels as the resolution: at 300, paper of 2550 x 3300 leaves 1950 x 2700
    // for text.
    layout.textRect = paper.adjusted(inch, inch, -inch, -inch);
    doc.setPageSize(layout.textRect.size());
    layout.pages = qMax(1, doc.pageCount());
    return layout;
}

}  // namespace

int outputPageCount(QPrinter& printer, const QString& text, const QFont& font) {
    return layOut(printer, text, font).pages;
}

int printOutput(QPrinter& printer, const QString& text, const QFont& font, const QColor& color, int fromPage,
                int toPage, const std::function<bool(int, int)>& onPage) {
    Layout layout = layOut(printer, text, font);
    // With 5 pages, a request for 0 to 9 prints 1 to 5, and 4 to 2 prints page 4 alone.
    fromPage = qBound(1, fromPage, layout.pages);
    toPage = qBound(fromPage, toPage, layout.pages);
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const double height = layout.textRect.height();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color);
    int printed = 0;
    for (int page = fromPage; page <= toPage; ++page) {
        // begin() has already opened the first page, so newPage() runs only between pages.
        if (page != fromPage && !printer.newPage()) break;
        painter.save();
        const double top = (page - 1) * height;
        // With a height of 2700 and a margin of 300, page 3 starts at 5400 in the layout; a shift
        // of -5100 brings it to 300.
        painter.translate(layout.textRect.left(), layout.textRect.top() - top);
        // One device pixel short of the page, or the next page's first line leaks in.
        context.clip = QRectF(0, top, layout.textRect.width(), height - 1);
        painter.setClipRect(context.clip);
        layout.document->documentLayout()->draw(&painter, context);
        painter.restore();
        ++printed;
        // The page just drawn is already counted when onPage cancels the job.
        if (onPage && !onPage(page, toPage)) {
            printer.abort();
            break;
        }
    }
    painter.end();
    return printed;
}
