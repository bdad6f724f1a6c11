// icon_tool SOURCE.xpm OUT.png OUT.ico [SIZE OUT-SIZE.png | wizard OUT.bmp]...:
// builds the desktop's PNG and the Windows icon from the XPM source, the
// picture at the other sizes menus, panels and software centres show, and
// the side picture of the Windows installer's last page. The icon file
// holds one 32 x 32 image in 16 colours (4 bits a pixel) with a transparency
// mask, the classic form. A larger picture gives each of its pixels the
// source pixel under the pixel's centre, so the drawing stays sharp, its
// pixels blocks; a smaller one, which has no room for every source pixel,
// is the picture scaled down smoothly, so that no stroke of it is lost.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void put16(QByteArray& out, quint16 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void put32(QByteArray& out, quint32 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Palette entry 0 is black, the colour a masked pixel must have so the
// screen shows through; the picture's own colours follow.
bool buildPalette(const QImage& image, QList<QRgb>& palette)
{
    palette = {qRgb(0, 0, 0)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0 && !palette.contains(pixel | 0xFF000000))
                palette.append(pixel | 0xFF000000);
        }
    if (palette.size() > 16)
        return false;
    while (palette.size() < 16)
        palette.append(qRgb(0, 0, 0));
    return true;
}

QByteArray icoFile(const QImage& image, const QList<QRgb>& palette)
{
    const int size = 32;
    const int colourBytes = size * size / 2;
    const int maskBytes = size * size / 8;
    const int imageBytes = 40 + 16 * 4 + colourBytes + maskBytes;

    QByteArray out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, 1);  // one image
    out.append(char(size)).append(char(size)).append(char(16)).append(char(0));
    put16(out, 1);  // planes
    put16(out, 4);  // bits a pixel
    put32(out, imageBytes);
    put32(out, 6 + 16);

    put32(out, 40);
    put32(out, size);
    put32(out, 2 * size);  // the colours and the mask, one above the other
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // uncompressed
    put32(out, colourBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (QRgb colour : palette)
        out.append(char(qBlue(colour)))
            .append(char(qGreen(colour)))
            .append(char(qRed(colour)))
            .append(char(0));

    // Both bitmaps run bottom-up; rows of 16 and of 4 bytes need no padding.
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; x += 2) {
            auto index = [&](int column) {
                const QRgb pixel = image.pixel(column, y);
                return qAlpha(pixel) == 0 ? 0 : int(palette.indexOf(pixel | 0xFF000000));
            };
            out.append(char((index(x) << 4) | index(x + 1)));
        }
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; x += 8) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (qAlpha(image.pixel(x + bit, y)) == 0)
                    bits |= 0x80 >> bit;
            out.append(char(bits));
        }
    return out;
}

QImage scaledUp(const QImage& image, int size)
{
    QImage scaled(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            scaled.setPixel(x, y,
                image.pixel(
                    (2 * x + 1) * image.width() / (2 * size), (2 * y + 1) * image.height() / (2 * size)));
    return scaled;
}

QImage scaledDown(const QImage& image, int size)
{
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The installer's side picture, 164 by 314 pixels as its pages lay it out:
// the icon four times its size, in blocks, at the top of a white strip.
QImage wizardPicture(const QImage& image)
{
    QImage picture(164, 314, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage icon = scaledUp(image, 128);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) != 0)
                picture.setPixel(18 + x, 32 + y, icon.pixel(x, y) | 0xFF000000);
    return picture;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s SOURCE.xpm OUT.png OUT.ico [SIZE OUT-SIZE.png | wizard OUT.bmp]...\n",
            argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.size() != QSize(32, 32)) {
        std::fprintf(stderr, "%s is not a 32 x 32 picture\n", argv[1]);
        return 1;
    }
    QList<QRgb> palette;
    if (!buildPalette(image, palette)) {
        std::fprintf(stderr, "%s has more than 15 colours besides transparency\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    QFile ico(QString::fromLocal8Bit(argv[3]));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(icoFile(image, palette)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    for (int arg = 4; arg + 1 < argc; arg += 2) {
        if (std::strcmp(argv[arg], "wizard") == 0) {
            if (!wizardPicture(image).save(QString::fromLocal8Bit(argv[arg + 1]), "BMP")) {
                std::fprintf(stderr, "cannot write %s\n", argv[arg + 1]);
                return 1;
            }
            continue;
        }
        const int size = std::atoi(argv[arg]);
        const QImage scaled = size >= 32 ? scaledUp(image, size) : scaledDown(image, size);
        if (size <= 0 || !scaled.save(QString::fromLocal8Bit(argv[arg + 1]), "PNG")) {
            std::fprintf(stderr, "cannot write %s at %s pixels\n", argv[arg + 1], argv[arg]);
            return 1;
        }
    }
    return 0;
}
