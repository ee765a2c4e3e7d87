// The JPEG writer: what it writes reads back as the picture it was given, at
// quality 70, from padded rows; a write that fails says why and leaves nothing
// behind, and an older file of the same name stays as it was.

#include "JpegWriter.h"
#include "JpegReadBack.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace tarnwick;
using tarnwick::test::MaxChannelDifference;
using tarnwick::test::ReadJpeg;

namespace {

// Red on the left, blue on the right: rows read with the wrong stride shift
// the channels and turn red into green or blue at once.
QImage TwoColours(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    // width / 2 rounds down: at width 17 columns 0 to 7 are red and 8 to 16 blue. setPixelColor
    // converts to the image's format, so each format shows the same picture.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, x < width / 2 ? QColor(200, 40, 30) : QColor(30, 50, 210));
    return image;
}

// A write as the results dialog makes it, with the text the player would read on failure.
bool Write(const QImage& image, const QString& path, int quality, QString& error)
{
    const TFileResult written = TJpegWriter::Write(image, path, quality);
    // The text is emptied on success, so a caller that uses one string for several writes does not
    // see an older message.
    error = written ? QString() : TJpegWriter::FailureText(path, written);
    return written.Ok();
}

QStringList Entries(const QString& dir)
{
    // Hidden and System bring in dot files and special files, so a temporary file with such a name
    // would show up in the comparison.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// Most pictures go out through Write and come back through ReadJpeg, and are compared by their
// largest channel difference, since JPEG does not give back exact colours. QtTest pairs a slot
// ending in _data with the slot of the same name and runs the latter once for each row.
class JpegWriterTest : public QObject {
    Q_OBJECT

private slots:
    void a_picture_17_pixels_wide_reads_back_as_written_data();
    void a_picture_17_pixels_wide_reads_back_as_written();
    void padded_raw_rows_read_back_as_written();
    void the_file_is_written_at_quality_70();
    void an_existing_file_is_replaced_whole();
    void a_failed_write_says_why_and_leaves_nothing_data();
    void a_failed_write_says_why_and_leaves_nothing();
    void a_full_disk_keeps_the_older_file();
    void an_empty_picture_is_refused();
};

void JpegWriterTest::a_picture_17_pixels_wide_reads_back_as_written_data()
{
    // The format travels as an int, which QtTest can store without a metatype declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("format");
    // 17 pixels take 51 bytes, and QImage fills rows up to a multiple of 4. The odd width is what
    // makes padding appear at all.
    QTest::newRow("RGB888, rows padded to 52 bytes") << int(QImage::Format_RGB888);
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    QTest::newRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
}

void JpegWriterTest::a_picture_17_pixels_wide_reads_back_as_written()
{
    QFETCH(int, format);
    QTemporaryDir dir;
    const QImage image = TwoColours(17, 12, QImage::Format(format));
    const QString path = dir.filePath(QStringLiteral("odd.jpg"));
    QString error;
    QVERIFY2(Write(image, path, TJpegWriter::DefaultQuality, error), qPrintable(error));

    const auto back = ReadJpeg(path);
    QVERIFY2(!back.Image.isNull(), back.Error.c_str());
    // libjpeg decodes damaged data as far as it can and counts a warning, so getting a picture
    // back would not prove the file whole.
    QCOMPARE(back.Warnings, 0L);
    QCOMPARE(back.Image.size(), QSize(17, 12));
    // Away from the colour edge, where JPEG blurs.
    QVERIFY(MaxChannelDifference(back.Image, image, QRect(0, 0, 5, 12)) <= 24);
    // The strips cover columns 0 to 4 and 12 to 16, clear of the edge between 7 and 8. A
    // difference of up to 24 per channel is left to the lossy coding.
    QVERIFY(MaxChannelDifference(back.Image, image, QRect(12, 0, 5, 12)) <= 24);
}

void JpegWriterTest::padded_raw_rows_read_back_as_written()
{
    constexpr int width = 17;
    constexpr int height = 10;
    // 56 bytes a row, of which 51 are pixels. This is neither the bare width nor QImage's 52, so
    // an encoder that works out the row length for itself drifts further into the wrong bytes with
    // every row.
    constexpr int stride = 3 * width + 5;
    QByteArray rows(stride * height, char(0xEE)); // the padding is junk
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uchar* p = reinterpret_cast<uchar*>(rows.data()) + y * stride + 3 * x;
            const bool left = x < width / 2;
            // The same colours as in TwoColours, which makes the picture these rows are compared
            // with below.
            p[0] = left ? 200 : 30;
            p[1] = left ? 40 : 50;
            p[2] = left ? 30 : 210;
        }
    const TFileResult jpeg = TJpegWriter::Encode(reinterpret_cast<const uchar*>(rows.constData()), width, height,
                                                 stride, 70);
    QVERIFY2(jpeg, jpeg.Reason().c_str());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("raw.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jpeg.Bytes().data(), static_cast<qint64>(jpeg.Bytes().size()));
    // Closing flushes QFile's buffer; ReadJpeg is given only the name and would otherwise find
    // part of the bytes missing.
    file.close();
    const auto back = ReadJpeg(file.fileName());
    QCOMPARE(back.Warnings, 0L);
    QCOMPARE(back.Image.size(), QSize(width, height));
    const QImage expected = TwoColours(width, height, QImage::Format_RGB888);
    QVERIFY(MaxChannelDifference(back.Image, expected, QRect(0, 0, 5, height)) <= 24);
    QVERIFY(MaxChannelDifference(back.Image, expected, QRect(12, 0, 5, height)) <= 24);

    // 3 * 17 - 1 = 50 is one byte short of a row of pixels, the closest stride that must be
    // refused. No bytes may come back with the refusal.
    const TFileResult refused = TJpegWriter::Encode(reinterpret_cast<const uchar*>(rows.constData()), width, height,
                                                    3 * width - 1, 70);
    QVERIFY(!refused);
    QVERIFY(refused.Bytes().empty());
    QCOMPARE(refused.Reason(), std::string("The picture's rows are shorter than its width."));
}

void JpegWriterTest::the_file_is_written_at_quality_70()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.jpg"));
    QString error;
    QVERIFY(Write(TwoColours(64, 64, QImage::Format_RGB32), path, 70, error));
    // The standard luminance table starts at 16; quality 70 scales it by 60 %.
    QCOMPARE(ReadJpeg(path).LumaQuantizer, 10);
    QVERIFY(Write(TwoColours(64, 64, QImage::Format_RGB32), path, 100, error));
    // From quality 50 up, libjpeg scales its tables by 200 - 2 * quality per cent. At 70 that is
    // 60, and (16 * 60 + 50) / 100 gives 10 in whole numbers; at 100 it is 0, and the entry is
    // raised to 1, the least allowed. The second value shows that the quality passed in is really
    // used.
    QCOMPARE(ReadJpeg(path).LumaQuantizer, 1);
}

void JpegWriterTest::an_existing_file_is_replaced_whole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TWK_Board.jpg"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x')); // longer than the new picture
    old.close();
    QString error;
    QVERIFY(Write(TwoColours(40, 30, QImage::Format_RGB32), path, 70, error));
    const auto back = ReadJpeg(path);
    QCOMPARE(back.Warnings, 0L);
    QCOMPARE(back.Image.size(), QSize(40, 30));
    // Had the new picture been written over the start of the old file, the size would still be
    // 100000, though a reader might stop at the picture's end and notice nothing.
    QVERIFY(QFileInfo(path).size() < 100000);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("TWK_Board.jpg")});
}

void JpegWriterTest::a_failed_write_says_why_and_leaves_nothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("folder gone") << "gone";
    QTest::newRow("folder without write permission") << "readonly";
    QTest::newRow("the name is a folder") << "folder";
    // /proc refuses new files even from root, so this row still tests a refusing folder where the
    // one before it is skipped.
    QTest::newRow("a kernel folder that takes no files") << "proc";
}

void JpegWriterTest::a_failed_write_says_why_and_leaves_nothing()
{
    QFETCH(QString, setup);
    QTemporaryDir root;
    QString dir = root.filePath(QStringLiteral("shots"));
    QVERIFY(QDir().mkpath(dir));
    QString path = dir + QStringLiteral("/TWK_Board.jpg");
    if (setup == QLatin1String("gone")) {
        QVERIFY(QDir(dir).removeRecursively());
    } else if (setup == QLatin1String("readonly")) {
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        if (::access(dir.toLocal8Bit().constData(), W_OK) == 0) {
            // QSKIP leaves the function, so the write permission is given back first; the
            // temporary folder is then left as it was made.
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into any folder (root)");
        }
    } else if (setup == QLatin1String("folder")) {
        // Makes a folder under the very name the picture is to have.
        QVERIFY(QDir().mkpath(path));
    } else if (setup == QLatin1String("proc")) {
        dir = QStringLiteral("/proc");
        path = QStringLiteral("/proc/TWK_Board.jpg");
    }
    const QStringList before = QFileInfo(dir).isDir() ? Entries(dir) : QStringList();

    QString error;
    QVERIFY(!Write(TwoColours(20, 20, QImage::Format_RGB32), path, 70, error));
    QVERIFY2(error.startsWith(QStringLiteral("Unable to write to ")), qPrintable(error));
    QVERIFY2(error.contains(QFileInfo(path).fileName()), qPrintable(error));
    // section() from 1 on is the text after the first line break: the path stands on the first
    // line and the reason below it.
    QVERIFY2(error.section(QLatin1Char('\n'), 1).size() > 3, qPrintable(error)); // a reason follows the path
    // In the "folder" row the path does exist, as the folder the setup made; in the others nothing
    // may be there.
    if (setup != QLatin1String("folder"))
        QVERIFY(!QFileInfo::exists(path));
    if (QFileInfo(dir).isDir())
        QCOMPARE(Entries(dir), before);
    if (setup == QLatin1String("readonly"))
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void JpegWriterTest::a_full_disk_keeps_the_older_file()
{
    // A file size limit makes the write fail part way, as a full disk does.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TWK_Board.jpg"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older picture");
    old.close();

    // Noise compresses badly, so the JPEG is sure to outgrow the 4096 bytes allowed below. A
    // picture of two plain areas could fit, and the write would then succeed.
    QImage noisy(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * x + y) % 253, (x ^ y) & 0xFF));

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Going past the limit raises SIGXFSZ, which ends the program by default. Ignored, it lets the
    // write return EFBIG, which is the failure wanted here.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString error;
    const bool written = Write(noisy, path, 70, error);
    // QVERIFY returns from the function when it fails, so limit and handler are restored before
    // the first check; otherwise later tests would run under the limit too.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY2(error.startsWith(QStringLiteral("Unable to write to ")), qPrintable(error));
    // Opening by name again reads whatever file now bears that name, so a replaced or shortened
    // one would be noticed.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older picture"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("TWK_Board.jpg")});
}

void JpegWriterTest::an_empty_picture_is_refused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.jpg"));
    QString error;
    QVERIFY(!Write(QImage(), path, 70, error));
    QVERIFY(error.contains(QStringLiteral("empty")));
    QVERIFY(!QFileInfo::exists(path));
    // Wider than JPEG allows: libjpeg's own error comes back instead of ending the program.
    QVERIFY(!Write(QImage(70000, 1, QImage::Format_RGB32), path, 70, error));
    // 65500 is the largest width or height libjpeg takes. Finding the number in the message shows
    // that the library's own reason reached the caller.
    QVERIFY2(error.contains(QStringLiteral("65500")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
}

// QImage works without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(JpegWriterTest)
#include "JpegWriterTest.moc"
