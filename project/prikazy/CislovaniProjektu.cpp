// Plant numbers and abbreviations of a project, and the label options of the plant numbers.
#include <QCollator>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <unordered_map>

#include "core/Stream.h"
#include "core/UNIRazeni.h"
#include "core/Vzorce.h"
#include "project/KrokNastaveni.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"
#include "project/SluzbyProjektu.h"
#include "project/RozhraniPrvku.h"

namespace {
// Hands back a copy of the settings, or default ones when the project has no numbering object, so
// callers need no null check and can't change the project through it.
tNastaveniCislovani NastaveniCislovani(const tProjekt &p) {
    const tCislovaniRostlinZaklad *c = p.DejCislovani();
    return c ? c->Nastaveni() : tNastaveniCislovani{};
}

// The cultivar of a scientific name: from its first quote, an apostrophe or a double quote
// (whichever comes first), to the end ("'Gold'"); empty without one. Databanks write cultivars
// both ways, and the plant lists read them alike.
QString Kultivar(const QString &nazev) {
    const qsizetype a = nazev.indexOf(QLatin1Char('\'')), b = nazev.indexOf(QLatin1Char('"'));
    // The earlier of the two positions, where -1 means not found: for `Acer "Gold"` a is -1 and b
    // is 5, so p is 5. With neither quote both are -1, and so is p.
    const qsizetype p = a < 0 ? b : b < 0 ? a : std::min(a, b);
    return p < 0 ? QString() : nazev.mid(p);
}

// The name cut before its cultivar.
QString BezKultivaru(const QString &nazev) {
    QString s = nazev;
    for (const QLatin1Char uvozovka : {QLatin1Char('\''), QLatin1Char('"')})
        if (const qsizetype p = s.indexOf(uvozovka); p >= 0) s.truncate(p);
    return s.trimmed();
}

// Prepares a name for splitting into words at single spaces: "Acer x freemanii 'Gold' (syn.)"
// becomes "Acer freemanii 'Gold'". Removed parts leave gaps, so runs of spaces are collapsed at
// the end; otherwise the split would yield empty words and shift the later ones to other length
// settings.
QString Vycisti(QString s, bool potlacitApostrofy) {
    const qsizetype zavorka = s.indexOf(QLatin1Char('('));
    if (zavorka >= 0) s.truncate(zavorka);
    s = s.trimmed();
    s.replace(QChar(0x00B4), QLatin1Char('\''));
    // "ssp." has to go before "sp.", which would match inside it and leave a stray "s".
    for (const char *slovo : {"var.", "ssp.", "sp."}) s.remove(QLatin1String(slovo), Qt::CaseInsensitive);
    s.replace(QStringLiteral(" x "), QStringLiteral(" "));
    // A space rather than nothing, so that words joined only by an apostrophe stay apart.
    if (potlacitApostrofy) s.replace(QLatin1Char('\''), QLatin1Char(' '));
    while (s.contains(QStringLiteral("  "))) s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s.trimmed();
}

// Used only for comparing full words, so that a quoted and an unquoted spelling count as the same
// name.
QString BezApostrofu(QString s) { return s.remove(QLatin1Char('\'')); }
} // namespace

// Rebuilds Cisla from the elements in the project, one entry for each plant. Numbers given by hand
// are taken over from CislaVlastni, free numbers fill the rest, and the short names come last.
// Earlier content of Cisla is lost, so what must survive a recount has to be in CislaVlastni.
void tProjekt::PrepocitejCislaRostlin() {
    const tNastaveniCislovani n = NastaveniCislovani(*this);
    Cisla.Clear();
    CislaVlastni.Serad(tCisloRostlinyObjComparer_1);
    const IUdajeRostliny *udaje = RozhraniPrvku::UdajeRostliny();
    // The positions hold only while entries are appended; the sorting after the loop makes them
    // stale.
    std::unordered_map<int32_t, int> poradi;  // plant -> entry of Cisla
    for (int i = 0; i < VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = VsechnyPrvky.GetItem(i);
        if (!dynamic_cast<tPrvekPudorysu *>(e)) continue;
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        const int32_t rost = e->DejRostlinu(r, pocet);
        if (rost < 0) continue;
        // A label with bit 0x200 keeps its element out of both counts; a plant found only on such
        // elements gets no entry.
        if (r && udaje && (udaje->DejStitek(r).Par & 0x200)) continue;
        const bool viditelny = e->JeViditelny(this, nullptr);
        const auto it = poradi.find(rost);
        if (it == poradi.end()) {
            tCisloRostlinyObj nova;
            // With own numbering switched off j stays -1, so the numbers in CislaVlastni are
            // ignored but not deleted.
            const int j = n.VlastniCislovani ? CislaVlastni.NajdiPoradi_Setrideno(int16_t(rost)) : -1;
            if (j >= 0)
                nova.Assign(CislaVlastni[j]);
            else
                nova.Rost = int16_t(rost);
            // Set after Assign, because the copied entry brings its own counts, which must not be
            // added to the fresh ones.
            nova.PocetViditelnych = viditelny ? pocet : 0;
            nova.PocetCelkem = pocet;
            // Count() is the position the new entry is about to get, so this must come before
            // PridejKopii.
            poradi.emplace(rost, Cisla.Count());
            Cisla.PridejKopii(&nova);
        } else {
            tCisloRostlinyObj *c = Cisla[it->second];
            if (viditelny) c->PocetViditelnych += pocet;
            c->PocetCelkem += pocet;
        }
    }
    // This order decides which plant gets the lower automatic number.
    SeradCislaRostlin(Cisla);
    // Numbers given by hand stay, and no automatic number repeats one of them.
    std::set<int32_t> obsazene;
    for (int i = 0; i < Cisla.Count(); ++i)
        if (Cisla[i]->Cislo > 0) obsazene.insert(Cisla[i]->Cislo);
    // With CislovatOd 1 and the number 2 given by hand, the remaining plants get 1, 3, 4 and so
    // on.
    int32_t dalsi = n.CislovatOd;
    for (int i = 0; i < Cisla.Count(); ++i) {
        if (Cisla[i]->Cislo != 0) continue;
        while (obsazene.count(dalsi)) ++dalsi;
        Cisla[i]->Cislo = dalsi++;
    }
    // The entries were ordered before they had their numbers, so the list is sorted once more now
    // that the numbers are known.
    Cisla.Serad(tCisloRostlinyObjComparer_1);
    PripravZkratkyRostlin(Cisla);
}

// Fills Zkratka of the entries in Cis. The names are cleaned, sorted and cut to the set word
// lengths; then, word by word, names that came out alike are told apart by added or exchanged
// letters. Without the plant service nothing is changed, and an entry whose plant data can't be
// read keeps its old text.
void tProjekt::PripravZkratkyRostlin(tCislaRostlin &Cis) const {
    const tNastaveniCislovani n = NastaveniCislovani(*this);
    const IDrevinyProjektu *dreviny = SluzbyProjektu::Dreviny();
    if (!dreviny) return;
    // polozka points into Cis, so that list must not be reordered or resized while these exist.
    // plna and kratka run in parallel: the same index is the same word.
    struct tJmeno {
        tCisloRostlinyObj *polozka;
        QString nazev;
        QStringList plna;    // full words
        QStringList kratka;  // short words
    };
    std::vector<tJmeno> jmena;
    for (int i = 0; i < Cis.Count(); ++i) {
        tCisloRostlinyObj *c = Cis[i];
        QString latinsky;
        int skupina = 0;
        if (!dreviny->DejUdajeRostliny(this, c->Rost, latinsky, skupina)) continue;
        QString nazev;
        QString narodni;
        if (n.ZkratkyNarodniNazvy && dreviny->DejNarodniNazev(this, c->Rost, narodni)) {
            nazev = narodni;
            if (n.ZkratkyNarodniDoplnitOKultivary && !n.PotlacitNazvyKultivaru) {
                const QString k = Kultivar(latinsky);
                if (!k.isEmpty()) nazev += QLatin1Char(' ') + k;
            }
        } else {
            nazev = n.PotlacitNazvyKultivaru ? BezKultivaru(latinsky) : latinsky;
        }
        // Keeps the first word and the cultivar: "Acer platanoides 'Globosum'" becomes "Acer
        // 'Globosum'". If cultivars were cut off above, only "Acer" is left.
        if (n.PotlacitDruhoveNazvy) {
            const QString k = Kultivar(nazev);
            const QString rod = BezKultivaru(nazev).section(QLatin1Char(' '), 0, 0);
            nazev = k.isEmpty() ? rod : rod + QLatin1Char(' ') + k;
        }
        // The name is used as it is, before Vycisti, and takes no part in the search for clashes.
        if (n.ZkratkyNezkracovat) {
            c->Zkratka = nazev;
            continue;
        }
        jmena.push_back({c, Vycisti(nazev, n.ZkratkyPotlacitApostrofy), {}, {}});
    }
    if (jmena.empty()) return;
    const QCollator &kolator = UNI::KolatorJazyka(Qt::CaseInsensitive);
    // Names with the same beginning become neighbours; the search below looks for clashes only in
    // unbroken runs of this order.
    std::stable_sort(jmena.begin(), jmena.end(),
                     [&](const tJmeno &a, const tJmeno &b) { return kolator.compare(a.nazev, b.nazev) < 0; });
    int W = 0;
    for (tJmeno &j : jmena) {
        for (const QString &slovo : j.nazev.split(QLatin1Char(' '))) j.plna << slovo.trimmed();
        W = std::max(W, int(j.plna.size()));
        for (int k = 0; k < j.plna.size(); ++k) {
            // A length of zero or less leaves the short word empty, but its place is kept so that
            // the indexes still match plna.
            const int delka = k == 0 ? n.ZkratkyDelka1 : (k == 1 ? n.ZkratkyDelka2 : n.ZkratkyDelkaDalsi);
            const QString &plne = j.plna[k];
            QString kratke;
            if (delka > 0) {
                const bool apostrof = plne.startsWith(QLatin1Char('\''));
                // The opening apostrophe is not counted in the length: with 3, "'Globosum'" gives
                // "'Glo".
                kratke = plne.left(delka + (apostrof ? 1 : 0));
                if (apostrof && n.ZkratkyPotlacitApostrofy) kratke.remove(0, 1);
            }
            j.kratka << kratke;
        }
    }
    const int N = int(jmena.size());
    // Both names must have at least k + 1 words; the callers check that first.
    const auto stejnaKratka = [&](int a, int b, int k) {
        for (int i = 0; i <= k; ++i)
            if (jmena[size_t(a)].kratka[i] != jmena[size_t(b)].kratka[i]) return false;
        return true;
    };
    const auto ruznaPlna = [&](int a, int b, int k) {
        for (int i = 0; i <= k; ++i)
            if (BezApostrofu(jmena[size_t(a)].plna[i]) != BezApostrofu(jmena[size_t(b)].plna[i])) return true;
        return false;
    };
    // Words are settled from left to right, since a clash at word k means that all the short words
    // up to k agree.
    for (int k = 0; k < W; ++k) {
        int m = 0;
        while (m < N) {
            if (jmena[size_t(m)].kratka.size() < k + 1) {
                ++m;
                continue;
            }
            // The allowance of extra letters is renewed for each run, not shared by the whole
            // list.
            int A = n.ZkratkyPridatZnaku;
            int konec = m;
            for (;;) {
                // Measured anew in each round, because an added letter can split the run. Names
                // that drop out keep that letter and are handled as a later run.
                konec = m;
                while (konec + 1 < N && jmena[size_t(konec + 1)].kratka.size() >= k + 1 && stejnaKratka(m, konec + 1, k))
                    ++konec;
                int rozdilne = 0;
                for (int j = m; j < konec; ++j)
                    if (ruznaPlna(j, j + 1, k)) ++rozdilne;
                // Equal short words are right when the full words agree too: the same name may
                // repeat in the list.
                if (rozdilne == 0) break;
                if (A >= 1) {
                    for (int j = m; j <= konec; ++j) {
                        tJmeno &x = jmena[size_t(j)];
                        // With length 3 and two extra letters, "platanoides" and "platyphyllos" go
                        // from "pla" through "plat" to "plata" and "platy". A word left empty by a
                        // zero length comes back here with its first letter.
                        x.kratka[k] = x.plna[k].left(x.kratka[k].size() + 1);
                    }
                    --A;
                    continue;
                }
                // No letters left to add: the length stays and the last letter is exchanged for a
                // later one of the full word. The first name of the run keeps its short word.
                for (int j = m + 1; j <= konec; ++j) {
                    tJmeno &x = jmena[size_t(j)];
                    const tJmeno &predchozi = jmena[size_t(j - 1)];
                    if (x.plna[k] == predchozi.plna[k]) {
                        x.kratka[k] = predchozi.kratka[k];
                        continue;
                    }
                    QString zaklad = x.plna[k];
                    // The closing apostrophe is not a letter to tell names apart by.
                    if (zaklad.endsWith(QLatin1Char('\''))) zaklad.chop(1);
                    const QString kratke = x.kratka[k];
                    if (kratke.isEmpty()) continue;
                    for (qsizetype pos = kratke.size(); pos < zaklad.size(); ++pos) {
                        // For "platyphyllos" shortened to "pla" the first try is "plt". If no
                        // letter gives a word unused by the earlier names of the run, the short
                        // word stays as it was.
                        const QString kandidat = kratke.left(kratke.size() - 1) + zaklad[pos];
                        bool volny = true;
                        for (int i = m; i < j; ++i)
                            if (jmena[size_t(i)].kratka[k] == kandidat) volny = false;
                        if (volny) {
                            x.kratka[k] = kandidat;
                            break;
                        }
                    }
                }
                break;
            }
            m = konec + 1;
        }
    }
    for (tJmeno &j : jmena) {
        QStringList slova;
        for (const QString &s : j.kratka) {
            QString t = s.trimmed();
            if (t.isEmpty()) continue;
            // Without spaces a capital marks where each word begins: "Ace" and "pla" join as
            // "AcePla". After an opening apostrophe it is the second character that is raised.
            if (n.ZkratkyPotlacitMezery) {
                t = t.toLower();
                const int prvni = t.startsWith(QLatin1Char('\'')) ? 1 : 0;
                if (prvni < t.size()) t[prvni] = t[prvni].toUpper();
            }
            slova << t;
        }
        QString z = slova.join(n.ZkratkyPotlacitMezery ? QString() : QStringLiteral(" "));
        // Shortening cuts off the closing apostrophe; it is put back so that "Ace pla 'Glo" ends
        // as "Ace pla 'Glo'".
        if (!n.ZkratkyPotlacitApostrofy && !j.plna.isEmpty() && j.plna.last().endsWith(QLatin1Char('\'')) &&
            z.contains(QLatin1Char('\'')) && !z.endsWith(QLatin1Char('\'')))
            z += QLatin1Char('\'');
        j.polozka->Zkratka = z;
    }
}

// Works on the plant of the last selected element only.
void tProjekt::PrvekRucneZadatCislo(IFormularOkna *AktOkno) {
    if (!AktOkno || Vyber.Count() == 0 || !Vyber.LastItem()) return;
    const int32_t rost = Vyber.LastItem()->DejRostlinu();
    if (rost < 0) return;
    // The number given by hand and the numbering it switches on are one undo step.
    tKrokNastaveni krok = KrokCislovani(*this, AktOkno);
    // Leaving here skips Potvrd, so no undo step is made.
    if (!CislaVlastni.RucniPridaniNovePolozky(this, rost)) return;
    if (tCislovaniRostlinZaklad *c = DejCislovani()) {
        tNastaveniCislovani n = c->Nastaveni();
        // Raised, never lowered: with 12 the highest number given by hand and CislovatOd 1,
        // automatic numbers start at 13.
        n.CislovatOd = std::max(n.CislovatOd, CislaVlastni.DejNejvyssiCislo() + 1);
        n.VlastniCislovani = true;
        c->NastavNastaveni(n);
    }
    // Must precede Potvrd, which compares the records as they are at that moment, Cisla included.
    PrepocitejCislaRostlin();
    krok.Potvrd();
    PrekresliVsechny(false);
}

// Recounts and tells whether the written form of either list differs. CislaVlastni is compared too
// because the recount sorts it, so a new order alone counts as a change.
bool tProjekt::PrepocitejCislaRostlinJeZmena() {
    const auto zapis = [this] {
        TMemoryStream s;
        CislaVlastni.Put(s);
        Cisla.Put(s);
        return s.Data();
    };
    const QByteArray pred = zapis();
    PrepocitejCislaRostlin();
    return zapis() != pred;
}

// Without a window, given or found, the numbers are recounted but no undo step is made.
void tProjekt::PrepocitejCislaRostlinKrokem(IFormularOkna *okno) {
    if (!okno) okno = DejOknoSPudorysem();
    if (!okno) {
        PrepocitejCislaRostlin();
        return;
    }
    // Numbers that change (plants added or removed since they were last counted, a numbering
    // an undo gave back) change the saved project and the labels: one undo step; numbers that
    // stay as they were make none and leave the project unmarked.
    tKrokNastaveni krok = KrokCislovani(*this, okno);
    PrepocitejCislaRostlin();
    krok.Potvrd();
}

// Layouts and terrains can hold element lists of their own, which the main list does not reach.
void tProjekt::AktualizovatSeznamRostlin() {
    VsechnyPrvky.AktualizovatSeznamRostlin();
    for (tPrvky *seznam : {&Rozvrzeni, &Teren})
        for (int i = 0; i < seznam->Count(); ++i)
            if (auto *obsah = dynamic_cast<IObsahOkna *>(seznam->GetItem(i)))
                if (tPrvky *p = obsah->DejPrvkyObsahu()) p->AktualizovatSeznamRostlin();
}

// --- label options of the plant numbers ---------------------------------------------------

void tProjekt::ZmenStitkyRostlin(IFormularOkna *aOkno, tSkupinaStitku skupina,
                                 const std::function<void(tObjektHT &, tStitekRostliny &)> &zmena) {
    // Shared path of the label commands below: it picks the plants, lets zmena edit a copy of each
    // label and writes back only those that differ, all in one undo step.
    if (Vyber.Count() == 0) return;
    const IUdajeRostliny *udaje = RozhraniPrvku::UdajeRostliny();
    if (!udaje) return;
    tPrvky pracovni(this);
    for (int i = 0; i < Vyber.Count(); ++i) {
        tObjektHT *e = Vyber.GetItem(i);
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        // Called for r alone; the returned plant number is ignored, so an element without a plant
        // object is left out.
        if (e && (e->DejRostlinu(r, pocet), r)) pracovni.Add(e, false);
    }
    if (pracovni.Count() == 0) return;
    // Declared before the transaction and so destroyed after it: the window is redrawn once the
    // edit is confirmed or dropped, on whichever path the method leaves.
    struct tNakonec {
        IFormularOkna *okno;
        ~tNakonec() {
            if (okno) okno->VyvolejPrekresleni(coPrvkyVybrane);
        }
    } nakonec{aOkno};
    tTransakceUpravy uprava(*this, aOkno, &pracovni, true);
    bool zmeneno = false;
    for (int i = 0; i < pracovni.Count(); ++i) {
        tObjektHT *e = pracovni.GetItem(i);
        if (!dynamic_cast<tPrvekPudorysu *>(e)) continue;
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        e->DejRostlinu(r, pocet);
        if (!r) continue;
        tStitekRostliny s = udaje->DejStitek(r);
        const bool vynesena = (s.Par & 0x40) != 0;
        // The group is judged by the label before the change, so zmena may itself switch bit 0x40.
        if ((skupina == tSkupinaStitku::Vynesene && !vynesena) || (skupina == tSkupinaStitku::Automaticke && vynesena))
            continue;
        const tStitekRostliny pred = s;
        zmena(*e, s);
        if (s == pred) continue;
        udaje->NastavStitek(r, s);
        zmeneno = true;
    }
    // Every label had the setting already: no empty undo step, and the user learns why
    // nothing changed.
    if (!zmeneno) {
        uprava.Zahod();
        if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno())
            h->ZpravaVeStavu(QStringLiteral("Čísla vybraných rostlin již mají toto nastavení."));
        return;
    }
    uprava.Potvrd();
}

// Switching off clears only bit 0x40 and leaves the line bits and alignment in place; switching on
// overwrites them.
void tProjekt::CislovaniVolbaVynesenaKota(IFormularOkna *aOkno, bool aZapnout, bool aPotlacitCary) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Vse, [=](tObjektHT &, tStitekRostliny &s) {
        if (!aZapnout) {
            s.Par &= ~0x40;
            return;
        }
        s.Par |= 0x40;
        if (aPotlacitCary) {
            s.KotaPar |= 0x03;
            s.Zarovnani = 2;
        } else {
            s.KotaPar &= ~0x03;
            s.Zarovnani = 0;
        }
    });
}

// The bit is reversed: 0x02 set means no underline.
void tProjekt::CislovaniVolbaPodtrzeni(IFormularOkna *aOkno, bool aZapnout) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Vynesene, [=](tObjektHT &, tStitekRostliny &s) {
        if (aZapnout) s.KotaPar &= ~0x02;
        else s.KotaPar |= 0x02;
    });
}

// Reversed in the same way: 0x01 set hides the line.
void tProjekt::CislovaniVolbaVynaseciCara(IFormularOkna *aOkno, bool aZapnout) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Vynesene, [=](tObjektHT &, tStitekRostliny &s) {
        if (aZapnout) s.KotaPar &= ~0x01;
        else s.KotaPar |= 0x01;
    });
}

// Moves the end point and keeps the start and direction. A line from (0, 0) to (3, 4) is 5 long; a
// relative 5 makes it 10 and the end (6, 8). The result is never shorter than 0.1.
void tProjekt::CislovaniVolbaVynaseciCaraDelka(IFormularOkna *aOkno, double aDelka, bool aRelativne) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Vynesene, [=](tObjektHT &, tStitekRostliny &s) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, L = std::hypot(dx, dy);
        // A line without length has no direction and would divide by zero; it is laid along x, and
        // a relative value is then taken as the length itself.
        if (L <= 1e-6) {
            s.x2 = s.x1 + std::max(0.1, aDelka);
            s.y2 = s.y1;
            return;
        }
        const double nova = aRelativne ? std::max(0.1, aDelka + L) : std::max(0.1, aDelka);
        s.x2 = s.x1 + dx * nova / L;
        s.y2 = s.y1 + dy * nova / L;
    });
}

void tProjekt::CislovaniUhelVynaseciCary(IFormularOkna *aOkno, double aUhelStupnu) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Vynesene, [=](tObjektHT &e, tStitekRostliny &s) {
        // GetU() is subtracted for each element, so the same input can give different stored
        // angles.
        const double a = aUhelStupnu * std::numbers::pi / 180 - e.GetU();
        const double L = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (L <= 1e-6) return;
        // Without a shift of its own the label's start turns about the origin at its old distance,
        // with it the start stays. This goes before the end point, which is measured from the new
        // start: at a = 90 degrees, (1, 0)-(3, 0) becomes (0, 1)-(0, 3).
        if (!(e.Param() & parVlastniPosunPopisu)) {
            const double r = std::hypot(s.x1, s.y1);
            s.x1 = r * std::cos(a);
            s.y1 = r * std::sin(a);
        }
        s.x2 = s.x1 + L * std::cos(a);
        s.y2 = s.y1 + L * std::sin(a);
    });
}

// Adds to the present angle of each label, so labels turned differently keep their differences;
// repeating the command turns them further.
void tProjekt::CislovaniUhelKoty(IFormularOkna *aOkno, double aUhelStupnuZmena) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Vse, [=](tObjektHT &, tStitekRostliny &s) {
        s.KotaUhel = Vzorce::NormalizujUhelRad(s.KotaUhel + aUhelStupnuZmena * std::numbers::pi / 180);
    });
}

void tProjekt::CislovaniVolbaZarovnani(IFormularOkna *aOkno, uint8_t aZarovnani) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Vynesene, [=](tObjektHT &, tStitekRostliny &s) { s.Zarovnani = aZarovnani; });
}

// Labels with bit 0x40 set are skipped, as in the next command; the alignment above is the
// opposite case and changes only those.
void tProjekt::CislovaniVolbaVzdyDovnitr(IFormularOkna *aOkno, bool aVzdyDovnitr) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Automaticke,
                      [=](tObjektHT &, tStitekRostliny &s) { s.KotaVzdyDovnitr = aVzdyDovnitr; });
}

void tProjekt::CislovaniVolbaPresKmen(IFormularOkna *aOkno, bool aPresKmen) {
    ZmenStitkyRostlin(aOkno, tSkupinaStitku::Automaticke,
                      [=](tObjektHT &, tStitekRostliny &s) { s.KotaPresKmen = aPresKmen; });
}
