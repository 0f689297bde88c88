/*
 * Keeps a manufacturer's textures by code and hands them to the texture library under numeric ids.
 * A vector owns the textures in order of arrival, and a hash of plain pointers finds them by code.
 * The DITON list is filled row by row from a tab-separated table; the setters for the last texture
 * must directly follow the Add they belong to. PredejVse reads a second table of id and code pairs
 * and passes them to Predej, after TexturyDiton has filled the list on first use.
 */
#include "canvas/textury/TexturyVyrobcu.h"

#include <QFile>

#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VyrobciDat.h"
#include "core/Chyby.h"
#include "core/Kodovani.h"

tTexturyVyrobce::tTexturyVyrobce(const QString &vyrobce) : fVyrobce(vyrobce) {
    // An id the registry does not know serves as both names, so messages and prefixes still have
    // text.
    if (auto v = VyrobciDat::VyrobciFactory().DejObjekt(vyrobce)) {
        fNazevVyrobce = v->NazevVyrobce();
        fNazevVyrobceKratky = v->NazevVyrobceKratky();
    } else {
        fNazevVyrobce = fNazevVyrobceKratky = vyrobce;
    }
}

void tTexturyVyrobce::Add(std::unique_ptr<tTexturaVyrobce> p) {
    if (!p) return;
    if (fPodleKodu.contains(p->Id))
        throw ExHortana(
            QStringLiteral("Pokus o zapsání duplicitní textury, ID = \"%1\" (%2).").arg(p->Id, fNazevVyrobce));
    // The pointer is taken before the move empties p. It stays valid while the vector grows, since
    // the unique_ptrs move and the textures do not.
    fPodleKodu.insert(p->Id, p.get());
    fData.push_back(std::move(p));
}

void tTexturyVyrobce::Clear() {
    fPodleKodu.clear();
    fData.clear();
}

void tTexturyVyrobce::NastavDelitelnostPosledniTextury(int x, int y, int minX, int minY, int minPxX, int minPxY) {
    if (fData.empty()) return;
    tTexturaVyrobce &t = *fData.back();
    t.DelitelnostX = x;
    t.DelitelnostY = y;
    t.MinDelitelnostX = minX;
    t.MinDelitelnostY = minY;
    t.MinVelikostDilkuPxX = minPxX;
    t.MinVelikostDilkuPxY = minPxY;
}

void tTexturyVyrobce::NastavUrlPosledniTextury(const QString &url) {
    if (!fData.empty()) fData.back()->Url = url;
}

void tTexturyVyrobce::Predej(tTextury &textury, int id, const QString &kod) const {
    const tTexturaVyrobce *t = Najdi(kod);
    if (!t) throw ExHortana(QStringLiteral("Chybějící textura výrobce, ID = \"%1\" (%2).").arg(kod, fNazevVyrobce));
    textury.Pridej3(id, t->Soubor, t->Kategorie, t->Nazev, t->SirkaM, t->VyskaM);
    // The fields start at 1, so a texture without values of its own passes too; one zero or
    // negative value among these four skips the call.
    if (t->DelitelnostX > 0 && t->DelitelnostY > 0 && t->MinVelikostDilkuPxX > 0 && t->MinVelikostDilkuPxY > 0)
        textury.NastavDelitelnost(id, t->DelitelnostX, t->DelitelnostY, t->MinDelitelnostX, t->MinDelitelnostY,
                                  t->MinVelikostDilkuPxX, t->MinVelikostDilkuPxY);
    if (tTextura *x = textury.Najdi(id)) {
        x->SetUrl(t->Url);
        x->SetVyrobce(fVyrobce);
    }
}

void tTexturyDiton::Pridej(const QString &kod, const QString &soubor, const QString &kategorie, const QString &nazev,
                           double sirkaM, double vyskaM, double) {
    auto t = std::make_unique<tTexturaDiton>();
    t->Url = AktualniUrl;
    t->Id = kod;
    t->Soubor = soubor;
    t->Kategorie = NazevVyrobceKratky() + QStringLiteral(" - ") + kategorie;
    t->Nazev = NazevVyrobceKratky() + QStringLiteral(" - ") + nazev;
    t->SirkaM = sirkaM;
    t->VyskaM = vyskaM;
    Add(std::move(t));
}

void tTexturyDiton::NactiData(const QByteArray &tabulka) {
    const QStringList radky = Kodovani::Z1250(tabulka).split(QStringLiteral("\r\n"));
    // Takes a decimal comma or point: "0,6" gives 0.6. Text that is no number gives 0, which for a
    // width or height drops the row.
    const auto cislo = [](QString s) {
        bool ok = false;
        const double v = s.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        return ok ? v : 0.0;
    };
    for (qsizetype i = 1; i < radky.size(); ++i) {
        const QStringList s = radky[i].split(QLatin1Char('\t'));
        // A CR LF at the end of the table leaves an empty last string, which splits into one field
        // and drops out here.
        if (s.size() < 7 || s[0] != QLatin1String("A")) continue;
        try {
            const double w = cislo(s[5]), h = cislo(s[6]);
            if (w <= 0 || h <= 0) continue;
            Pridej(s[1], s[4], s[3], s[2], w, h, s.size() > 7 ? cislo(s[7]) : 0.0);
            if (s.size() >= 10) {
                bool okX = false, okY = false;
                const int x = s[8].trimmed().toInt(&okX), y = s[9].trimmed().toInt(&okY);
                if (!okX || !okY) continue;
                // Pridej has just added this row's texture, so it is the last one. A duplicate
                // code throws earlier, which keeps these values off another row's texture.
                NastavDelitelnostPosledniTextury(x, y, 2, 2, 150, 150);
            }
            if (s.size() >= 12) NastavUrlPosledniTextury(s[11]);
        } catch (const ExHortana &) {
            // A duplicate code: the rest of the row is skipped.
        }
    }
}

void tTexturyDiton::NactiData() {
    QFile f(QStringLiteral(":/TexturyDiton"));
    if (f.open(QIODevice::ReadOnly)) NactiData(f.readAll());
}

namespace TexturyDitonDat {

tTexturyDiton &TexturyDiton() {
    static tTexturyDiton *t = [] {
        static tTexturyDiton d;
        d.NactiData();
        return &d;
    }();
    return *t;
}

void PredejVse(tTextury &textury) {
    QFile f(QStringLiteral(":/TexturyDitonCisla"));
    if (!f.open(QIODevice::ReadOnly)) return;
    const tTexturyDiton &d = TexturyDiton();
    for (const QByteArray &radek : f.readAll().split('\n')) {
        // Trimming removes the CR left by splitting at LF. A code the list lacks makes Predej
        // throw, which ends the whole hand-over.
        const QList<QByteArray> c = radek.trimmed().split('\t');
        if (c.size() == 2) d.Predej(textury, c[0].toInt(), QString::fromLatin1(c[1]));
    }
}

}  // namespace TexturyDitonDat
