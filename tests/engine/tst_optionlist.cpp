/*
 * Tests the parsing of option lists and of limit values. OptionList::parse reads blank-separated
 * key=value pairs: a plain value ends at a blank, a braced value may hold blanks, and inside
 * braces a backslash escapes a brace or a backslash. On failure parse returns no value and fills
 * the error text. quote must produce text that parse gives back unchanged, whatever the value
 * holds. parseByteCount and parseSeconds, from LimitOptions, turn a single value into bytes or
 * milliseconds and refuse malformed or out-of-range text.
 */
#include "LimitOptions.h"
#include "OptionList.h"

#include <QtTest>

using tet::OptionList;

class OptionListTest : public QObject {
    Q_OBJECT
private slots:
    void parsesValues_data();
    void parsesValues();
    void rejectsMalformedLists_data();
    void rejectsMalformedLists();
    void quotedValuesRoundTrip_data();
    void quotedValuesRoundTrip();
    void limitValues_data();
    void limitValues();
};

void OptionListTest::parsesValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "password=secret" << "password" << "secret";
    // The value ends at the first blank, so "b=c" is read as a second pair, as the next row
    // checks.
    QTest::newRow("plain value ends at blank") << "password=a b=c" << "password" << "a";
    QTest::newRow("second key after blank") << "password=a b=c" << "b" << "c";
    QTest::newRow("empty braces") << "tetml={} password=x" << "tetml" << "";
    QTest::newRow("braced blanks") << "password={a b  c}" << "password" << "a b  c";
    // Escapes resolve inside braces: x\}y\\z gives x}y\z.
    QTest::newRow("escaped brace and backslash") << R"(password={x\}y\\z})" << "password" << R"(x}y\z)";
    // Only the outermost pair of braces is stripped.
    QTest::newRow("nested braces kept") << "searchpath={{/opt/lib dir/cmap}}" << "searchpath" << "{/opt/lib dir/cmap}";
    QTest::newRow("trailer") << "tetml={trailer}" << "tetml" << "trailer";
    QTest::newRow("surrounding blanks") << "  requiredmode=minimum  " << "requiredmode" << "minimum";
    // A missing key gives the same empty string as empty braces; has() tells the two apart.
    QTest::newRow("missing key is empty") << "a=b" << "password" << "";
}

void OptionListTest::parsesValues()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    auto list = OptionList::parse(text.toStdString());
    QVERIFY(list.has_value());
    QCOMPARE(QString::fromStdString(list->value(key.toStdString())), expected);
}

void OptionListTest::rejectsMalformedLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("key without value") << "password";
    QTest::newRow("unclosed brace") << "password={abc";
    // The only closing brace is escaped, so the braced value never ends.
    QTest::newRow("escaped closing brace only") << R"(password={abc\})";
}

void OptionListTest::rejectsMalformedLists()
{
    QFETCH(QString, text);
    std::string error;
    QVERIFY(!OptionList::parse(text.toStdString(), &error).has_value());
    // Every refusal is expected to explain itself in error.
    QVERIFY(!error.empty());
}

void OptionListTest::quotedValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("blanks") << "my pass word";
    // Unbalanced braces, which quote must escape for the value to come back whole.
    QTest::newRow("braces") << "{a}}b{";
    QTest::newRow("backslashes") << R"(\\a\)";
    QTest::newRow("looks like another option") << "x requiredmode=minimum";
    QTest::newRow("utf-8") << QString::fromUtf8("pässwört 密码");
    QTest::newRow("empty") << "";
}

void OptionListTest::quotedValuesRoundTrip()
{
    QFETCH(QString, value);
    const std::string raw = value.toStdString();
    // A second option follows the quoted value, to show that the value ends where it should.
    auto list = OptionList::parse("password=" + OptionList::quote(raw) + " tetml={}");
    QVERIFY(list.has_value());
    QCOMPARE(list->value("password"), raw);
    // The option-like text inside the value must not turn into an option of its own.
    QVERIFY(!list->has("requiredmode"));
    QVERIFY(list->has("tetml"));
}

// The values of maxmemory (bytes) and pagetimeout (milliseconds); -1 where
// the text is refused.
void OptionListTest::limitValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("millis");
    // parseSeconds gives milliseconds: 60 seconds is 60000.
    QTest::newRow("plain number") << "60" << qint64(60) << qint64(60000);
    QTest::newRow("zero") << "0" << qint64(0) << qint64(0);
    // Units are accepted only for bytes, in powers of 1024: 4k is 4096, and seconds refuse it.
    QTest::newRow("kibibytes") << "4k" << qint64(4096) << qint64(-1);
    QTest::newRow("mebibytes") << "48M" << qint64(48) * 1024 * 1024 << qint64(-1);
    QTest::newRow("gibibytes") << "2G" << (qint64(2) << 30) << qint64(-1);
    // Fractions are accepted only for seconds; 0.0004 s, which is 0.4 ms, gives 0 rather than a
    // refusal.
    QTest::newRow("fraction of a second") << "0.25" << qint64(-1) << qint64(250);
    QTest::newRow("below a millisecond") << "0.0004" << qint64(-1) << qint64(0);
    QTest::newRow("a year") << "31536000" << qint64(31536000) << qint64(31536000000);
    // Seconds stop at 31536000, one 365-day year; the byte count has no such bound.
    QTest::newRow("past a year") << "31536001" << qint64(31536001) << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1) << qint64(-1);
    QTest::newRow("negative") << "-1" << qint64(-1) << qint64(-1);
    QTest::newRow("unit alone") << "M" << qint64(-1) << qint64(-1);
    QTest::newRow("two units") << "1MB" << qint64(-1) << qint64(-1);
    QTest::newRow("point without digits") << "5." << qint64(-1) << qint64(-1);
    QTest::newRow("beyond 64 bits") << "18446744073709551616" << qint64(-1) << qint64(-1);
    // 17179869184 is 2 to the 34th, and times 2 to the 30th it reaches 2 to the 64th, which
    // overflows and is refused.
    QTest::newRow("gibibytes beyond 64 bits") << "17179869184G" << qint64(-1) << qint64(-1);
}

void OptionListTest::limitValues()
{
    QFETCH(QString, text);
    QFETCH(qint64, bytes);
    QFETCH(qint64, millis);
    const std::string value = text.toStdString();
    const auto byteCount = tet::parseByteCount(value);
    // A refusal (an empty optional) is compared as -1, as the data rows expect.
    QCOMPARE(byteCount ? qint64(*byteCount) : qint64(-1), bytes);
    const auto seconds = tet::parseSeconds(value);
    QCOMPARE(seconds ? qint64(seconds->count()) : qint64(-1), millis);
}

QTEST_APPLESS_MAIN(OptionListTest)
#include "tst_optionlist.moc"
