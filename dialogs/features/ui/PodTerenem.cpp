/*
 * Compares a height, typed or taken from the selected elements, with the ground under their
 * points, and shows or hides a warning label. Sleduj samples the ground once for each check
 * through Teren, keeps the known ranges in a shared list and connects a lambda that runs Vyska
 * again at each text change. Typing does not sample the ground again, so a new selection or a
 * changed terrain needs a new call of Sleduj.
 */
#include "dialogs/features/ui/PodTerenem.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/UNIZpravy.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VyskaTerenu.h"

namespace PodTerenem {

QString Text(double vyskaMin, double vyskaMax) {
    // The ends are compared as formatted text, so heights that differ but read alike give one
    // value, not a range.
    const QString a = UNI::CisloMistne(vyskaMin, 2), b = UNI::CisloMistne(vyskaMax, 2);
    const QString teren = a == b ? a + QStringLiteral(" m") : a + QStringLiteral(" až ") + b + QStringLiteral(" m");
    return QStringLiteral("Pozor: prvek leží pod terénem a ve 3D může být skrytý. Terén je zde ve výšce %1.").arg(teren);
}

QLabel *Zaloz(QWidget *rodic) {
    auto *l = new QLabel(rodic);
    l->setObjectName(QStringLiteral("ePodTerenem"));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #b00000;"));
    l->hide();
    return l;
}

namespace {

struct tMeze {
    // The inverted infinities mean "no height yet": the first height found replaces both, and
    // until then Zname is false.
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    bool Zname() const { return min <= max; }
};

// The ground under the points of the selected elements the check looks at.
tMeze Teren(const tProjekt &p, const tVyber &v, tKde kde) {
    tMeze m;
    for (int i = 0; i < v.Count(); ++i) {
        const tObjektHT *o = v.GetItem(i);
        if (!o) continue;
        for (int16_t c = 0; c < o->DejPocetCar(); ++c) {
            const int32_t n = o->DejPocetBodu(c);
            if (n <= 0) continue;
            // With n = 4, Obrys covers points 0 to 3, Zacatek only 0 and Konec only 3.
            int32_t od = 0, po = n - 1;
            if (kde == tKde::Zacatek) po = 0;
            if (kde == tKde::Konec) od = n - 1;
            for (int32_t b = od; b <= po; ++b) {
                const tBod t = o->DejAbsBodCary(c, b);
                bool zjistil = false;
                const double h = VyskaTerenu::ZjistiVysku(p, false, zjistil, t.yy, t.xx);
                if (!zjistil) continue;
                m.min = std::min(m.min, h);
                m.max = std::max(m.max, h);
            }
        }
    }
    return m;
}

// The height the check compares: the typed one, else the lowest of the elements' own.
bool Vyska(const tKontrola &k, const tVyber &v, double &h) {
    QString t = k.e ? k.e->text().trimmed() : QString();
    if (!t.isEmpty()) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        h = t.toDouble(&ok);
        return ok && std::isfinite(h);
    }
    bool je = false;
    for (int i = 0; i < v.Count(); ++i)
        if (const tObjektHT *o = v.GetItem(i)) {
            const double vl = k.vlastni(*o);
            // The first element sets h outright; otherwise the caller's initial 0 would beat every
            // positive height.
            h = je ? std::min(h, vl) : vl;
            je = true;
        }
    return je;
}

} // namespace

void Sleduj(QLabel *poznamka, tProjekt *p, tVyber *v, const std::vector<tKontrola> &kontroly) {
    if (!poznamka) return;
    poznamka->hide();
    // A dialog filled again follows its new selection only.
    for (const tKontrola &k : kontroly)
        if (k.e) QObject::disconnect(k.e, &QLineEdit::textChanged, poznamka, nullptr);
    if (!p || !v || v->Count() == 0) return;
    struct tStav {
        tKontrola k;
        tMeze teren;
    };
    // Shared because the lambda outlives this call, and its copies in the connections use the same
    // list.
    auto stavy = std::make_shared<std::vector<tStav>>();
    for (const tKontrola &k : kontroly) {
        const tMeze m = Teren(*p, *v, k.kde);
        if (m.Zname()) stavy->push_back({k, m});
    }
    if (stavy->empty()) return;
    const auto obnov = [poznamka, stavy, v] {
        for (const tStav &s : *stavy) {
            double h = 0;
            // With the highest ground at 210.50, a height of 210.48 shows the note and 210.495
            // does not.
            if (Vyska(s.k, *v, h) && h < s.teren.max - 0.01) {
                poznamka->setText(Text(s.teren.min, s.teren.max));
                poznamka->show();
                return;
            }
        }
        poznamka->hide();
    };
    // The label is the context object, so the connections end with it and the disconnect above can
    // find them. The selection is captured as a plain pointer and must live as long as they do.
    for (const tStav &s : *stavy)
        if (s.k.e) QObject::connect(s.k.e, &QLineEdit::textChanged, poznamka, obnov);
    obnov();
}

} // namespace PodTerenem
