#pragma once
// The fixed code lists of the tree survey and their look-ups. A stored survey code is the
// position of a line in its list (1 = first line), 0 meaning not given; an intervention is
// stored by its own code number. A line of a simple list is "abbreviation<TAB>text"; a line
// of the intervention catalogue is "code<TAB>abbreviation<TAB>name<TAB>note<TAB>", with an
// empty code on the group headings.
#include <QString>
#include <QStringList>

class QStandardItemModel;

class TdmInventarizace {
public:
    TdmInventarizace();

    QStringList InvFyziologickeStari;
    QStringList InvVitalita;
    QStringList InvPerspektivaStromu;
    QStringList InvZdravotniStav;
    QStringList InvStabilita;
    QStringList InvNalehavostZasahu;
    QStringList InvFunkcniVyznam;
    QStringList InvEstetickyVyznam;
    QStringList InvZasahy;

    // The items of a combo box: every line with its tab shown as " - ", after a "-" item
    // when aPrazdneNaZacatku (so that the item index equals the stored code). Nothing
    // happens without a target.
    void DejFyziologickeStariSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;
    void DejVitalituSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;
    void DejPerspektivuStromuSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;
    void DejZdravotniStavSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;
    void DejStabilituSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;
    void DejNalehavostZasahuSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;
    void DejFunkcniVyznamSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;
    void DejEstetickyVyznamSeznam(QStringList *aCil, bool aPrazdneNaZacatku) const;

    // The abbreviation of a stored code; empty for 0 and for codes beyond the list.
    QString DejFyziologickeStari_Zkratka(int aKod) const;
    QString DejVitalitu_Zkratka(int aKod) const;
    QString DejPerspektivuStromu_Zkratka(int aKod) const;
    QString DejZdravotniStav_Zkratka(int aKod) const;
    QString DejStabilitu_Zkratka(int aKod) const;
    QString DejNalehavostZasahu_Zkratka(int aKod) const;
    QString DejFunkcniVyznam_Zkratka(int aKod) const;
    QString DejEstetickyVyznam_Zkratka(int aKod) const;

    // Abbreviation, name and note of the intervention with code aCislo; all empty when
    // there is none.
    void PodrobnostiOZasahu(int aCislo, QString &Zkratka, QString &Nazev, QString &Poznamka) const;

    // Fills a tree model with the intervention catalogue: one top-level item per group,
    // its interventions as children carrying their code as Qt::UserRole data.
    void PripravZasahyTreeView(QStandardItemModel *aCil) const;

    // One parsed line of the intervention catalogue; Kod is -1 on a group heading.
    struct tZasah {
        int Kod = -1;
        QString Zkratka, Nazev, Poznamka;
    };
    static tZasah RozeberZasah(const QString &radek);
};

// The program's one instance, created on first use and never changed.
const TdmInventarizace &dmInventarizace();

// The auxiliary value lists; the stored Byte is the plain index, 0 being "- ? -".
class Tdm_pom {
public:
    Tdm_pom();
    QStringList yySadHodnoty;  // orchard value
    QStringList yyDidHodnoty;  // didactic value
};

const Tdm_pom &dm_pom();
