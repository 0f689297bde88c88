// Writes one small lossless WebP per manufacturer's texture: a paving of the texture's tile
// counts in a colour drawn from its catalogue code, with joints between the tiles.
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <cstdio>

#include "canvas/textury/TexturyVyrobcu.h"
#include "canvas/obrazky/WebpSupp.h"

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>...\n", argv[0]);
        return 2;
    }
    const tTexturyDiton &d = TexturyDitonDat::TexturyDiton();
    if (d.Count() == 0) {
        std::fprintf(stderr, "the built-in table is empty\n");
        return 1;
    }
    try {
        for (int a = 1; a < argc; ++a) {
            const QString slozka = QString::fromLocal8Bit(argv[a]) + QLatin1Char('/');
            QDir().mkpath(slozka);
            for (int i = 0; i < d.Count(); ++i) {
                const tTexturaVyrobce *t = d[i];
                // Hashing the Id gives a texture the same colour on each run; the first three
                // bytes become red, green and blue.
                const QByteArray h = QCryptographicHash::hash(t->Id.toUtf8(), QCryptographicHash::Sha1);
                // The height follows the real proportions: 1 m by 0.5 m gives 96 by 48 pixels. It
                // is held between 24 and 192, and the 0.01 keeps a zero width from dividing.
                const int w = 96, v = std::max(24, int(96 * t->VyskaM / std::max(t->SirkaM, 0.01)));
                QImage img(w, std::min(v, 192), QImage::Format_BGR888);
                const int nx = std::max(1, t->DelitelnostX), ny = std::max(1, t->DelitelnostY);
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        // True for one pixel at the start of each tile: with nx = 4 these are the
                        // columns 0, 24, 48 and 72.
                        const bool spara = (x * nx) % w < nx || (y * ny) % img.height() < ny;
                        // Alternates like a chessboard, so neighbouring tiles differ by 12 levels.
                        const int k = ((x * nx / w) + (y * ny / img.height())) & 1;
                        // The result lies between 64 and 203, so it fits a byte without clamping.
                        const int r = uchar(h[0]) / 2 + 64 + 12 * k, g = uchar(h[1]) / 2 + 64 + 12 * k,
                                  b = uchar(h[2]) / 2 + 64 + 12 * k;
                        uchar *p = img.scanLine(y) + 3 * x;
                        // BGR888 stores blue first; joints get half the tile's brightness.
                        p[0] = uchar(spara ? b / 2 : b);
                        p[1] = uchar(spara ? g / 2 : g);
                        p[2] = uchar(spara ? r / 2 : r);
                    }
                WebpSupp::UlozWebp(img, slozka + t->Soubor);
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
