/*
 * Renders the main window for each mix of language, skin and size, then searches its widgets for
 * cut-off text. Each data row starts from a fresh program-folder copy and adds one PDF whose name
 * has accented capitals. It then triggers the skin's action and sets the language before showing
 * the window, so the checks see the final look. clippedText compares each visible control's
 * natural size with its actual size, and clippedCaption compares each header caption's width plus
 * margins with its section. The language is set back to English at the end of every row.
 */
#include "ModalDialogDriver.h"
#include "ProgramFolderFixture.h"
#include "WindowChild.h"
#include "LanguageManager.h"
#include "MainWindow.h"
#include "PdfFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The first control whose text does not fit its place, or an empty text.
QString clippedText(const QWidget& window)
{
    // findChildren searches recursively, so controls nested in panels and group boxes are checked
    // too. The first mismatch in this walk is the one reported.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Hidden controls and controls laid out at zero width are skipped, since their text is not
        // on screen.
        if (!control->isVisibleTo(&window) || control->width() == 0)
            continue;
        QString text;
        bool fits = true;
        // Only labels, buttons, non-editable combo boxes and group boxes are measured. Any other
        // widget keeps fits at true and is never reported.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
            // A wrapping label grows downward, so it fits when the height it needs at its current
            // width is at most its real height. A single-line label must be at least as wide as
            // its size hint.
            fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                     : label->sizeHint().width() <= label->width();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
            // A button with no text always counts as fitting, whatever its width.
            fits = text.isEmpty() || button->sizeHint().width() <= button->width();
        } else if (const auto* list = qobject_cast<const QComboBox*>(control); list && !list->isEditable()) {
            text = list->currentText();
            // The style option is filled from the box and given the current text, so
            // subControlRect returns the edit field the box paints its text into. That field is
            // narrower than the whole box because the arrow takes part of it.
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.currentText = text;
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            fits = list->fontMetrics().horizontalAdvance(text) <= field.width();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            text = group->title();
            // The minimum size hint of a group box covers its title, so a box narrower than that
            // hint cuts the title off.
            fits = group->minimumSizeHint().width() <= group->width();
        }
        // The report names the control by objectName, so an unnamed control shows as ": text".
        if (!fits)
            return control->objectName() + ": " + text;
    }
    return {};
}

// The first column caption that does not fit its column.
QString clippedCaption(const QTreeView& list)
{
    const QHeaderView& header = *list.header();
    for (int column = 0; column < header.count(); ++column) {
        const QString caption = list.model()->headerData(column, Qt::Horizontal).toString();
        // PM_HeaderMargin pads each side of the caption. For example, 80 px of text with a 4 px
        // margin needs a section of at least 88 px.
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        if (header.fontMetrics().horizontalAdvance(caption) + 2 * margin > header.sectionSize(column))
            return caption;
    }
    return {};
}

} // namespace

// The main window in every shipped language and skin, at its first size and
// at its smallest: no text is cut off, and at its first size the list's
// columns show their captions without a horizontal scroll bar and its rows
// hold accented capitals. With
// NV_SCREENSHOTS set, the grabs are saved there.
class TestMainWindowLook : public QObject
{
    Q_OBJECT

private slots:
    void noTextIsClipped_data();
    void noTextIsClipped();
};

// Builds 2 languages × 2 skins × 2 sizes = 8 rows. Each skin string is also the object name of the
// menu action that applies it.
void TestMainWindowLook::noTextIsClipped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("smallest");
    for (const char* language : {"en", "zh"}) {
        for (const char* skin : {"skin_2010Silver_Aero", "skin_Midnight"}) {
            for (const bool smallest : {false, true})
                QTest::addRow("%s, %s, %s", language, skin, smallest ? "smallest" : "first size")
                    << language << skin << smallest;
        }
    }
}

void TestMainWindowLook::noTextIsClipped()
{
    QFETCH(QString, language);
    QFETCH(QString, skin);
    QFETCH(bool, smallest);
    // The driver exists before the window starts, so any box raised during start-up is handled and
    // recorded. Its unexpected texts are checked at the end.
    ModalDialogDriver driver;
    ProgramFolderFixture fixture;
    const auto form = fixture.start();
    // A row whose name has accented capitals, which need the full line height.
    QTemporaryDir pdfs;
    const QString accented = pdfs.filePath(QString::fromUtf8("ÉTÉ Über.pdf"));
    // encodeName gives the name in the file system's byte form, so the file is created under the
    // same accented name that the chooser returns.
    QVERIFY(fixture::writeNumberedPdf(QFile::encodeName(accented).toStdString(), 1));
    // Replacing the chooser makes Add2 add this one file without opening a dialog. The lambda
    // captures accented by reference, and accented lives until the test ends.
    form->setFileChooser([&accented] { return QStringList{accented}; });
    child<QAction>(*form, "Add2")->trigger();
    // The skin parameter is looked up as an action's object name and triggered like a menu choice.
    child<QAction>(*form, skin.toLatin1().constData())->trigger();
    // The language is set before show, so the first layout already uses the translated texts.
    langManager().setLanguageCode(language);
    form->show();
    // Asking for the minimum size gives the tightest layout the window allows.
    if (smallest)
        form->resize(form->minimumSize());
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Events still pending after the expose are processed, so layout and polish are done before
    // anything is measured.
    QApplication::processEvents();

    // An unset or empty NV_SCREENSHOTS skips saving. A set one must name a folder the PNG can be
    // written to, or the save check fails.
    const QByteArray folder = qgetenv("NV_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(
            QStringLiteral("main-%1-%2-%3.png").arg(language, skin, smallest ? "smallest" : "first"))));
    const QString clipped = clippedText(*form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    if (!smallest) {
        const auto* list = child<QTreeView>(*form, "sklv_FileList");
        const QString caption = clippedCaption(*list);
        QVERIFY2(caption.isEmpty(), qPrintable(caption));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // The centred text's accents stay inside the row.
        const QRect row = list->visualRect(list->model()->index(0, 0));
        const QFontMetrics metrics = list->fontMetrics();
        // This is the baseline of text centred vertically in the row. For example, a 24 px row
        // with a 16 px line height and a 13 px ascent puts it at (24 - 16) / 2 + 13 = 17.
        const int baseline = (row.height() - metrics.height()) / 2 + metrics.ascent();
        // The boundingRect top is negative: it is the rise of the glyphs above their baseline. The
        // sum stays at or above 0 only while the tallest accent does not reach above the row's top
        // edge.
        QVERIFY(baseline + metrics.boundingRect(QString::fromUtf8("ÉÅÜ")).top() >= 0);
    }
    QVERIFY(driver.unexpectedTexts().isEmpty());
    // English is restored because the language manager's setting outlives the window.
    langManager().setLanguageCode(QStringLiteral("en"));
}

QTEST_MAIN(TestMainWindowLook)
#include "tst_mainwindowlook.moc"
