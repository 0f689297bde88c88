/*
 * Serves fixed Czech code lists of a tree survey as ready texts for pickers, tables and a tree
 * view. Each table line is one tab-separated string, copied once into a member list that keeps its
 * tabs, because the abbreviation lookup and the intervention parser split on them; the texts for
 * display are made on copies. In the eight assessment lists a code is the line's position counted
 * from 1, while interventions are found by the number written in their line. The two accessor
 * functions at the end each hand out one shared constant instance, so callers need no set-up
 * beforehand.
 */
#include "survey/Inventarizace.h"

#include <QStandardItem>
#include <QStandardItemModel>

namespace {

// The code lists as the surveyor's methodology gives them; the order of the lines is the
// stored code, so lines may only ever be appended.
// InvFyziologickeStari
const char16_t *const kInvFyziologickeStari[] = {
    u"1\tmladý jedinec ve stádiu aklimatizace",
    u"2\taklimatizovaný mladý jedinec",
    u"3\tdospívající jedinec",
    u"4\tdospělý jedinec",
    u"5\tsenescentní jedinec",
};
// InvVitalita
const char16_t *const kInvVitalita[] = {
    u"1\tvýborná až mírně snížená",
    u"2\tzřetelně snížená",
    u"3\tvýrazně snížená",
    u"4\tzbytková",
    u"5\tsuchý strom",
};
// InvPerspektivaStromu
const char16_t *const kInvPerspektivaStromu[] = {
    u"a\tdlouhodobě perspektivní",
    u"b\tkrátkodobě perspektivní",
    u"c\tneperspektivní",
};
// InvZdravotniStav
const char16_t *const kInvZdravotniStav[] = {
    u"1\tvýborný až dobrý",
    u"2\tzhoršený",
    u"3\tvýrazně zhoršený",
    u"4\tsilně narušený",
    u"5\thavarijní/rozpadlý strom",
};
// InvStabilita
const char16_t *const kInvStabilita[] = {
    u"1\tvýborná až dobrá",
    u"2\tzhoršená",
    u"3\tvýrazně zhoršená",
    u"4\tsilně narušená",
    u"5\thavarijní strom",
};
// InvNalehavostZasahu
const char16_t *const kInvNalehavostZasahu[] = {
    u"0\tzásahy s nutností okamžitého provedení - riziko z prodlení",
    u"1\trealizovat v první etapě prací",
    u"2\trealizovat ve druhé etapě prací",
    u"3\trealizovat ve třetí etapě prací",
};
// InvFunkcniVyznam
const char16_t *const kInvFunkcniVyznam[] = {
    u"1\tvelmi vysoký",
    u"2\tvysoký",
    u"3\tstřední",
    u"4\tnízký",
    u"5\ttéměř žádný",
};
// InvEstetickyVyznam
const char16_t *const kInvEstetickyVyznam[] = {
    u"1\tvelmi vysoký, významná krajinná dominanta",
    u"2\tvysoký, krajinná dominanta",
    u"3\tstřední",
    u"4\tnízký",
    u"5\tnegativní, esteticky nefunkční",
};
// InvZasahy
const char16_t *const kInvZasahy[] = {
    u"\t\tŘez stromů\t\t",
    u"1\tS-RZK\tŘez zapěstování koruny\t\t",
    u"2\tS-RK\tŘez komparativní (srovnávací)\t\t",
    u"3\tS-RV\tŘez výchovný\t\t",
    u"4\tS-RZ\tŘez zdravotní\t\t",
    u"5\tS-RB\tŘez bezpečnostní\t\t",
    u"6\tS-RLSP\tLokální redukce směrem k překážce\tPovinné uvedení záměru řezu\t",
    u"7\tS-RLLR\tLokální redukce z důvodu stabilizace\tPovinné uvedení záměru řezu\t",
    u"8\tS-RLPV\tÚprava průjezdného či průchozího profilu\t\t",
    u"9\tS-OV\tOdstranění výmladků\t\t",
    u"10\tS-RO\tRedukce obvodová\tPovinné uvedení rozsahu navrhované redukce\t",
    u"11\tS-SSK\tStabilizace sekundární koruny\tVhodné uvedení rozsahu navrhované redukce\t",
    u"12\tS-RS\tŘez sesazovací\tVhodné uvedení rozsahu navrhované redukce\t",
    u"13\tS-RTHL\tŘez na hlavu\t\t",
    u"14\tS-RTPP\tŘez popouštěcí\t\t",
    u"15\tS-RTZP\tŘez živých plotů a stěn\t\t",
    u"\t\tŘez ovocných stromů\t\t",
    u"41\tO-RK\tŘez na korunku ovocných stromů\t\t",
    u"42\tO-RV\tŘez výchovný ovocných dřevin\t\t",
    u"43\tO-RP\tŘez ovocných dřevin prosvětlovací - průklest\t\t",
    u"44\tO-RO\tŘez opravný ovocných dřevin\t\t",
    u"45\tO-RA\tŘez ovocných dřevin zdravotní – asanační\t\t",
    u"46\tO-OV\tOdstranění vlků a výmladků ovocných dřevin\t\t",
    u"47\tO-RZM\tŘez ovocných dřevin zmlazovací mírný\t\t",
    u"48\tO-RZS\tŘez ovocných dřevin zmlazovací střední\t\t",
    u"49\tO-RZH\tŘez ovocných dřevin zmlazovací hluboký\t\t",
    u"\t\tKácení stromů\t\t",
    u"81\tS-KS\tKácení stromů volné\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).\t",
    u"82\tS-KSP\tKácení stromů s přetažením\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).\t",
    u"83\tS-KPV\tPostupné kácení s volnou dopadovou plochou\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).\t",
    u"84\tS-KPP\tPostupné kácení s překážkou v dopadové ploše\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně).\t",
    u"85\tS-OS\tOdstranění pařezu seříznutím\t\t",
    u"86\tS-OR\tOdstranění pařezu ruční (klučením)\t\t",
    u"87\tS-OK\tOdstranění pařezu klučením těžkou mechanizací\t\t",
    u"88\tS-OF\tOdstranění pařezu frézováním\t\t",
    u"\t\tOstatní typy zásahů\t\t",
    u"121\tS-HRI\tInstalace hromosvodu\tPovinná příloha zpracované projektové dokumentace\t",
    u"122\tS-HRK\tRevizní kontrola již instalovaného hromosvodu\t\t",
    u"123\tS-STR\tInstalace/oprava zastřešení dutiny\tPovinné uvedení počtu instalací\t",
    u"124\tS-OKT\tOdstranění/oprava kotvení mladého stromu\t\t",
    u"125\tS-OUV\tOdstranění/oprava úvazku mladého stromu\t\t",
    u"126\tS-TP\tPřístrojový test stromu\tPovinné uvedení zaměření testu, případně konkrétní přístrojové metody\t",
    u"127\tS-TVV\tSpecializovaný průzkum stromu detailní ze země\tPovinné uvedení zaměření průzkumu\t",
    u"128\tS-TVL\tSpecializovaný průzkum stromu detailní s využitím lezecké techniky\tPovinné uvedení zaměření průzkumu\t",
    u"129\tS-VDD\tInstalace dynamické vazby v dolní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t",
    u"130\tS-VDH\tInstalace dynamické vazby v horní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t",
    u"131\tS-VSD\tInstalace statické vazby v dolní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování systému\t",
    u"132\tS-VSH\tInstalace statické vazby v horní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování systému\t",
    u"133\tS-VP\tInstalace podpěry koruny či kosterních větví\tPovinné uvedení počtu podpěr\t",
    u"134\tS-VK\tDetailní revize již instalované vazby s využitím lezecké techniky\t\t",
    u"\t\tŘez keřů\t\t",
    u"161\tK-RK\tŘez komparativní (srovnávací)\t\t",
    u"162\tK-RV\tŘez výchovný\t\t",
    u"163\tK-RP\tPrůklest (prosvětlování)\t\t",
    u"164\tK-RZ\tZmlazování (řez sesazovací)\t\t",
    u"165\tK-RT\tŘez tvarovací\t\t",
    u"166\tK-R\tRegulace růstu\t\t",
    u"167\tK-Z\tZpětný řez\t\t",
    u"\t\tZásahy ve skupinách stromů\t\t",
    u"201\tSK-RV\tVýchovný řez na stromech ve skupině\tPovinné uvedení počtu a dimenzí stromů pro výchovný řez (není součástí dendrologického průzkumu)\t",
    u"202\tSK-RB\tBezpečnostní řez na stromech s cílem pádu\tPovinné uvedení počtu stromů pro bezpečnostní řez (není součástí dendrologického průzkumu)\t",
    u"203\tSK-RLPV\tLokální redukce pro zajištění podchodné/podjezdné výšky stromů ve skupině\tPovinné uvedení počtu stromů pro lokální redukci (není součástí dendrologického průzkumu)\t",
    u"204\tSK-KK\tKompletní vykácení skupiny stromů\tPovinné uvedení počtu stromů (není součástí dendrologického průzkumu)\t",
    u"205\tSK-KS\tVykácení pouze suchých a silně poškozených stromů\tPovinné uvedení počtu stromů pro kácení (není součástí dendrologického průzkumu)\t",
    u"206\tSK-PN\tProbírka/prořezávka s negativním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí dendrologického průzkumu)\t",
    u"207\tSK-PP\tProbírka/prořezávka s pozitivním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí dendrologického průzkumu)\t",
};

// Takes the table by reference to the array, so N is deduced from it and a new line needs no count
// kept elsewhere; a plain pointer would not compile here.
template <size_t N>
QStringList Seznam(const char16_t *const (&radky)[N]) {
    QStringList s;
    s.reserve(N);
    // No length is passed, so each text is read up to its terminating zero.
    for (const char16_t *r : radky) s.append(QString::fromUtf16(r));
    return s;
}

// Replaces whatever the target held. With the leading "-" the row index equals the code that
// Zkratka takes, 0 meaning nothing chosen; without it the row is the code less one. For
// InvVitalita, code 2 is row 2 with the leading entry and row 1 without it.
void NaplnSeznam(const QStringList &zdroj, QStringList *aCil, bool aPrazdneNaZacatku) {
    if (!aCil) return;
    *aCil = zdroj;
    if (aPrazdneNaZacatku) aCil->insert(0, QStringLiteral("-"));
    // Works on the caller's copy, so the source list keeps its tabs. "3\tstřední" becomes "3 -
    // střední". The result should not be split back at " - ", since a description may contain that
    // too, as the first line of kInvNalehavostZasahu does.
    for (QString &polozka : *aCil) polozka.replace(u'\t', QStringLiteral(" - "));
}

// Returns the part of a line before its first tab, the line being picked by position and not by
// the mark printed in it. Code 2 of InvPerspektivaStromu reads index 1 and gives "b".
QString Zkratka(const QStringList &seznam, int aKod) {
    // Zero, a negative code and one past the end all give an empty string, so an unset value shows
    // as blank; the last valid code equals the list's size.
    if (aKod <= 0 || aKod > seznam.size()) return {};
    const QString &radek = seznam[aKod - 1];
    const qsizetype tab = radek.indexOf(u'\t');
    // A line without a tab is its own abbreviation and comes back whole.
    return tab < 0 ? radek : radek.left(tab);
}

}  // namespace

// Converts the constant tables to string lists once; the methods below are const and read these
// members without changing them.
TdmInventarizace::TdmInventarizace()
    : InvFyziologickeStari(Seznam(kInvFyziologickeStari)),
      InvVitalita(Seznam(kInvVitalita)),
      InvPerspektivaStromu(Seznam(kInvPerspektivaStromu)),
      InvZdravotniStav(Seznam(kInvZdravotniStav)),
      InvStabilita(Seznam(kInvStabilita)),
      InvNalehavostZasahu(Seznam(kInvNalehavostZasahu)),
      InvFunkcniVyznam(Seznam(kInvFunkcniVyznam)),
      InvEstetickyVyznam(Seznam(kInvEstetickyVyznam)),
      InvZasahy(Seznam(kInvZasahy)) {}

void TdmInventarizace::DejFyziologickeStariSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvFyziologickeStari, aCil, aPrazdneNaZacatku);
}
void TdmInventarizace::DejVitalituSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvVitalita, aCil, aPrazdneNaZacatku);
}
void TdmInventarizace::DejPerspektivuStromuSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvPerspektivaStromu, aCil, aPrazdneNaZacatku);
}
void TdmInventarizace::DejZdravotniStavSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvZdravotniStav, aCil, aPrazdneNaZacatku);
}
void TdmInventarizace::DejStabilituSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvStabilita, aCil, aPrazdneNaZacatku);
}
// The marks printed here run from 0 while the codes run from 1: with the leading entry, row 1
// reads "0 - zásahy s nutností…".
void TdmInventarizace::DejNalehavostZasahuSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvNalehavostZasahu, aCil, aPrazdneNaZacatku);
}
void TdmInventarizace::DejFunkcniVyznamSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvFunkcniVyznam, aCil, aPrazdneNaZacatku);
}
void TdmInventarizace::DejEstetickyVyznamSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const {
    NaplnSeznam(InvEstetickyVyznam, aCil, aPrazdneNaZacatku);
}

QString TdmInventarizace::DejFyziologickeStari_Zkratka(int aKod) const { return Zkratka(InvFyziologickeStari, aKod); }
QString TdmInventarizace::DejVitalitu_Zkratka(int aKod) const { return Zkratka(InvVitalita, aKod); }
// The result is a letter, "a" to "c", so it can't be turned back into the code by reading it as a
// number.
QString TdmInventarizace::DejPerspektivuStromu_Zkratka(int aKod) const { return Zkratka(InvPerspektivaStromu, aKod); }
QString TdmInventarizace::DejZdravotniStav_Zkratka(int aKod) const { return Zkratka(InvZdravotniStav, aKod); }
QString TdmInventarizace::DejStabilitu_Zkratka(int aKod) const { return Zkratka(InvStabilita, aKod); }
// Gives the printed mark, one less than the code: code 1 returns "0" and code 4 returns "3". An
// empty result means no code, which differs from "0".
QString TdmInventarizace::DejNalehavostZasahu_Zkratka(int aKod) const { return Zkratka(InvNalehavostZasahu, aKod); }
QString TdmInventarizace::DejFunkcniVyznam_Zkratka(int aKod) const { return Zkratka(InvFunkcniVyznam, aKod); }
QString TdmInventarizace::DejEstetickyVyznam_Zkratka(int aKod) const { return Zkratka(InvEstetickyVyznam, aKod); }

// Splits one line of InvZasahy into code, abbreviation, name and note. "6\tS-RLSP\tLokální
// redukce…\tPovinné…\t" gives Kod 6, Zkratka "S-RLSP", then the name and the note. A heading has
// its first two fields empty and only the name filled.
TdmInventarizace::tZasah TdmInventarizace::RozeberZasah(const QString &radek) {
    // Fields at each tab; the last one takes what remains.
    const QStringList pole = radek.split(u'\t');
    // A field past the end of a short line reads as empty instead of indexing outside the list.
    auto dej = [&pole](int i) { return i < pole.size() ? pole[i].trimmed() : QString(); };
    tZasah z;
    const QString kod = dej(0);
    // An empty code field leaves Kod at its default; text that is no number sets -1. Both callers
    // take only a Kod above zero for an intervention.
    if (!kod.isEmpty()) {
        bool ok = false;
        const int k = kod.toInt(&ok);
        z.Kod = ok ? k : -1;
    }
    z.Zkratka = dej(1);
    z.Nazev = dej(2);
    z.Poznamka = dej(3);
    return z;
}

// Finds an intervention by the number in its line, because the numbering has gaps and headings
// take up lines too: 41 follows 15 and sits at index 17. The outputs are cleared first, so an
// unknown number such as 16 leaves all three empty rather than holding the caller's earlier
// values.
void TdmInventarizace::PodrobnostiOZasahu(int aCislo, QString &Zkratka, QString &Nazev, QString &Poznamka) const {
    Zkratka.clear();
    Nazev.clear();
    Poznamka.clear();
    // Group headings parse as -1; they are no intervention to be asked for.
    if (aCislo <= 0) return;
    for (const QString &radek : InvZasahy) {
        const tZasah z = RozeberZasah(radek);
        if (z.Kod == aCislo) {
            Zkratka = z.Zkratka;
            Nazev = z.Nazev;
            Poznamka = z.Poznamka;
            return;
        }
    }
}

// Rebuilds the model as two levels, headings on top and their interventions below, in the order of
// the lines. A null model is ignored.
void TdmInventarizace::PripravZasahyTreeView(QStandardItemModel *aCil) const {
    if (!aCil) return;
    // Built apart and handed over at once, so that a view redraws once.
    QList<QStandardItem *> skupiny;
    QStandardItem *skupina = nullptr;
    for (const QString &radek : InvZasahy) {
        if (radek.isEmpty()) continue;
        const tZasah z = RozeberZasah(radek);
        auto *polozka = new QStandardItem(z.Nazev);
        polozka->setEditable(false);
        if (z.Kod > 0 && skupina) {
            // The number travels with the item under UserRole, ready for PodrobnostiOZasahu.
            // Headings get no such data, so reading theirs as an integer yields 0, for which that
            // method returns empty texts.
            polozka->setData(z.Kod, Qt::UserRole);
            // The heading takes ownership of the item, so handing over the heading later brings
            // its children along.
            skupina->appendRow(polozka);
        } else {
            // A heading, or an intervention before any heading, which then stands alone.
            if (z.Kod > 0) polozka->setData(z.Kod, Qt::UserRole);
            skupiny.append(polozka);
            // Lines that follow a heading hang below it until the next heading; after an
            // intervention standing alone there is still no group, so the next one stands alone
            // too.
            skupina = z.Kod > 0 ? nullptr : polozka;
        }
    }
    // Deletes the previous items and also drops header labels, so a caller that wants column
    // titles has to set them after this call.
    aCil->clear();
    // From here the model owns the top-level items; until then only the local list holds them.
    for (QStandardItem *s : skupiny) aCil->appendRow(s);
}

// The instance is built on the first call, which the language makes thread-safe, and the same one
// is returned afterwards.
const TdmInventarizace &dmInventarizace() {
    static const TdmInventarizace instance;
    return instance;
}

Tdm_pom::Tdm_pom()
    : yySadHodnoty({QStringLiteral("- ? -"), QStringLiteral("5"), QStringLiteral("4,5"), QStringLiteral("4"),
                    QStringLiteral("3,5"), QStringLiteral("3"), QStringLiteral("2,5"), QStringLiteral("2"),
                    QStringLiteral("1,5"), QStringLiteral("1")}),
      yyDidHodnoty({QStringLiteral("- ? -"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("5")}) {}

// Shared in the same way as dmInventarizace, but built independently of it, so the two may be
// called in either order.
const Tdm_pom &dm_pom() {
    static const Tdm_pom instance;
    return instance;
}
