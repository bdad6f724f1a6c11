// The icon's built files against their source picture: the same pixels, the
// Windows icon one 32 x 32 image at 4 bits a pixel, the desktop's larger
// sizes the same picture with each pixel drawn as a block, and its smaller
// ones the picture scaled down.
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

class IconTest : public QObject {
    Q_OBJECT

private:
    static QImage load(const QString& file)
    {
        return QImage(QStringLiteral(SKALDRUN_ICON_DIR "/") + file).convertToFormat(QImage::Format_ARGB32);
    }

    static QImage source()
    {
        return QImage(QStringLiteral(SKALDRUN_ICON_SOURCE)).convertToFormat(QImage::Format_ARGB32);
    }

    static void comparePixels(const QImage& built, const QImage& source)
    {
        QCOMPARE(built.size(), source.size());
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                const QRgb want = source.pixel(x, y);
                const QRgb got = built.pixel(x, y);
                if (qAlpha(want) == 0)
                    QVERIFY2(
                        qAlpha(got) == 0, qPrintable(QStringLiteral("%1,%2 should be clear").arg(x).arg(y)));
                else
                    QVERIFY2(got == want, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

private Q_SLOTS:
    void sourceIs32By32InAtMost16Colours()
    {
        const QImage source = IconTest::source();
        QCOMPARE(source.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(qAlpha(source.pixel(x, y)) == 0 ? 0 : source.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }

    void builtFilesMatchTheSource()
    {
        const QImage source = IconTest::source();
        comparePixels(load(QStringLiteral("skaldrun.png")), source);
        comparePixels(load(QStringLiteral("skaldrun.ico")), source);
    }

    void largerSizesAreThePictureInBlocks_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    // Each pixel shows the source pixel under its centre: at 64 pixels every
    // source pixel is a block of 2 by 2, at 48 of 1 or 2 by 1 or 2.
    void largerSizesAreThePictureInBlocks()
    {
        QFETCH(int, size);
        const QImage source = IconTest::source();
        const QImage built = load(QStringLiteral("skaldrun-%1.png").arg(size));
        QCOMPARE(built.size(), QSize(size, size));
        // The centre of pixel n lies at n + 1/2, which is (2n + 1) * 32 / (2 * size) of the source.
        auto under = [size](int at) { return (2 * at + 1) * 32 / (2 * size); };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb want = source.pixel(under(x), under(y));
                const QRgb got = built.pixel(x, y);
                QVERIFY2(got == want || (qAlpha(want) == 0 && qAlpha(got) == 0),
                    qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void smallerSizesAreThePictureScaledDown_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24})
            QTest::addRow("%d", size) << size;
    }

    // A menu's sizes have no room for every source pixel: the built file is
    // the picture as Qt scales it down smoothly, so it follows the source.
    void smallerSizesAreThePictureScaledDown()
    {
        QFETCH(int, size);
        const QImage built = load(QStringLiteral("skaldrun-%1.png").arg(size));
        const QImage scaled = source().scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        comparePixels(built, scaled.convertToFormat(QImage::Format_ARGB32));
    }

    void windowsIconIsOneImageAtFourBitsAPixel()
    {
        QFile file(QStringLiteral(SKALDRUN_ICON_DIR "/skaldrun.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QVERIFY(ico.size() > 22);
        auto byte = [&](int at) { return static_cast<unsigned char>(ico.at(at)); };
        QCOMPARE(byte(4), 1);  // images in the file
        QCOMPARE(byte(6), 32);
        QCOMPARE(byte(7), 32);
        QCOMPARE(byte(8), 16);  // colours
        QCOMPARE(byte(12), 4);  // bits a pixel
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "IconTest.moc"
