#include "shell/VestaveneTextury.h"

#include <QFile>
#include <QList>

#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/TexturyVyrobcu.h"

namespace {
constexpr int kPrvniVyrobce = 736;
constexpr int kZaVyrobcem = 882;
// The library's numbers are fixed and small; a larger one is a damaged line, not a reason to
// grow the list to it.
constexpr int kNejvyssiCislo = 9999;
} // namespace

namespace VestaveneTextury {

void Registruj(tTextury &textury, const QByteArray &tabulka) {
    bool vyrobce = false;
    // The manufacturer's block sits between 735 and 882 in the registration order.
    auto predejVyrobce = [&] {
        if (vyrobce) return;
        vyrobce = true;
        TexturyDitonDat::PredejVse(textury);
    };
    for (const QByteArray &r : tabulka.split('\n')) {
        const QByteArray radek = r.endsWith('\r') ? r.chopped(1) : r;
        if (radek.isEmpty() || radek.startsWith('#')) continue;
        const QList<QByteArray> p = radek.split('\t');
        bool ok = false;
        const int cislo = p.size() > 1 ? p[1].toInt(&ok) : 0;
        if (!ok || cislo <= 0 || cislo > kNejvyssiCislo) continue;
        if (cislo >= kZaVyrobcem) predejVyrobce();
        else if (cislo >= kPrvniVyrobce) continue;  // those numbers belong to the manufacturer
        if (p[0] == "O" && p.size() == 7) {
            bool okS = false, okV = false;
            const double sirka = p[5].toDouble(&okS);
            const double vyska = p[6].toDouble(&okV);
            if (!okS || !okV) continue;
            textury.Pridej3(cislo, QString::fromUtf8(p[4]), QString::fromUtf8(p[2]), QString::fromUtf8(p[3]), sirka, vyska);
        } else if (p[0] == "L" && p.size() == 4) {
            const int px = p[3].toInt(&ok);
            if (ok && px > 0) textury.PridejList600dpi(cislo, QString::fromUtf8(p[2]), px);
        } else if (p[0] == "K" && p.size() == 3) {
            textury.PridejKuru(cislo, QString::fromUtf8(p[2]));
        }
    }
    predejVyrobce();
}

void Registruj(tTextury &textury) {
    QFile f(QStringLiteral(":/VestaveneTextury"));
    if (!f.open(QIODevice::ReadOnly)) return;
    Registruj(textury, f.readAll());
}

} // namespace VestaveneTextury
