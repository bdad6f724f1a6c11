#include "DesignMetrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace Design {

namespace {

// Installed faces with close metrics for families that the system has no
// alias for. Without one, "MS Sans Serif" becomes the default sans-serif,
// which is wide enough to cut the captions the layout was measured for.
struct CloseFaces {
    const char* family;
    std::initializer_list<const char*> faces;
};
const CloseFaces closeFaces[] = {
    {"MS Sans Serif", {"Microsoft Sans Serif", "Tahoma", "Liberation Sans"}},
};

QString installedFamily(const char* family)
{
    const QString named = QString::fromLatin1(family);
    if (QFontDatabase::hasFamily(named))
        return named;
    for (const CloseFaces& entry : closeFaces) {
        if (qstrcmp(entry.family, family) != 0)
            continue;
        for (const char* face : entry.faces)
            if (QFontDatabase::hasFamily(QString::fromLatin1(face)))
                return QString::fromLatin1(face);
    }
    return named;
}

}  // namespace

QFont toQFont(const Font& font)
{
    QFont result(installedFamily(font.family));
    result.setPixelSize(font.pixelHeight);
    result.setWeight(font.weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    result.setStyleHint(font.hint);
    return result;
}

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor clWindowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

void setUpLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void setUpButton(QPushButton* button)
{
    // Outside a dialog an auto-default button takes Enter only while it has
    // the focus, which is how the design's buttons behave.
    button->setAutoDefault(true);
    button->setDefault(false);
}

void fitLabelsToText(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const int needed = label->sizeHint().width();
        if (needed > label->width())
            label->resize(needed, label->height());
    }
}

void setUpWindow(QWidget* window, const QString& caption, Rect outer, Sizing sizing)
{
    window->setWindowTitle(caption);
    window->move(outer.left, outer.top);
    const QSize client(outer.width - 2 * FrameSide, outer.height - FrameTop - FrameBottom);
    if (sizing == Sizing::Fixed)
        window->setFixedSize(client);
    else
        window->resize(client);

    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, clBtnFace());
    palette.setColor(QPalette::WindowText, clWindowText());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(toQFont(MsSansSerif11));
}

}  // namespace Design
