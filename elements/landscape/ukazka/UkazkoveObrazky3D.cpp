// Draws the sample pictures of the 3D picture catalogue as PNG files with a transparent
// background into the data folder's "Obrazky", from a readable table: one line per picture
// with its file name, figure, size in pixels and colour.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>

namespace {

// A standing person: head, body, arms and two legs, filling the picture's height.
void Stojici(QPainter &p, double w, double h) {
    const double hlava = std::min(w * 0.45, h * 0.14);
    p.drawEllipse(QRectF(w / 2 - hlava / 2, 1, hlava, hlava));
    const double rameno = hlava + 2, pas = h * 0.55;
    p.drawRoundedRect(QRectF(w * 0.2, rameno, w * 0.6, pas - rameno), w * 0.1, w * 0.1);
    p.drawRect(QRectF(w * 0.05, rameno + 2, w * 0.13, h * 0.33));
    p.drawRect(QRectF(w * 0.82, rameno + 2, w * 0.13, h * 0.33));
    p.drawRect(QRectF(w * 0.22, pas, w * 0.24, h - pas - 1));
    p.drawRect(QRectF(w * 0.54, pas, w * 0.24, h - pas - 1));
}

// A seated person seen from the side: head, back, thighs forward, shins down.
void Sedici(QPainter &p, double w, double h) {
    const double hlava = std::min(w * 0.3, h * 0.17);
    p.drawEllipse(QRectF(w * 0.12, 1, hlava, hlava));
    const double sed = h * 0.58;
    p.drawRoundedRect(QRectF(w * 0.08, hlava + 2, w * 0.3, sed - hlava - 2), w * 0.06, w * 0.06);
    p.drawRect(QRectF(w * 0.08, sed - h * 0.12, w * 0.75, h * 0.12));
    p.drawRect(QRectF(w * 0.68, sed - h * 0.12, w * 0.15, h - sed + h * 0.12 - 1));
    p.drawRect(QRectF(w * 0.38, hlava + h * 0.1, w * 0.3, h * 0.08));
}

// An animal on four legs seen from the side: body, neck and head, legs, tail.
void Zvire(QPainter &p, double w, double h) {
    const double trup = h * 0.35;
    p.drawEllipse(QRectF(w * 0.15, h * 0.25, w * 0.62, trup));
    p.drawEllipse(QRectF(w * 0.72, h * 0.05, w * 0.22, h * 0.28));
    for (double x : {0.22, 0.32, 0.58, 0.68}) p.drawRect(QRectF(w * x, h * 0.45, w * 0.07, h * 0.55 - 1));
    QPainterPath ocas;
    ocas.moveTo(w * 0.17, h * 0.35);
    ocas.lineTo(w * 0.02, h * 0.6);
    ocas.lineTo(w * 0.06, h * 0.62);
    ocas.lineTo(w * 0.2, h * 0.4);
    p.drawPath(ocas);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s Obrazky3D.txt output-folder/\n", argv[0]);
        return 2;
    }
    QFile tabulka(QString::fromLocal8Bit(argv[1]));
    if (!tabulka.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot open the table\n", argv[1]);
        return 1;
    }
    const QString cil = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(cil)) return 1;
    QTextStream in(&tabulka);
    int cislo = 0;
    while (!in.atEnd()) {
        const QString radek = in.readLine().trimmed();
        ++cislo;
        if (radek.isEmpty() || radek.startsWith(u'#')) continue;
        const QStringList c = radek.split(u' ', Qt::SkipEmptyParts);
        bool okW = false, okH = false;
        const int w = c.size() == 5 ? c[2].toInt(&okW) : 0, h = c.size() == 5 ? c[3].toInt(&okH) : 0;
        const QColor barva(c.size() == 5 ? c[4] : QString());
        if (!okW || !okH || w < 8 || h < 8 || w > 2048 || h > 2048 || !barva.isValid()) {
            std::fprintf(stderr, "%s:%d: bad line\n", argv[1], cislo);
            return 1;
        }
        QImage obraz(w, h, QImage::Format_ARGB32);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(barva.darker(150));
        p.setBrush(barva);
        if (c[1] == u"stojici") Stojici(p, w, h);
        else if (c[1] == u"sedici") Sedici(p, w, h);
        else if (c[1] == u"zvire") Zvire(p, w, h);
        else {
            std::fprintf(stderr, "%s:%d: unknown figure\n", argv[1], cislo);
            return 1;
        }
        p.end();
        if (!obraz.save(QDir(cil).filePath(c[0]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(c[0]));
            return 1;
        }
    }
    return 0;
}
