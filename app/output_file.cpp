/*
 * Encodes the output area's text as the bytes of a file and stores them. documentText reads the
 * text, rtfDocument or plainTextDocument encodes it, and writeWholeFile puts the bytes on disk.
 * rtfDocument can report how many characters it replaced but plainTextDocument cannot, so a caller
 * who needs that count for plain text runs replaceLoneSurrogates first.
 */
#include "app/output_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

#include "app/save_file.h"
#include "output/rtf_document.h"

// The comparison is exact: "a.b.rtf" and a bare ".rtf" match, "a.Rtf" does not.
bool isRtfFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    const QString extension = name.mid(dot);
    return extension == QStringLiteral(".rtf") || extension == QStringLiteral(".RTF");
}

QByteArray rtfDocument(const QString& text, const QFont& font, const QColor& color, qsizetype* replaced) {
    const QString family = font.family();
    vq::RtfStyle style;
    style.fontName = std::u16string_view(reinterpret_cast<const char16_t*>(family.constData()),
                                         static_cast<std::size_t>(family.size()));
    // pointSizeF() is not positive for a font sized in pixels; at 96 pixels to the inch, 16 px
    // become 12 pt, hence 24 half-points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    style.halfPoints = qMax(2, qRound(points * 2));
    style.bold = font.bold();
    style.italic = font.italic();
    style.red = color.red();
    style.green = color.green();
    style.blue = color.blue();
    vq::RtfDocument document = vq::rtfDocument(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())),
        style);
    if (replaced) *replaced = static_cast<qsizetype>(document.replaced);
    return QByteArray(document.bytes.data(), static_cast<qsizetype>(document.bytes.size()));
}

QString documentText(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

qsizetype replaceLoneSurrogates(QString& text) {
    qsizetype replaced = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // An intact pair is stepped over whole, or its low half would count as a lone one on the
        // next turn.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar(QChar::ReplacementCharacter);
            ++replaced;
        }
    }
    return replaced;
}

QByteArray plainTextDocument(const QString& text) {
    QString crlf = text;
    // CR LF shrinks to LF first, or the next step would turn it into CR CR LF.
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QByteArray("\xEF\xBB\xBF") + crlf.toUtf8();
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QString reason = writeAll(file, bytes.constData(), bytes.size());
    // writeAll only reports a failure, so the write is cancelled here.
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    return commitSaveFile(file);
}
