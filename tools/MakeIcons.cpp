// Writes the application icon into an icon theme tree:
// <dir>/hicolor/<n>x<n>/apps/tarnwick.png for each size the desktop asks for.

#include "art/LogoArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: tarnwick_icons <icons directory>\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : tarnwick::TLogoArt::IconSizes) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir) || !tarnwick::TLogoArt::IconImage(size).save(dir + QStringLiteral("/tarnwick.png"))) {
            QTextStream(stderr) << "cannot write " << dir << "/tarnwick.png\n";
            return 1;
        }
    }
    return 0;
}
