/*
 * Drives PdfProbe against PDF files written by the fixture library: plain, empty, encrypted with
 * AES-256 or RC4-128, and files that are not PDFs or do not exist. PdfProbe asks for passwords
 * through ScriptedPasswordPrompt and builds its texts from message(). Each test therefore scripts
 * the answers and then checks the page count or error code, the exact prompts, the failure reason
 * and the open options remembered per path. init builds a new probe and clears the prompt before
 * every test, so remembered options and leftover answers never carry from one test to the next.
 * The C export probePdfReport is checked for how it cuts the reason into a caller's buffer.
 */
#include "OpenOptions.h"
#include "PdfFixture.h"
#include "PdfProbe.h"
#include "nvpdf.h"

#include <QtTest>

#include <deque>

namespace {

// Answers prompts from a script (nullopt is Cancel) and records what was asked.
class ScriptedPasswordPrompt : public IPasswordPrompt {
public:
    // Records the caption and prompt before answering, so a cancelled question is counted too; an
    // empty script answers as Cancel.
    std::optional<QString> askPassword(const QString &caption, const QString &prompt) override
    {
        captions.append(caption);
        prompts.append(prompt);
        if (answers.empty())
            return std::nullopt;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> answers;
    QStringList captions;
    QStringList prompts;
};

// Maps the three keys the probe uses to fixed texts and any other key to empty text, so the prompt
// checks can compare exact strings.
QString message(const QString &key)
{
    if (key == QLatin1String("PasswordTitleMsg"))
        return QStringLiteral("Password");
    if (key == QLatin1String("PasswordContentMsg"))
        return QStringLiteral("Enter the password of ");
    if (key == QLatin1String("WrongPasswordMsg"))
        return QStringLiteral("Wrong.");
    return {};
}

// Uses the local file-name encoding QFile uses for native paths, so the fixture writes to the same
// file the probe opens.
std::string nativePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Writes a two-page document locked by a user password, AES-256 unless told otherwise; returns
// false if the fixture could not write it.
bool writeEncrypted(const QString &path, const QString &password,
                    fixture::Encryption encryption = fixture::Encryption::Aes256)
{
    fixture::PdfSpec drawing;
    drawing.pages = {{"First"}, {"Second"}};
    drawing.encryption = encryption;
    drawing.userPassword = password.toStdString();
    return fixture::writePdf(nativePath(path), drawing);
}

} // namespace

// Registers the enum so it can be a QTest data column.
Q_DECLARE_METATYPE(fixture::Encryption)

class ProbeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void plainPdfIsCountedWithoutPrompt();
    void wrongThenRightPasswordPromptsTwice_data();
    void wrongThenRightPasswordPromptsTwice();
    void emptyEntryIsAskedAgain();
    void cancelGivesMinusTwoAndRemembersNothing();
    void unreadableFilesGiveMinusOne_data();
    void unreadableFilesGiveMinusOne();
    void passwordOptionEscapesBracesAndBackslashes();
    void passwordWithOptionSyntaxStillOpens_data();
    void passwordWithOptionSyntaxStillOpens();
    void fileProbedTwiceKeepsBothAndTheFirstIsFound();

private:
    // Shared by every test of the object; tests that reuse a file name overwrite the earlier file.
    QTemporaryDir m_dir;
    ScriptedPasswordPrompt m_prompt;
    std::unique_ptr<PdfProbe> m_process;
};

void ProbeTest::init()
{
    // Resets the script and the records before a new probe is built, so no answers or questions
    // carry over from the previous test.
    m_prompt = ScriptedPasswordPrompt();
    m_process = std::make_unique<PdfProbe>(m_prompt, message);
}

void ProbeTest::plainPdfIsCountedWithoutPrompt()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
    QVERIFY(fixture::writeNumberedPdf(nativePath(path), 3));
    QCOMPARE(m_process->pageCount(path), 3);
    QCOMPARE(m_prompt.prompts.size(), 0);
    // A document that needed no password has no remembered options.
    QCOMPARE(m_process->openOptionsFor(path), QByteArray());

    // An empty document has no pages but is still a document.
    const QString empty = m_dir.filePath(QStringLiteral("empty.pdf"));
    QVERIFY(fixture::writePdf(nativePath(empty), fixture::PdfSpec{}));
    // Zero pages is a real count, distinct from the negative error codes.
    QCOMPARE(m_process->pageCount(empty), 0);
}

void ProbeTest::wrongThenRightPasswordPromptsTwice_data()
{
    QTest::addColumn<fixture::Encryption>("encryption");
    QTest::newRow("AES-256") << fixture::Encryption::Aes256;
    // Both encryption kinds must take the same prompt path.
    QTest::newRow("RC4-128") << fixture::Encryption::Rc4_128;
}

void ProbeTest::wrongThenRightPasswordPromptsTwice()
{
    QFETCH(fixture::Encryption, encryption);
    const QString path = m_dir.filePath(QStringLiteral("Report.PDF"));
    QVERIFY(writeEncrypted(path, QStringLiteral("secret"), encryption));
    m_prompt.answers = {QStringLiteral("wrong"), QStringLiteral("secret")};

    QCOMPARE(m_process->pageCount(path), 2);
    // Each question uses the title text, and the prompt names the file with its extension shown as
    // ".pdf" although the file is written as ".PDF".
    QCOMPARE(m_prompt.captions, QStringList(2, QStringLiteral("Password")));
    // The second question says why it comes again.
    QCOMPARE(m_prompt.prompts, (QStringList{QStringLiteral("Enter the password of Report.pdf"),
                                            QStringLiteral("Wrong.\nEnter the password of Report.pdf")}));
    // Only the password that worked is remembered, as an option of the form password={...}.
    QCOMPARE(m_process->openOptionsFor(path), QByteArray("password={secret}"));
}

void ProbeTest::emptyEntryIsAskedAgain()
{
    const QString path = m_dir.filePath(QStringLiteral("locked.pdf"));
    QVERIFY(writeEncrypted(path, QStringLiteral("secret")));
    // An empty answer is neither a password nor Cancel: it is asked again, so three questions are
    // needed.
    m_prompt.answers = {QString(), QString(), QStringLiteral("secret")};
    QCOMPARE(m_process->pageCount(path), 2);
    QCOMPARE(m_prompt.prompts.size(), 3);
}

void ProbeTest::cancelGivesMinusTwoAndRemembersNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("locked.pdf"));
    QVERIFY(writeEncrypted(path, QStringLiteral("secret")));
    m_prompt.answers = {QStringLiteral("wrong"), std::nullopt, QStringLiteral("secret")};
    // The script answers "wrong", then Cancel; the third answer is not used by this call.
    QCOMPARE(m_process->pageCount(path), PdfProbe::PasswordCancelled);
    QCOMPARE(m_prompt.prompts.size(), 2);
    QCOMPARE(m_process->failureReason(), QStringLiteral("The password does not open the document"));

    // Had the cancelled probe been remembered, its empty options would be
    // found first instead of the password accepted now.
    QCOMPARE(m_process->pageCount(path), 2);
    QCOMPARE(m_process->openOptionsFor(path), QByteArray("password={secret}"));
}

void ProbeTest::unreadableFilesGiveMinusOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Text that does not start as a PDF, and an empty file, are refused before any password
    // question.
    QTest::newRow("not a PDF") << QStringLiteral("text.pdf") << QByteArray("just some text\n")
                               << "text.pdf' is not a PDF document";
    QTest::newRow("empty file") << QStringLiteral("empty.pdf") << QByteArray() << "empty.pdf' is not a PDF document";
    QTest::newRow("header only") << QStringLiteral("header.pdf") << QByteArray("%PDF-1.7\n%%EOF\n")
                                 << "Cannot open PDF document: ";
    // This marker means the file is never written, so the reason comes from the missing path.
    QTest::newRow("missing file") << QStringLiteral("missing.pdf") << QByteArray("(not written)")
                                  << "missing.pdf': No such file or directory";
}

void ProbeTest::unreadableFilesGiveMinusOne()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    if (bytes != "(not written)")
        QVERIFY(fixture::writeBytes(nativePath(path), bytes.toStdString()));
    QCOMPARE(m_process->pageCount(path), PdfProbe::CannotOpen);
    QCOMPARE(m_prompt.prompts.size(), 0);
    QCOMPARE(m_process->openOptionsFor(path), QByteArray());
    QFETCH(QString, reason);
    // Only part of each reason is compared; the full reason is printed when the check fails.
    QVERIFY2(m_process->failureReason().contains(reason), qPrintable(m_process->failureReason()));

    // The export itself cuts the reason to the caller's buffer.
    char cut[8] = "xxxxxxx";
    int32_t pages = 0;
    QCOMPARE(probePdfReport(nativePath(path).c_str(), nullptr, &pages, cut, sizeof cut), NVPDF_OPEN_FAILED);
    QCOMPARE(QByteArray(cut), m_process->failureReason().toUtf8().left(7));
    // A null buffer of size zero still gives the same error code.
    QCOMPARE(probePdfReport(nativePath(path).c_str(), nullptr, &pages, nullptr, 0), NVPDF_OPEN_FAILED);
}

void ProbeTest::passwordOptionEscapesBracesAndBackslashes()
{
    QCOMPARE(passwordOpenOption(QStringLiteral("a b{c}\\")), QByteArray("password={a b\\{c\\}\\\\}"));
    // Non-ASCII text is written as UTF-8 bytes.
    QCOMPARE(passwordOpenOption(QStringLiteral("ü")), QByteArray("password={\xc3\xbc}"));
}

void ProbeTest::passwordWithOptionSyntaxStillOpens_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("blanks") << QStringLiteral("two words ");
    QTest::newRow("closing brace") << QStringLiteral("a}b");
    QTest::newRow("braces and backslashes") << QStringLiteral("{x\\} \\y{");
    QTest::newRow("trailing backslash") << QStringLiteral("pw\\");
    // The whole text must stay one password value rather than close the braces and add another
    // option.
    QTest::newRow("another option inside") << QStringLiteral("} requiredmode=minimum password={");
}

void ProbeTest::passwordWithOptionSyntaxStillOpens()
{
    QFETCH(QString, password);
    const QString path = m_dir.filePath(QStringLiteral("special.pdf"));
    QVERIFY(writeEncrypted(path, password));
    // A wrong answer first makes each password pass through the second, repeated question as well.
    m_prompt.answers = {QStringLiteral("wrong"), password};
    QCOMPARE(m_process->pageCount(path), 2);
    QCOMPARE(m_prompt.prompts.size(), 2);
    // The remembered option is exactly the escaped form passwordOpenOption builds.
    QCOMPARE(m_process->openOptionsFor(path), passwordOpenOption(password));
}

void ProbeTest::fileProbedTwiceKeepsBothAndTheFirstIsFound()
{
    // The same path with another password the second time: the memory keeps
    // both entries, and the lookup answers with the first one.
    const QString path = m_dir.filePath(QStringLiteral("twice.pdf"));
    QVERIFY(writeEncrypted(path, QStringLiteral("one")));
    m_prompt.answers = {QStringLiteral("one")};
    QCOMPARE(m_process->pageCount(path), 2);
    QVERIFY(writeEncrypted(path, QStringLiteral("two")));
    m_prompt.answers = {QStringLiteral("two")};
    QCOMPARE(m_process->pageCount(path), 2);

    QCOMPARE(m_process->openOptionsFor(path), QByteArray("password={one}"));
    // Path lookup is case-sensitive: "TWICE.pdf" finds no entry.
    QCOMPARE(m_process->openOptionsFor(m_dir.filePath(QStringLiteral("TWICE.pdf"))), QByteArray());

    // forgetOpenOptions clears the remembered entries, both of this path's included.
    m_process->forgetOpenOptions();
    QCOMPARE(m_process->openOptionsFor(path), QByteArray());
}

QTEST_GUILESS_MAIN(ProbeTest)
#include "tst_probe.moc"
