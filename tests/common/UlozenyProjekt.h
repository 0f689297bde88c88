#pragma once
// The project as it saves, for tests that compare it before and after a command: less its
// windows' own records (where each frame sits, the scale, the part of the garden shown: how
// the user looks) and the number of the window active last. Layers, settings, numbering,
// elements and every other record stay in.
// Where two saves differ is told by the record and its field, with both values: the records
// are the project's own (its settings, layers, each element of each list by kind and number),
// the fields are what their writers write one by one.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "core/Stream.h"
#include "core/UNI.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "project/SouborProjektu.h"

namespace UlozenyProjekt {

// The windows' records as the project's file holds them.
inline QByteArray ZaznamyOken(tProjekt &p) {
    const tTvurceOken &t = SouborProjektu::TvurceOken();
    TMemoryStream s;
    WriteValue<int32_t>(s, int32_t(p.Okna().size()));
    for (IFormularOkna *o : p.Okna()) {
        WriteValue<int16_t>(s, t.Kod(o));
        t.Put(o, s);
    }
    return s.Data();
}

inline QByteArray BezOken(tProjekt &p) {
    const int32_t minule = std::exchange(p.MinuleOkno, 0);
    TMemoryStream m;
    p.Put(m);
    p.MinuleOkno = minule;
    QByteArray b = m.Data();
    const QByteArray okna = ZaznamyOken(p);
    if (const qsizetype i = b.indexOf(okna); i >= 0) b.remove(i, okna.size());
    return b;
}

// A stream that keeps where each write fell: the fields of a record in the order its writer
// writes them (a write over earlier ones, as a writer that starts again, takes their place).
class tStopaZapisu final : public TStream {
public:
    int64_t Read(void *buffer, int64_t count) override {
        const int64_t n = std::clamp<int64_t>(fData.size() - fPos, 0, count);
        std::memcpy(buffer, fData.constData() + fPos, size_t(n));
        fPos += n;
        return n;
    }
    int64_t Write(const void *buffer, int64_t count) override {
        if (count <= 0) return 0;
        // Fields the write covers give way to it.
        auto i = Pole.lower_bound(fPos);
        if (i != Pole.begin() && std::prev(i)->first + std::prev(i)->second > fPos) --i;
        while (i != Pole.end() && i->first < fPos + count) i = Pole.erase(i);
        Pole[fPos] = count;
        if (fPos + count > fData.size()) fData.resize(fPos + count);
        std::memcpy(fData.data() + fPos, buffer, size_t(count));
        fPos += count;
        return count;
    }
    int64_t Seek(int64_t offset, tSeekOrigin origin) override {
        fPos = offset + (origin == tSeekOrigin::soCurrent ? fPos : origin == tSeekOrigin::soEnd ? fData.size() : 0);
        return fPos;
    }
    int64_t Size() const override { return fData.size(); }
    int64_t Position() const override { return fPos; }
    const QByteArray &Data() const { return fData; }
    // Each field: its first byte and its length.
    std::map<int64_t, int64_t> Pole;

private:
    QByteArray fData;
    int64_t fPos = 0;
};

// A record where it lies in a save: its name, first byte and length.
struct tZaznamVSouboru {
    QString nazev;
    qsizetype od = 0, delka = 0;
};

// A save taken apart: its fields as the writers wrote them, and the records around them.
struct tRozbor {
    std::map<int64_t, int64_t> pole;
    std::vector<tZaznamVSouboru> zaznamy;
    // Fields of the project's own record named where they stand after a record: their names.
    std::vector<std::pair<tZaznamVSouboru, QString>> pojmenovana;
    qsizetype velikost = 0;
};

// An element as the user knows it: its kind's name, its class and its number.
inline QString JmenoPrvku(const tObjektHT *e, const tProjekt *p) {
    const tDruhPrvku *d = KodyPrvku::NajdiDruh(int16_t(e->WhoAmI(nullptr, p)));
    return d ? QStringLiteral("%1 (%2) #%3").arg(QString::fromUtf8(d->Nazev), QString::fromLatin1(d->Trida)).arg(e->IdPrvku())
             : QStringLiteral("kind %1 #%2").arg(e->WhoAmI(nullptr, p)).arg(e->IdPrvku());
}

inline QByteArray ZapisPrvku(const tObjektHT *e) {
    TMemoryStream m;
    e->Put(m);
    return m.Data();
}

// Whether the save holds a field of n bytes at k with the value v.
inline bool PoleSHodnotou(const QByteArray &soubor, const std::map<int64_t, int64_t> &pole, qsizetype k, int n, int64_t v) {
    const auto f = pole.find(k);
    if (f == pole.end() || f->second != n || k + n > soubor.size()) return false;
    int64_t h = 0;
    std::memcpy(&h, soubor.constData() + k, size_t(n));
    if (n == 2) h = int16_t(h);
    return h == v;
}

// The first place from kolem outwards, at most dale bytes away, where je holds.
inline qsizetype NejblizeOd(qsizetype kolem, qsizetype dale, const std::function<bool(qsizetype)> &je) {
    for (qsizetype d = 0; d <= dale; ++d) {
        if (je(kolem + d)) return kolem + d;
        if (d && kolem - d >= 0 && je(kolem - d)) return kolem - d;
    }
    return -1;
}

// The elements of a list where they lie in a save whose fields are pole, in the list's
// record at od (konec its end, when known): each after its two-byte kind code. An element's
// record in the save may be a little longer or shorter than written alone (a plant's names
// its plant by the save's own table): the next element's code is looked for about where its
// own length ends. An element's own list (a layout's, a terrain's) too, where its record
// holds it as written alone.
inline void PrvkySeznamu(const tPrvky &seznam, const tProjekt *p, const QString &nazevSeznamu, const QByteArray &soubor,
                         const std::map<int64_t, int64_t> &pole, qsizetype od, qsizetype konec, std::vector<tZaznamVSouboru> &zaznamy) {
    const auto kod = [p](const tObjektHT *e) { return e ? int16_t(e->WhoAmI(nullptr, p)) : int16_t(0); };
    qsizetype k = od + 4;
    for (int i = 0; i < seznam.Count(); ++i) {
        const tObjektHT *e = seznam.GetItem(i);
        // Written otherwise than the list says: the rest is not told apart.
        if (!PoleSHodnotou(soubor, pole, k, 2, kod(e))) return;
        k += 2;
        if (!e) continue;
        const QByteArray z = ZapisPrvku(e);
        qsizetype dalsi = k + z.size();
        if (i + 1 < seznam.Count()) {
            const int16_t dalsiKod = kod(seznam.GetItem(i + 1));
            dalsi = NejblizeOd(k + z.size(), 256, [&](qsizetype q) { return q > k && PoleSHodnotou(soubor, pole, q, 2, dalsiKod); });
            if (dalsi < 0) return;
        } else if (konec >= 0) {
            dalsi = konec;
        }
        const QString jmeno = nazevSeznamu + QStringLiteral(", element %1: ").arg(i + 1) + JmenoPrvku(e, p);
        zaznamy.push_back({jmeno, k, dalsi - k});
        if (auto *obsah = dynamic_cast<IObsahOkna *>(const_cast<tObjektHT *>(e)))
            if (const tPrvky *vlastni = obsah->DejPrvkyObsahu(); vlastni && vlastni->Count() > 0) {
                TMemoryStream m;
                vlastni->Put(m, true);
                if (const qsizetype v = soubor.indexOf(m.Data(), k); v >= 0 && v + m.Data().size() <= dalsi)
                    PrvkySeznamu(*vlastni, p, jmeno + QStringLiteral(", its own elements"), soubor, pole, v, v + m.Data().size(), zaznamy);
            }
        k = dalsi;
    }
}

// The project's save (its windows' records with it) taken apart.
inline tRozbor Rozbor(tProjekt &p) {
    tRozbor r;
    tStopaZapisu s;
    p.Put(s);
    r.pole = std::move(s.Pole);
    const QByteArray &soubor = s.Data();
    r.velikost = soubor.size();
    using tZapis = std::function<void(TStream &)>;
    const auto zaznam = [](const std::unique_ptr<tZaznamProjektu> &z) { return [&z](TStream &m) { if (z) z->Put(m); }; };
    // The project's records in the order its writer writes them: whether the next follows
    // right after, the fields it writes after one on their own, the element list one is.
    struct tRadek {
        const char *nazev;
        tZapis zapis;
        bool navazuje;
        std::vector<const char *> poNem = {};
        const tPrvky *seznam = nullptr;
    };
    const tRadek radky[] = {
        {"Slozky", [&](TStream &m) { p.Slozky.Put(m); }, false},
        {"Rastr", [&](TStream &m) { p.Rastr.Put(m); }, true},
        {"Vykres", [&](TStream &m) { p.Vykres.Put(m); }, true},
        {"SadHodnotyObj", [&](TStream &m) { p.SadHodnotyObj.Put(m); }, false, {"MinuleOkno"}},
        {"Vrstvy", [&](TStream &m) { p.Vrstvy.Put(m); }, false, {"PracovniVrstva"}},
        {"VsechnyPrvky", [&](TStream &m) { p.VsechnyPrvky.Put(m, true); }, true, {}, &p.VsechnyPrvky},
        {"Rozvrzeni", [&](TStream &m) { p.Rozvrzeni.Put(m, true); }, true, {}, &p.Rozvrzeni},
        {"Teren", [&](TStream &m) { p.Teren.Put(m, true); }, false, {}, &p.Teren},
        {"CislaVlastni", [&](TStream &m) { p.CislaVlastni.Put(m); }, true},
        {"Cisla", [&](TStream &m) { p.Cisla.Put(m); }, true},
        {"Cislovani", zaznam(p.Cislovani), true},
        {"InventarizaceNastaveni", [&](TStream &m) { p.InventarizaceNastaveni.Put(m); }, true},
        {"Stiny", [&](TStream &m) { WriteValue(m, p.Stiny); }, true},
        {"VodiciCary", zaznam(p.VodiciCary), true},
        {"Prichytavani", [&](TStream &m) { p.Prichytavani.Put(m); }, true},
        {"Legenda", zaznam(p.Legenda), true},
        {"PodkladyRozpoctu", [&](TStream &m) { p.PodkladyRozpoctu.Put(m); }, true},
        {"PrehledKveteni", [&](TStream &m) { p.PrehledKveteni.Put(m); }, true},
        {"SeznamPrvku", [&](TStream &m) { p.SeznamPrvku.Put(m); }, true},
        {"PripojeneDXF", zaznam(p.PripojeneDXF), true},
        {"PripojeneWms", zaznam(p.PripojeneWms), false, {"PripojeneGisZobrazit"}},
        {"Spendliky", [&](TStream &m) { p.Spendliky.Put(m); }, true},
        {"OznaceniZavlah", [&](TStream &m) { p.OznaceniZavlah.Put(m); }, false, {"MinulyMulcovaciMaterial"}},
        {"CaryObj", [&](TStream &m) { p.CaryObj.Put(m); }, true},
        {"LastAxonDataObj", [&](TStream &m) { if (p.LastAxonDataObj) p.LastAxonDataObj->Put(m); }, true},
        {"LastPerspDataObj", [&](TStream &m) { if (p.LastPerspDataObj) p.LastPerspDataObj->Put(m); }, false,
         {"LastPerspektiva", "LastPohledID", "LastTerenVrstevnice", "LastTerenVyhladit", "LastTerenMinUhel",
          "MinuleSrafovaniPodleBarvyKvetuKryti", "MinuleSrafovaniPodleBarvyKvetuPomerBile"}},
    };
    const size_t n = std::size(radky);
    std::vector<QByteArray> bajty(n);
    std::vector<qsizetype> od(n, -1);
    // First by their bytes, in order (one of a few bytes could stand anywhere: not so); then
    // those written otherwise alone than in the save (a list of plants, whose records name
    // their plants by the save's own table) or short, beside a neighbour found.
    qsizetype k = 0;
    for (size_t i = 0; i < n; ++i) {
        TMemoryStream m;
        radky[i].zapis(m);
        bajty[i] = m.Data();
        if (bajty[i].size() >= 8) od[i] = soubor.indexOf(bajty[i], k);
        if (od[i] >= 0) k = od[i] + bajty[i].size();
    }
    for (int kolo = 0; kolo < 3; ++kolo)
        for (size_t i = 0; i < n; ++i) {
            if (od[i] >= 0) continue;
            qsizetype kde = -1;
            if (i > 0 && od[i - 1] >= 0 && radky[i - 1].navazuje) kde = od[i - 1] + bajty[i - 1].size();
            else if (i + 1 < n && od[i + 1] >= 0 && radky[i].navazuje) kde = od[i + 1] - bajty[i].size();
            if (kde < 0) continue;
            if (const tPrvky *l = radky[i].seznam) {
                // A list: its count, then its first element's code, about there.
                const int16_t prvni = l->Count() && l->GetItem(0) ? int16_t(l->GetItem(0)->WhoAmI(nullptr, &p)) : int16_t(0);
                od[i] = NejblizeOd(kde, 1024, [&](qsizetype q) {
                    return PoleSHodnotou(soubor, r.pole, q, 4, l->Count()) && (!l->Count() || PoleSHodnotou(soubor, r.pole, q + 4, 2, prvni));
                });
                // Its end is where the next record starts.
                if (od[i] >= 0 && i + 1 < n && od[i + 1] >= 0 && radky[i].navazuje) bajty[i].resize(od[i + 1] - od[i]);
            } else if (r.pole.count(kde) && kde + bajty[i].size() <= soubor.size()) {
                // Where a field of the save starts.
                od[i] = kde;
            }
        }
    for (size_t i = 0; i < n; ++i) {
        if (od[i] < 0) continue;
        const QString nazev = QStringLiteral("`%1`").arg(QLatin1String(radky[i].nazev));
        r.zaznamy.push_back({nazev, od[i], bajty[i].size()});
        auto f = r.pole.find(od[i] + bajty[i].size());
        for (const char *pole : radky[i].poNem) {
            if (f == r.pole.end()) break;
            const QString jmeno = QStringLiteral("`%1`").arg(QLatin1String(pole));
            r.pojmenovana.push_back({{jmeno, f->first, f->second}, QString()});
            // A text: its length, then its characters when it has any.
            int32_t znaku = 0;
            if (!strcmp(pole, "MinulyMulcovaciMaterial") && f->second == 4) std::memcpy(&znaku, soubor.constData() + f->first, 4);
            ++f;
            if (znaku > 0 && f != r.pole.end()) {
                r.pojmenovana.push_back({{jmeno, f->first, f->second}, QString()});
                ++f;
            }
        }
        if (radky[i].seznam) PrvkySeznamu(*radky[i].seznam, &p, nazev, soubor, r.pole, od[i], od[i] + bajty[i].size(), r.zaznamy);
    }
    // The windows' records, as BezOken leaves them out.
    const QByteArray okna = ZaznamyOken(p);
    if (const qsizetype v = soubor.indexOf(okna); v >= 0) r.zaznamy.push_back({QStringLiteral("the windows' records"), v, okna.size()});
    return r;
}

// A field's value as its length reads: a byte, an Int16, an Int32 or a Single, a Double or an
// Int64, a text of UTF-16 units, else its bytes.
inline QString HodnotaPole(const QByteArray &b, qsizetype od, qsizetype n) {
    if (od + n > b.size()) return QStringLiteral("(the save ends before it)");
    const char *d = b.constData() + od;
    const auto clovek = [](double v) { return v == 0 || (std::isfinite(v) && std::fabs(v) >= 1e-9 && std::fabs(v) <= 1e12); };
    switch (n) {
    case 1: return QString::number(uint8_t(d[0]));
    case 2: {
        int16_t v;
        std::memcpy(&v, d, 2);
        return QString::number(v);
    }
    case 4: {
        int32_t i;
        float f;
        std::memcpy(&i, d, 4);
        std::memcpy(&f, d, 4);
        if (std::abs(i) < 1000000 || !clovek(f) || (f != 0 && std::fabs(f) < 1e-6)) return QString::number(i);
        return QString::number(double(f), 'g', 9);
    }
    case 8: {
        double v;
        int64_t i;
        std::memcpy(&v, d, 8);
        std::memcpy(&i, d, 8);
        if (clovek(v) && !(i != 0 && std::llabs(i) < 1000000000000LL)) return QString::number(v, 'g', 17);
        return QString::number(i);
    }
    default: break;
    }
    if (n % 2 == 0 && n <= 400) {
        const QString text(reinterpret_cast<const QChar *>(d), n / 2);
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })) return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return QString::fromLatin1(b.mid(od, std::min<qsizetype>(n, 24)).toHex(' ')) + (n > 24 ? QStringLiteral(" …") : QString());
}

inline QString DruhPole(qsizetype n) {
    switch (n) {
    case 1: return QStringLiteral("a byte");
    case 2: return QStringLiteral("an Int16");
    case 4: return QStringLiteral("an Int32 or a Single");
    case 8: return QStringLiteral("a Double or an Int64");
    default: return QStringLiteral("%1 bytes").arg(n);
    }
}

// The field that holds the byte at i of a save taken apart as r: its first byte and length
// (none past the fields), and the innermost record around it with the field's name or its
// place among the record's fields.
struct tPole {
    qsizetype od = -1, delka = 0;
    QString nazev;
};
inline tPole NajdiPole(const tRozbor &r, qsizetype i) {
    auto f = r.pole.upper_bound(i);
    if (f == r.pole.begin() || i >= std::prev(f)->first + std::prev(f)->second) return {-1, 0, QStringLiteral("byte %1").arg(i)};
    --f;
    tPole pole{f->first, f->second, {}};
    for (const auto &[z, jmeno] : r.pojmenovana)
        if (z.od == pole.od) pole.nazev = QStringLiteral("the project's field %1").arg(z.nazev);
    if (!pole.nazev.isEmpty()) return pole;
    const tZaznamVSouboru *zaznam = nullptr;
    for (const tZaznamVSouboru &z : r.zaznamy)
        if (z.od <= i && i < z.od + z.delka && (!zaznam || z.delka <= zaznam->delka)) zaznam = &z;
    if (zaznam)
        pole.nazev = QStringLiteral("record %1, its field %2 (%3)")
                         .arg(zaznam->nazev)
                         .arg(std::distance(r.pole.lower_bound(zaznam->od), f) + 1)
                         .arg(DruhPole(pole.delka));
    else
        pole.nazev = QStringLiteral("the project's field %1 (%2)").arg(std::distance(r.pole.begin(), f) + 1).arg(DruhPole(pole.delka));
    return pole;
}

// In a block of several values written at once (od, n): the number its bytes from i on that
// differ between a and b are part of, read where both saves hold a number a person gives (a
// Double, else a Single), with the fewest digits; its first byte and length, or none.
inline std::pair<qsizetype, int> CisloVBloku(const QByteArray &a, const QByteArray &b, qsizetype od, qsizetype n, qsizetype i) {
    qsizetype j = i;
    while (j + 1 < od + n && j + 1 < a.size() && j + 1 < b.size() && j + 1 < i + 8 && a[j + 1] != b[j + 1]) ++j;
    std::pair<qsizetype, int> nejlepsi{-1, 0};
    int cislic = 99;
    const auto clovek = [](double v, double od_, double do_) { return v == 0 || (std::isfinite(v) && std::fabs(v) >= od_ && std::fabs(v) <= do_); };
    const auto digits = [](double v, bool f) {
        for (int k = 1; k < 17; ++k)
            if (const double zpet = QString::number(v, 'g', k).toDouble(); f ? float(zpet) == float(v) : zpet == v) return k;
        return 17;
    };
    for (const int velikost : {8, 4})
        for (qsizetype z = std::max(od, j - velikost + 1); z <= i && z + velikost <= od + n; ++z) {
            if (z + velikost > a.size() || z + velikost > b.size()) continue;
            double va, vb;
            if (velikost == 8) {
                std::memcpy(&va, a.constData() + z, 8);
                std::memcpy(&vb, b.constData() + z, 8);
            } else {
                float fa, fb;
                std::memcpy(&fa, a.constData() + z, 4);
                std::memcpy(&fb, b.constData() + z, 4);
                va = fa;
                vb = fb;
            }
            if (!clovek(va, 1e-6, 1e9) || !clovek(vb, 1e-6, 1e9)) continue;
            const int c = digits(va, velikost == 4) + digits(vb, velikost == 4);
            if (c < cislic) {
                cislic = c;
                nejlepsi = {z, velikost};
            }
        }
    return nejlepsi;
}

// The field at byte i, named, with its value in a and in b; in a block of several values,
// the number there.
inline QString PopisPole(const tRozbor &r, const QByteArray &a, const QByteArray &b, qsizetype i) {
    const tPole pole = NajdiPole(r, i);
    if (pole.od < 0) return pole.nazev;
    if (pole.delka > 8 && !HodnotaPole(a, pole.od, pole.delka).startsWith(QLatin1Char('"')))
        if (const std::pair<qsizetype, int> c = CisloVBloku(a, b, pole.od, pole.delka, i); c.first >= 0) {
            const qsizetype z = c.first;
            const int velikost = c.second;
            const auto cti = [z, velikost](const QByteArray &x) {
                if (velikost == 8) {
                    double v;
                    std::memcpy(&v, x.constData() + z, 8);
                    return QString::number(v, 'g', 17);
                }
                float f;
                std::memcpy(&f, x.constData() + z, 4);
                return QString::number(double(f), 'g', 9);
            };
            return pole.nazev + QStringLiteral(", its bytes %1 to %2 as a %3: %4 against %5 (byte %6)")
                                    .arg(z - pole.od + 1).arg(z - pole.od + velikost)
                                    .arg(velikost == 8 ? QStringLiteral("Double") : QStringLiteral("Single"))
                                    .arg(cti(a), cti(b)).arg(i);
        }
    return pole.nazev + QStringLiteral(": %1 against %2 (byte %3)").arg(HodnotaPole(a, pole.od, pole.delka), HodnotaPole(b, pole.od, pole.delka)).arg(i);
}

// A record written on its own (an element's), taken apart: its fields, named as the record nazev.
inline tRozbor RozborZapisu(const QString &nazev, const std::function<void(TStream &)> &zapis) {
    tStopaZapisu s;
    zapis(s);
    tRozbor r;
    r.pole = std::move(s.Pole);
    r.zaznamy.push_back({nazev, 0, qsizetype(s.Data().size())});
    return r;
}
inline tRozbor RozborPrvku(const tObjektHT *e, const tProjekt *p) {
    return RozborZapisu(QStringLiteral("of ") + JmenoPrvku(e, p), [e](TStream &s) { e->Put(s); });
}

// Where two saves differ: the size of each, then each field that differs (the first three),
// named by its record and place with both values.
inline QString Rozdil(const QByteArray &a, const QByteArray &b, const tRozbor *r = nullptr) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    QString text = QStringLiteral("%1 bytes against %2").arg(a.size()).arg(b.size());
    if (!r) return text + QStringLiteral(", first difference at byte %1").arg(i);
    QStringList pole;
    int dalsich = 0;
    // Past the first, fields are compared only while the two saves keep their places.
    const qsizetype konec = a.size() == b.size() ? a.size() : i + 1;
    for (qsizetype k = i; k < konec;) {
        if (k < a.size() && k < b.size() && a[k] == b[k]) {
            ++k;
            continue;
        }
        if (pole.size() < 3) pole << PopisPole(*r, a, b, k);
        else ++dalsich;
        auto f = r->pole.upper_bound(k);
        k = (f != r->pole.begin() && std::prev(f)->first + std::prev(f)->second > k) ? std::prev(f)->first + std::prev(f)->second : k + 1;
    }
    text += QStringLiteral("; ") + pole.join(QStringLiteral("; "));
    if (dalsich) text += QStringLiteral("; and %1 more").arg(dalsich);
    return text;
}

// The save of p as it now stands taken apart, laid out as the saves given: with its windows'
// records or, when neither is as long as the whole save, as BezOken leaves them.
inline tRozbor Rozbor(tProjekt &p, const QByteArray &a, const QByteArray &b) {
    tRozbor r = Rozbor(p);
    const auto okna = std::find_if(r.zaznamy.begin(), r.zaznamy.end(), [](const tZaznamVSouboru &z) { return z.nazev == QLatin1String("the windows' records"); });
    if (okna == r.zaznamy.end() || a.size() == r.velikost || b.size() == r.velikost) return r;
    // Without the windows: the fields after them move to their place.
    const qsizetype od = okna->od, n = okna->delka;
    std::map<int64_t, int64_t> pole;
    for (const auto &[k, d] : r.pole)
        if (k < od) pole[k] = d;
        else if (k >= od + n) pole[k - n] = d;
    r.pole = std::move(pole);
    r.zaznamy.erase(okna);
    const auto posun = [&](tZaznamVSouboru &z) { if (z.od >= od + n) z.od -= n; };
    for (tZaznamVSouboru &z : r.zaznamy) posun(z);
    for (auto &[z, jmeno] : r.pojmenovana) posun(z);
    r.velikost -= n;
    return r;
}

// Where two saves of the project p differ (p as it now stands), each field named.
inline QString Rozdil(tProjekt &p, const QByteArray &a, const QByteArray &b) {
    const tRozbor r = Rozbor(p, a, b);
    return Rozdil(a, b, &r);
}

} // namespace UlozenyProjekt
