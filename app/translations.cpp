#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "engine/integer_request.h"
#include "engine/speller.h"
#include "engine/window_flow.h"
#include "reader/word_check.h"

namespace {

struct CoreText {
    std::u16string_view core;
    const char* source;  // the same text, where the translation tools find it
};

constexpr bool sameText(std::u16string_view core, std::string_view source) {
    if (core.size() != source.size()) return false;
    for (std::size_t i = 0; i < core.size(); ++i)
        if (core[i] != static_cast<unsigned char>(source[i])) return false;
    return true;
}

// The core's texts that the window shows whole. The texts within an output (the notes beside a
// number, the words) are the output's own and stay as the core writes them.
constexpr CoreText kCoreTexts[] = {
    {vq::kDifferentSpellingNote,
     QT_TRANSLATE_NOOP("CoreText", " *** Note the different spelling between your input and the output numbers.")},
    {vq::kDifferentFormatNote,
     QT_TRANSLATE_NOOP("CoreText", " *** Note the differences between your input format and the output numbers.")},
    {vq::kAmountFormatNote,
     QT_TRANSLATE_NOOP("CoreText", " *** Note the differences between your input and the output format.")},
    {vq::kCheckThousandSeparatorNote, QT_TRANSLATE_NOOP("CoreText", "*** Check your \"Thousand separator\"")},
    {vq::kDecimalsLeftOutNote,
     QT_TRANSLATE_NOOP("CoreText", "(only the whole number is spelled: its decimals are left out)")},
    {vq::kClipboardWithoutNumbersNote, QT_TRANSLATE_NOOP("CoreText", "The clipboard does not contain numbers.")},
    {vq::kClipboardWithoutTextNote, QT_TRANSLATE_NOOP("CoreText", "The clipboard does not contain text.")},
    {vq::kTranslatingClipboardStatus, QT_TRANSLATE_NOOP("CoreText", "Translating from Clipboard... Please wait.")},
    {vq::kGeneratingStatus, QT_TRANSLATE_NOOP("CoreText", "Generating... Wait a moment, please")},
    {vq::kSeparatorClashTitle, QT_TRANSLATE_NOOP("CoreText", "Please change.")},
    {u"Decimal and thousand separators cannot be the same ",
     QT_TRANSLATE_NOOP("CoreText", "Decimal and thousand separators cannot be the same ")},
    {u"Decimal and thousand separators cannot be the same",
     QT_TRANSLATE_NOOP("CoreText", "Decimal and thousand separators cannot be the same")},
    {vq::kSpaceHint, QT_TRANSLATE_NOOP("CoreText", "(Space)")},
    {vq::kNoBreakSpaceHint, QT_TRANSLATE_NOOP("CoreText", "(No-break space)")},
    {vq::kNarrowNoBreakSpaceHint, QT_TRANSLATE_NOOP("CoreText", "(Narrow no-break space)")},
};

constexpr bool allSame() {
    for (const CoreText& t : kCoreTexts)
        if (!sameText(t.core, t.source)) return false;
    return true;
}
static_assert(allSame(), "each core text is written here as the core has it");

// The translators in force; replaced whole by the next installation.
std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

}  // namespace

// The compiled catalogues are resources of the static library; outside any namespace, as
// Q_INIT_RESOURCE declares the library's function where it stands.
static void initTranslationResources() { Q_INIT_RESOURCE(velquorant_translations); }

bool installTranslations(const QLocale& locale) {
    initTranslationResources();
    for (auto* slot : {&programTranslator(), &qtTranslator()}) {
        if (*slot) QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
    auto program = std::make_unique<QTranslator>();
    const bool found =
        program->load(locale, QStringLiteral("velquorant"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (!found) return false;
    // Qt's own texts only beside a translation of ours: an English window keeps English buttons.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    QCoreApplication::installTranslator(program.get());
    programTranslator() = std::move(program);
    return true;
}

QString shownCoreText(std::u16string_view coreText) {
    for (const CoreText& t : kCoreTexts)
        if (t.core == coreText) return QCoreApplication::translate("CoreText", t.source);
    return QString::fromStdU16String(std::u16string(coreText));
}
